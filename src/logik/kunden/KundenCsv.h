#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

struct KundeModel;

// The customer CSV export: 16 semicolon-separated columns (street, postcode and town each in
// its own), UTF-8 with a byte-order mark so German spreadsheet programs do not read it as
// ANSI, every line ending in a line feed.
namespace kundencsv {

[[nodiscard]] QByteArray text(const QList<KundeModel> &kunden);
// "kunden_export_2025-03-07.csv"
[[nodiscard]] QString dateiName(const QDate &tag);
// Writes the export into `ordner` under `dateiName`, or, when an earlier export holds that
// name, under "kunden_export_2025-03-07 (2).csv" and so on: an earlier export is never
// replaced. The written path, or the error text.
[[nodiscard]] std::pair<QString, QString>
schreibe(const QList<KundeModel> &kunden, const QString &ordner, const QDate &tag);

} // namespace kundencsv
