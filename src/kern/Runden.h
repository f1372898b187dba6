#pragma once

#include <QString>

// The one rounding rule of the application: half away from zero, taken on the decimal digits
// a user sees. 1.005 rounds to 1.01 and -2.5 to -3, although 1.005 has no exact binary form.
namespace runden {

[[nodiscard]] double aufStellen(double wert, int stellen);
// Rounds to whole numbers by the same rule; values beyond the 64-bit range are clamped.
[[nodiscard]] qint64 ganz(double wert);

// German number text: decimal comma, a dot every three digits, exactly `stellen` decimals.
// Non-finite values give "–".
[[nodiscard]] QString deutsch(double wert, int stellen);

} // namespace runden
