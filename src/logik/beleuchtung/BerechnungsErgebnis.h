#pragma once

#include "logik/beleuchtung/RadiosityTypen.h"

namespace beleuchtung {

// Where a placed luminaire's luminous centre lies against the room's volume.
enum class LeuchtenLage {
    imRaum,
    // above the ceiling, below the floor or beyond a wall
    ausserhalb,
    // on a ceiling, floor or wall and sending light into it
    strahltInFlaeche,
};

// A placement the calculation left out, and why.
struct AusgelasseneLeuchte
{
    QString instanzId;
    LeuchtenLage lage = LeuchtenLage::ausserhalb;

    bool operator==(const AusgelasseneLeuchte &) const = default;
};

// The result of a room, zone, escape-route or anti-panic calculation; a mean not above zero
// means no result.
struct BerechnungsErgebnis
{
    double emMittelwert = 0;
    double emMinimum = 0;
    double emMaximum = 0;
    double uniformitaet = 0;
    std::optional<double> ugr;
    std::optional<double> ugrBerechnet;
    Gitter luxGitter;
    QPointF gitterOrigin {0, 0};
    QPointF gitterSchritt {0.5, 0.5};
    std::optional<double> wandEmMittel;
    std::optional<double> wandEmMin;
    std::optional<double> wandEmMax;
    std::optional<Gitter> deckenLuxGitter;
    std::optional<QPointF> deckenOrigin;
    std::optional<QPointF> deckenSchritt;
    std::optional<Gitter> bodenLuxGitter;
    std::optional<QPointF> bodenOrigin;
    std::optional<QPointF> bodenSchritt;
    std::optional<QMap<int, Gitter>> wandLuxGitter;
    std::optional<QMap<int, QPointF>> wandRaster;
    std::optional<Gitter> bodenLuxGitterDirekt;
    std::optional<Gitter> deckenLuxGitterDirekt;
    std::optional<QMap<int, Gitter>> wandLuxGitterDirekt;
    std::optional<QList<RadiosityMoebelPatchE>> moebelPatches;
    // Asked for by `RechenOptionen::mitZylindrisch`: the inter-reflected cylindrical
    // illuminance at Beleuchtung2021::zylinderPunkte, without maintenance factor.
    std::optional<QList<double>> zylinderIndirekt;
    // Placements that cannot light the room as placed; the values are those of the others.
    // Set also when nothing was left to calculate.
    QList<AusgelasseneLeuchte> ausgelasseneLeuchten;
};

} // namespace beleuchtung
