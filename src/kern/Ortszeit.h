#pragma once

#include <QDateTime>
#include <QtGlobal>

#include <optional>

// The local zone's offset from UTC without Qt's time-zone lock. Every local QDateTime asks the C
// library under one process-wide lock, so worker threads reading thousands of records queue on
// it. Offsets are taken from Qt once per day and kept in a lock-free table; a day on which the
// offset changes, and the days beside it, are left to Qt, so every answer is the one Qt gives.
namespace ortszeit {

// Seconds east of UTC at this instant (milliseconds since 1970-01-01T00:00:00Z).
[[nodiscard]] int versatzBeiUtc(qint64 utcMs);
// The instant of a local wall-clock time (milliseconds since 1970-01-01T00:00 on the local
// clock), when it is met exactly once on a day without a change of offset near it; nothing
// otherwise, and the caller asks Qt.
[[nodiscard]] std::optional<qint64> utcAusOrtszeit(qint64 lokalMs);
// QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime), the same value, kept per thread for
// the instants asked for last: a record's times often repeat (created and changed at once, a
// whole import at one time), and each local QDateTime costs a call into the C library's zone.
[[nodiscard]] QDateTime alsOrtszeit(qint64 utcMs);
// After the process changed its zone (TZ and tzset()): forget every kept offset.
void zoneNeuLesen();

} // namespace ortszeit
