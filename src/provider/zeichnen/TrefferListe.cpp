// The plan's hit lists: what lies under a tap, each with its rank, in the order a tap picks
// from them, on the open floor and on a building or site shown whole.

#include "kern/Zahl.h"
#include "logik/plan/Ansicht.h"
#include "logik/plan/AuswahlMaler.h"
#include "logik/plan/BemassungRenderer.h"
#include "logik/plan/ElementArten.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "models/elemente/BemassungInstanz.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/elemente/DachData.h"
#include "models/elemente/KabelstrangModel.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/PfeilLinieInstanz.h"
#include "models/elemente/SensorInstanz.h"
#include "models/leuchte/LeuchteEnums.h"
#include "models/leuchte/LeuchtenReihe.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "plattform/Fortsetzung.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/AnnotationsOperationen.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/ElementSchritte.h"
#include "provider/zeichnen/FangOperationen.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/KabelOperationen.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/LeuchtenZugOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/PunktOperationen.h"
#include "provider/zeichnen/RettungswegOperationen.h"
#include "provider/zeichnen/SchnittEbene.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QHash>
#include <QLineF>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace Qt::StringLiterals;

namespace zeichnen {

namespace {

// the picker's ranks of the kinds that are not placed elements
constexpr int rangBemassung = 0;
constexpr int rangPfeilLinie = 1;
constexpr int rangSicherheitsReihe = 2;
constexpr int rangAntipanik = 4;
constexpr int rangRettungsweg = 5;
constexpr int rangLeuchte = 6;
constexpr int rangStripe = 7;
constexpr int rangKabel = 12;
constexpr int rangZone = 18;
constexpr int rangArbeitsplatz = 19;
constexpr int rangRaum = 20;
constexpr int rangGebaeude = 22;
constexpr int rangDach = 23;
constexpr int rangGrundstueck = 24;
constexpr int rangReihe = 50;
// a dimension line is hit within this many drawing units
constexpr double bemassungToleranz = 10;

double abstandZurPolylinie(QPointF p, const QList<QPointF> &punkte)
{
    double bester = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i + 1 < punkte.size(); ++i)
        bester = std::min(
            bester, QLineF(projiziereAufSegment(p, punkte[i], punkte[i + 1]).punkt, p).length());
    return bester;
}

double abstandZurStrecke(QPointF p, QPointF a, QPointF b)
{
    return QLineF(projiziereAufSegment(p, a, b).punkt, p).length();
}

QString namensLabel(const std::optional<QString> &bezeichnung, const QString &sonst)
{
    return bezeichnung && !bezeichnung->isEmpty() ? *bezeichnung : sonst;
}

// The first polygon, from the one drawn on top, that holds the point.
const CadPolygon *oberstesPolygon(const QList<CadPolygon> &liste, QPointF punkt)
{
    for (auto it = liste.crbegin(); it != liste.crend(); ++it)
        if (it->punkte.size() >= 3 && punktInPolygon(punkt, it->punkte))
            return &*it;
    return nullptr;
}

QString dachLabel(DachForm form)
{
    switch (form) {
    case DachForm::flachdach:
        return u"Dach (Flach)"_s;
    case DachForm::pultdach:
        return u"Dach (Pult)"_s;
    case DachForm::satteldach:
        return u"Dach (Sattel)"_s;
    case DachForm::walmdach:
        return u"Dach (Walm)"_s;
    case DachForm::zeltdach:
        return u"Dach (Zelt)"_s;
    }
    return u"Dach"_s;
}

// The placed elements, with the strips and luminaire groups among the luminaires: a strip's
// support points are the strip, a group is offered before its first luminaire hit, and a light
// band's module only as its band.
void elementTreffer(const ZeichenZustand &z,
                    const EtageModel *etage,
                    QPointF punkt,
                    double skala,
                    double t,
                    QList<Treffer> &liste)
{
    const bool auswahl = werkzeugRegel(z.aktivesWerkzeug).aktion == TapAktion::auswaehlen;
    const auto elemente = plan::planTreffer(
        {etage, &z.leuchtenProRaum, skala}, punkt, t, [&](const plan::PlanTreffer &e) {
            return (auswahl || !plan::elementArt(e.ref.art).nurAuswahl)
                && ebeneWaehlbar(z, e.ebene);
        });
    const auto instanz = [&](const ElementRef &ref) -> const LeuchtenInstanz * {
        const auto it = z.leuchtenProRaum.constFind(ref.ortId);
        if (it == z.leuchtenProRaum.cend())
            return nullptr;
        for (const LeuchtenInstanz &l : *it)
            if (l.id == ref.id)
                return &l;
        return nullptr;
    };
    const bool gruppenWaehlbar = ebeneWaehlbar(z, ZeichenEbene::leuchten);
    QSet<QString> gruppen;
    for (const plan::PlanTreffer &e : elemente) {
        const LeuchtenInstanz *l = e.ref.art == ElementArt::leuchte ? instanz(e.ref) : nullptr;
        if (l && l->istStripeStuetzstelle)
            continue;
        if (l && l->kontext == LeuchtenKontext::allgemein && l->gruppenId) {
            const QString &g = *l->gruppenId;
            if (gruppenWaehlbar && !gruppen.contains(g)) {
                gruppen.insert(g);
                qsizetype anzahl = 0;
                for (const auto &raum : z.leuchtenProRaum)
                    anzahl += std::ranges::count_if(
                        raum, [&](const LeuchtenInstanz &x) { return x.gruppenId == g; });
                liste.append({TrefferArt::leuchtenGruppe,
                              {ElementArt::leuchte, g, {}},
                              e.label + u" ("_s + QString::number(anzahl) + u" Stk.)"_s,
                              rangLeuchte});
            }
            if (l->lichtbandMontageArt)
                continue;
        }
        liste.append({TrefferArt::element, e.ref, e.label, e.rang});
    }
    if (!ebeneWaehlbar(z, ZeichenEbene::leuchten))
        return;
    // strips: their support points in the order met, kept by the room of the first
    QList<QString> reihenfolge;
    QHash<QString, std::pair<QString, QList<QPointF>>> stripes;
    for (auto it = z.leuchtenProRaum.cbegin(); it != z.leuchtenProRaum.cend(); ++it)
        for (const LeuchtenInstanz &l : *it) {
            if (!l.istStripeStuetzstelle || !l.lichtbandGruppenId)
                continue;
            auto f = stripes.find(*l.lichtbandGruppenId);
            if (f == stripes.end()) {
                reihenfolge.append(*l.lichtbandGruppenId);
                f = stripes.insert(*l.lichtbandGruppenId, {it.key(), {}});
            }
            f->second.append(l.position * plan::einheitenProMeter);
        }
    for (const QString &g : reihenfolge) {
        const auto &[raum, punkte] = stripes[g];
        if (punkte.size() >= 2 && abstandZurPolylinie(punkt, punkte) < t)
            liste.append(
                {TrefferArt::stripe, {ElementArt::leuchte, g, raum}, u"LED-Stripe"_s, rangStripe});
    }
}

} // namespace

QList<Treffer> trefferListe(const ZeichenZustand &z,
                            const EtageModel *etage,
                            QPointF punkt,
                            double skala,
                            const GebaeudeModel *gebaeude)
{
    const bool auswahl = werkzeugRegel(z.aktivesWerkzeug).aktion == TapAktion::auswaehlen;
    const double t = pickToleranz(skala);
    QList<Treffer> liste;
    elementTreffer(z, etage, punkt, skala, t, liste);
    const auto mitRef =
        [](TrefferArt art, const QString &id, QString label, int rang, const QString &ort = {}) {
            return Treffer {art, {ElementArt::leuchte, id, ort}, std::move(label), rang};
        };

    if (ebeneWaehlbar(z, ZeichenEbene::rettungsweg))
        for (const CadPolyline &w : z.rettungswegPolylines)
            if (std::ranges::any_of(w.aeste, [&](const QList<QPointF> &ast) {
                    return abstandZurPolylinie(punkt, ast) < t;
                })) {
                liste.append(mitRef(TrefferArt::rettungsweg,
                                    w.id,
                                    namensLabel(w.bezeichnung, u"Rettungsweg"_s),
                                    rangRettungsweg));
                break;
            }
    if (ebeneWaehlbar(z, ZeichenEbene::kabelstrang))
        for (const CadPolyline &k : z.kabelstrangPolylines) {
            // the branch's id as the floor stores it, by its place in the run
            const KabelstrangModel *gespeichert = nullptr;
            if (etage)
                for (const KabelstrangModel &m : etage->kabelstraenge)
                    if (m.id == k.id)
                        gespeichert = &m;
            for (qsizetype i = 0; i < k.aeste.size(); ++i) {
                const QList<QPointF> &ast = k.aeste[i];
                // the branch only where the floor stores it under an id its writes can find;
                // else the strand as a whole
                const bool astGespeichert = gespeichert && i < gespeichert->aeste.size()
                    && !gespeichert->aeste[i].id.isEmpty();
                const std::optional<ElementTeil> teil = astGespeichert
                    ? std::optional(ElementTeil {static_cast<int>(i), 0})
                    : std::nullopt;
                // a run is as many hits as it has segments near the point
                for (qsizetype s = 0; s + 1 < ast.size(); ++s)
                    if (abstandZurStrecke(punkt, ast[s], ast[s + 1]) < 1.5 * t)
                        liste.append({TrefferArt::kabelstrang,
                                      {ElementArt::kabelstrang, k.id, {}, teil},
                                      namensLabel(k.bezeichnung, u"Kabelstrang"_s),
                                      rangKabel});
            }
        }
    if (auswahl) {
        for (const BemassungInstanz &b : z.bemassungenAktuell) {
            // a section's dimension is not drawn in the plan, so it is not picked there either
            if (b.schnitt != BemassungEbene::draufsicht)
                continue;
            const auto linie = plan::masslinieImPlan(b);
            if (linie && abstandZurStrecke(punkt, linie->p1(), linie->p2()) < bemassungToleranz) {
                liste.append(mitRef(TrefferArt::bemassung, b.id, u"Bemaßung"_s, rangBemassung));
                break;
            }
        }
        for (const PfeilLinieInstanz &p : z.pfeilLinienAktuell) {
            const double grenze = std::max(4.0, p.dickeMm / 1000 * plan::einheitenProMeter + 4);
            if (abstandZurStrecke(
                    punkt, p.startM * plan::einheitenProMeter, p.endM * plan::einheitenProMeter)
                < grenze) {
                liste.append(
                    mitRef(TrefferArt::pfeilLinie, p.id, u"Pfeil/Linie"_s, rangPfeilLinie));
                break;
            }
        }
    }
    if (ebeneWaehlbar(z, ZeichenEbene::notleuchten))
        for (auto it = z.antipanikBereiche.cbegin(); it != z.antipanikBereiche.cend(); ++it)
            if (it->size() >= 3 && punktInPolygon(punkt, *it))
                liste.append(
                    mitRef(TrefferArt::antipanik, it.key(), u"Antipanik-Bereich"_s, rangAntipanik));
    if (ebeneWaehlbar(z, ZeichenEbene::leuchten)) {
        const double r = reihenToleranz(skala);
        for (const LeuchtenReihe &reihe : z.leuchtenReihen)
            if (abstandZurStrecke(punkt, reihe.start, reihe.ende) < r)
                liste.append(mitRef(
                    TrefferArt::leuchtenGruppe, reihe.gruppenId, u"Leuchten-Linie"_s, rangReihe));
    }
    // a tap on an emergency or exit-sign row plans it again
    const auto sicherheitsReihen =
        [&](const QList<SicherheitsReihe> &reihen, TrefferArt art, const QString &label) {
            const double r = reihenToleranz(skala);
            for (const SicherheitsReihe &reihe : reihen)
                if (abstandZurStrecke(punkt, reihe.startpunkt, reihe.endpunkt) < r)
                    liste.append(mitRef(art, reihe.id, label, rangSicherheitsReihe));
        };
    if (ebeneWaehlbar(z, ZeichenEbene::notleuchten))
        sicherheitsReihen(z.notleuchteReihen, TrefferArt::notleuchteReihe, u"Notleuchten-Linie"_s);
    if (ebeneWaehlbar(z, ZeichenEbene::rettungsweg))
        sicherheitsReihen(z.rzlReihen, TrefferArt::rzlReihe, u"Rettungszeichen-Linie"_s);

    // a room's own zone carries the room's id and is picked as the room
    const auto istRaum = [&](const QString &id) {
        return std::ranges::any_of(z.raumPolygone, [&](const CadPolygon &r) { return r.id == id; });
    };
    // rooms and zones are picked on every layer: a room stays reachable whatever is shown
    for (auto it = z.zonenPolygone.crbegin(); it != z.zonenPolygone.crend(); ++it)
        if (it->punkte.size() >= 3 && punktInPolygon(punkt, it->punkte) && !istRaum(it->id)) {
            liste.append(mitRef(TrefferArt::zone, it->id, u"Zone"_s, rangZone));
            break;
        }
    // workplaces may overlap: each one under the point is offered, the one drawn on top first
    if (ebeneWaehlbar(z, ZeichenEbene::arbeitsplatz))
        for (auto it = z.arbeitsplatzPolygone.crbegin(); it != z.arbeitsplatzPolygone.crend(); ++it)
            if (it->punkte.size() >= 3 && punktInPolygon(punkt, it->punkte))
                liste.append(mitRef(TrefferArt::arbeitsplatz,
                                    it->id,
                                    namensLabel(it->bezeichnung, u"Arbeitsplatz"_s),
                                    rangArbeitsplatz));
    const CadPolygon *raum = oberstesPolygon(z.raumPolygone, punkt);
    if (raum)
        liste.append(mitRef(TrefferArt::raum, raum->id, u"Raum"_s, rangRaum));
    if (ebeneWaehlbar(z, ZeichenEbene::gebaeude))
        if (const CadPolygon *g = oberstesPolygon(z.gebaeudePolygone, punkt))
            liste.append(mitRef(TrefferArt::gebaeude,
                                g->id,
                                etage ? (etage->bezeichnung.isEmpty()
                                             ? u"Etage "_s + QString::number(etage->etageNummer)
                                             : etage->bezeichnung)
                                      : namensLabel(g->bezeichnung, u"Gebäude"_s),
                                rangGebaeude));
    // the roof lies on the top floor; a tap inside one of its rooms reaches it
    if (raum && gebaeude && gebaeude->dach && etage && !gebaeude->etagen.isEmpty()) {
        const auto oberste =
            std::ranges::max_element(gebaeude->etagen, {}, &EtageModel::etageNummer);
        if (oberste->id == etage->id)
            liste.append(
                mitRef(TrefferArt::dach, gebaeude->id, dachLabel(gebaeude->dach->form), rangDach));
    }
    if (ebeneWaehlbar(z, ZeichenEbene::gelaende))
        if (const CadPolygon *g = oberstesPolygon(z.gelaendePolygone, punkt))
            liste.append(mitRef(TrefferArt::grundstueck,
                                g->id,
                                namensLabel(g->bezeichnung, u"Grundstück"_s),
                                rangGrundstueck));
    std::ranges::stable_sort(liste, {}, &Treffer::rang);
    return liste;
}

QList<Treffer> uebersichtTrefferListe(const ZeichenZustand &z,
                                      const QList<ProjektModel> &liste,
                                      const projekte::KnotenPfad &ebene,
                                      QPointF punkt)
{
    QList<Treffer> treffer;
    if (werkzeugRegel(z.aktivesWerkzeug).aktion != TapAktion::auswaehlen)
        return treffer;
    // the outlines as the level's plan draws them, so what is picked is what is seen
    const schnittebene::PlanUebersicht u = schnittebene::planUebersicht(liste, ebene);
    // without an outline the plan stays the open floor's, and so do its picks
    if (u.gebaeude.isEmpty() && u.raeume.isEmpty())
        return treffer;
    const auto oberstes = [&](const QList<plan::Umriss> &umrisse) -> const plan::Umriss * {
        for (auto it = umrisse.crbegin(); it != umrisse.crend(); ++it)
            if (it->punkte.size() >= 3 && punktInPolygon(punkt, it->punkte))
                return &*it;
        return nullptr;
    };
    const auto dazu = [&](TrefferArt art, const plan::Umriss &x, const QString &sonst, int rang) {
        treffer.append(
            {art, {ElementArt::leuchte, x.id, {}}, namensLabel(x.bezeichnung, sonst), rang});
    };
    // rooms are picked on every layer, as on a floor
    if (const plan::Umriss *r = oberstes(u.raeume))
        dazu(TrefferArt::raum, *r, u"Raum"_s, rangRaum);
    // no floor is open at this level, so an outline is its building's
    if (ebeneWaehlbar(z, ZeichenEbene::gebaeude))
        if (const plan::Umriss *b = oberstes(u.gebaeude))
            dazu(TrefferArt::gebaeude, *b, u"Gebäude"_s, rangGebaeude);
    if (ebeneWaehlbar(z, ZeichenEbene::gelaende))
        if (const GrundstueckModel *g = projekte::findeGrundstueck(liste, ebene)) {
            QList<plan::Umriss> gelaende;
            for (const CanvasPolygon &p : g->gelaendePolygone)
                gelaende.append({p.id, p.punkte, p.bezeichnung});
            if (const plan::Umriss *t = oberstes(gelaende))
                dazu(TrefferArt::grundstueck, *t, u"Grundstück"_s, rangGrundstueck);
        }
    std::ranges::stable_sort(treffer, {}, &Treffer::rang);
    return treffer;
}

} // namespace zeichnen
