#include "logik/plan/EtagenSzene.h"

#include "logik/lichtansicht/LichtAnsicht.h"
#include "logik/szene/SzeneBauer.h"

#include <algorithm>

namespace dreid {

using geo3d::Vec3;

namespace {
constexpr double standardHoeheM = 2.8;
} // namespace

QHash<QString, LeuchteModel> genutzteTypen(const EtageModel &etage,
                                           const QHash<QString, LeuchteModel> &katalog)
{
    QHash<QString, LeuchteModel> r;
    for (const RaumModel &raum : etage.raeume)
        for (const LeuchtenInstanz &l : raum.leuchten)
            if (const auto t = katalog.constFind(l.leuchtenId); t != katalog.constEnd())
                r.insert(t.key(), *t);
    return r;
}

EtagenSzene etagenSzene(const EtagenSzenenAuftrag &auftrag)
{
    const EtageModel &etage = auftrag.etage;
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

    lichtansicht::LichtAnsicht::Eingaben licht;
    licht.typen = auftrag.typen;
    licht.lvkKoerper = auftrag.lvkSichtbar;
    licht.qualitaet = auftrag.qualitaet;
    licht.leuchtenMeshes = auftrag.leuchtenMeshes;
    licht.moebel = etage.moebel;
    licht.sanitaer = etage.sanitaer;
    const lichtansicht::LichtAnsicht dienste(std::move(licht));

    const RaumModel *einzel = nullptr;
    if (auftrag.einzelraumId)
        for (const RaumModel &r : etage.raeume)
            if (r.id == *auftrag.einzelraumId) {
                einzel = &r;
                break;
            }

    EtagenSzene e;
    e.einzelraum = auftrag.einzelraumId.has_value();
    QList<RaumModel> gezeigt;
    if (einzel) {
        e.szene = SzeneBauer::baueRaum(*einzel, eingabe, dienste);
        gezeigt = {*einzel};
    } else if (!auftrag.einzelraumId) {
        e.szene = SzeneBauer::baueEtage(eingabe, dienste);
        gezeigt = etage.raeume;
    }
    // a single room that is not on the floor shows nothing
    const double ppm = etage.pixelProMeter > 0 ? etage.pixelProMeter : 50.0;
    for (const RaumModel &raum : std::as_const(gezeigt)) {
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
    e.innenpunkt = SzeneBauer::fokusPunkt(
        gezeigt,
        einzel ? std::optional(einzel->deckenhoehe)
               : (etage.deckenhoehe > 0 ? std::optional(etage.deckenhoehe) : std::nullopt));
    return e;
}

EtagenSzene etagenSzene(const EtageModel &etage)
{
    EtagenSzenenAuftrag a;
    a.etage = etage;
    return etagenSzene(a);
}

} // namespace dreid
