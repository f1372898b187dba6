#pragma once

#include <QString>

namespace ids {

// Random version-4 UUID as lower-case text without braces.
[[nodiscard]] QString uuid();
// Prefix plus the current time in microseconds since the epoch ("raum_1734364800123456").
// Two calls never give the same id within one process, even in the same microsecond.
[[nodiscard]] QString zeitId(const QString &praefix);
// The same for a given time, for tests and replays.
[[nodiscard]] QString zeitId(const QString &praefix, qint64 mikrosekunden);

} // namespace ids
