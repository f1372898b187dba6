#pragma once

#include "models/lieferanten/LieferantModel.h"

#include <QString>

#include <optional>

// The purchase conditions as the access dialog shows and reads them: percentages and turnovers
// as typed into text fields, and the one-line summary of a discount group.
namespace konditiontext {

// A percentage as typed: "2,5" and "2.5" are 2.5; empty text, letters or a value that is not
// finite are 0.
[[nodiscard]] double prozent(const QString &text);
// A turnover in euros as a German user types it: "1.500" and "1.500,00" are 1500, "2,5" 2.5;
// what cannot be read is 0.
[[nodiscard]] double umsatz(const QString &text);
// Field text: empty for 0, otherwise the value to fifteen significant digits ("12,345", "5"),
// never rounded to one decimal, so that saving an unchanged dialog stores what it read.
[[nodiscard]] QString feldText(double wert);

// "1.R 10%· 2.R %· Bon 2%· vBon %", or "noch keine Werte" when all six are 0.
[[nodiscard]] QString zusammenfassung(const LieferantKondition &k);

// Why the condition cannot be stored, or none: a discount or bonus outside 0 to 100 % would
// price articles below zero, a negative turnover would grant a bonus from the first euro.
[[nodiscard]] std::optional<QString> problem(const LieferantKondition &k);

} // namespace konditiontext
