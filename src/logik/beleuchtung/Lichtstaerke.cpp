#include "logik/beleuchtung/Lichtstaerke.h"

#include "logik/beleuchtung/Eingaben.h"
#include "logik/beleuchtung/LeuchtenOrientierung.h"
#include "logik/eulumdat/LdtParser.h"

#include <numbers>

namespace beleuchtung {

double lichtstromLm(const LeuchtenInstanz &instanz, const LeuchteModel &leuchte)
{
    const double fluss = instanz.istStripeStuetzstelle && leuchte.lichtstromProMeterLm > 0
        ? 0.1 * leuchte.lichtstromProMeterLm
        : leuchte.lichtstromLm;
    return fluss * instanz.dimmlevel;
}

double candelaJeTabelleneinheit(const LeuchteModel &leuchte, double flussLm)
{
    const double lorl = leuchte.lorl > 0 ? leuchte.lorl : 1.0;
    return flussLm / (1000.0 * lorl);
}

double
lichtstaerkeCd(const LeuchtenInstanz &instanz, const LeuchteModel &leuchte, const Vec3 &richtung)
{
    const double fluss = lichtstromLm(instanz, leuchte);
    if (!(fluss > 0))
        return 0;
    const auto lvk =
        LeuchtenOrientierung::weltRichtungZuLvk(instanz, richtung.x, richtung.y, richtung.z);
    if (!leuchte.candelaMatrix.isEmpty() && !leuchte.cAngles.isEmpty())
        return eulumdat::interpoliereCandelaGemessen(leuchte, lvk.c, lvk.gamma)
            * candelaJeTabelleneinheit(leuchte, fluss);
    return fluss / std::numbers::pi * std::cos(lvk.gamma * std::numbers::pi / 180.0);
}

} // namespace beleuchtung
