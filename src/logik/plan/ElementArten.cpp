#include "logik/plan/ElementArten.h"

#include "logik/plan/BauelementMaler.h"
#include "logik/plan/ElementArtenTeile.h"
#include "logik/plan/SchnittProfile.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "models/elemente/GelaenderInstanz.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/elemente/SchachtInstanz.h"
#include "models/elemente/SchornsteinInstanz.h"
#include "models/elemente/SensorInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/TextAnnotationInstanz.h"
#include "models/elemente/TreppeInstanz.h"
#include "models/elemente/UnterverteilungInstanz.h"
#include "models/elemente/VerteilerdoseInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandauslassInstanz.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

using namespace Qt::StringLiterals;
namespace plan {

namespace {

// Where a kind's stored list sits on a floor: the floor's own list or the list of the room the
// reference names.
template <auto Liste> struct InEtage
{
    static auto *liste(EtageModel &e, const ElementRef &) { return &(e.*Liste); }
    static const auto *liste(const EtageModel &e, const ElementRef &) { return &(e.*Liste); }
};
template <auto Liste> struct InRaum
{
    static auto *liste(EtageModel &e, const ElementRef &r)
    {
        for (RaumModel &raum : e.raeume)
            if (raum.id == r.ortId)
                return &(raum.*Liste);
        return static_cast<decltype(&(e.raeume.first().*Liste))>(nullptr);
    }
    static const auto *liste(const EtageModel &e, const ElementRef &r)
    {
        for (const RaumModel &raum : e.raeume)
            if (raum.id == r.ortId)
                return &(raum.*Liste);
        return static_cast<decltype(&(e.raeume.first().*Liste))>(nullptr);
    }
};

template <typename Ort, auto Schieben>
bool verschiebeIn(EtageModel &e, const ElementRef &r, QPointF deltaM)
{
    auto *liste = Ort::liste(e, r);
    if (!liste)
        return false;
    for (auto &element : *liste)
        if (element.id == r.id)
            return Schieben(element, deltaM);
    return false;
}

template <typename Ort> bool entferneAus(EtageModel &e, const ElementRef &r)
{
    auto *liste = Ort::liste(e, r);
    return liste && liste->removeIf([&](const auto &x) { return x.id == r.id; }) > 0;
}

template <typename Ort> bool zurueckIn(EtageModel &e, const EtageModel &vorher, const ElementRef &r)
{
    const auto *alt = Ort::liste(vorher, r);
    auto *liste = Ort::liste(e, r);
    if (!alt || !liste)
        return false;
    if (std::ranges::any_of(*liste, [&](const auto &x) { return x.id == r.id; }))
        return false;
    for (qsizetype i = 0; i < alt->size(); ++i)
        if (alt->at(i).id == r.id) {
            liste->insert(std::min(i, liste->size()), alt->at(i));
            return true;
        }
    return false;
}

template <typename T> bool schiebePosition(T &x, QPointF d)
{
    x.position += d;
    return true;
}
template <typename T> bool schiebePositionM(T &x, QPointF d)
{
    x.positionM += d;
    return true;
}
bool schiebeTreppe(TreppeInstanz &t, QPointF d)
{
    t.antrittM += d;
    t.austrittM += d;
    for (QPointF &p : t.zwischenpunkteM)
        p += d;
    return true;
}
// Lift and shaft outlines are stored in drawing units.
bool schiebeAufzug(AufzugInstanz &a, QPointF d)
{
    if (a.schachtPolygon.isEmpty())
        return false;
    for (QPointF &p : a.schachtPolygon)
        p += d * einheitenProMeter;
    return true;
}
bool schiebeSchacht(SchachtInstanz &s, QPointF d)
{
    if (s.polygon.isEmpty())
        return false;
    for (QPointF &p : s.polygon)
        p += d * einheitenProMeter;
    return true;
}
bool schiebeGelaender(GelaenderInstanz &g, QPointF d)
{
    if (g.punkteM.isEmpty())
        return false;
    for (QPointF &p : g.punkteM)
        p += d;
    return true;
}

// The section's boxes of each kind, as the section's profiles draw them.
void leuchtenImSchnitt(const schnitt::Eingabe &e,
                       const schnitt::Boden &b,
                       QList<schnitt::Objekt> &aus)
{
    for (const LeuchtenInstanz &l : b.leuchten)
        if (schnitt::imSichtbarenBereich(e, b, l.position))
            aus.append({l.id,
                        schnitt::leuchtenKasten(l, e.richtung, b.basis, b.raumHoeheM),
                        ElementArt::leuchte,
                        {}});
}

template <typename T, QList<T> EtageModel::*liste, ElementArt art>
void koerperImSchnitt(const schnitt::Eingabe &e,
                      const schnitt::Boden &b,
                      QList<schnitt::Objekt> &aus)
{
    for (const T &k : b.etage.*liste)
        if (schnitt::imSichtbarenBereich(e, b, k.positionM))
            aus.append({k.id,
                        schnitt::koerperKasten(k.positionM,
                                               k.breiteM,
                                               k.tiefeM,
                                               k.winkelGrad,
                                               k.hoeheM,
                                               k.bodenabstandM,
                                               e.richtung,
                                               b.basis),
                        art,
                        b.etage.id});
}

// Columns and chimneys stand in the section wherever the floor is cut, as their profiles do.
void stuetzenImSchnitt(const schnitt::Eingabe &e,
                       const schnitt::Boden &b,
                       QList<schnitt::Objekt> &aus)
{
    for (const StuetzeInstanz &s : b.etage.stuetzen)
        aus.append({s.id,
                    schnitt::stuetzenKasten(s, b.etage, e.richtung, b.basis),
                    ElementArt::stuetze,
                    b.etage.id});
}

void schornsteineImSchnitt(const schnitt::Eingabe &e,
                           const schnitt::Boden &b,
                           QList<schnitt::Objekt> &aus)
{
    for (const SchornsteinInstanz &s : b.etage.schornsteine)
        aus.append({s.id,
                    schnitt::schornsteinKasten(s, b.etage, e.richtung, b.basis),
                    ElementArt::schornstein,
                    b.etage.id});
}

// Lifts, shafts, stairs and railings stand wherever the floor is cut, as their profiles do; one
// without an outline to draw is not there to pick either.
void aufzuegeImSchnitt(const schnitt::Eingabe &e,
                       const schnitt::Boden &b,
                       QList<schnitt::Objekt> &aus)
{
    for (const AufzugInstanz &a : b.etage.aufzuege)
        if (const auto k = schnitt::aufzugKasten(a, b.etage, e.richtung, b.basis))
            aus.append({a.id, *k, ElementArt::aufzug, b.etage.id});
}

void schaechteImSchnitt(const schnitt::Eingabe &e,
                        const schnitt::Boden &b,
                        QList<schnitt::Objekt> &aus)
{
    for (const SchachtInstanz &s : b.etage.schaechte)
        if (const auto k = schnitt::schachtKasten(s, b.etage, e.richtung, b.basis))
            aus.append({s.id, *k, ElementArt::schacht, b.etage.id});
}

void treppenImSchnitt(const schnitt::Eingabe &e,
                      const schnitt::Boden &b,
                      QList<schnitt::Objekt> &aus)
{
    for (const TreppeInstanz &t : b.etage.treppen)
        aus.append(
            {t.id, schnitt::treppenKasten(t, e.richtung, b.basis), ElementArt::treppe, b.etage.id});
}

void gelaenderImSchnitt(const schnitt::Eingabe &e,
                        const schnitt::Boden &b,
                        QList<schnitt::Objekt> &aus)
{
    for (const GelaenderInstanz &g : b.etage.gelaender)
        if (const auto k = schnitt::gelaenderKasten(g, e.richtung, b.basis))
            aus.append({g.id, *k, ElementArt::gelaender, b.etage.id});
}

using A = ElementArt;
using O = ElementAblage;
using W = Abwahl;
using M = Mitnahme;

// Selecting an object or one of these devices lets the devices of a room and the openings go;
// selecting a board lets the other boards, those devices and the openings go.
constexpr ArtMenge artenGeraeteAmRaum {A::wandauslass, A::sensor, A::verteilerdose, A::oeffnung};
constexpr ArtMenge artenVerteiler {
    A::wandauslass, A::sensor, A::unterverteilung, A::heizkreisverteiler, A::oeffnung};

constexpr std::array<ElementArtZeile, elementArtAnzahl> zeilen {{
    {.art = A::leuchte,
     .name = "leuchte",
     .ablage = O::raum,
     .abwahl = W::mitObjekten,
     .mitnahme = M::umrisseUndMehrfachwahl,
     .nimmtMit = {A::rettungszeichen},
     .mitSchnittTippen = true,
     .skalierbarImPlan = false,
     .imSchnitt = {true, false},
     .rahmtSchnitt = true,
     .zentrumPlan = arten::leuchtePlan,
     .zentrumSchnitt = arten::leuchteSchnitt,
     .trefferPlan = arten::leuchtenTreffer<false>,
     .rangTreffer = 6,
     .ebene = ZeichenEbene::leuchten,
     .trefferSchnitt = leuchtenImSchnitt,
     .rangPfeil = 1,
     .rangEntf = 2,
     .loeschHinweis = "Leuchte gelöscht"},
    {.art = A::moebel,
     .name = "moebel",
     .ablage = O::etage,
     .abwahl = W::mitObjekten,
     .nimmtMit = artenGeraeteAmRaum,
     .mitSchnittTippen = true,
     .imSchnitt = {true, true},
     .rahmtSchnitt = true,
     .zentrumPlan = arten::koerperPlan<MoebelInstanz, &EtageModel::moebel>,
     .zentrumSchnitt = arten::koerperSchnitt<MoebelInstanz, &EtageModel::moebel>,
     .trefferPlan = arten::koerperTreffer<MoebelInstanz, &EtageModel::moebel>,
     .rangTreffer = 13,
     .trefferSchnitt = koerperImSchnitt<MoebelInstanz, &EtageModel::moebel, A::moebel>,
     .rangPfeil = 5,
     .rangEntf = 7,
     .verschiebe = verschiebeIn<InEtage<&EtageModel::moebel>, schiebePositionM<MoebelInstanz>>,
     .entferne = entferneAus<InEtage<&EtageModel::moebel>>,
     .zurueckSetzen = zurueckIn<InEtage<&EtageModel::moebel>>,
     .loeschHinweis = "Möbel gelöscht"},
    {.art = A::sanitaer,
     .name = "sanitaer",
     .ablage = O::etage,
     .abwahl = W::mitObjekten,
     .nimmtMit = artenGeraeteAmRaum,
     .mitSchnittTippen = true,
     .imSchnitt = {true, true},
     .rahmtSchnitt = true,
     .zentrumPlan = arten::koerperPlan<SanitaerInstanz, &EtageModel::sanitaer>,
     .zentrumSchnitt = arten::koerperSchnitt<SanitaerInstanz, &EtageModel::sanitaer>,
     .trefferPlan = arten::koerperTreffer<SanitaerInstanz, &EtageModel::sanitaer>,
     .rangTreffer = 13,
     .trefferSchnitt = koerperImSchnitt<SanitaerInstanz, &EtageModel::sanitaer, A::sanitaer>,
     .rangPfeil = 6,
     .rangEntf = 8,
     .verschiebe = verschiebeIn<InEtage<&EtageModel::sanitaer>, schiebePositionM<SanitaerInstanz>>,
     .entferne = entferneAus<InEtage<&EtageModel::sanitaer>>,
     .zurueckSetzen = zurueckIn<InEtage<&EtageModel::sanitaer>>,
     .loeschHinweis = "Sanitärobjekt gelöscht"},
    {.art = A::schacht,
     .name = "schacht",
     .ablage = O::etage,
     .abwahl = W::mitObjekten,
     .nimmtMit = artenGeraeteAmRaum,
     .mitSchnittTippen = true,
     .rahmtSchnitt = true,
     .zentrumPlan = arten::schachtPlan,
     .zentrumSchnitt = arten::schachtSchnitt,
     .planMaler = zeichneSchaechte,
     .trefferPlan = arten::schachtTreffer,
     .rangTreffer = 14,
     .schnittProfil = schnittProfilSchaechte,
     .rangSchnitt = 4,
     .trefferSchnitt = schaechteImSchnitt,
     .rangPfeil = 15,
     .rangEntf = 18,
     .verschiebe = verschiebeIn<InEtage<&EtageModel::schaechte>, schiebeSchacht>,
     .entferne = entferneAus<InEtage<&EtageModel::schaechte>>,
     .zurueckSetzen = zurueckIn<InEtage<&EtageModel::schaechte>>,
     .loeschHinweis = "Schacht gelöscht"},
    {.art = A::stuetze,
     .name = "stuetze",
     .ablage = O::bauwerk,
     .abwahl = W::mitObjekten,
     .nimmtMit = artenGeraeteAmRaum,
     .mitSchnittTippen = true,
     .imSchnitt = {true, false},
     .rahmtSchnitt = true,
     .zentrumPlan = arten::stuetzePlan,
     .zentrumSchnitt = arten::stuetzeSchnitt,
     .planMaler = zeichneStuetzen,
     .trefferPlan = arten::punktBauteilTreffer<StuetzeInstanz, &EtageModel::stuetzen, A::stuetze>,
     .rangTreffer = 14,
     .schnittProfil = schnittProfilStuetzen,
     .rangSchnitt = 1,
     .trefferSchnitt = stuetzenImSchnitt,
     .rangPfeil = 13,
     .rangEntf = 16,
     .verschiebe = verschiebeIn<InEtage<&EtageModel::stuetzen>, schiebePositionM<StuetzeInstanz>>,
     .entferne = entferneAus<InEtage<&EtageModel::stuetzen>>,
     .zurueckSetzen = zurueckIn<InEtage<&EtageModel::stuetzen>>,
     .loeschHinweis = "Stütze gelöscht"},
    {.art = A::aufzug,
     .name = "aufzug",
     .ablage = O::etage,
     .abwahl = W::mitObjekten,
     .nimmtMit = artenGeraeteAmRaum,
     .mitSchnittTippen = true,
     .rahmtSchnitt = true,
     .zentrumPlan = arten::aufzugPlan,
     .zentrumSchnitt = arten::aufzugSchnitt,
     .planMaler = zeichneAufzuege,
     .trefferPlan = arten::aufzugTreffer,
     .rangTreffer = 14,
     .schnittProfil = schnittProfilAufzuege,
     .rangSchnitt = 3,
     .trefferSchnitt = aufzuegeImSchnitt,
     .rangPfeil = 11,
     .rangEntf = 14,
     .verschiebe = verschiebeIn<InEtage<&EtageModel::aufzuege>, schiebeAufzug>,
     .entferne = entferneAus<InEtage<&EtageModel::aufzuege>>,
     .zurueckSetzen = zurueckIn<InEtage<&EtageModel::aufzuege>>,
     .loeschHinweis = "Aufzug gelöscht"},
    {.art = A::treppe,
     .name = "treppe",
     .ablage = O::etage,
     .abwahl = W::mitObjekten,
     .nimmtMit = artenGeraeteAmRaum,
     .mitSchnittTippen = true,
     .zentrumPlan = arten::treppePlan,
     .planMaler = zeichneTreppen,
     .trefferPlan = arten::treppenTreffer,
     .rangTreffer = 14,
     .schnittProfil = schnittProfilTreppen,
     .rangSchnitt = 5,
     .trefferSchnitt = treppenImSchnitt,
     .rangPfeil = 10,
     .rangEntf = 13,
     .verschiebe = verschiebeIn<InEtage<&EtageModel::treppen>, schiebeTreppe>,
     .entferne = entferneAus<InEtage<&EtageModel::treppen>>,
     .zurueckSetzen = zurueckIn<InEtage<&EtageModel::treppen>>,
     .loeschHinweis = "Treppe gelöscht"},
    {.art = A::schornstein,
     .name = "schornstein",
     .ablage = O::etage,
     .abwahl = W::mitObjekten,
     .nimmtMit = artenGeraeteAmRaum,
     .mitSchnittTippen = true,
     .imSchnitt = {true, true},
     .rahmtSchnitt = true,
     .zentrumPlan = arten::schornsteinPlan,
     .zentrumSchnitt = arten::schornsteinSchnitt,
     .planMaler = zeichneSchornsteine,
     .trefferPlan =
         arten::punktBauteilTreffer<SchornsteinInstanz, &EtageModel::schornsteine, A::schornstein>,
     .rangTreffer = 14,
     .schnittProfil = schnittProfilSchornsteine,
     .rangSchnitt = 2,
     .trefferSchnitt = schornsteineImSchnitt,
     .rangPfeil = 14,
     .rangEntf = 17,
     .verschiebe =
         verschiebeIn<InEtage<&EtageModel::schornsteine>, schiebePositionM<SchornsteinInstanz>>,
     .entferne = entferneAus<InEtage<&EtageModel::schornsteine>>,
     .zurueckSetzen = zurueckIn<InEtage<&EtageModel::schornsteine>>,
     .loeschHinweis = "Schornstein gelöscht"},
    {.art = A::gelaender,
     .name = "gelaender",
     .ablage = O::etage,
     .abwahl = W::mitObjekten,
     .nimmtMit = artenGeraeteAmRaum,
     .mitSchnittTippen = true,
     .zentrumPlan = arten::gelaenderPlan,
     .planMaler = zeichneGelaender,
     .trefferPlan = arten::gelaenderTreffer,
     .rangTreffer = 14,
     .schnittProfil = schnittProfilGelaender,
     .rangSchnitt = 6,
     .trefferSchnitt = gelaenderImSchnitt,
     .rangPfeil = 12,
     .rangEntf = 15,
     .verschiebe = verschiebeIn<InEtage<&EtageModel::gelaender>, schiebeGelaender>,
     .entferne = entferneAus<InEtage<&EtageModel::gelaender>>,
     .zurueckSetzen = zurueckIn<InEtage<&EtageModel::gelaender>>,
     .loeschHinweis = "Geländer gelöscht"},
    {.art = A::brandschutzSymbol,
     .name = "brandschutzSymbol",
     .ablage = O::etage,
     .abwahl = W::mitObjekten,
     .nimmtMit = artenGeraeteAmRaum,
     .mitSchnittTippen = true,
     .trefferPlan = arten::brandschutzSymbolTreffer,
     .rangTreffer = 3,
     .nurAuswahl = true,
     .rangPfeil = 7,
     .rangEntf = 12,
     .verschiebe = verschiebeIn<InEtage<&EtageModel::brandschutzSymbole>,
                                schiebePositionM<BrandschutzSymbolInstanz>>,
     .entferne = entferneAus<InEtage<&EtageModel::brandschutzSymbole>>,
     .zurueckSetzen = zurueckIn<InEtage<&EtageModel::brandschutzSymbole>>,
     .loeschHinweis = "Brandschutz-Symbol gelöscht"},
    // an opening has no plan anchor
    {.art = A::oeffnung,
     .name = "oeffnung",
     .ablage = O::raum,
     .abwahl = W::mitUmrissen,
     .mitnahme = M::objekteUndBauwerk,
     .nimmtMit = {A::rettungszeichen},
     .mitSchnittTippen = true,
     .imSchnitt = {false, true},
     .zentrumSchnitt = arten::oeffnungSchnitt,
     .trefferPlan = arten::oeffnungsTreffer,
     .rangTreffer = arten::rangFenster,
     .ebene = ZeichenEbene::raum,
     .rangEntf = 1},
    {.art = A::wandauslass,
     .name = "wandauslass",
     .ablage = O::raum,
     .abwahl = W::mitAllen,
     .nimmtMit = artenGeraeteAmRaum,
     .mitEbenenwechsel = true,
     .trefferPlan =
         arten::raumGeraetTreffer<WandauslassInstanz, &RaumModel::wandauslaesse, A::wandauslass>,
     .rangTreffer = 10,
     .ebene = ZeichenEbene::wandauslass,
     .rangPfeil = 0,
     .rangEntf = 4,
     .entferne = entferneAus<InRaum<&RaumModel::wandauslaesse>>,
     .zurueckSetzen = zurueckIn<InRaum<&RaumModel::wandauslaesse>>,
     .loeschHinweis = "Wandauslass gelöscht"},
    {.art = A::sensor,
     .name = "sensor",
     .ablage = O::raum,
     .abwahl = W::mitAllen,
     .nimmtMit = artenGeraeteAmRaum,
     .mitEbenenwechsel = true,
     .trefferPlan = arten::raumGeraetTreffer<SensorInstanz, &RaumModel::sensoren, A::sensor>,
     .rangTreffer = 10,
     .ebene = ZeichenEbene::sensor,
     .rangPfeil = 2,
     .rangEntf = 5,
     .verschiebe = verschiebeIn<InRaum<&RaumModel::sensoren>, schiebePosition<SensorInstanz>>,
     .entferne = entferneAus<InRaum<&RaumModel::sensoren>>,
     .zurueckSetzen = zurueckIn<InRaum<&RaumModel::sensoren>>,
     .loeschHinweis = "Sensor gelöscht"},
    {.art = A::verteilerdose,
     .name = "verteilerdose",
     .ablage = O::raum,
     .abwahl = W::mitAllen,
     .mitnahme = M::nichts,
     .trefferPlan = arten::
         raumGeraetTreffer<VerteilerdoseInstanz, &RaumModel::verteilerdosen, A::verteilerdose>,
     .rangTreffer = 11,
     .ebene = ZeichenEbene::unterverteilung,
     .rangPfeil = 4,
     .rangEntf = 9,
     .verschiebe =
         verschiebeIn<InRaum<&RaumModel::verteilerdosen>, schiebePosition<VerteilerdoseInstanz>>,
     .entferne = entferneAus<InRaum<&RaumModel::verteilerdosen>>,
     .zurueckSetzen = zurueckIn<InRaum<&RaumModel::verteilerdosen>>,
     .loeschHinweis = "Verteilerdose gelöscht"},
    // boards are found by id on any floor
    {.art = A::unterverteilung,
     .name = "unterverteilung",
     .ablage = O::etage,
     .abwahl = W::mitAllen,
     .nimmtMit = artenVerteiler,
     .mitEbenenwechsel = true,
     .trefferPlan = arten::uvTreffer,
     .rangTreffer = 11,
     .ebene = ZeichenEbene::unterverteilung,
     .rangPfeil = 3,
     .rangEntf = 6,
     .verschiebe = verschiebeIn<InEtage<&EtageModel::unterverteilungen>,
                                schiebePosition<UnterverteilungInstanz>>,
     .entferne = entferneAus<InEtage<&EtageModel::unterverteilungen>>,
     .zurueckSetzen = zurueckIn<InEtage<&EtageModel::unterverteilungen>>,
     .loeschHinweis = "Unterverteilung gelöscht"},
    {.art = A::heizkreisverteiler,
     .name = "heizkreisverteiler",
     .ablage = O::etage,
     .abwahl = W::mitAllen,
     .nimmtMit = artenVerteiler,
     .mitEbenenwechsel = true,
     .trefferPlan = arten::hkvTreffer,
     .rangTreffer = 11,
     .ebene = ZeichenEbene::heizkreisverteiler},
    // a text is picked first: it lies on top of what it names
    {.art = A::textAnnotation,
     .name = "textAnnotation",
     .ablage = O::etage,
     .abwahl = W::mitAllen,
     .nimmtMit = {A::oeffnung},
     .trefferPlan = arten::textTreffer,
     .rangTreffer = 1,
     .nurAuswahl = true,
     .rangPfeil = 8,
     .rangEntf = 10,
     .verschiebe = verschiebeIn<InEtage<&EtageModel::textAnnotationen>,
                                schiebePositionM<TextAnnotationInstanz>>,
     .entferne = entferneAus<InEtage<&EtageModel::textAnnotationen>>,
     .zurueckSetzen = zurueckIn<InEtage<&EtageModel::textAnnotationen>>,
     .loeschHinweis = "Text gelöscht"},
    // exit signs are luminaires of their room
    {.art = A::rettungszeichen,
     .name = "rettungszeichen",
     .ablage = O::raum,
     .abwahl = W::mitAllen,
     .mitnahme = M::umrisseUndMehrfachwahl,
     .nimmtMit = {A::leuchte},
     .trefferPlan = arten::leuchtenTreffer<true>,
     .rangTreffer = 8,
     .ebene = ZeichenEbene::rettungsweg},
    // a building's roof, by the building's id; the roof tool and the building's panel select it
    {.art = A::dach,
     .name = "dach",
     .ablage = O::bauwerk,
     .abwahl = W::mitBauwerken,
     .mitnahme = M::objekteUndUmrisse,
     .nimmtMit = {A::rettungszeichen},
     .mitEbenenwechsel = true},
    // an escape route of the open floor; its vertices are dragged as its parts
    {.art = A::rettungsweg,
     .name = "rettungsweg",
     .ablage = O::etage,
     .abwahl = W::mitBauwerken,
     .mitnahme = M::objekteUndUmrisse,
     .nimmtMit = {A::rettungszeichen, A::antipanik}},
    // a cable strand of the open floor, or one of its branches as its part
    {.art = A::kabelstrang,
     .name = "kabelstrang",
     .ablage = O::etage,
     .abwahl = W::mitBauwerken,
     .mitnahme = M::objekte,
     .mitEbenenwechsel = true},
    // the open floor's outlines; a corner being dragged is the outline's part
    {.art = A::raum,
     .name = "raum",
     .ablage = O::etage,
     .abwahl = W::mitUmrissen,
     .mitnahme = M::objekteUndUmrisse,
     .nimmtMit = {A::rettungszeichen}},
    {.art = A::zone,
     .name = "zone",
     .ablage = O::etage,
     .abwahl = W::mitUmrissen,
     .mitnahme = M::objekteUndUmrisse,
     .nimmtMit = {A::rettungszeichen}},
    {.art = A::gebaeude,
     .name = "gebaeude",
     .ablage = O::etage,
     .abwahl = W::mitUmrissen,
     .mitnahme = M::objekteUndUmrisse,
     .nimmtMit = {A::rettungszeichen}},
    {.art = A::gelaende,
     .name = "gelaende",
     .ablage = O::bauwerk,
     .abwahl = W::mitUmrissen,
     .mitnahme = M::objekteUndUmrisse,
     .nimmtMit = {A::rettungszeichen}},
    // a dimension or an arrow line takes the room, its devices and the openings along
    {.art = A::bemassung,
     .name = "bemassung",
     .ablage = O::etage,
     .abwahl = W::mitObjekten,
     .nimmtMit = artenGeraeteAmRaum},
    {.art = A::pfeilLinie,
     .name = "pfeilLinie",
     .ablage = O::etage,
     .abwahl = W::mitObjekten,
     .nimmtMit = artenGeraeteAmRaum},
    // joins what is selected; a route takes it along
    {.art = A::antipanik,
     .name = "antipanik",
     .ablage = O::etage,
     .abwahl = W::mitBauwerken,
     .mitnahme = M::nichts},
    // a strip, by its room; it joins what is selected
    {.art = A::stripe,
     .name = "stripe",
     .ablage = O::raum,
     .abwahl = W::mitBauwerken,
     .mitnahme = M::nichts},
    // a group selects its luminaires as a luminaire does
    {.art = A::leuchtenGruppe,
     .name = "leuchtenGruppe",
     .ablage = O::etage,
     .abwahl = W::mitObjekten,
     .mitnahme = M::umrisseUndMehrfachwahl,
     .nimmtMit = {A::rettungszeichen}},
    // the background image, unlocked for moving
    {.art = A::hintergrundBild,
     .name = "hintergrundBild",
     .ablage = O::etage,
     .abwahl = W::mitObjekten,
     .mitnahme = M::objekte},
}};

consteval bool inDerReihe()
{
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (static_cast<std::size_t>(zeilen[i].art) != i)
            return false;
    return true;
}
static_assert(inDerReihe(), "a row per kind, in the order of the kinds");

} // namespace

const std::array<ElementArtZeile, elementArtAnzahl> &elementArten()
{
    return zeilen;
}

const ElementArtZeile &elementArt(ElementArt art)
{
    return zeilen[static_cast<std::size_t>(art)];
}

} // namespace plan
