#include "models/elemente/CanvasPolygon.h"

#include "models/elemente/ElementJson.h"

const json::Schema<CanvasPolygon> &jsonSchema(const CanvasPolygon *)
{
    static const json::Schema<CanvasPolygon> s = [] {
        using C = CanvasPolygon;
        json::Schema<C> s;
        s.feld("id", &C::id).pflicht();
        s.feld("bezeichnung", &C::bezeichnung);
        s.feld<QList<QPointF>, json::Liste<json::PunktDxDy>>("punkte", &C::punkte).pflicht();
        s.extras(&C::extras);
        return s;
    }();
    return s;
}
