#pragma once

#include <QString>

#include <optional>

// Money is held in whole cents; these are the only ways in and out of that form.
namespace geld {

// "1.234,56 €", "-0,05 €"
[[nodiscard]] QString formatiere(qint64 cent);
// The same without the currency sign, for tables with a € column.
[[nodiscard]] QString formatiereOhneZeichen(qint64 cent);
// Euro as a real number to cents, half away from zero on the visible digits.
[[nodiscard]] qint64 ausEuro(double euro);
[[nodiscard]] double inEuro(qint64 cent);
// Reads what a user types: "1.234,56", "1234.5", "12 €", "-3,5". Nothing for text that is no
// amount.
[[nodiscard]] std::optional<qint64> lies(const QString &text);

} // namespace geld
