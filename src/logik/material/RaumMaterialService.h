#pragma once

#include "models/material/Material.h"
#include "models/projekt/RaumModel.h"

// Painting a room's floor or ceiling with a material: the room keeps the material's id and
// takes its reflectance when the material has a light aspect.
namespace raummaterial {

[[nodiscard]] RaumModel setzeMaterialBoden(RaumModel raum, const Material &material);
[[nodiscard]] RaumModel setzeMaterialDecke(RaumModel raum, const Material &material);

} // namespace raummaterial
