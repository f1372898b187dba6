#include "provider/zeichnen/SchnittEbene.h"

#include "logik/plan/Schnitt.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/RaumModel.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <optional>

namespace schnittebene {

namespace {

// Nothing of the open floor is drawn or picked on a whole site's or building's section.
void ohneOffeneEtage(plan::SchnittEingabe &s)
{
    schnitt::Eingabe &g = s.geometrie;
    g.raeume.clear();
    g.raumOeffnungen.clear();
    g.einzelraumId.reset();
    g.raumHoeheM.reset();
    g.moebel.clear();
    g.sanitaer.clear();
    g.leuchten.clear();
    g.etage.reset();
    s.etage.reset();
    s.gebaeudeUmrisse.clear();
    s.zonenUmrisse.clear();
    s.raumNamen.clear();
}

void oeffnungenVon(plan::SchnittEingabe &s, const QList<EtageModel> &etagen)
{
    for (const EtageModel &etage : etagen)
        for (const RaumModel &r : etage.raeume)
            if (!r.oeffnungen.isEmpty())
                s.geometrie.raumOeffnungen.insert(r.id, r.oeffnungen);
}

// A site's buildings, or the one building the level names; none when the project lacks it.
std::optional<QList<GebaeudeModel>> gebaeudeDerEbene(const QList<ProjektModel> &liste,
                                                     const projekte::KnotenPfad &ebene)
{
    if (istGrundstueck(ebene)) {
        const GrundstueckModel *g = projekte::findeGrundstueck(liste, ebene);
        return g ? std::optional(g->gebaeude) : std::nullopt;
    }
    const GebaeudeModel *b = ebene.gebaeudeId ? projekte::findeGebaeude(liste, ebene) : nullptr;
    return b ? std::optional(QList {*b}) : std::nullopt;
}

void umrisseDazu(QList<plan::Umriss> &ziel,
                 const QList<CanvasPolygon> &polygone,
                 const std::optional<QString> &bezeichnung = std::nullopt)
{
    for (const CanvasPolygon &p : polygone)
        if (p.punkte.size() >= 3)
            ziel.append({p.id, p.punkte, bezeichnung.value_or(p.bezeichnung)});
}

} // namespace

bool istGrundstueck(const projekte::KnotenPfad &ebene)
{
    return ebene.grundstueckId && !ebene.gebaeudeId;
}

bool fuellen(plan::SchnittEingabe &s,
             const QList<ProjektModel> &liste,
             const projekte::KnotenPfad &ebene)
{
    if (istGrundstueck(ebene)) {
        const GrundstueckModel *g = projekte::findeGrundstueck(liste, ebene);
        if (!g)
            return false;
        ohneOffeneEtage(s);
        // a site's section offers its buildings alone
        s.ausgewaehltesObjektId.reset();
        s.grundstueckGebaeude = g->gebaeude;
        for (const GebaeudeModel &b : g->gebaeude)
            oeffnungenVon(s, b.etagen);
        return true;
    }
    const GebaeudeModel *b = ebene.gebaeudeId ? projekte::findeGebaeude(liste, ebene) : nullptr;
    if (!b)
        return false;
    ohneOffeneEtage(s);
    QList<EtageModel> etagen = b->etagen;
    std::stable_sort(etagen.begin(), etagen.end(), [](const EtageModel &x, const EtageModel &y) {
        return x.etageNummer < y.etageNummer;
    });
    oeffnungenVon(s, etagen);
    s.geometrie.gebaeudeEtagen = std::move(etagen);
    return true;
}

std::optional<plan::Ansicht> einpassen(const plan::SchnittEingabe &s, const QSizeF &groesse)
{
    std::optional<QRectF> alles;
    const auto dazu = [&](const QRectF &k) { alles = alles ? alles->united(k) : k; };
    const schnitt::Richtung r = s.geometrie.richtung;
    if (s.grundstueckGebaeude) {
        for (const GebaeudeModel &b : *s.grundstueckGebaeude)
            if (const auto k = schnitt::gebaeudeKasten(b, r))
                dazu(*k);
    } else if (const auto &etagen = s.geometrie.gebaeudeEtagen) {
        GebaeudeModel b;
        b.etagen = *etagen;
        if (const auto k = schnitt::gebaeudeKasten(b, r))
            dazu(*k);
    }
    if (!alles)
        return std::nullopt;
    return plan::schnittEinpassen(
        alles->left(), alles->right(), alles->height(), alles->center().y(), groesse);
}

PlanUebersicht planUebersicht(const QList<ProjektModel> &liste, const projekte::KnotenPfad &ebene)
{
    PlanUebersicht u;
    const std::optional<QList<GebaeudeModel>> gebaeude = gebaeudeDerEbene(liste, ebene);
    if (!gebaeude)
        return u;
    for (const GebaeudeModel &b : *gebaeude) {
        if (!b.gebaeudePolygone.isEmpty()) {
            umrisseDazu(u.gebaeude, b.gebaeudePolygone, b.bezeichnung);
        } else if (!b.etagen.isEmpty()) {
            // min_element keeps the first of equal numbers
            const auto unterste = std::min_element(
                b.etagen.cbegin(), b.etagen.cend(), [](const EtageModel &x, const EtageModel &y) {
                    return x.etageNummer < y.etageNummer;
                });
            umrisseDazu(u.gebaeude, unterste->aussenHuelle, b.bezeichnung);
        }
        for (const EtageModel &etage : b.etagen)
            for (const RaumModel &r : etage.raeume)
                if (r.polygon.size() >= 3)
                    u.raeume.append({r.id, r.polygon, r.bezeichnung});
    }
    return u;
}

bool planFuellen(plan::PlanEingabe &e,
                 const QList<ProjektModel> &liste,
                 const projekte::KnotenPfad &ebene)
{
    PlanUebersicht u = planUebersicht(liste, ebene);
    if (u.gebaeude.isEmpty() && u.raeume.isEmpty())
        return false;
    // what the view and the layer switches say stays; nothing of the open floor does
    plan::PlanEingabe neu;
    neu.ansicht = e.ansicht;
    neu.ausgeblendet = e.ausgeblendet;
    neu.bezeichnungenSichtbar = e.bezeichnungenSichtbar;
    neu.piktogramme = e.piktogramme;
    // a column put on the site or building, or an outline picked there, stays marked
    neu.auswahl = e.auswahl;
    neu.leuchtenTypen = e.leuchtenTypen;
    neu.uebersicht = true;
    neu.gebaeude = std::move(u.gebaeude);
    neu.raeume = std::move(u.raeume);
    if (const GrundstueckModel *g = projekte::findeGrundstueck(liste, ebene)) {
        umrisseDazu(neu.gelaende, g->gelaendePolygone);
        neu.grundstueckStuetzen = g->stuetzen;
        // the outdoor luminaires belong to the site as a whole, not to one of its buildings
        if (istGrundstueck(ebene))
            neu.leuchten = g->leuchten;
    }
    if (const std::optional<QList<GebaeudeModel>> gebaeude = gebaeudeDerEbene(liste, ebene))
        for (const GebaeudeModel &b : *gebaeude)
            neu.gebaeudeStuetzen += b.stuetzen;
    e = std::move(neu);
    return true;
}

QList<QList<QPointF>> planUmrisse(const plan::PlanEingabe &e)
{
    QList<QList<QPointF>> punkte;
    for (const QList<plan::Umriss> *liste : {&e.gebaeude, &e.raeume})
        for (const plan::Umriss &u : *liste)
            punkte.append(u.punkte);
    return punkte;
}

} // namespace schnittebene
