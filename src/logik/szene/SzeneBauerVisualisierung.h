#pragma once

#include "logik/szene/Flaeche3D.h"
#include "logik/szene/LichtDienste.h"
#include "logik/szene/Szene3D.h"
#include "logik/szene/SzeneBauer.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/elemente/DachData.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandModel.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QtGlobal>

#include <optional>

// One building of a site as its scene is built.
struct GebaeudeSzenenEingabe
{
    std::optional<DachData> dach;
    std::optional<quint32> dachFlaecheFarbe;
    QList<EtageModel> etagen;
    QList<CanvasPolygon> gebaeudeHuelle;
    QString gebaeudeId;
    // height of the building's base above the terrain, metres
    double gelaendeversatzM = 0;
    std::optional<quint32> giebelFarbe;
    QHash<QString, quint32> oeffnungFarben;
    QHash<QString, WandSeitenFarben> wandFarben;
    QHash<QString, quint32> wandFarbenProKante;
};

// Inputs every building of a view shares.
struct GemeinsameSzenenEingabe
{
    DreiDQualitaet dreiDQualitaet = DreiDQualitaet::normal;
    bool lichteffekteAktiv = true;
    QHash<QString, quint32> moebelFarben;
    QHash<QString, RaumFarben> raumFarben;
    QHash<QString, quint32> architekturFarben;
};

// Scenes of whole buildings and sites, the terrain slab and building footprints.
class SzeneBauerVisualisierung
{
public:
    // floors stacked by `etageNummer` from `zBasisM`, closed by the roof or outer slabs
    [[nodiscard]] static Szene3D
    baueGebaeude(const GebaeudeSzenenEingabe &gebaeude,
                 const GemeinsameSzenenEingabe &gemeinsam,
                 const LichtDienste &licht,
                 const QList<CanvasPolygon> &gelaendePolygone = {},
                 double zBasisM = 0,
                 const PiktogrammQuelle &piktogramme = PiktogrammQuelle {});
    // the terrain just below zero and every building at its offset above it
    [[nodiscard]] static Szene3D
    baueGrundstueck(const QList<GebaeudeSzenenEingabe> &gebaeude,
                    const QList<CanvasPolygon> &gelaendePolygone,
                    const GemeinsameSzenenEingabe &gemeinsam,
                    const LichtDienste &licht,
                    const PiktogrammQuelle &piktogramme = PiktogrammQuelle {});

    // A terrain slab 0.4 m thick below `zBasisM` with holes where the footprints (drawing
    // units) stand.
    static void baueGelaende(const QList<QList<QPointF>> &footprints,
                             QList<Flaeche3D> &flaechen,
                             const QList<CanvasPolygon> &gelaendePolygone,
                             double zBasisM = 0);

    // the plan area a floor stands on (drawing units): its outline, else its rooms and walls
    // merged
    [[nodiscard]] static QList<QList<QPointF>> footprintPixel(const QList<CanvasPolygon> &umriss,
                                                              const QList<RaumModel> &raeume,
                                                              const QList<WandModel> &waende);
    [[nodiscard]] static QList<QList<QPointF>> wandRechteckePixel(const QList<WandModel> &waende);

    static void
    baueAussenBodenplatte(QList<Flaeche3D> &flaechen, const QList<QPointF> &punkte, double zM);
    static void
    baueAussenDeckenplatte(QList<Flaeche3D> &flaechen, const QList<QPointF> &punkte, double zM);
};
