#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// Price lists as makers and wholesalers hand them out: a spreadsheet or delimited text with a
// header row and one article per row, columns in no fixed order.
namespace preislisten {

struct Tabelle
{
    QStringList kopfzeile;
    // rows may be shorter or longer than the header
    QList<QStringList> zeilen;

    [[nodiscard]] bool leer() const { return zeilen.isEmpty(); }
};

// Column of each article datum, counted from 0; -1 for none.
struct Zuordnung
{
    int artikelnr = -1;
    int bezeichnung = -1;
    int ean = -1;
    int listenpreis = -1;
    int rabattgruppe = -1;
    int einheit = -1;
    int hersteller = -1;

    bool operator==(const Zuordnung &) const = default;
};

// Far more cells than any price list holds, below what a reading may take in memory: an empty
// cell costs more than the byte of its separator, so a list beyond it is refused.
inline constexpr qsizetype groessteZellenzahl = 10'000'000;
// Throws the Fehler of a list beyond `groessteZellenzahl`.
[[noreturn]] void zuGross();

// Delimited text: UTF-8 (with or without mark), else Latin-1; separator tab, comma or semicolon
// as the header line suggests; double quotes as in CSV within one line. Throws Fehler in German
// for a list beyond `groessteZellenzahl` cells.
[[nodiscard]] Tabelle ausCsv(QByteArray bytes);
// The first sheet of an Office Open XML workbook. Throws Fehler in German when the bytes are no
// readable workbook or hold more than `groessteZellenzahl` cells.
[[nodiscard]] Tabelle ausXlsx(const QByteArray &bytes);
// By the file's name: ".xlsx" as workbook, the old binary ".xls" refused with a German message,
// everything else as delimited text.
[[nodiscard]] Tabelle ausDatei(const QString &name, const QByteArray &bytes);

// The separator of a header line and the cells of one line split by it.
[[nodiscard]] QChar trenner(const QString &zeile);
[[nodiscard]] QStringList zerlege(const QString &zeile, QChar trenner);

// The first column from the left whose header names the datum.
[[nodiscard]] Zuordnung vorschlag(const QStringList &kopfzeile);

// Cell `index` of a row, trimmed; empty for -1 or beyond the row.
[[nodiscard]] QString wert(const QStringList &zeile, int index);

// A price in German ("1.234,56 €") or English ("1,234.56") notation, a lone point or comma
// being the decimal mark. Empty text is 0; text that is no amount, a negative one or one beyond
// the largest amount gives the German reason.
[[nodiscard]] std::variant<qint64, QString> euroZuCent(const QString &text);

} // namespace preislisten
