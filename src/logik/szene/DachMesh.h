#pragma once

#include <QList>
#include <QPointF>

// Corner of a roof face in drawing units (50 per metre) for x, y and z alike.
struct DachPunkt
{
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const DachPunkt &) const = default;
};

enum class DachFlaechenTyp {
    dachflaeche,
    giebel,
    attika,
    dachboden,
};

// One planar roof polygon, corners in order, not closed.
struct DachFlaeche
{
    QList<DachPunkt> punkte;
    DachFlaechenTyp typ = DachFlaechenTyp::dachflaeche;

    bool operator==(const DachFlaeche &) const = default;
};

// The faces of a roof in plan coordinates and the rectangle it was built on (corners OL, OR,
// UR, UL of the local frame).
struct DachMesh
{
    QList<DachFlaeche> flaechen;
    QList<QPointF> umriss;

    bool operator==(const DachMesh &) const = default;
};
