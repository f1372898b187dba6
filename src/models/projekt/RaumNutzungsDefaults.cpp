#include "models/projekt/RaumNutzungsDefaults.h"

#include "kern/Id.h"

#include <algorithm>
#include <cmath>

namespace projekt {

namespace {

// Rules of the target reverberation time: 0.32 × lg V plus an offset, within limits.
enum class Nachhall { keiner, wohnen, nebenraum, buero, unterricht };

struct Vorgabe
{
    int personen;
    double stundenProTag;
    int tageProJahr;
    double heizungC;
    double luftProPerson;
    double luftProQm;
    std::optional<double> wohnbauLueftung;
    int feuchteklasse;
    Nachhall nachhall;
};

Vorgabe vorgabe(RaumNutzungsTyp typ)
{
    using T = RaumNutzungsTyp;
    using N = Nachhall;
    switch (typ) {
    case T::wohnzimmer:
    case T::kinderzimmer:
    case T::arbeitszimmer:
        return {2, 14, 365, 20, 25, 1.0, {}, 2, N::wohnen};
    case T::schlafzimmer:
        return {2, 8, 365, 20, 25, 1.0, {}, 2, N::wohnen};
    case T::kueche:
        return {2, 6, 365, 20, 0, 0, 45, 3, N::nebenraum};
    case T::badMitFenster:
    case T::badInnenliegend:
        return {1, 1, 250, 24, 25, 0.7, 40, 3, N::nebenraum};
    case T::wcInnenliegend:
        return {1, 1, 250, 20, 25, 0.7, 25, 2, N::keiner};
    case T::flur:
        return {0, 4, 250, 18, 25, 0.5, {}, 1, N::nebenraum};
    case T::abstellraum:
        return {0, 1, 250, 16, 25, 0, {}, 1, N::keiner};
    case T::hwr:
        return {0, 2, 250, 15, 25, 1.0, {}, 3, N::keiner};
    case T::einzelbuero:
        return {1, 9, 250, 20, 36, 1.4, {}, 2, N::buero};
    case T::grossraumbuero:
        return {8, 9, 250, 20, 36, 1.4, {}, 2, N::buero};
    case T::besprechung:
        return {8, 4, 250, 20, 36, 1.4, {}, 2, N::buero};
    case T::klassenzimmer:
        return {25, 6, 200, 20, 25.2, 1.4, {}, 2, N::unterricht};
    case T::hoersaal:
        return {100, 6, 180, 20, 25.2, 1.4, {}, 2, N::unterricht};
    case T::laborMittel:
    case T::werkstattMittel:
        return {4, 8, 230, 20, 36, 2.5, {}, 2, N::keiner};
    case T::verkaufsraum:
        return {10, 10, 300, 20, 25.2, 1.4, {}, 2, N::keiner};
    case T::restaurant:
        return {30, 8, 320, 20, 36, 2.5, {}, 2, N::keiner};
    case T::hotelzimmer:
        return {2, 12, 365, 22, 25.2, 1.4, {}, 2, N::keiner};
    case T::krankenzimmer:
        return {2, 24, 365, 22, 36, 1.4, {}, 2, N::keiner};
    case T::warteraum:
        return {8, 8, 250, 20, 25.2, 1.4, {}, 2, N::keiner};
    case T::treppenhaus:
        return {0, 0, 250, 15, 25, 0.5, {}, 1, N::keiner};
    case T::archiv:
        return {0, 1, 250, 16, 25, 0.5, {}, 1, N::keiner};
    case T::serverraum:
        return {0, 24, 365, 22, 25, 5.0, {}, 1, N::keiner};
    case T::benutzerdefiniert:
        break;
    }
    return {0, 8, 250, 20, 25, 0.7, {}, 2, N::keiner};
}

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
    case Nachhall::wohnen:
        return runde(std::clamp(x - 0.10, 0.4, 0.8));
    case Nachhall::nebenraum:
        return runde(std::clamp(x - 0.10, 0.3, 0.8));
    case Nachhall::buero:
        return runde(std::clamp(x + 0.01, 0.4, 1.2));
    case Nachhall::unterricht:
        return runde(std::clamp(x - 0.17, 0.4, 1.2));
    case Nachhall::keiner:
        break;
    }
    return std::nullopt;
}

RaumNutzungsProfil profilFuer(RaumNutzungsTyp typ, std::optional<double> volumenM3)
{
    const Vorgabe v = vorgabe(typ);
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
