#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a name table does whatever its enumeration, with the values as integers: compiled once,
// so a further enumeration costs its conversions only.
class NamensTabellenKern
{
public:
    using Eintraege = QList<std::pair<qint64, QString>>;
    // marks entries handed over as integers
    struct AlsZahlen
    {};

    // Copy-paste slips a table can hold: a name given twice (the later one is never read),
    // a value with two own names, an older name for a value without one. Empty when sound.
    [[nodiscard]] QStringList konflikte() const;
    [[nodiscard]] qsizetype anzahlWerte() const { return m_anzahlWerte; }

protected:
    NamensTabellenKern(Eintraege eintraege, qsizetype anzahlWerte);

    [[nodiscard]] QString nameVon(qint64 wert) const;
    [[nodiscard]] std::optional<qint64> wertVon(const QString &text) const;
    // The same for a name given as UTF-8, as a stored row holds it: no text is made for it.
    [[nodiscard]] std::optional<qint64> wertVonUtf8(std::string_view utf8) const;
    [[nodiscard]] std::optional<qsizetype> stelleVon(qint64 wert) const;
    [[nodiscard]] const Eintraege &roheEintraege() const { return m_eintraege; }

private:
    Eintraege m_eintraege;
    qsizetype m_anzahlWerte = 0;
    QHash<QString, qint64> m_nachName;
    // m_nachName's entries as UTF-8, sorted: a record's enumerations were read by converting
    // each name into a text of its own first
    std::vector<std::pair<std::string, qint64>> m_nachUtf8;
};

// The stored names of one enumeration. Each enum declares, next to itself, a function
// `const NamensTabelle<E> &namensTabelle(E)` that the JSON codec finds by argument lookup.
// A value's first entry is the name written; later entries are older names still read.
template <typename E> class NamensTabelle : public NamensTabellenKern
{
public:
    NamensTabelle(std::initializer_list<std::pair<E, QString>> eintraege)
        : NamensTabellenKern(alsZahlen(eintraege), static_cast<qsizetype>(eintraege.size()))
    {}

    // The first `anzahlWerte` entries give each value its own name, the rest older names.
    NamensTabelle(const QList<std::pair<E, QString>> &eintraege, qsizetype anzahlWerte)
        : NamensTabellenKern(alsZahlen(eintraege), anzahlWerte)
    {}

    // The same from entries already held as integers.
    NamensTabelle(AlsZahlen, Eintraege eintraege, qsizetype anzahlWerte)
        : NamensTabellenKern(std::move(eintraege), anzahlWerte)
    {}

    [[nodiscard]] QString name(E wert) const { return nameVon(static_cast<qint64>(wert)); }
    [[nodiscard]] std::optional<E> finde(const QString &text) const
    {
        const auto wert = wertVon(text);
        return wert ? std::optional<E>(static_cast<E>(*wert)) : std::nullopt;
    }
    [[nodiscard]] std::optional<E> findeUtf8(std::string_view utf8) const
    {
        const auto wert = wertVonUtf8(utf8);
        return wert ? std::optional<E>(static_cast<E>(*wert)) : std::nullopt;
    }
    [[nodiscard]] E aus(const QString &text, E ersatz) const
    {
        return finde(text).value_or(ersatz);
    }
    [[nodiscard]] QList<std::pair<E, QString>> eintraege() const
    {
        QList<std::pair<E, QString>> liste;
        liste.reserve(roheEintraege().size());
        for (const auto &[wert, name] : roheEintraege())
            liste.append({static_cast<E>(wert), name});
        return liste;
    }
    // Where the value's own entry stands.
    [[nodiscard]] std::optional<qsizetype> stelle(E wert) const
    {
        return stelleVon(static_cast<qint64>(wert));
    }

private:
    template <typename Folge> static Eintraege alsZahlen(const Folge &eintraege)
    {
        Eintraege zahlen;
        zahlen.reserve(static_cast<qsizetype>(eintraege.size()));
        for (const auto &[wert, name] : eintraege)
            zahlen.append({static_cast<qint64>(wert), name});
        return zahlen;
    }
};
