#pragma once

#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

// The stored names of one enumeration. Each enum declares, next to itself, a function
// `const NamensTabelle<E> &namensTabelle(E)` that the JSON codec finds by argument lookup.
template <typename E> class NamensTabelle
{
public:
    NamensTabelle(std::initializer_list<std::pair<E, QString>> eintraege)
        : m_eintraege(eintraege)
    {}

    [[nodiscard]] QString name(E wert) const
    {
        for (const auto &[e, n] : m_eintraege)
            if (e == wert)
                return n;
        return {};
    }
    [[nodiscard]] std::optional<E> finde(const QString &text) const
    {
        for (const auto &[e, n] : m_eintraege)
            if (n == text)
                return e;
        return std::nullopt;
    }
    [[nodiscard]] E aus(const QString &text, E ersatz) const
    {
        return finde(text).value_or(ersatz);
    }
    [[nodiscard]] const QList<std::pair<E, QString>> &eintraege() const { return m_eintraege; }

private:
    QList<std::pair<E, QString>> m_eintraege;
};
