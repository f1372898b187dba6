#pragma once

#include "models/elemente/DachData.h"

#include <QSizeF>

class QPainter;

namespace plan {

// The small side view of a roof form on its tile: the walls and the roof over them, in the
// selection colour when the tile is chosen. Logical pixels of a tile `groesse` big.
void zeichneDachSchema(QPainter &maler, const QSizeF &groesse, DachForm form, bool ausgewaehlt);

} // namespace plan
