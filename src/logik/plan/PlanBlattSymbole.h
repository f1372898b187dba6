#pragma once

#include "models/elemente/WandauslassFeldTyp.h"

#include <QList>
#include <QPointF>
#include <QRgb>
#include <QString>

class AssetBildCache;
class QPainter;

// The wall outlets of the electrical plan sheets: every field as its picture when the picture
// cache has it, else as a small figure in a circle; rows of fields along the wall turned into the
// room, and the legend's symbols. Coordinates are the sheet's output units, y downwards, angles
// clockwise on the screen. The painter's state is kept.
namespace planblatt {

inline constexpr QRgb figurFarbe = 0xFF00ACC1;
inline constexpr QRgb labelFarbe = 0xFF455A64;
inline constexpr QRgb reihenFarbe = 0xFF78909C;
// the legend's symbol size
inline constexpr double legendenGroesse = 6;

// One field centred on `mitte`, turned by `winkelRad`, within a circle of radius `a` (a picture
// in the square of side 2a). With its picture the suffix label is printed unturned under it;
// the figure that stands in for a missing picture has none.
void zeichneSymbol(QPainter &maler,
                   const QPointF &mitte,
                   WandauslassFeldTyp typ,
                   double a,
                   double winkelRad,
                   const AssetBildCache *bilder);
// `text` centred on the current origin, bold, 0.85a held within 3.5..7.
void zeichneBuchstabe(QPainter &maler, const QString &text, QRgb farbe, double a);

// The sizes of a row at `pxProM` output units per metre.
struct ReihenMass
{
    double symbol = 0;
    double wandAbstand = 0;
    double teilung = 0;
    double schrift = 0;
};
[[nodiscard]] ReihenMass reihenMass(double pxProM, bool oben);
// The symbol centres of `anzahl` fields in a row, and where its label starts (its left end on
// the row's line).
struct ReihenLage
{
    QList<QPointF> mitten;
    QPointF labelAnfang;
};
[[nodiscard]] ReihenLage reihenLage(const QPointF &position,
                                    qsizetype anzahl,
                                    const QPointF &normale,
                                    bool oben,
                                    double winkelRad,
                                    double pxProM);
// The fields as a row beside the wall point `position`, towards `normale` (a unit vector into
// the room): the upper row 2.5 symbol sizes off the wall, the lower 5; `beschriftung` after it.
void zeichneReihe(QPainter &maler,
                  const QPointF &position,
                  const QList<WandauslassFeldTyp> &felder,
                  const QString &beschriftung,
                  const QPointF &normale,
                  bool oben,
                  double winkelRad,
                  double pxProM,
                  const AssetBildCache *bilder);
// The normal of the wall direction `richtung` that points into the room `polygon`, tested 5
// units off the wall point. Near a corner the test point can fall outside and the outward normal
// comes back.
[[nodiscard]] QPointF
innenNormale(const QPointF &punkt, const QPointF &richtung, const QList<QPointF> &polygon);

// One field for a legend: unturned at size 6, its suffix label under it whether the picture or
// the figure was drawn.
void zeichneLegendenSymbol(QPainter &maler,
                           const QPointF &mitte,
                           WandauslassFeldTyp typ,
                           const AssetBildCache *bilder);

} // namespace planblatt
