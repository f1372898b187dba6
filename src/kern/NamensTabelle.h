#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>

// The stored names of one enumeration. Each enum declares, next to itself, a function
// `const NamensTabelle<E> &namensTabelle(E)` that the JSON codec finds by argument lookup.
// A value's first entry is the name written; later entries are older names still read.
template <typename E> class NamensTabelle
{
public:
    NamensTabelle(std::initializer_list<std::pair<E, QString>> eintraege)
        : NamensTabelle(QList<std::pair<E, QString>>(eintraege), eintraege.size())
    {}

    // The first `anzahlWerte` entries give each value its own name, the rest older names.
    NamensTabelle(QList<std::pair<E, QString>> eintraege, qsizetype anzahlWerte)
        : m_eintraege(std::move(eintraege))
        , m_anzahlWerte(anzahlWerte)
    {
        m_nachName.reserve(m_eintraege.size());
        for (const auto &[e, n] : std::as_const(m_eintraege))
            if (!m_nachName.contains(n))
                m_nachName.insert(n, e);
    }

    [[nodiscard]] QString name(E wert) const
    {
        const auto i = stelle(wert);
        return i ? m_eintraege.at(*i).second : QString();
    }
    [[nodiscard]] std::optional<E> finde(const QString &text) const
    {
        const auto it = m_nachName.constFind(text);
        if (it == m_nachName.cend())
            return std::nullopt;
        return *it;
    }
    [[nodiscard]] E aus(const QString &text, E ersatz) const
    {
        return finde(text).value_or(ersatz);
    }
    [[nodiscard]] const QList<std::pair<E, QString>> &eintraege() const { return m_eintraege; }

    // Where the value's own entry stands. Tables list values in declaration order, so the
    // value itself is the position and the scan is the exception.
    [[nodiscard]] std::optional<qsizetype> stelle(E wert) const
    {
        const auto i = static_cast<qsizetype>(wert);
        if (i >= 0 && i < m_anzahlWerte && m_eintraege.at(i).first == wert)
            return i;
        for (qsizetype k = 0; k < m_anzahlWerte; ++k)
            if (m_eintraege.at(k).first == wert)
                return k;
        return std::nullopt;
    }

    // Copy-paste slips a table can hold: a name given twice (the later one is never read),
    // a value with two own names, an older name for a value without one. Empty when sound.
    [[nodiscard]] QStringList konflikte() const
    {
        QStringList gefunden;
        QHash<QString, qsizetype> namen;
        for (qsizetype k = 0; k < m_eintraege.size(); ++k) {
            const auto &[e, n] = m_eintraege.at(k);
            if (namen.contains(n))
                gefunden << QStringLiteral("Name \"%1\" doppelt").arg(n);
            namen.insert(n, k);
            const bool eigenerName = k < m_anzahlWerte;
            const auto erster = stelle(e);
            if (eigenerName && erster != k)
                gefunden << QStringLiteral("Wert %1 hat zwei Namen").arg(static_cast<qint64>(e));
            if (!eigenerName && !erster)
                gefunden
                    << QStringLiteral("Alter Name \"%1\" für einen Wert ohne eigenen Namen").arg(n);
        }
        return gefunden;
    }
    [[nodiscard]] qsizetype anzahlWerte() const { return m_anzahlWerte; }

private:
    QList<std::pair<E, QString>> m_eintraege;
    qsizetype m_anzahlWerte = 0;
    QHash<QString, E> m_nachName;
};
