/*
 * Turns a request into a 3D scene together with the points a camera needs. A request for a floor
 * is assembled in etagenSzene, while a building or site goes through uebersicht. Both paths fill a
 * builder input and a separate set of light inputs, construct a LichtAnsicht from the latter and
 * pass it to the scene builder. The corners are gathered here from the same models, so the heights
 * used for them have to agree with those the builder uses.
 */
#include "logik/plan/EtagenSzene.h"

#include "logik/lichtansicht/LichtAnsicht.h"
#include "logik/szene/SzeneBauer.h"
#include "logik/szene/SzeneBauerVisualisierung.h"
#include "logik/szene/SzenenPuffer.h"

#include <QPointF>

#include <algorithm>

namespace dreid {

using geo3d::Vec3;

namespace {
// Last resort for a room's height on the floor level, when neither the room nor its floor has a
// positive one.
constexpr double standardHoeheM = 2.8;
} // namespace

// Placements whose type is missing from the catalogue are skipped, and a type used several times
// appears once. The result is therefore never larger than the catalogue.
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

QHash<QString, LeuchteModel> genutzteTypen(const QList<EtageModel> &etagen,
                                           const QHash<QString, LeuchteModel> &katalog)
{
    QHash<QString, LeuchteModel> r;
    // Types shared by several floors simply overwrite themselves, since every floor reads the same
    // catalogue.
    for (const EtageModel &e : etagen)
        r.insert(genutzteTypen(e, katalog));
    return r;
}

namespace {

// Carries what differs from building to building; quality and the furniture, room and architecture
// colours travel once in the shared input instead.
GebaeudeSzenenEingabe gebaeudeEingabe(const GebaeudeModel &g, const EtagenSzenenAuftrag &auftrag)
{
    GebaeudeSzenenEingabe e;
    e.dach = g.dach;
    // the maps span every floor shown; each building looks up its own elements' ids
    e.oeffnungFarben = auftrag.farben.oeffnungFarben;
    e.wandFarben = auftrag.farben.wandFarben;
    e.wandFarbenProKante = auftrag.farben.wandFarbenProKante;
    // A building without an entry gets default-constructed roof colours.
    const DachFarben dach = auftrag.farben.dachFarben.value(g.id);
    e.dachFlaecheFarbe = dach.flaeche;
    e.giebelFarbe = dach.giebel;
    e.etagen = g.etagen;
    e.gebaeudeHuelle = g.gebaeudePolygone;
    e.gebaeudeId = g.id;
    e.gelaendeversatzM = g.gelaendeversatzM;
    return e;
}

// Every room corner of the building's floors at the heights the builder stacks them to, and its
// outlines at its base: what the camera is fitted to.
void gebaeudeEcken(const GebaeudeModel &g, double basisM, QList<Vec3> &ecken)
{
    // The copy is sorted by floor number because the base height below is a running sum. The
    // stable sort keeps floors with equal numbers in stored order.
    QList<EtageModel> etagen = g.etagen;
    std::stable_sort(etagen.begin(), etagen.end(), [](const EtageModel &a, const EtageModel &b) {
        return a.etageNummer < b.etageNummer;
    });
    for (const CanvasPolygon &u : g.gebaeudePolygone)
        for (const QPointF &p : u.punkte)
            ecken.append(
                {p.x() / szene::einheitenProMeter, p.y() / szene::einheitenProMeter, basisM});
    // Each floor starts where the previous one ends: from a base of 0.5 with ceilings of 2.8 and
    // 3.0, the floors span 0.5 to 3.3 and 3.3 to 6.3.
    double basis = basisM;
    for (const EtageModel &e : std::as_const(etagen)) {
        for (const RaumModel &raum : e.raeume) {
            // Fewer than three corners enclose no area, so such a room adds no points. Its floor
            // still raises the base.
            if (raum.polygon.size() < 3)
                continue;
            for (const QPointF &p : raum.polygon) {
                const double x = p.x() / szene::einheitenProMeter;
                const double y = p.y() / szene::einheitenProMeter;
                ecken.append({x, y, basis});
                ecken.append({x, y, basis + std::max(e.deckenhoehe, 0.0)});
            }
        }
        basis += e.deckenhoehe;
    }
}

EtagenSzene uebersicht(const EtagenSzenenAuftrag &auftrag)
{
    QList<GebaeudeModel> gebaeude;
    QList<CanvasPolygon> gelaende;
    // A site request that carries no site falls through to the single building, if there is one.
    // With neither, both lists stay empty.
    if (auftrag.umfang == SzenenUmfang::grundstueck && auftrag.grundstueck) {
        gebaeude = auftrag.grundstueck->gebaeude;
        gelaende = auftrag.grundstueck->gelaendePolygone;
    } else if (auftrag.gebaeude) {
        gebaeude = {*auftrag.gebaeude};
        if (auftrag.grundstueck)
            gelaende = auftrag.grundstueck->gelaendePolygone;
    }

    lichtansicht::LichtAnsicht::Eingaben licht;
    licht.typen = auftrag.typen;
    licht.qualitaet = auftrag.qualitaet;
    licht.leuchtenMeshes = auftrag.leuchtenMeshes;
    licht.moebelMeshes = auftrag.moebelMeshes;
    licht.teilFarben = auftrag.farben.teilFarben;
    // a room is shadowed by the furniture of its own floor only, not by the floor below's
    for (const GebaeudeModel &g : std::as_const(gebaeude))
        for (const EtageModel &e : g.etagen)
            for (const RaumModel &r : e.raeume)
                licht.etagenMoebel.insert(r.id, {e.moebel, e.sanitaer});
    // The inputs are moved, so licht must not be read afterwards. The services must exist before
    // either builder call below.
    const lichtansicht::LichtAnsicht dienste(std::move(licht));

    GemeinsameSzenenEingabe gemeinsam;
    gemeinsam.dreiDQualitaet = auftrag.qualitaet;
    gemeinsam.moebelFarben = auftrag.farben.moebelFarben;
    gemeinsam.raumFarben = auftrag.farben.raumFarben;
    gemeinsam.architekturFarben = auftrag.farben.architekturFarben;

    EtagenSzene e;
    e.umfang = auftrag.umfang;
    if (auftrag.umfang == SzenenUmfang::grundstueck) {
        QList<GebaeudeSzenenEingabe> eingaben;
        for (const GebaeudeModel &g : std::as_const(gebaeude)) {
            eingaben.append(gebaeudeEingabe(g, auftrag));
            // The corners start at the same terrain offset that gebaeudeEingabe hands to the
            // builder, so the camera fits the buildings where they stand.
            gebaeudeEcken(g, g.gelaendeversatzM, e.ecken);
        }
        e.szene = SzeneBauerVisualisierung::baueGrundstueck(eingaben, gelaende, gemeinsam, dienste);
        for (const CanvasPolygon &u : std::as_const(gelaende))
            for (const QPointF &p : u.punkte)
                e.ecken.append(
                    {p.x() / szene::einheitenProMeter, p.y() / szene::einheitenProMeter, 0});
    } else if (!gebaeude.isEmpty()) {
        // the building stands at its base: the offset places it among the others of its site
        e.szene = SzeneBauerVisualisierung::baueGebaeude(
            gebaeudeEingabe(gebaeude.first(), auftrag), gemeinsam, dienste, gelaende);
        // The terrain is drawn here too, but its corners are left out, so the camera is fitted to
        // the building alone.
        gebaeudeEcken(gebaeude.first(), 0, e.ecken);
    }
    return e;
}

} // namespace

EtagenSzene etagenSzene(const EtagenSzenenAuftrag &auftrag)
{
    // From here on only the floor level is handled; the building and site of the request are not
    // read.
    if (auftrag.umfang != SzenenUmfang::etage)
        return uebersicht(auftrag);
    const EtageModel &etage = auftrag.etage;
    EtagenSzenenEingabe eingabe;
    eingabe.aussenHuelle = etage.aussenHuelle;
    eingabe.hoehe = etage.deckenhoehe;
    eingabe.raeume = etage.raeume;
    // Openings are passed a second time, keyed by room id, beside the rooms that own them.
    for (const RaumModel &r : etage.raeume)
        eingabe.oeffnungen.insert(r.id, r.oeffnungen);
    eingabe.waende = etage.waende;
    eingabe.moebel = etage.moebel;
    eingabe.sanitaer = etage.sanitaer;
    eingabe.brandschutzSymbole = etage.brandschutzSymbole;
    eingabe.architektur = {etage.treppen,
                           etage.aufzuege,
                           etage.gelaender,
                           etage.stuetzen,
                           etage.schornsteine,
                           etage.schaechte};
    eingabe.raumFarben = auftrag.farben.raumFarben;
    eingabe.wandFarben = auftrag.farben.wandFarben;
    eingabe.wandFarbenProKante = auftrag.farben.wandFarbenProKante;
    eingabe.oeffnungFarben = auftrag.farben.oeffnungFarben;
    eingabe.architekturFarben = auftrag.farben.architekturFarben;
    eingabe.moebelFarben = auftrag.farben.moebelFarben;

    lichtansicht::LichtAnsicht::Eingaben licht;
    licht.typen = auftrag.typen;
    // Only the floor level forwards this switch; uebersicht leaves the field at its default.
    licht.lvkKoerper = auftrag.lvkSichtbar;
    licht.qualitaet = auftrag.qualitaet;
    licht.leuchtenMeshes = auftrag.leuchtenMeshes;
    licht.moebelMeshes = auftrag.moebelMeshes;
    licht.teilFarben = auftrag.farben.teilFarben;
    licht.moebel = etage.moebel;
    licht.sanitaer = etage.sanitaer;
    const lichtansicht::LichtAnsicht dienste(std::move(licht));

    // Points into the request's floor, and stays null both when no room is asked for and when the
    // id is unknown. The branches below tell these two cases apart.
    const RaumModel *einzel = nullptr;
    if (auftrag.einzelraumId)
        for (const RaumModel &r : etage.raeume)
            if (r.id == *auftrag.einzelraumId) {
                einzel = &r;
                break;
            }

    EtagenSzene e;
    // Records that a room was asked for, even if it is not found.
    e.einzelraum = auftrag.einzelraumId.has_value();
    QList<RaumModel> gezeigt;
    if (einzel) {
        // The builder still receives the input of the whole floor; the corners and lights below
        // are limited to this room through gezeigt.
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
        // The room's own height comes first, then the floor's, then the standard. The result also
        // caps the lights below: with h = 2.8, a mounting height of 2.2 stays, while 0 and 3.5
        // both become 2.8.
        const double h = raum.deckenhoehe > 0 ? raum.deckenhoehe
            : etage.deckenhoehe > 0           ? etage.deckenhoehe
                                              : standardHoeheM;
        for (const QPointF &p : raum.polygon) {
            // A floor shown alone stands at height 0, whatever its number in the building.
            e.ecken.append({p.x() / ppm, p.y() / ppm, 0});
            e.ecken.append({p.x() / ppm, p.y() / ppm, h});
        }
        // luminaire positions are kept in metres, outlines in plan pixels
        for (const LeuchtenInstanz &l : raum.leuchten)
            e.punktLichter.append({l.position.x(),
                                   l.position.y(),
                                   std::min(l.montagehoeheM > 0 ? l.montagehoeheM : h, h)});
    }
    // The height passed on belongs to what is shown: the room's for a single room, otherwise the
    // floor's, and none if the floor has no positive one.
    e.innenpunkt = SzeneBauer::fokusPunkt(
        gezeigt,
        einzel ? std::optional(einzel->deckenhoehe)
               : (etage.deckenhoehe > 0 ? std::optional(etage.deckenhoehe) : std::nullopt));
    return e;
}

// Shorthand with every other setting at its default: the whole floor, normal quality, no catalogue
// types, no loaded models and no photometric solids.
EtagenSzene etagenSzene(const EtageModel &etage)
{
    EtagenSzenenAuftrag a;
    a.etage = etage;
    return etagenSzene(a);
}

} // namespace dreid
