#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <variant>

// What the text of a quote a customer received as PDF gives away: its total, its date, its
// number and a title. Read on this machine, without any online service.
struct PdfAngebotsErgebnis
{
    std::optional<qint64> betragCent;
    std::optional<QDate> datum;
    QString nummer;
    QString titelText;
    QString beschreibungsText;
    bool operator==(const PdfAngebotsErgebnis &) const = default;
};

namespace pdfangebot {

// From the page text: the amount on the last line naming a total ("Gesamtbetrag", "Summe",
// "brutto", "Endbetrag"), else the largest amount with "€"; the first date "dd.mm.yyyy"; the
// number after "Angebot Nr." / "Angebotsnummer"; the first line as title.
[[nodiscard]] PdfAngebotsErgebnis analysiereText(const QString &text);
// Reads the file's text; the German reason when it is no readable PDF or holds no text.
[[nodiscard]] std::variant<PdfAngebotsErgebnis, QString> analysiere(const QString &pfad);

} // namespace pdfangebot
