#include "logik/plan/EtagenSzene.h"

#include "logik/lichtansicht/LichtAnsicht.h"
#include "logik/szene/SzeneBauer.h"
#include "models/projekt/EtageModel.h"

#include <algorithm>

namespace dreid {

using geo3d::Vec3;

namespace {
constexpr double standardHoeheM = 2.8;
} // namespace

EtagenSzene etagenSzene(const EtageModel &etage)
{
    EtagenSzenenEingabe eingabe;
    eingabe.aussenHuelle = etage.aussenHuelle;
    eingabe.hoehe = etage.deckenhoehe;
    eingabe.raeume = etage.raeume;
    for (const RaumModel &r : etage.raeume)
        eingabe.oeffnungen.insert(r.id, r.oeffnungen);
    eingabe.waende = etage.waende;
    eingabe.moebel = etage.moebel;
    eingabe.sanitaer = etage.sanitaer;
    eingabe.brandschutzSymbole = etage.brandschutzSymbole;

    EtagenSzene e;
    e.szene = SzeneBauer::baueEtage(eingabe, lichtansicht::LichtAnsicht {});
    const double ppm = etage.pixelProMeter > 0 ? etage.pixelProMeter : 50.0;
    for (const RaumModel &raum : etage.raeume) {
        if (raum.polygon.size() < 3)
            continue;
        const double h = raum.deckenhoehe > 0 ? raum.deckenhoehe
            : etage.deckenhoehe > 0           ? etage.deckenhoehe
                                              : standardHoeheM;
        for (const QPointF &p : raum.polygon) {
            e.ecken.append({p.x() / ppm, p.y() / ppm, 0});
            e.ecken.append({p.x() / ppm, p.y() / ppm, h});
        }
        // luminaire positions are kept in metres, outlines in plan pixels
        for (const LeuchtenInstanz &l : raum.leuchten)
            e.punktLichter.append({l.position.x(),
                                   l.position.y(),
                                   std::min(l.montagehoeheM > 0 ? l.montagehoeheM : h, h)});
    }
    return e;
}

} // namespace dreid
