#pragma once

#include <QChar>
#include <QString>

#include <optional>

// The one reader and writer of numbers that people type into fields and read on the plan.
// Reading accepts a decimal comma and refuses anything that is not a finite number: "inf" or
// "nan" would otherwise pass as numbers and poison every sum and modulo after them.
namespace zahl {

// "," becomes ".", white space around is dropped; none for empty text, letters, or a value that
// is not finite.
[[nodiscard]] std::optional<double> lese(const QString &text);
// An angle in degrees brought into 0 ≤ v < 360; −0 becomes 0. Not finite gives none.
[[nodiscard]] std::optional<double> winkel360(double grad);
// Exactly `stellen` decimals, halves away from zero on the decimal value (0.125 → "0.13",
// 2.5 → "3"), with `trenner` as decimal separator and never "-0". Non-finite values give "–".
[[nodiscard]] QString fest(double wert, int stellen, QChar trenner = u'.');

} // namespace zahl
