#pragma once

#include "kern/json/Schema.h"
#include "plattform/cloud/CloudWert.h"

#include <QStringList>
#include <QVariant>

// The row and the cloud form of an area record, both from the record's one schema: the cloud
// form is what the schema writes (arrays, booleans); the row form is the same values with
// arrays and objects as JSON text and flags as 0/1, in the table's column order. Reading takes
// either, as the record's tolerant forms accept lists as text and flags as 1.
namespace bereich {

[[nodiscard]] QVariantList zeileAus(const json::Json &objekt, const QStringList &spalten);
[[nodiscard]] json::Json jsonAus(const QVariantMap &zeile);

} // namespace bereich

template <typename T> class BereichsCodec
{
public:
    explicit BereichsCodec(QStringList spalten)
        : m_spalten(std::move(spalten))
    {}

    [[nodiscard]] const QStringList &spalten() const { return m_spalten; }
    [[nodiscard]] QVariantList zeile(const T &satz) const
    {
        return bereich::zeileAus(json::schreibe(satz), m_spalten);
    }
    // Throws json::LeseFehler for a row the record cannot be read from.
    [[nodiscard]] T ausZeile(const QVariantMap &zeile) const
    {
        return json::lese<T>(bereich::jsonAus(zeile));
    }
    [[nodiscard]] CloudMap cloud(const T &satz) const
    {
        return cloud::mapAusJson(json::schreibe(satz));
    }
    [[nodiscard]] T ausCloud(const json::Json &j) const { return json::lese<T>(j); }

private:
    QStringList m_spalten;
};
