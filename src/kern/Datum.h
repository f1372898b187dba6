#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// Dates are stored as ISO-8601 text and shown as dd.MM.yyyy.
namespace datum {

// "2026-03-05T14:30:00.000" in local time, milliseconds always written; UTC times end in "Z".
[[nodiscard]] QString isoText(const QDateTime &zeit);
// "2026-03-05"
[[nodiscard]] QString isoText(const QDate &tag);
// Reads every ISO form stored by this and earlier builds (see Zeitpunkt::ausIso), to the
// millisecond; a time with an offset comes back in UTC. Nothing for anything else.
[[nodiscard]] std::optional<QDateTime> ausIso(const QString &text);
[[nodiscard]] std::optional<QDate> tagAusIso(const QString &text);

// "05.03.2026"; empty for an invalid date.
[[nodiscard]] QString anzeige(const QDate &tag);
[[nodiscard]] QString anzeige(const QDateTime &zeit);
// "05.03.2026 14:30"
[[nodiscard]] QString anzeigeMitUhrzeit(const QDateTime &zeit);
// Reads "5.3.2026" or "05.03.2026" as typed by a user.
[[nodiscard]] std::optional<QDate> ausAnzeige(const QString &text);

// "20260305", the date code of exported file names.
[[nodiscard]] QString kuerzel(const QDate &tag);

} // namespace datum
