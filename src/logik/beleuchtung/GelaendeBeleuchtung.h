#pragma once

#include "logik/beleuchtung/BeleuchtungsEngine.h"
#include "logik/beleuchtung/Messraster.h"
#include "logik/beleuchtung/Rueckmeldung.h"

#include <QList>
#include <QStringList>

#include <cstddef>

namespace beleuchtung {

// A lit facade patch for the 3D view; stored on the site as eight numbers in field order.
struct AussenFassadenPatch
{
    Vec3 zentrum;
    Vec3 normale;
    double flaecheM2 = 0;
    // direct plus inter-reflected
    double lux = 0;

    [[nodiscard]] QList<double> alsZahlen() const
    {
        return {zentrum.x, zentrum.y, zentrum.z, normale.x, normale.y, normale.z, flaecheM2, lux};
    }
    bool operator==(const AussenFassadenPatch &) const = default;
};

struct AussenErgebnis
{
    // rows along y, values along x, lux on the ground
    Gitter gitter;
    // centre of the first cell, metres
    double originX = 0;
    double originY = 0;
    double schrittX = 0.5;
    double schrittY = 0.5;
    QList<AussenFassadenPatch> fassadenPatches;
    // types of placements the catalogue lacks: their light is missing from the grid
    QStringList unbekannteLeuchtenIds;

    [[nodiscard]] bool hatWerte() const { return !gitter.isEmpty(); }
    // What the canvas shows when some light could not be counted; empty when all was.
    [[nodiscard]] QString hinweis() const;
};

struct GelaendeOptionen
{
    // 0: all cores
    int threads = 0;
    // above it the form factors are recomputed in every sweep instead of kept
    std::size_t speicherBudgetBytes = std::size_t {64} * 1024 * 1024;
};

// Horizontal illuminance on the ground of a site from its outdoor luminaires. Buildings are
// opaque boxes casting shadows; their facades and undersides reflect light back onto the
// ground, exchanged with coarse ground tiles in a small radiosity. Work is split in fixed
// chunks, so results are the same on every core count.
class GelaendeBeleuchtung
{
public:
    // Only the bounds of `gebaeude` count. A stopped call returns the empty result.
    [[nodiscard]] static AussenErgebnis berechneGelaende(const QList<RadiosityHindernis> &gebaeude,
                                                         const Grenzen &gelaende,
                                                         const QList<LeuchtenInstanz> &leuchten,
                                                         const Katalog &katalog,
                                                         const GelaendeOptionen &optionen = {},
                                                         const Rueckmeldung &rueckmeldung = {});

    // Grid cells of 0.5 m, larger on sites over 250 m across.
    static constexpr double zellM = 0.5;
    static constexpr int hoechstensZellen = 500;
    // reflector patches on facades and undersides together
    static constexpr int hoechstensReflektoren = 700;
    static constexpr int sweeps = 5;
};

} // namespace beleuchtung
