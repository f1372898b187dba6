#pragma once

#include "models/belege/LieferantAngebotModel.h"

#include <QString>

class QWidget;

// The read-only lines of a supplier quote: they come from the linked inquiry and are shown as
// the supplier priced them, never edited on the quote.
namespace lieferantangebotkachel {

// "2" for a whole quantity, "2.50" otherwise: the quote shows its figures with a decimal point,
// as the supplier's papers print them.
[[nodiscard]] QString mengeText(double menge);
// "12.40 €"; empty for a line without a price, which the tile marks in red instead
[[nodiscard]] QString preisText(qint64 centProEinheit);
// One tile: number, name with description and the supplier's article number and EAN, the
// quantity with its unit and the unit price. Its object name is "laPosition".
[[nodiscard]] QWidget *kachel(const LieferantAngebotPosition &p, QWidget *eltern);
// The framed hint of a quote without lines.
[[nodiscard]] QWidget *leer(QWidget *eltern);

} // namespace lieferantangebotkachel
