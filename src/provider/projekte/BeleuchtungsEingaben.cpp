/*
 * Translates records of the project tree field by field into the input types of the lighting
 * engine. raumRechenEingabe joins the parts for one room: massstab supplies a usable scale,
 * raumEingabe converts the room with its luminaires, openings and outline, and etageEingabe adds
 * the bodies standing on the floor. The results are separate values, so two of them can be
 * compared with gleicheRechnung.
 */
#include "provider/projekte/BeleuchtungsEingaben.h"

#include <cmath>

namespace projekte {

double massstab(const EtageModel &etage)
{
    // Zero, negative, infinite and NaN scales all end up as 50, so callers may divide by the
    // result.
    return std::isfinite(etage.pixelProMeter) && etage.pixelProMeter > 0 ? etage.pixelProMeter
                                                                         : engineEinheitenJeMeter;
}

beleuchtung::LeuchtenInstanz leuchteEingabe(const LeuchtenInstanz &l)
{
    beleuchtung::LeuchtenInstanz e;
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

QList<beleuchtung::LeuchtenInstanz> leuchtenEingabe(const QList<LeuchtenInstanz> &leuchten)
{
    QList<beleuchtung::LeuchtenInstanz> e;
    e.reserve(leuchten.size());
    for (const LeuchtenInstanz &l : leuchten)
        e.append(leuchteEingabe(l));
    return e;
}

beleuchtung::WandOeffnung oeffnungEingabe(const WandOeffnung &o)
{
    beleuchtung::WandOeffnung e;
    e.kanteIndex = o.kanteIndex;
    e.positionEntlangM = o.positionEntlangM;
    e.breiteM = o.breiteM;
    // The kinds are matched by name, so the two enums need not number their values alike. A kind
    // added to the model needs a case here, or `e.typ` keeps its initial value.
    switch (o.typ) {
    case WandOeffnungsTyp::tuer:
        e.typ = beleuchtung::WandOeffnungsTyp::tuer;
        break;
    case WandOeffnungsTyp::fenster:
        e.typ = beleuchtung::WandOeffnungsTyp::fenster;
        break;
    case WandOeffnungsTyp::durchbruch:
        e.typ = beleuchtung::WandOeffnungsTyp::durchbruch;
        break;
    }
    e.bruestungshoeheM = o.bruestungshoeheM;
    e.fensterhoeheM = o.fensterhoeheM;
    e.tuerhoeheM = o.tuerhoeheM;
    e.durchbruchHoeheM = o.durchbruchHoeheM;
    return e;
}

QList<QPointF> engineUmriss(const QList<QPointF> &umriss, double pixelProMeter)
{
    // Written as a negated comparison so that NaN is caught along with zero and negative scales;
    // the outline then stays as it is.
    if (pixelProMeter == engineEinheitenJeMeter || !(pixelProMeter > 0))
        return umriss;
    QList<QPointF> e;
    e.reserve(umriss.size());
    // At 100 units per metre the factor is 0.5, and the point (300, 200) becomes (150, 100).
    for (const QPointF &p : umriss)
        e.append(p * (engineEinheitenJeMeter / pixelProMeter));
    return e;
}

beleuchtung::RaumEingabe raumEingabe(const RaumModel &r, double pixelProMeter)
{
    beleuchtung::RaumEingabe e;
    e.id = r.id;
    e.normBereich = r.normBereich;
    e.laengeM = r.laengeM;
    e.breiteM = r.breiteM;
    e.flaeche = r.flaeche;
    e.deckenhoehe = r.deckenhoehe;
    e.reflexionsgradDecke = r.reflexionsgradDecke;
    e.reflexionsgradWand = r.reflexionsgradWand;
    e.reflexionsgradBoden = r.reflexionsgradBoden;
    e.wandReflexionsgrade = r.wandReflexionsgrade;
    e.wartungsfaktor = r.wartungsfaktor;
    e.nutzebeneM = r.nutzebeneM;
    e.leuchten = leuchtenEingabe(r.leuchten);
    // The conversion keeps number and order of the vertices, so the edge numbers of the openings
    // and of the reflectances still name the same edges.
    e.polygon = engineUmriss(r.polygon, pixelProMeter);
    e.oeffnungen.reserve(r.oeffnungen.size());
    for (const WandOeffnung &o : r.oeffnungen)
        e.oeffnungen.append(oeffnungEingabe(o));
    return e;
}

namespace {

// A template because furniture and sanitary objects are different types that share these field
// names; a further kind of body needs the same fields to be passed through here.
template <typename K> beleuchtung::KoerperEingabe eingabenKoerper(const K &k)
{
    beleuchtung::KoerperEingabe e;
    e.id = k.id;
    e.positionM = k.positionM;
    e.breiteM = k.breiteM;
    e.tiefeM = k.tiefeM;
    e.hoeheM = k.hoeheM;
    e.bodenabstandM = k.bodenabstandM;
    e.winkelGrad = k.winkelGrad;
    e.materialId = k.materialId;
    return e;
}

} // namespace

beleuchtung::EtageEingabe etageEingabe(const EtageModel &etage)
{
    beleuchtung::EtageEingabe e;
    for (const MoebelInstanz &m : etage.moebel)
        e.moebel.append(eingabenKoerper(m));
    for (const SanitaerInstanz &s : etage.sanitaer)
        e.sanitaer.append(eingabenKoerper(s));
    return e;
}

bool RaumRechenEingabe::gleicheRechnung(const RaumRechenEingabe &andere) const
{
    // Compares the floor fields that etageEingabe fills. When it fills another one that matters
    // for the light, that field has to be added here, or a changed input would pass as the same
    // calculation.
    return raum == andere.raum && etage.moebel == andere.etage.moebel
        && etage.sanitaer == andere.etage.sanitaer;
}

RaumRechenEingabe raumRechenEingabe(const EtageModel &etage, const RaumModel &raum)
{
    // Scale and bodies are taken from `etage`, so `raum` has to be a room of that floor.
    return {raumEingabe(raum, massstab(etage)), etageEingabe(etage)};
}

beleuchtung::ZonenParameter zonenParameter(const ZonenParameter &p)
{
    // The values pass over as the caller set them; no limit or fallback is applied on the way.
    beleuchtung::ZonenParameter e;
    e.hoeheM = p.hoeheM;
    e.nutzebeneM = p.nutzebeneM;
    e.wartungsfaktor = p.wartungsfaktor;
    e.reflexionDecke = p.reflexionDecke;
    e.reflexionWaende = p.reflexionWaende;
    e.reflexionBoden = p.reflexionBoden;
    return e;
}

} // namespace projekte
