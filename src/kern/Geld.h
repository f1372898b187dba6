#pragma once

#include <QString>

#include <initializer_list>
#include <optional>
#include <variant>

// Money is held in whole cents; these are the only ways in and out of that form.
namespace geld {

// "1.234,56 €", "-0,05 €"
[[nodiscard]] QString formatiere(qint64 cent);
// The same without the currency sign, for tables with a € column.
[[nodiscard]] QString formatiereOhneZeichen(qint64 cent);
// Euro as a real number to cents, half away from zero on the visible digits.
[[nodiscard]] qint64 ausEuro(double euro);
[[nodiscard]] double inEuro(qint64 cent);
// The largest amount a field takes, 99.999.999,99 €: with the largest quantity
// (`zahl::hoechsteMenge`) a line total still fits the 64 bits of cents.
inline constexpr qint64 hoechsterBetragCent = 9'999'999'999;
// An amount as a user types it, within ±`hoechsterBetragCent`; not below 0 unless
// `negativErlaubt`. The cents, or the German message to show at the field.
[[nodiscard]] std::variant<qint64, QString> betrag(const QString &text,
                                                   bool negativErlaubt = false);
// Reads what a user types: "1.234,56", "1234.5", "12 €", "-3,5". Nothing for text that is no
// amount. Exact: the decimal digits are read as written and rounded once, half away from zero,
// so "0,145" gives 15 ct where a double (0.14499…) would give 14. "1.234" is the German
// thousands form (1.234,00 €), a dot with other than three digits after it a decimal point.
[[nodiscard]] std::optional<qint64> lies(const QString &text);

// A plain decimal number ("2,5", "-0.333", "12") as an integer scaled by 10^stellen, rounded
// once, half away from zero; comma and point both mark the decimals, no thousands separators.
// Nothing for text that is no such number or does not fit 64 bits once scaled.
[[nodiscard]] std::optional<qint64> liesSkaliert(const QString &text, int stellen);

// Percentages are held in basis points (1 % = 100) so that discounts stay exact.
[[nodiscard]] std::optional<qint64> liesProzentBasispunkte(const QString &text);

// `cent` less `basispunkte` (1000 = 10 %), rounded half away from zero: 1045 ct less 10 %
// gives 941 ct (940.5 rounds up), where 10.45 * 0.9 in doubles gives 940.
[[nodiscard]] qint64 abzueglich(qint64 cent, qint64 basispunkte);
// Several discounts one after the other, each rounded to cents.
[[nodiscard]] qint64 abzueglich(qint64 cent, std::initializer_list<qint64> basispunkte);
// A line total: the cent price times a quantity in thousandths (1,5 pieces = 1500), rounded.
[[nodiscard]] qint64 zeilenSumme(qint64 centProEinheit, qint64 mengeTausendstel);

// Factors that users type as decimals (a markup of 15 %, a quantity of 2,5, a VAT rate of 19)
// are held as doubles in the records. They are taken to six decimals before they meet a cent
// amount, so the product is the decimal one: 50 ct plus 15 % is 57,5 ct and rounds to 58,
// where 50 * 1.15 in doubles is 57.4999… and gave 57.
[[nodiscard]] qint64 mitAufschlag(qint64 cent, double prozent);
// `prozent` of `cent`, rounded half away from zero: 19 % of 3775 ct is 717 ct (717,25).
[[nodiscard]] qint64 anteil(qint64 cent, double prozent);
// `cent` times a decimal quantity, rounded half away from zero: 1000 ct × 2,5 = 2500 ct.
[[nodiscard]] qint64 mal(qint64 cent, double menge);

} // namespace geld
