#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The quantity a DATANORM price refers to, stored by its code "0" to "3".
enum class DatanormPreisEinheit { stueck, zehn, hundert, tausend };

// Whether a DATANORM price is a gross list price ("1") or a net price ("2").
enum class DatanormPreisKennzeichen { brutto, netto };

namespace datanormpreis {

// "1" → zehn, "2" → hundert, "3" → tausend, anything else (trimmed) → stueck.
[[nodiscard]] DatanormPreisEinheit einheitVonRohwert(const QString &text);
[[nodiscard]] QString code(DatanormPreisEinheit e);
[[nodiscard]] int faktor(DatanormPreisEinheit e);
[[nodiscard]] QString bezeichnung(DatanormPreisEinheit e);
// "1" → brutto, anything else (trimmed) → netto.
[[nodiscard]] DatanormPreisKennzeichen kennzeichenVonRohwert(const QString &text);
[[nodiscard]] QString code(DatanormPreisKennzeichen k);

} // namespace datanormpreis

// One article of a wholesaler's DATANORM master data as the table "datanorm_artikel" keeps it,
// keyed by the wholesaler access and the wholesaler's article number.
struct DatanormArtikelZeile
{
    QString zugangId;
    QString artikelNummer;
    QString bezeichnung1;
    QString bezeichnung2;
    QString ean;
    QString matchcode;
    // the own article catalogue reads it as the maker's article number
    QString alternativeArtikelnummer;
    QString mengenEinheit = QStringLiteral("ST");
    DatanormPreisKennzeichen preisKennzeichen = DatanormPreisKennzeichen::netto;
    // for one price unit
    qint64 preisInCent = 0;
    DatanormPreisEinheit preisEinheit = DatanormPreisEinheit::stueck;
    QString rabattGruppe;
    QString warenGruppe;
    int katalogSeite = 0;
    int gewichtGramm = 0;
    QString kurztext1;
    QString kurztext2;
    QString langText;
    // special or net price for one price unit, from price records
    std::optional<qint64> aktionspreisInCent;
    QDateTime importiertAm;

    // The special price when set, else the price, per single piece, halves away from zero.
    [[nodiscard]] qint64 effektiverPreisProStueckInCent() const;
    // "Kurztext 1 – Kurztext 2", empty parts left out.
    [[nodiscard]] QString bezeichnungVoll() const;
    // "12,34 €" for the price per piece, "–" when it is 0.
    [[nodiscard]] QString stueckpreisFormatiert() const;

    bool operator==(const DatanormArtikelZeile &) const = default;
};
