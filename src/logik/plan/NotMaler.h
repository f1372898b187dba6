#pragma once

#include <QList>
#include <QPointF>

class QPainter;

namespace plan {

struct Ansicht;
struct PlanEingabe;
struct PlatzierungsReihe;

// Where a direction arrow of an escape branch stands and where it points.
struct PfeilStelle
{
    QPointF punkt;
    QPointF richtung;

    bool operator==(const PfeilStelle &) const = default;
};

// Arrows every 2 m (100 units) along a branch, the first 1 m after its first point, the spacing
// running on across corners; legs under one unit are passed over.
[[nodiscard]] QList<PfeilStelle> rettungswegPfeile(const QList<QPointF> &ast);

// The emergency-lighting marks of the plan: escape routes as wide green bands with arrows
// (clipped to the rooms of the floor), anti-panic areas, exit signs and placement rows.
void zeichneRettungswege(QPainter &maler, const PlanEingabe &e);
void zeichneAntipanikBereiche(QPainter &maler, const PlanEingabe &e);
void zeichneRettungszeichen(QPainter &maler, const PlanEingabe &e);

// Safety blue (ISO 3864-1), the colour escape plans give the viewer's position.
inline constexpr unsigned int standortBlau = 0xFF005387;
// The "you are here" mark: a blue disc with a white ring and a white centre, `durchmesser`
// across in the painter's units.
void zeichneStandortMarke(QPainter &maler, const QPointF &mitte, double durchmesser);
// The open floor's mark, if it has one, at a fixed size on screen.
void zeichneStandort(QPainter &maler, const PlanEingabe &e);
// Rows as dashed lines in `farbe` with a triangle at each end pointing away from the row.
void zeichneReihen(QPainter &maler,
                   const Ansicht &ansicht,
                   const QList<PlatzierungsReihe> &reihen,
                   unsigned int farbe);

} // namespace plan
