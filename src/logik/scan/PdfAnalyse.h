#pragma once

#include <QDate>
#include <QFuture>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

// What the offline reading of a quote PDF finds in its text; an empty field was not found.
struct PdfAnalyseErgebnis
{
    // the company the quote is addressed to
    QString firma;
    // two words
    QString ansprechpartner;
    // as printed
    QString kundennummer;
    // in euros
    std::optional<double> wert;
    std::optional<QDate> datum;
    // the subject line: project, object or service
    QString projekttitel;

    [[nodiscard]] bool leer() const
    {
        return firma.isEmpty() && ansprechpartner.isEmpty() && kundennummer.isEmpty() && !wert
            && !datum && projekttitel.isEmpty();
    }
    bool operator==(const PdfAnalyseErgebnis &) const = default;
};

// Reading a quote that arrives as a PDF, without any network service: the plain text of its
// pages searched with fixed patterns in a fixed order. The patterns were written for an engine
// in which a dot never matches a line break of any kind and \s matches every Unicode space;
// the text is brought into that form before it is searched.
namespace scan {

// Limits for a file from outside: larger files and documents are refused before their text is
// read, so a hostile or broken file cannot hold the machine.
inline constexpr qint64 hoechsteDateiBytes = 50LL * 1024 * 1024;
inline constexpr int hoechsteSeiten = 500;
inline constexpr qsizetype hoechsteTextZeichen = 4 * 1024 * 1024;

// The six searches over the whole text.
[[nodiscard]] PdfAnalyseErgebnis parseText(const QString &text);

// "12.345,67" → 12345.67, "1.250" → 1250, ",5" → 0.5; none for text that is no number.
[[nodiscard]] std::optional<double> parseEuroBetrag(const QString &text);
// Day, month, year split at ".", "-" or "/"; a two-digit year is of this century, a day past
// its month's end runs into the next month. None outside day 1–31 or month 1–12.
[[nodiscard]] std::optional<QDate> parseDatum(const QString &text);

// Called after each page with the pages read and the page count; false cancels.
using Fortschritt = std::function<bool(int gelesen, int seiten)>;

// The file's text searched, or the German reason it was not read. Cancelled work answers the
// text in `abgebrochenText`.
[[nodiscard]] std::variant<PdfAnalyseErgebnis, QString>
analysiere(const QString &pfad, const Fortschritt &fortschritt = {});

inline const QString abgebrochenText = QStringLiteral("Abgebrochen.");

// `analysiere` in a worker of the global pool, with its progress on the future; cancelling the
// future stops it after the page being read.
[[nodiscard]] QFuture<std::variant<PdfAnalyseErgebnis, QString>>
analysiereImHintergrund(const QString &pfad);

} // namespace scan
