#pragma once

#include "kern/json/JsonFwd.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// Reading and writing the columns of the staff file's trip and car rows. Times are local
// times without a zone, as the rows of other devices carry them.
namespace reisezeilen {

// "2026-03-07T08:05:00.000"
[[nodiscard]] QString isoLokal(const QDateTime &zeit);
// Strict: a complete ISO date-time or date; nothing otherwise.
[[nodiscard]] std::optional<QDateTime> liesIso(const QString &text);
[[nodiscard]] QVariant zeitOderNull(const std::optional<QDateTime> &zeit);
[[nodiscard]] QVariant textOderNull(const std::optional<QString> &text);

// A NULL reads as `ersatz`.
[[nodiscard]] QString
text(const QVariantMap &zeile, const QString &spalte, const QString &ersatz = {});
[[nodiscard]] std::optional<QString> optText(const QVariantMap &zeile, const QString &spalte);
[[nodiscard]] qint64 ganz(const QVariantMap &zeile, const QString &spalte);
[[nodiscard]] std::optional<double> zahl(const QVariantMap &zeile, const QString &spalte);
[[nodiscard]] std::optional<QDateTime> optZeit(const QVariantMap &zeile, const QString &spalte);
// An empty text bound as NULL would break a NOT NULL column.
[[nodiscard]] QString alsText(const QString &text);

// A cloud value as a cell: text, whole number, real or (for a flag) 0 or 1; NULL for null,
// lists and objects, which no column of these rows holds.
[[nodiscard]] QVariant zelleAusJson(const json::Json &wert);

} // namespace reisezeilen
