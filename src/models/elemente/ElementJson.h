#pragma once

#include "kern/Id.h"
#include "kern/json/Punkte.h"
#include "kern/json/Schema.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <cmath>
#include <optional>

// Pieces the schemas of the placed elements share.
namespace elemente {

// A stored element without "id" gets a new one on every reading.
template <typename R> QString neueId(const R &)
{
    return ids::uuid();
}

// The body of a placed 3D object (furniture, sanitary objects): size, height above the floor,
// turn in three axes and materials, in this order of keys.
template <typename R> void koerperFelder(json::Schema<R> &s)
{
    s.feld("breiteM", &R::breiteM).pflicht();
    s.feld("tiefeM", &R::tiefeM).pflicht();
    s.feld("hoeheM", &R::hoeheM).nurWennAnders();
    s.feld("bodenabstandM", &R::bodenabstandM).nurWennAnders();
    s.feld("winkelGrad", &R::winkelGrad).nurWennAnders();
    s.feld("rotationXGrad", &R::rotationXGrad).nurWennAnders();
    s.feld("rotationYGrad", &R::rotationYGrad).nurWennAnders();
    s.feld("materialId", &R::materialId).nurWennVorhanden();
    s.feld("teilMaterialIds", &R::teilMaterialIds).nurWennAnders();
}

// A required number under a key of its own, for the records that keep the two coordinates of
// a point apart ("posX", "p1x").
inline double
pflichtZahl(const json::Json &objekt, const std::string &schluessel, const json::LeseKontext &k)
{
    const json::LeseKontext unter = k.feld(schluessel);
    const auto it = objekt.find(schluessel);
    if (it == objekt.end())
        unter.fehler(QStringLiteral("Pflichtfeld fehlt"));
    return json::Art<double>::lese(*it, unter);
}

// Length of an open polyline; 0 for fewer than two points.
inline double polylinienLaenge(const QList<QPointF> &punkte)
{
    double summe = 0;
    for (qsizetype i = 1; i < punkte.size(); ++i)
        summe += std::hypot(punkte[i].x() - punkte[i - 1].x(), punkte[i].y() - punkte[i - 1].y());
    return summe;
}

} // namespace elemente
