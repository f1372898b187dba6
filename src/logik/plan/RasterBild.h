#pragma once

#include "logik/plan/Ansicht.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QSizeF>

class QImage;
class QTransform;

namespace plan {

// One spacing of the metric grid: its colour, its width in screen pixels and its lines in the
// plan's drawing units, the `senkrecht` upright ones first.
struct RasterStufe
{
    QColor farbe;
    double breitePx = 0;
    QList<QLineF> linien;
    qsizetype senkrecht = 0;
};

// The grid's spacings of a view in drawing order, each line one spacing beyond the view.
[[nodiscard]] QList<RasterStufe> rasterStufen(const Ansicht &ansicht, const QSizeF &groesse);

// The picture `bild` replaced by the grid of `ansicht` on a clear ground, with the same pixels
// as `zeichneRaster` gives on a raster painter of it with `welt` and `hinweise`. An upright line
// lights every row it crosses alike and a level line every column, so only the rows and columns
// near lines are drawn, packed into a small picture, and the plain ones are copies of one; a run
// of rows with its lines at the same places as one before it is read from that one.
void zeichneRasterBild(QImage &bild,
                       const QTransform &welt,
                       const Ansicht &ansicht,
                       const QSizeF &groesse,
                       QPainter::RenderHints hinweise);

} // namespace plan
