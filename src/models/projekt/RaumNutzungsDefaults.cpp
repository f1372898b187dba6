#include "models/projekt/RaumNutzungsDefaults.h"

#include "kern/Id.h"

#include <algorithm>
#include <cmath>

namespace projekt {

namespace {

// Hundredths, halves away from zero, never below 0.
double runde(double wert)
{
    return std::max(0.0, std::round(wert * 100) / 100);
}

} // namespace

std::optional<double> nachhallSollFuer(RaumNutzungsTyp typ, std::optional<double> volumenM3)
{
    if (!volumenM3 || !(*volumenM3 > 0))
        return std::nullopt;
    const double x = 0.32 * std::log10(*volumenM3);
    switch (vorgabe(typ).nachhall) {
    case NachhallRegel::wohnen:
        return runde(std::clamp(x - 0.10, 0.4, 0.8));
    case NachhallRegel::nebenraum:
        return runde(std::clamp(x - 0.10, 0.3, 0.8));
    case NachhallRegel::buero:
        return runde(std::clamp(x + 0.01, 0.4, 1.2));
    case NachhallRegel::unterricht:
        return runde(std::clamp(x - 0.17, 0.4, 1.2));
    case NachhallRegel::keiner:
        break;
    }
    return std::nullopt;
}

RaumNutzungsProfil profilFuer(RaumNutzungsTyp typ, std::optional<double> volumenM3)
{
    const RaumNutzungsVorgabe &v = vorgabe(typ);
    RaumNutzungsProfil p;
    p.id = ids::uuid();
    p.typ = typ;
    p.personenzahl = v.personen;
    p.betriebsstundenProTag = v.stundenProTag;
    p.nutzungsTageProJahr = v.tageProJahr;
    p.innentemperaturHeizungC = v.heizungC;
    p.aussenLuftPersonenStromMpHProPerson = v.luftProPerson;
    p.aussenLuftFlaechenStromMpHProQm = v.luftProQm;
    p.wohnbauNennLueftungMpH = v.wohnbauLueftung;
    p.feuchteklasse = v.feuchteklasse;
    p.nachhallzeitSollS = nachhallSollFuer(typ, volumenM3);
    return p;
}

} // namespace projekt
