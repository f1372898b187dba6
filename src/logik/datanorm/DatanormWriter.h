#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One catalogue article as the DATANORM export writes it.
struct DatanormExportArtikel
{
    QString artikelnummer;
    // the maker's order number
    QString hbnNummer;
    QString ean;
    QString bezeichnung;
    QString beschreibung;
    QString einheit;
    double verpackungseinheit = 1;
    // per piece
    double einkaufspreisEur = 0;
    QString rabattGruppe;
    QString warenGruppe;

    bool operator==(const DatanormExportArtikel &) const = default;
};

struct DatanormExportErgebnis
{
    QString inhalt;
    QString dateiname;
    qint64 anzahl = 0;
};

// Writes a supplier's articles as a DATANORM 4 text (V, A, B and T records, CR LF after each)
// that the DATANORM reader reads back to the same numbers, texts, EANs and prices per piece.
namespace datanorm {

[[nodiscard]] DatanormExportErgebnis exportieren(const QList<DatanormExportArtikel> &artikel,
                                                 const QString &iln,
                                                 const QString &lieferantName,
                                                 const QDateTime &jetzt);

// "Elektro Süd" → "Elektro_S_d", cut to 12 characters, "DATANORM" when nothing is left; then
// "_", the date as yyyyMMdd and ".001".
[[nodiscard]] QString exportDateiname(const QString &lieferantName, const QDate &datum);

} // namespace datanorm
