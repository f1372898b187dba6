#pragma once

#include "provider/projekte/ProjektBaum.h"

#include <QList>
#include <QPointF>

class DateiWahl;
class ProjektOperationen;
class QWidget;
class Uhr;
struct CanvasPolygon;

// The floor-plan import by entity extraction: pick a DXF, read it in a worker, review it, and
// write the chosen polygons into the floor's outer hull.
namespace grundrissimport {

// "dxf_<ms>_<index>", labelled "DXF Außenhülle", points as given
[[nodiscard]] QList<CanvasPolygon> huellenPolygone(const QList<QList<QPointF>> &polygone,
                                                   qint64 ms);

// Every step checks that `seite` is still there; closing it ends the run without a change. The
// hull is written onto the floor as stored when the write runs, so edits made meanwhile stay.
void dxfImportieren(QWidget *seite,
                    DateiWahl &dateiWahl,
                    ProjektOperationen &operationen,
                    const projekte::KnotenPfad &etage,
                    double pixelProMeter,
                    bool hatAussenhuelle,
                    const Uhr &uhr);

} // namespace grundrissimport
