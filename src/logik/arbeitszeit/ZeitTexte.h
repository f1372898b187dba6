#pragma once

#include <QDate>
#include <QString>

// How the time clock writes times and durations.
namespace zeittexte {

// "45m", "1h 5m"
[[nodiscard]] QString kurzeDauer(qint64 sekunden);
// "02:14 h", hours and minutes cut, not rounded
[[nodiscard]] QString kennzahl(qint64 sekunden);
// "08:00 h" from hours, to the nearest minute
[[nodiscard]] QString stundenAlsUhrzeit(double stunden);
// "Mo, 02.03.2026"
[[nodiscard]] QString tagesTitel(const QDate &tag);
// "02.03.2026" from "2026-03-02"; any other text as it is
[[nodiscard]] QString datumAusIso(const QString &datum);

} // namespace zeittexte
