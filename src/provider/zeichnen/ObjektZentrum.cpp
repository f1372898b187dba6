#include "provider/zeichnen/ObjektZentrum.h"

#include "models/projekt/ProjektModel.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QLineF>

#include <functional>

namespace {

constexpr double objektZentrumEinheiten = plan::einheitenProMeter;
// Fixed sizes of the plan chip's anchor where the element has no depth of its own, metres.
constexpr double objektZentrumLeuchteM = 0.3;
constexpr double objektZentrumBauteilM = 2.0;
constexpr double objektZentrumGelaenderM = 0.2;
// A column without a height of its own stands one storey high in a section, metres.
constexpr double objektZentrumStuetzeHoeheM = 2.8;
// The luminaire's box in a section, screen pixels per unit of scale.
constexpr double objektZentrumLeuchtePx = 15;

// The floors of the project in stored order, each with its site and building.
void objektZentrumJedeEtage(
    const ProjektModel &p,
    const std::function<bool(const GrundstueckModel &, const GebaeudeModel &, const EtageModel &)>
        &tue)
{
    for (const GrundstueckModel &g : p.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                if (tue(g, b, e))
                    return;
}

template <typename T>
const T *objektZentrumMitId(const QList<T> &liste, const std::optional<QString> &id)
{
    if (!id)
        return nullptr;
    for (const T &t : liste)
        if (t.id == *id)
            return &t;
    return nullptr;
}

// The arithmetic mean of the points, not the area centroid; none for an empty list.
std::optional<QPointF> objektZentrumMittel(const QList<QPointF> &punkte)
{
    if (punkte.isEmpty())
        return std::nullopt;
    QPointF summe;
    for (const QPointF &p : punkte)
        summe += p;
    return summe / static_cast<double>(punkte.size());
}

// The first element of the selected kind on any floor, with the floor it was found on.
template <typename T>
std::optional<std::pair<T, const EtageModel *>>
objektZentrumAufEtage(const ProjektModel &p,
                      const std::optional<QString> &id,
                      QList<T> EtageModel::*liste,
                      const std::function<bool(const T &)> &brauchbar = {})
{
    std::optional<std::pair<T, const EtageModel *>> treffer;
    if (!id)
        return treffer;
    objektZentrumJedeEtage(p, [&](const auto &, const auto &, const EtageModel &e) {
        for (const T &t : e.*liste)
            if (t.id == *id && (!brauchbar || brauchbar(t))) {
                treffer = std::pair {t, &e};
                return true;
            }
        return false;
    });
    return treffer;
}

// A luminaire or an opening in its room, with the room's floor.
struct ObjektZentrumImRaum
{
    const RaumModel *raum = nullptr;
    const EtageModel *etage = nullptr;
};

std::optional<ObjektZentrumImRaum> objektZentrumRaum(
    const ProjektModel &p, const QString &raumId, const std::function<bool(const RaumModel &)> &hat)
{
    std::optional<ObjektZentrumImRaum> treffer;
    objektZentrumJedeEtage(p, [&](const auto &, const auto &, const EtageModel &e) {
        for (const RaumModel &r : e.raeume)
            if (r.id == raumId && hat(r)) {
                treffer = ObjektZentrumImRaum {&r, &e};
                return true;
            }
        return false;
    });
    return treffer;
}

const LeuchtenInstanz *objektZentrumLeuchte(const RaumModel &r, const QString &id)
{
    return objektZentrumMitId(r.leuchten, std::optional(id));
}

// Furniture or a sanitary object, searched only on floors with the selection's floor id.
template <typename T>
const T *objektZentrumAufDerEtage(const ProjektModel &p,
                                  const std::optional<ElementOrt> &auswahl,
                                  QList<T> EtageModel::*liste)
{
    if (!auswahl)
        return nullptr;
    const T *treffer = nullptr;
    // the selection's second id names the floor
    objektZentrumJedeEtage(p, [&](const auto &, const auto &, const EtageModel &e) {
        if (e.id != auswahl->raumId)
            return false;
        treffer = objektZentrumMitId(e.*liste, std::optional(auswahl->id));
        return treffer != nullptr;
    });
    return treffer;
}

// Columns: in the plan first on every floor, then site by site on buildings and sites.
std::optional<StuetzeInstanz> objektZentrumStuetzePlan(const ProjektModel &p, const QString &id)
{
    if (const auto s = objektZentrumAufEtage<StuetzeInstanz>(p, id, &EtageModel::stuetzen))
        return s->first;
    for (const GrundstueckModel &g : p.grundstuecke) {
        for (const GebaeudeModel &b : g.gebaeude)
            if (const auto *s = objektZentrumMitId(b.stuetzen, std::optional(id)))
                return *s;
        if (const auto *s = objektZentrumMitId(g.stuetzen, std::optional(id)))
            return *s;
    }
    return std::nullopt;
}

// In a section site by site: a building's floors, then the building, then after the buildings
// the site itself.
std::optional<StuetzeInstanz> objektZentrumStuetzeSchnitt(const ProjektModel &p, const QString &id)
{
    for (const GrundstueckModel &g : p.grundstuecke) {
        for (const GebaeudeModel &b : g.gebaeude) {
            for (const EtageModel &e : b.etagen)
                if (const auto *s = objektZentrumMitId(e.stuetzen, std::optional(id)))
                    return *s;
            if (const auto *s = objektZentrumMitId(b.stuetzen, std::optional(id)))
                return *s;
        }
        if (const auto *s = objektZentrumMitId(g.stuetzen, std::optional(id)))
            return *s;
    }
    return std::nullopt;
}

// The point of an opening on its edge, drawing units; none for an outline of fewer than two.
std::optional<QPointF> objektZentrumOeffnungsPunkt(const QList<QPointF> &polygon,
                                                   const WandOeffnung &o)
{
    const auto n = static_cast<int>(polygon.size());
    if (n < 2)
        return std::nullopt;
    const int k = ((o.kanteIndex % n) + n) % n;
    const QPointF a = polygon[k];
    const QPointF b = polygon[(k + 1) % n];
    const double laenge = QLineF(a, b).length();
    if (laenge <= 0)
        return a;
    return a + (b - a) / laenge * o.positionEntlangM * objektZentrumEinheiten;
}

bool objektZentrumPolygonDa(const QList<QPointF> &p)
{
    return !p.isEmpty();
}

} // namespace

namespace zeichnen {

std::optional<ObjektZentrum> objektZentrumPlan(const ZeichenZustand &z, const ProjektModel *projekt)
{
    if (!projekt)
        return std::nullopt;
    const ProjektModel &p = *projekt;
    if (const auto &l = z.ausgewaehlteLeuchte) {
        const auto ort = objektZentrumRaum(
            p, l->raumId, [&](const RaumModel &r) { return objektZentrumLeuchte(r, l->id); });
        if (ort)
            return ObjektZentrum {objektZentrumLeuchteM,
                                  objektZentrumLeuchte(*ort->raum, l->id)->position};
    }
    if (const auto *m = objektZentrumAufDerEtage(p, z.ausgewaehltesMoebel, &EtageModel::moebel))
        return ObjektZentrum {m->tiefeM, m->positionM};
    if (const auto *s = objektZentrumAufDerEtage(p, z.ausgewaehltesSanitaer, &EtageModel::sanitaer))
        return ObjektZentrum {s->tiefeM, s->positionM};
    if (const auto t =
            objektZentrumAufEtage<TreppeInstanz>(p, z.ausgewaehlteTreppeId, &EtageModel::treppen))
        return ObjektZentrum {objektZentrumBauteilM, (t->first.antrittM + t->first.austrittM) / 2};
    if (const auto a = objektZentrumAufEtage<AufzugInstanz>(
            p, z.ausgewaehlterAufzugId, &EtageModel::aufzuege, [](const AufzugInstanz &x) {
                return objektZentrumPolygonDa(x.schachtPolygon);
            }))
        return ObjektZentrum {objektZentrumBauteilM,
                              *objektZentrumMittel(a->first.schachtPolygon)
                                  / objektZentrumEinheiten};
    if (const auto g = objektZentrumAufEtage<GelaenderInstanz>(
            p, z.ausgewaehltesGelaenderId, &EtageModel::gelaender, [](const GelaenderInstanz &x) {
                return objektZentrumPolygonDa(x.punkteM);
            }))
        return ObjektZentrum {objektZentrumGelaenderM, *objektZentrumMittel(g->first.punkteM)};
    if (z.ausgewaehlteStuetzeId)
        if (const auto s = objektZentrumStuetzePlan(p, *z.ausgewaehlteStuetzeId))
            return ObjektZentrum {s->abmessungYM, s->positionM};
    if (const auto s = objektZentrumAufEtage<SchornsteinInstanz>(
            p, z.ausgewaehlterSchornsteinId, &EtageModel::schornsteine))
        return ObjektZentrum {s->first.aussenTiefeM, s->first.positionM};
    if (const auto s = objektZentrumAufEtage<SchachtInstanz>(
            p, z.ausgewaehlterSchachtId, &EtageModel::schaechte, [](const SchachtInstanz &x) {
                return objektZentrumPolygonDa(x.polygon);
            }))
        return ObjektZentrum {objektZentrumBauteilM,
                              *objektZentrumMittel(s->first.polygon) / objektZentrumEinheiten};
    return std::nullopt;
}

std::optional<ObjektZentrum> objektZentrumSchnitt(const ZeichenZustand &z,
                                                  const ProjektModel *projekt,
                                                  schnitt::Richtung richtung,
                                                  const plan::Ansicht &ansicht)
{
    if (!projekt)
        return std::nullopt;
    const ProjektModel &p = *projekt;
    const double e = objektZentrumEinheiten;
    // a point on the axis (drawing units) at a height above the base line (metres)
    const auto aufSchirm = [&](const QPointF &einheiten, double hoeheM, double hoeheGrossM) {
        const double u = schnitt::projiziere(einheiten, richtung);
        return ObjektZentrum {hoeheGrossM * e * ansicht.scale,
                              {u * ansicht.scale + ansicht.offset.x(),
                               -(hoeheM * e) * ansicht.scale + ansicht.offset.y()}};
    };
    // bodies standing on the floor, centred at half their height
    const auto stehend = [&](const QPointF &einheiten, double hoeheM) {
        return aufSchirm(einheiten, hoeheM / 2, hoeheM);
    };

    if (const auto &l = z.ausgewaehlteLeuchte) {
        const auto ort = objektZentrumRaum(
            p, l->raumId, [&](const RaumModel &r) { return objektZentrumLeuchte(r, l->id); });
        if (ort) {
            const LeuchtenInstanz &leuchte = *objektZentrumLeuchte(*ort->raum, l->id);
            // the chip stands over the box the section draws, also for a luminaire without a
            // mounting height, which hangs at the ceiling there
            const double hoeheM =
                schnitt::leuchtenHoeheM(leuchte.montagehoeheM, ort->etage->deckenhoehe);
            ObjektZentrum c = aufSchirm(leuchte.position * e, hoeheM, 0);
            c.groesse = objektZentrumLeuchtePx * ansicht.scale;
            return c;
        }
    }
    if (const auto *m = objektZentrumAufDerEtage(p, z.ausgewaehltesMoebel, &EtageModel::moebel))
        return aufSchirm(m->positionM * e, m->bodenabstandM + m->hoeheM / 2, m->hoeheM);
    if (const auto *s = objektZentrumAufDerEtage(p, z.ausgewaehltesSanitaer, &EtageModel::sanitaer))
        return aufSchirm(s->positionM * e, s->bodenabstandM + s->hoeheM / 2, s->hoeheM);
    if (z.ausgewaehlteStuetzeId)
        if (const auto s = objektZentrumStuetzeSchnitt(p, *z.ausgewaehlteStuetzeId))
            return stehend(s->positionM * e, s->hoeheM.value_or(objektZentrumStuetzeHoeheM));
    if (const auto s = objektZentrumAufEtage<SchornsteinInstanz>(
            p, z.ausgewaehlterSchornsteinId, &EtageModel::schornsteine))
        return stehend(s->first.positionM * e, s->first.hoeheM.value_or(s->second->deckenhoehe));
    if (const auto a = objektZentrumAufEtage<AufzugInstanz>(
            p, z.ausgewaehlterAufzugId, &EtageModel::aufzuege, [](const AufzugInstanz &x) {
                return objektZentrumPolygonDa(x.schachtPolygon);
            }))
        return stehend(*objektZentrumMittel(a->first.schachtPolygon),
                       a->first.hoeheM.value_or(a->second->deckenhoehe));
    if (const auto s = objektZentrumAufEtage<SchachtInstanz>(
            p, z.ausgewaehlterSchachtId, &EtageModel::schaechte, [](const SchachtInstanz &x) {
                return objektZentrumPolygonDa(x.polygon);
            }))
        return stehend(*objektZentrumMittel(s->first.polygon),
                       s->first.hoeheM.value_or(s->second->deckenhoehe));
    if (const auto &o = z.ausgewaehlteOeffnung) {
        const auto ort = objektZentrumRaum(p, o->raumId, [&](const RaumModel &r) {
            return r.polygon.size() >= 2 && objektZentrumMitId(r.oeffnungen, std::optional(o->id));
        });
        if (ort) {
            const WandOeffnung &w =
                *objektZentrumMitId(ort->raum->oeffnungen, std::optional(o->id));
            const QPointF punkt = *objektZentrumOeffnungsPunkt(ort->raum->polygon, w);
            switch (w.typ) {
            case WandOeffnungsTyp::fenster:
                return aufSchirm(punkt, w.bruestungshoeheM + w.fensterhoeheM / 2, w.fensterhoeheM);
            case WandOeffnungsTyp::tuer:
                return stehend(punkt, w.tuerhoeheM);
            default:
                return stehend(punkt, ort->etage->deckenhoehe);
            }
        }
    }
    return std::nullopt;
}

TransformWahl transformWahlPlan(const ZeichenZustand &z)
{
    return {true, !z.ausgewaehlteLeuchte};
}

TransformWahl transformWahlSchnitt(const ZeichenZustand &z)
{
    const bool koerper = z.ausgewaehltesMoebel || z.ausgewaehltesSanitaer;
    const bool schornstein = z.ausgewaehlterSchornsteinId.has_value();
    return {z.ausgewaehlteLeuchte || koerper || z.ausgewaehlteStuetzeId || schornstein,
            koerper || z.ausgewaehlteOeffnung || schornstein};
}

} // namespace zeichnen
