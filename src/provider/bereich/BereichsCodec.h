#pragma once

#include "kern/json/Schema.h"
#include "plattform/cloud/CloudWert.h"

#include <QSet>
#include <QStringList>
#include <QVariant>

#include <string>
#include <unordered_map>

// The row and the cloud form of an area record, both from the record's one schema: the cloud
// form is what the schema writes (arrays, booleans); the row form is the same values with
// arrays and objects as JSON text and flags as 0/1, in the table's column order. Reading takes
// either: the columns that hold a list or an object in a new record are turned back from JSON
// text before the record reads the row, and the record's tolerant forms accept flags as 1 (and
// lists as text, for a list a new record leaves out).
namespace bereich {

// The column of each key, so that a row is filled in one pass over the record's keys.
using SpaltenIndex = std::unordered_map<std::string, qsizetype>;
[[nodiscard]] SpaltenIndex spaltenIndex(const QStringList &spalten);
[[nodiscard]] QVariantList zeileAus(const json::Json &objekt, const SpaltenIndex &index);
// `strukturiert`: the columns whose text is JSON; a text that is no JSON stays text.
[[nodiscard]] json::Json jsonAus(const QVariantMap &zeile, const QSet<QString> &strukturiert);
// The columns that hold a list or an object in `objekt` (a record as written).
[[nodiscard]] QSet<QString> strukturierteSpalten(const json::Json &objekt,
                                                 const QStringList &spalten);

} // namespace bereich

template <typename T> class BereichsCodec
{
public:
    explicit BereichsCodec(QStringList spalten)
        : m_spalten(std::move(spalten))
        , m_index(bereich::spaltenIndex(m_spalten))
        , m_strukturiert(bereich::strukturierteSpalten(json::schreibe(T {}), m_spalten))
    {}

    [[nodiscard]] const QStringList &spalten() const { return m_spalten; }
    [[nodiscard]] QVariantList zeile(const T &satz) const
    {
        return bereich::zeileAus(json::schreibe(satz), m_index);
    }
    // Throws json::LeseFehler for a row the record cannot be read from.
    [[nodiscard]] T ausZeile(const QVariantMap &zeile) const
    {
        return json::lese<T>(bereich::jsonAus(zeile, m_strukturiert));
    }
    [[nodiscard]] CloudMap cloud(const T &satz) const
    {
        return cloud::mapAusJson(json::schreibe(satz));
    }
    [[nodiscard]] T ausCloud(const json::Json &j) const { return json::lese<T>(j); }

private:
    QStringList m_spalten;
    bereich::SpaltenIndex m_index;
    QSet<QString> m_strukturiert;
};
