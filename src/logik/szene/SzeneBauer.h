#pragma once

#include "kern/geo3d/Vec2.h"
#include "logik/szene/Flaeche3D.h"
#include "logik/szene/LichtDienste.h"
#include "logik/szene/Szene3D.h"
#include "logik/szene/SzeneBauerArchitektur.h"
#include "logik/szene/SzeneBauerBrandschutz.h"
#include "logik/szene/SzeneBauerWand.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/profil/NutzerprofilModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandModel.h"
#include "models/projekt/WandOeffnung.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <optional>

// Colours of a room's surfaces, from its materials.
struct RaumFarben
{
    std::optional<quint32> boden;
    std::optional<quint32> decke;
    std::optional<quint32> wand;

    bool operator==(const RaumFarben &) const = default;
};

// Everything a floor's scene is built from.
struct EtagenSzenenEingabe
{
    // the floor's own outline, or the building's when it has none
    QList<CanvasPolygon> aussenHuelle;
    DreiDQualitaet dreiDQualitaet = DreiDQualitaet::normal;
    QList<CanvasPolygon> gelaendePolygone;
    // the floor's ceiling height; 0 without a floor
    double hoehe = 0;
    bool lichteffekteAktiv = true;
    QList<MoebelInstanz> moebel;
    QHash<QString, quint32> moebelFarben;
    QHash<QString, quint32> oeffnungFarben;
    // openings by room id
    OeffnungenProRaum oeffnungen;
    QList<RaumModel> raeume;
    QHash<QString, RaumFarben> raumFarben;
    QList<SanitaerInstanz> sanitaer;
    QList<WandModel> waende;
    QHash<QString, WandSeitenFarben> wandFarben;
    QHash<QString, quint32> wandFarbenProKante;
    SzeneBauerArchitektur::Elemente architektur;
    QHash<QString, quint32> architekturFarben;
    QList<BrandschutzSymbolInstanz> brandschutzSymbole;
};

// Builds the 3D scene of a floor and the horizontal surfaces of its rooms. Stateless; the white
// point is passed along with each build instead of living in a global, so a build can run in a
// worker and one view's light never leaks into another.
class SzeneBauer
{
public:
    [[nodiscard]] static Szene3D
    baueEtage(const EtagenSzenenEingabe &eingabe,
              const LichtDienste &licht,
              const PiktogrammQuelle &piktogramme = PiktogrammQuelle {});

    // The scene of one room: one-sided floor and ceiling, its inner shell, and of the floor's
    // elements only those standing in the room.
    [[nodiscard]] static Szene3D
    baueRaum(const RaumModel &raum,
             const EtagenSzenenEingabe &etage,
             const LichtDienste &licht,
             const PiktogrammQuelle &piktogramme = PiktogrammQuelle {});

    // floor and ceiling of a room, each two-sided, at base height `zOffsetM`
    static void baueRaumFlaechen(QList<Flaeche3D> &flaechen,
                                 const RaumModel &raum,
                                 const QHash<QString, RaumFarben> &raumFarben,
                                 const LichtDienste &licht,
                                 double weisspunktLux,
                                 double zOffsetM = 0);

    // floor and ceiling patches across the wall under the room's breakthroughs
    static void baueDurchbruchFlecken(QList<Flaeche3D> &flaechen,
                                      const RaumModel &raum,
                                      const QList<WandOeffnung> &oeffnungen,
                                      const QList<WandModel> &waende,
                                      const QHash<QString, RaumFarben> &raumFarben,
                                      double zOffsetM = 0);

    // The point the cut-away view keeps in sight: the mean of all room corners (metres) at half
    // the height (2.5 m when there is no floor); none when the rooms have no corners.
    [[nodiscard]] static std::optional<geo3d::Vec3> fokusPunkt(const QList<RaumModel> &raeume,
                                                               std::optional<double> hoeheM);

    // 1.5 × the largest mean of the rooms' engine grids over cells above 0; none when no room
    // has light
    [[nodiscard]] static std::optional<double>
    szeneWeisspunktAusRaeumen(const QList<RaumModel> &raeume);
    // the white point the tone map uses: 500 lx without light, else clamped to 90..900 lx
    [[nodiscard]] static double weisspunktLux(std::optional<double> ausRaeumen);

    // Σ (x[k+1] − x[k]) · (y[k+1] + y[k]): ≥ 0 when the corners run counter-clockwise on the plan
    [[nodiscard]] static double polygonFlaecheGauss(const QList<geo3d::Vec2> &punkte);
};
