#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <variant>

// What the text of a quote a customer received as PDF gives away: its total, its date, its
// number and a title, the sender's company, the customer number, a contact person and the
// subject. Read on this machine, without any online service; empty texts were not found.
struct PdfAngebotsErgebnis
{
    std::optional<qint64> betragCent;
    std::optional<QDate> datum;
    QString nummer;
    QString titelText;
    QString beschreibungsText;
    QString firma;
    QString kundennummer;
    QString ansprechpartner;
    // the text of the "Betreff" line; a letterhead's first line is no subject
    QString betreff;
    bool operator==(const PdfAngebotsErgebnis &) const = default;
};

namespace pdfangebot {

// From the page text: the amount on the last line naming a total ("Gesamtbetrag", "Summe",
// "brutto", "Endbetrag"), else the largest amount with "€"; the first date "dd.mm.yyyy"; the
// number after "Angebot Nr." / "Angebotsnummer"; the first line as title; the first line with a
// legal form (GmbH, AG, KG, …) as company; the texts after "Kundennr." / "Kundennummer",
// "Ansprechpartner:" and "Betreff:".
[[nodiscard]] PdfAngebotsErgebnis analysiereText(const QString &text);
// Reads the file's text; the German reason when it is no readable PDF or holds no text.
[[nodiscard]] std::variant<PdfAngebotsErgebnis, QString> analysiere(const QString &pfad);

} // namespace pdfangebot
