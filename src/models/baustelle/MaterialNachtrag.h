#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

enum class MaterialSyncStatus { pending, synced };

// Small material a fitter used on site, recorded on the device and uploaded to his company's
// collection, where the billing of orders and invoices reads it.
struct MaterialNachtrag
{
    QString id;
    QString monteurUid;
    QString firmenLizenzSchluessel;
    std::optional<QString> projektId;
    QString projektName;
    QString artikelNummer;
    QString bezeichnung;
    double menge = 0;
    QString einheit = QStringLiteral("Stk");
    std::optional<QString> ean;
    QString notizen;
    QDateTime erstelltAm;
    MaterialSyncStatus syncStatus = MaterialSyncStatus::pending;
    std::optional<QString> abgerechnetInRechnungId;

    friend bool operator==(const MaterialNachtrag &, const MaterialNachtrag &) = default;
};

namespace materialnachtrag {

// The row of `material_nachtraege`, all fourteen columns, absent optional fields as null.
[[nodiscard]] QVariantMap zeile(const MaterialNachtrag &m);
// Lenient: null texts read empty, a null unit "Stk", a null quantity 0; only the exact
// "synced" reads as uploaded. Nothing without an id or a readable creation time.
[[nodiscard]] std::optional<MaterialNachtrag> ausZeile(const QVariantMap &zeile);
// The document the uploader writes: the row's fields by their record names, optional ones
// left out when absent, the upload state never.
[[nodiscard]] QVariantMap cloudForm(const MaterialNachtrag &m);
// "2.5 m · NYM-J 3x1,5": the quantity whole when it is, else with up to two decimals and a
// decimal point.
[[nodiscard]] QString anzeigeKurz(const MaterialNachtrag &m);

} // namespace materialnachtrag
