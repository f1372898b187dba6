#include "logik/material/RaumMaterialService.h"

namespace raummaterial {

RaumModel setzeMaterialBoden(RaumModel raum, const Material &material)
{
    raum.materialIdBoden = material.id;
    // clamped: a stored reflectance above 1 would create light in the radiosity exchange
    if (const auto rho = material::reflexionsgrad(material))
        raum.reflexionsgradBoden = *rho;
    return raum;
}

RaumModel setzeMaterialDecke(RaumModel raum, const Material &material)
{
    raum.materialIdDecke = material.id;
    if (const auto rho = material::reflexionsgrad(material))
        raum.reflexionsgradDecke = *rho;
    return raum;
}

} // namespace raummaterial
