#pragma once

#include "kern/geo3d/Vec2.h"
#include "kern/geo3d/Vec3.h"
#include "logik/beleuchtung/Eingaben.h"
#include "logik/szene/Flaeche3D.h"
#include "logik/szene/RasterAabb.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/profil/NutzerprofilModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandOeffnung.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>

#include <functional>

// The light of a room's luminaires shown on its walls, ceiling and floor where the lighting
// engine has not calculated the room: translucent white faces that grow more opaque with the
// illuminance and black faces that darken poorly lit areas, a few millimetres off the surface.
namespace lichtansicht {

// One luminaire as the direct-light sums need it: its placement in the engine's terms and its
// catalogue type.
struct LambertQuelle
{
    beleuchtung::LeuchtenInstanz instanz;
    const LeuchteModel *modell = nullptr;
    // light centre in room coordinates (z from the room's floor)
    geo3d::Vec3 ort;
};

// The placements that light a surface (no exit signs, no strip support points, not dimmed to
// 0), each with its type; placements whose type is not in `modelle` are left out. `modelle`
// must outlive the result.
[[nodiscard]] QList<LambertQuelle> lichtQuellen(const QList<LeuchtenInstanz> &leuchten,
                                                const QHash<QString, LeuchteModel> &modelle);
[[nodiscard]] QList<LeuchtenInstanz> leuchtenFuerLightmap(const QList<LeuchtenInstanz> &leuchten);

// The blocked body–obstacle pairs of one scene build, each logged once, 30 at most.
class BlockDiagnose
{
public:
    void melde(const QString &eigenId,
               const RasterAabb &hindernis,
               const geo3d::Vec3 &leuchte,
               const geo3d::Vec3 &punkt);

private:
    QMutex m_sperre;
    QSet<QString> m_gesehen;
};

// What a direct-light sum sees of the room.
struct LambertUmgebung
{
    const QList<LambertQuelle> *quellen = nullptr;
    const QList<RasterAabb> *hindernisse = nullptr;
    // height of the floor level in the frame of the sample points
    double zBasisM = 0;
    // a plan outline (metres) that no light path may cross; none for walls
    const QList<geo3d::Vec2> *sichtPolygon = nullptr;
    BlockDiagnose *diagnose = nullptr;
};

// The direct illuminance in lux on `punkt` with the surface normal `normale`: every light in
// front of the surface whose path is free of obstacles (boxes with the id `eigenId` and wall
// slabs never block) and, with a plan outline, does not leave the room. Distances below 5 cm
// count as 5 cm.
[[nodiscard]] double lambertLux(const QString &eigenId,
                                const geo3d::Vec3 &normale,
                                const LambertUmgebung &u,
                                const geo3d::Vec3 &punkt);

// Whether the plan segment a–b crosses no edge of `polygon`; touching or running along an edge
// does not count, and fewer than three points never block.
[[nodiscard]] bool
sichtlinieFrei(const QList<geo3d::Vec2> &polygon, const geo3d::Vec2 &a, const geo3d::Vec2 &b);

// overlay opacities of an illuminance: bright up to 0.85 by the tone map, dark 0.35 at 0 lx
// falling to 0 at 50 lx
[[nodiscard]] double helleOpazitaet(double lux, double weisspunktLux);
[[nodiscard]] double dunkleOpazitaet(double lux);

// What the overlays of one room are built from.
struct UeberlagerungsEingabe
{
    const RaumModel *raum = nullptr;
    const QList<RasterAabb> *hindernisse = nullptr;
    const QHash<QString, LeuchteModel> *modelle = nullptr;
    QList<WandOeffnung> oeffnungen;
    DreiDQualitaet qualitaet = DreiDQualitaet::normal;
    double zOffsetM = 0;
    double weisspunktLux = 500;
    BlockDiagnose *diagnose = nullptr;
};

void baueLichtWaende(QList<Flaeche3D> &flaechen, const UeberlagerungsEingabe &e);
void baueLichtDecke(QList<Flaeche3D> &flaechen, const UeberlagerungsEingabe &e);
void baueLichtBoden(QList<Flaeche3D> &flaechen, const UeberlagerungsEingabe &e);

// An estimate of the inter-reflected light on the ceiling where the engine gave none: the flux
// the floor sends back, raised by the room's mean reflectance.
[[nodiscard]] double indirektLuxDecke(const QList<LambertQuelle> &quellen,
                                      const QList<geo3d::Vec2> &polygonM,
                                      const RaumModel &raum);

// A grid over the bounds of `polygonM` at `schrittM`, each cell whose centre lies inside the
// polygon as up to two white and two black triangles facing `normaleZ` (±1), the white at
// height `z`, the black 0.5 mm behind them. Returns the white and black triangle counts.
struct LichtflaechenZahl
{
    int spalten = 0;
    int zeilen = 0;
    int hell = 0;
    int dunkel = 0;
};
LichtflaechenZahl baueTriangulierteLichtflaeche(QList<Flaeche3D> &flaechen,
                                                const QList<geo3d::Vec2> &polygonM,
                                                const std::function<double(double, double)> &lux,
                                                double schrittM,
                                                double z,
                                                double normaleZ,
                                                double weisspunktLux);

} // namespace lichtansicht
