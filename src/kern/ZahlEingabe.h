#pragma once

#include <QString>

#include <optional>
#include <variant>

// Numbers typed by the user. Every form reads them the same way (a comma is a decimal point,
// blanks around are ignored, only finite values count) and then applies one of three policies:
// clamp to a range, fall back to a default, or refuse with a message.
namespace zahl {

// The number in `text`, or nothing for empty text, text that is no number, "NaN", "Infinity"
// and values beyond the double range ("1e400"). Huge finite values ("1e300") are read; the
// policies below keep them out of a record.
[[nodiscard]] std::optional<double> lies(const QString &text);

// Clamp and restore: the value clamped to [min, max] and rounded to `stellen` decimals; text
// that is no number restores `bisher`.
[[nodiscard]] double
geklemmt(const QString &text, double min, double max, int stellen, double bisher);

// Default: the value when it is readable and within [min, max], else `standard`.
[[nodiscard]] double oderStandard(const QString &text, double standard, double min, double max);

// How a refusing field words its messages.
struct Bereichstexte
{
    QString leer = QStringLiteral("Pflicht");
    QString ungueltig = QStringLiteral("Ungültig");
    // between the bounds of the range message: "–" gives "0.5–200.0"
    QString trenner = QStringLiteral("–");
};

// Refuse with range text: the value, or the message to show under the field. The range
// message writes each bound with at least one decimal ("0.5–200.0", "0.0 – 5000.0").
[[nodiscard]] std::variant<double, QString>
imBereich(const QString &text, double min, double max, const Bereichstexte &texte = {});

// `wert` with exactly `stellen` decimals and a decimal point, halves away from zero; "–" for
// values that are not finite.
[[nodiscard]] QString fest(double wert, int stellen);

// A bound as the range message writes it: at least one decimal, no trailing zeros beyond it.
[[nodiscard]] QString grenze(double wert);

} // namespace zahl
