#pragma once

#include "logik/szene/SzeneBauer.h"
#include "logik/szene/SzeneBauerWand.h"
#include "models/material/Material.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <optional>

// The colours the 3D view paints the plan's elements in, from the materials they were given.
namespace dreid {

// By material id, the opaque colour of every material whose optics carry an RGB value.
using MaterialFarben = QHash<QString, quint32>;
[[nodiscard]] MaterialFarben materialFarben(const QList<Material> &materialien);

// The colour of a material id: none without an id, for an id that names no material, or for a
// material without a colour.
[[nodiscard]] std::optional<quint32> matFarbe(const MaterialFarben &farben,
                                              const std::optional<QString> &id);

struct DachFarben
{
    std::optional<quint32> flaeche;
    std::optional<quint32> giebel;

    bool operator==(const DachFarben &) const = default;
};

struct SzenenFarben
{
    // by room id; a room enters with at least one surface colour
    QHash<QString, RaumFarben> raumFarben;
    // by wall id; a wall enters with at least one side's colour
    QHash<QString, WandSeitenFarben> wandFarben;
    // by the floors' wall edge keys
    QHash<QString, quint32> wandFarbenProKante;
    // frames under the opening's id, the second side's frame under id + "#s2", the filling
    // under id + "#fuellung"
    QHash<QString, quint32> oeffnungFarben;
    // stairs, railings and columns by element id
    QHash<QString, quint32> architekturFarben;
    // furniture by piece id; sanitary objects take no colour from here
    QHash<QString, quint32> moebelFarben;
    // furniture and sanitary objects by piece id: model part index to colour
    QHash<QString, QMap<int, quint32>> teilFarben;
    // roof surface and gables by building id
    QHash<QString, DachFarben> dachFarben;

    bool operator==(const SzenenFarben &) const = default;
};

// The colour maps of the given floors (their rooms, walls, edges, openings, architecture,
// furniture and sanitary objects) and of the given buildings' roofs.
[[nodiscard]] SzenenFarben szenenFarben(const QList<EtageModel> &etagen,
                                        const QList<GebaeudeModel> &gebaeude,
                                        const MaterialFarben &farben);

} // namespace dreid
