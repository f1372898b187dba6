#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

struct KundeModel;

// The customer CSV export: 14 semicolon-separated columns, UTF-8 without byte-order mark,
// every line ending in a line feed.
namespace kundencsv {

[[nodiscard]] QByteArray text(const QList<KundeModel> &kunden);
// "kunden_export_2025-03-07.csv"
[[nodiscard]] QString dateiName(const QDate &tag);
// Writes the export into `ordner`, replacing a file of the same name; the written path, or the
// error text.
[[nodiscard]] std::pair<QString, QString>
schreibe(const QList<KundeModel> &kunden, const QString &ordner, const QDate &tag);

} // namespace kundencsv
