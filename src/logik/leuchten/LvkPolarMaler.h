#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>

class QPainter;
struct LeuchteModel;

namespace lvk {

// Dash of the C0–C180 curve and the distance from one dash start to the next, in painter
// units, measured along the whole outline so corners do not restart the pattern.
inline constexpr double polarStrich = 5;
inline constexpr double polarStrichAbstand = 8.5;
// Share of the half-side the outer grid circle takes, leaving room for the stroke.
inline constexpr double polarRadiusAnteil = 0.85;

struct PolarEingabe
{
    // Not owned; must outlive the paint call.
    const LeuchteModel *leuchte = nullptr;
    // Thumbnails: no background disc, axes or grid, a thinner and stronger curve.
    bool kompakt = false;
};

// One curve of the plot around `mitte`: the plane `cLinks` on the left, `cRechts` on the
// right, gamma 0 straight down, the matrix maximum at `radius`. Empty without intensity table.
[[nodiscard]] QPolygonF polarKurve(
    const LeuchteModel &leuchte, double cLinks, double cRechts, QPointF mitte, double radius);

// The dashes along a closed outline: a dash of `strich` starts every `abstand`; the last one is
// cut where the outline ends. A dash crossing a corner is one polyline.
[[nodiscard]] QList<QPolygonF> striche(const QPolygonF &kontur, double strich, double abstand);

// The classic polar diagram of a luminaire type: C90–C270 solid cyan, C0–C180 dashed orange.
// Draws no text, so it looks alike on screen, in thumbnails and in printed data sheets.
class LvkPolarMaler
{
public:
    void paint(QPainter &maler, const PolarEingabe &eingabe, const QSizeF &groesse) const;
};

} // namespace lvk
