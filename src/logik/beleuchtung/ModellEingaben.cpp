#include "logik/beleuchtung/ModellEingaben.h"

namespace beleuchtung {

LeuchtenInstanz eingabeAus(const ::LeuchtenInstanz &l)
{
    LeuchtenInstanz e;
    e.id = l.id;
    e.leuchtenId = l.leuchtenId;
    e.posX = l.position.x();
    e.posY = l.position.y();
    e.montagehoeheM = l.montagehoeheM;
    e.rotationZ = l.rotationZ;
    e.neigungTilt = l.neigungTilt;
    e.eigendrehungGrad = l.eigendrehungGrad;
    e.dimmlevel = l.dimmlevel;
    e.kontext = l.kontext;
    e.istStripeStuetzstelle = l.istStripeStuetzstelle;
    return e;
}

QList<LeuchtenInstanz> eingabenAus(const QList<::LeuchtenInstanz> &leuchten)
{
    QList<LeuchtenInstanz> e;
    e.reserve(leuchten.size());
    for (const ::LeuchtenInstanz &l : leuchten)
        e.append(eingabeAus(l));
    return e;
}

} // namespace beleuchtung
