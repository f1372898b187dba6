#pragma once

#include "models/elemente/PvAnlage.h"

#include <QList>
#include <QPointF>

#include <optional>

struct PvErtragsErgebnis
{
    double kwp = 0;
    double jahresertragKwh = 0;
};

struct PvWirtschaftlichkeitErgebnis
{
    double einspeiseverguetungCtProKwh = 0;
    double einspeiseErloesEurProJahr = 0;
    double ersparnisEigenverbrauchEurProJahr = 0;
    double nutzenEurProJahr = 0;
    double eigenverbrauchsquote = 0;
};

namespace pv {
// kWh per kWp and year: 1050 × orientation × tilt factor (0° 0.90, 30° and 40° 1.00,
// 60° 0.94, 90° 0.70); east and west take their factor by tilt (0° 1.00, 30° 0.82, 90° 0.70)
[[nodiscard]] double spezifischerErtragKwhProKwpA(DachAusrichtung ausrichtung, double neigungGrad);
[[nodiscard]] PvErtragsErgebnis berechneErtrag(const PvAnlage &anlage);
[[nodiscard]] PvWirtschaftlichkeitErgebnis berechneWirtschaftlichkeit(const PvAnlage &anlage,
                                                                      const PvErtragsErgebnis &e);
// More placements than this are refused: a whole field of modules is no roof.
inline constexpr int maxPlatzierungen = 10000;
// The roof outline in metres filled with upright modules, 0.4 m from the bounding box's edges
// and 0.05 m apart; a module counts when its centre lies inside. None when more than
// `maxPlatzierungen` would be placed.
[[nodiscard]] std::optional<QList<PvModulPlatzierung>> autoLayoutAufDach(const QList<QPointF> &dach,
                                                                         const PvModul &modul);
[[nodiscard]] bool punktImPolygon(const QPointF &p, const QList<QPointF> &polygon);
} // namespace pv
