#pragma once

#include "models/elemente/SensorInstanz.h"
#include "models/elemente/WandauslassFeldTyp.h"

#include <QPointF>
#include <QRgb>
#include <QString>

class QPainter;

// The installation symbols in the manner of DIN/IEC: every wall-outlet field, ceiling sensors,
// junction boxes and sub-distribution boards, each centred on `mitte` at size `a` (the radius of
// the plain circle symbol). The painter's state is kept.
namespace dinsymbol {

inline constexpr QRgb feldFarbe = 0xFF00ACC1;
inline constexpr QRgb sensorFarbe = 0xFFE74C3C;
inline constexpr QRgb verteilungFarbe = 0xFF00838F;

// Turned by `winkelRad`, the wall's direction, letters included.
void zeichneFeldTyp(
    QPainter &maler, const QPointF &mitte, WandauslassFeldTyp typ, double a, double winkelRad);
// Never turned.
void zeichneSensor(
    QPainter &maler, const QPointF &mitte, SensorTyp typ, SensorProtokoll protokoll, double a);
void zeichneVd(QPainter &maler, const QPointF &mitte, double a);
void zeichneUv(QPainter &maler, const QPointF &mitte, double a);

// The letters of a special consumer ("WB" for a wall box); empty for every other field.
[[nodiscard]] QString kennbuchstabe(WandauslassFeldTyp typ);
// The stroke width at size `a`, and the board's own.
[[nodiscard]] double strichBreite(double a);
[[nodiscard]] double uvStrichBreite(double a);
// The letter size at size `a`.
[[nodiscard]] double buchstabenGroesse(double a);

} // namespace dinsymbol
