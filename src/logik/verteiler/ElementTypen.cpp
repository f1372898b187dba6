#include "logik/verteiler/ElementTypen.h"

#include <cstddef>

namespace verteiler {

namespace {

constexpr std::uint32_t tuerkis = 0xFF00838F;
constexpr std::uint32_t rot = 0xFFE74C3C;
constexpr std::uint32_t ocker = 0xFFD68910;
constexpr std::uint32_t orange = 0xFFF39C12;
constexpr std::uint32_t gruen = 0xFF2ECC71;
constexpr std::uint32_t dunkelrot = 0xFFC0392B;
constexpr std::uint32_t gelb = 0xFFF5B942;
constexpr std::uint32_t cyan = 0xFF00ACC1;
constexpr std::uint32_t grau = 0xFF95A5B5;

using F = Familie;

constexpr std::array<ElementTypInfo, anzahlTypen> tabelle {{
    {Typ::lssB6, tuerkis, F::lss, 1, 10, true, true, "LSS"},
    {Typ::lssB10, tuerkis, F::lss, 1, 10, true, true, "LSS"},
    {Typ::lssB13, tuerkis, F::lss, 1, 10, true, true, "LSS"},
    {Typ::lssB16, tuerkis, F::lss, 1, 10, true, true, "LSS"},
    {Typ::lssB20, tuerkis, F::lss, 1, 10, true, true, "LSS"},
    {Typ::lssB25, tuerkis, F::lss, 1, 10, true, true, "LSS"},
    {Typ::lssB32, tuerkis, F::lss, 1, 10, true, true, "LSS"},
    {Typ::lssB40, tuerkis, F::lss, 1, 50, true, true, "LSS"},
    {Typ::lssB50, tuerkis, F::lss, 1, 50, true, true, "LSS"},
    {Typ::lssB63, tuerkis, F::lss, 1, 50, true, true, "LSS"},
    {Typ::fiLs2pol, rot, F::fi, 0, 20, true, true, "FI/LS"},
    {Typ::fiLs4pol, rot, F::fi, 0, 30, true, true, "FI/LS"},
    {Typ::fi2pol, rot, F::fi, 0, 25, true, true, "FI"},
    {Typ::fi4pol, rot, F::fi, 0, 35, true, true, "FI"},
    {Typ::afdd16A, ocker, F::afdd, 4, 50, true, true, "—"},
    {Typ::afddLsB16, ocker, F::afdd, 4, 50, true, true, "—"},
    {Typ::afddLsFiB16, ocker, F::afdd, 4, 50, true, true, "—"},
    {Typ::daliPsu, orange, F::bus, 2, 40, true, true, "DALI"},
    {Typ::knxPsu, orange, F::bus, 2, 41, true, true, "KNX"},
    {Typ::daliKnxGateway, orange, F::bus, 2, 42, true, true, "—"},
    {Typ::knxSchaltaktor, orange, F::bus, 2, 50, true, true, "—"},
    {Typ::knxJalousieAktor4fach, orange, F::bus, 3, 50, true, true, "—"},
    {Typ::knxJalousieAktor8fach, orange, F::bus, 3, 50, true, true, "—"},
    {Typ::knxHeizungsaktor6fach, orange, F::bus, 3, 50, true, true, "—"},
    {Typ::knxHeizungsaktor12fach, orange, F::bus, 3, 50, true, true, "—"},
    {Typ::zaehlerPlatz, gruen, F::zaehler, 4, 50, false, false, "Zähler"},
    {Typ::zaehlerPlatz3P, gruen, F::zaehler, 4, 50, false, false, "—"},
    {Typ::zweirichtungsZaehler, gruen, F::zaehler, 4, 50, false, false, "—"},
    {Typ::naSchutz, rot, F::sonstiges, 3, 5, true, true, "—"},
    {Typ::sls35, dunkelrot, F::nar, 4, 50, false, false, "—"},
    {Typ::sls50, dunkelrot, F::nar, 4, 50, false, false, "—"},
    {Typ::sls63, dunkelrot, F::nar, 4, 50, false, false, "SLS"},
    {Typ::sls80, dunkelrot, F::nar, 4, 50, false, false, "SLS"},
    {Typ::sls100, dunkelrot, F::nar, 4, 50, false, false, "SLS"},
    {Typ::apzFeld, gruen, F::apz, 4, 50, false, false, "APZ"},
    {Typ::spd2pol, gelb, F::uss, 4, 50, true, true, "ÜSS"},
    {Typ::spd3pol, gelb, F::uss, 4, 50, false, true, "ÜSS"},
    {Typ::ussTyp1, gelb, F::uss, 4, 50, true, true, "—"},
    {Typ::ussTyp2, gelb, F::uss, 4, 50, true, true, "—"},
    {Typ::ussTyp1und2, gelb, F::uss, 4, 50, true, true, "—"},
    {Typ::klemmeN, cyan, F::klemme, 4, 90, true, true, "Kl."},
    {Typ::klemmePE, cyan, F::klemme, 4, 90, true, true, "Kl."},
    {Typ::leerStelle, grau, F::sonstiges, 4, 50, true, true, "—"},
    {Typ::sammelschiene, grau, F::sonstiges, 4, 50, true, true, "—"},
    {Typ::verteilerFeld, grau, F::feldMarker, 4, 50, true, false, "—"},
    {Typ::verteilerFeldOhneApz, grau, F::feldMarker, 4, 50, false, false, "—"},
    {Typ::medienverteiler, grau, F::feldMarker, 4, 50, false, false, "—"},
}};

constexpr bool inDeklarationsReihenfolge()
{
    for (std::size_t i = 0; i < tabelle.size(); ++i)
        if (static_cast<std::size_t>(tabelle[i].typ) != i)
            return false;
    return true;
}
static_assert(inDeklarationsReihenfolge());
static_assert(static_cast<std::size_t>(Typ::medienverteiler) + 1 == anzahlTypen);

} // namespace

const std::array<ElementTypInfo, anzahlTypen> &alleTypen()
{
    return tabelle;
}

const ElementTypInfo &info(Typ typ)
{
    const auto i = static_cast<std::size_t>(typ);
    // a stored kind is always known (the reader maps unknown names to an MCB)
    return tabelle[i < anzahlTypen ? i : static_cast<std::size_t>(Typ::lssB16)];
}

Typ lssFuerNennstrom(int a)
{
    if (a <= 6)
        return Typ::lssB6;
    if (a <= 10)
        return Typ::lssB10;
    if (a <= 13)
        return Typ::lssB13;
    if (a <= 16)
        return Typ::lssB16;
    if (a <= 20)
        return Typ::lssB20;
    if (a <= 25)
        return Typ::lssB25;
    if (a <= 32)
        return Typ::lssB32;
    if (a <= 40)
        return Typ::lssB40;
    if (a <= 50)
        return Typ::lssB50;
    return Typ::lssB63;
}

} // namespace verteiler
