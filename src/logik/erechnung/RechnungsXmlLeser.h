#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// The head data of an incoming e-invoice, in UBL 2 (`Invoice`) or UN/CEFACT CII
// (`CrossIndustryInvoice`): what the incoming-invoice editor fills in. No lines are read.
namespace erechnung {

struct ImportErgebnis
{
    QString rechnungsnummer;
    std::optional<QDateTime> rechnungsdatum;
    std::optional<QDateTime> leistungsdatum;
    std::optional<QDateTime> faelligAm;
    QString lieferantName;
    // "Hauptstr. 5, 10115 Berlin, DE"
    QString lieferantAdresse;
    // the seller's VAT identifier; a tax number is no VAT identifier and is not taken
    QString lieferantUstId;
    // the invoice total including tax, before prepayments
    qint64 bruttoInCent = 0;
    qint64 nettoInCent = 0;
    qint64 mwstInCent = 0;
    // the single rate of the invoice, or 0
    double mwstSatz = 0.0;
    // rate → {net cents, tax cents}; breakdowns at the same rate add up
    QMap<double, QList<qint64>> steuerAufteilung;
    // "UBL", "CII" or "unbekannt"
    QString format = QStringLiteral("unbekannt");
    // empty on success
    QString fehler;

    bool operator==(const ImportErgebnis &) const = default;
};

// The largest document read; larger ones are refused before parsing.
inline constexpr qsizetype hoechsteXmlGroesse = 64 * 1024 * 1024;

// Never throws: every failure is in `fehler`. A document type declaration is refused, so no
// entity of any kind is expanded; nesting and element count are bounded.
[[nodiscard]] ImportErgebnis ausXml(const QByteArray &xml);

// An amount as written ("19.995", "-3", "1e2") in cents, halves away from zero on the decimal
// digits as written; none for text that is no number with a point (a decimal comma too) or is
// not finite.
[[nodiscard]] std::optional<qint64> centAusText(const QString &text);

} // namespace erechnung
