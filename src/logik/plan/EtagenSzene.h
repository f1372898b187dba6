#pragma once

#include "kern/geo3d/Vec3.h"
#include "logik/plan/SzenenFarben.h"
#include "logik/szene/Mesh3D.h"
#include "logik/szene/Szene3D.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/profil/NutzerprofilModel.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace dreid {

// What the picture shows: the open floor (or one room of it), its whole building with every
// floor at its height, or its whole site with every building on the terrain.
enum class SzenenUmfang { etage, gebaeude, grundstueck };

// What the 3D view's scene is built from; two equal inputs give the same scene, so the input is
// also the key the scene cache compares.
struct EtagenSzenenAuftrag
{
    EtageModel etage;
    // the catalogue types the floor's placements use
    QHash<QString, LeuchteModel> typen;
    // the photometric-solid layer of the plan is shown
    bool lvkSichtbar = false;
    DreiDQualitaet qualitaet = DreiDQualitaet::normal;
    // the loaded 3D models of the types, compared by the model object
    QHash<QString, std::shared_ptr<const Mesh3D>> leuchtenMeshes;
    // the loaded 3D models of the furniture and sanitary pieces, by piece id
    QHash<QString, std::shared_ptr<const Mesh3D>> moebelMeshes;
    // the elements' colours from their materials, over the floors and roofs shown
    SzenenFarben farben;
    // only this room of the floor is shown
    std::optional<QString> einzelraumId;
    SzenenUmfang umfang = SzenenUmfang::etage;
    // the building on the building level; the site with its buildings and terrain on the site
    // level
    std::optional<GebaeudeModel> gebaeude;
    std::optional<GrundstueckModel> grundstueck;

    bool operator==(const EtagenSzenenAuftrag &) const = default;
};

// The types out of `katalog` that the floor's placements name.
[[nodiscard]] QHash<QString, LeuchteModel>
genutzteTypen(const EtageModel &etage, const QHash<QString, LeuchteModel> &katalog);
// The same over several floors.
[[nodiscard]] QHash<QString, LeuchteModel>
genutzteTypen(const QList<EtageModel> &etagen, const QHash<QString, LeuchteModel> &katalog);

// A floor as the 3D view shows it: the scene builder's floor (or one room of it) with the light
// view's services (exit signs, luminaire bodies and photometric solids picked by their
// placement's id), the luminaires as point lights and the corners the camera is fitted to. A
// building or site is seen from outside: no point lights and nothing cut away.
struct EtagenSzene
{
    Szene3D szene;
    // luminaire positions, world metres
    QList<geo3d::Vec3> punktLichter;
    // every room corner at floor and ceiling height, for fitting the camera
    QList<geo3d::Vec3> ecken;
    // the point the cut-away keeps in sight: the middle of the rooms at half their height
    std::optional<geo3d::Vec3> innenpunkt;
    bool einzelraum = false;
    SzenenUmfang umfang = SzenenUmfang::etage;
};

[[nodiscard]] EtagenSzene etagenSzene(const EtagenSzenenAuftrag &auftrag);
[[nodiscard]] EtagenSzene etagenSzene(const EtageModel &etage);

} // namespace dreid
