#include "logik/plan/ElementArten.h"

#include "logik/plan/BauelementMaler.h"
#include "logik/plan/SchnittProfile.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "models/elemente/GelaenderInstanz.h"
#include "models/elemente/HeizkreisverteilerInstanz.h"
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
#include "models/projekt/WandOeffnung.h"
#include "models/projekt/WandauslassInstanz.h"

#include <QLineF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

using namespace Qt::StringLiterals;

namespace plan {

namespace {

// Fixed sizes of the plan chip's anchor where the element has no depth of its own, metres.
constexpr double zentrumLeuchteM = 0.3;
constexpr double zentrumBauteilM = 2.0;
constexpr double zentrumGelaenderM = 0.2;
// A column without a height of its own stands one storey high in a section, metres.
constexpr double zentrumStuetzeHoeheM = 2.8;
// The luminaire's box in a section, screen pixels per unit of scale.
constexpr double zentrumLeuchtePx = 15;
// Emergency luminaires are luminaires of their own layer, picked after the exit signs.
constexpr int rangNotleuchte = 9;
// Openings follow the architecture, windows before doors before breakthroughs.
constexpr int rangFenster = 15;

// --- looking elements up in the stored project ------------------------------------------------

// The floors of the project in stored order, each with its site and building.
void jedeEtage(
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

template <typename T> const T *mitId(const QList<T> &liste, const QString &id)
{
    for (const T &t : liste)
        if (t.id == id)
            return &t;
    return nullptr;
}

// The arithmetic mean of the points, not the area centroid; none for an empty list.
std::optional<QPointF> mittel(const QList<QPointF> &punkte)
{
    if (punkte.isEmpty())
        return std::nullopt;
    QPointF summe;
    for (const QPointF &p : punkte)
        summe += p;
    return summe / static_cast<double>(punkte.size());
}

// The first element with the id on any floor that `brauchbar` accepts, with its floor.
template <typename T>
std::optional<std::pair<T, const EtageModel *>> aufEtage(const ProjektModel &p,
                                                         const QString &id,
                                                         QList<T> EtageModel::*liste,
                                                         bool (*brauchbar)(const T &) = nullptr)
{
    std::optional<std::pair<T, const EtageModel *>> treffer;
    jedeEtage(p, [&](const auto &, const auto &, const EtageModel &e) {
        for (const T &t : e.*liste)
            if (t.id == id && (!brauchbar || brauchbar(t))) {
                treffer = std::pair {t, &e};
                return true;
            }
        return false;
    });
    return treffer;
}

// Furniture or a sanitary object, searched only on floors with the selection's floor id.
template <typename T>
const T *aufDerEtage(const ProjektModel &p, const ElementRef &ref, QList<T> EtageModel::*liste)
{
    const T *treffer = nullptr;
    jedeEtage(p, [&](const auto &, const auto &, const EtageModel &e) {
        if (e.id != ref.ortId)
            return false;
        treffer = mitId(e.*liste, ref.id);
        return treffer != nullptr;
    });
    return treffer;
}

// A luminaire or an opening in its room, with the room's floor.
struct ImRaum
{
    const RaumModel *raum = nullptr;
    const EtageModel *etage = nullptr;
};

template <typename T>
std::optional<std::pair<T, ImRaum>> imRaum(const ProjektModel &p,
                                           const ElementRef &ref,
                                           QList<T> RaumModel::*liste,
                                           bool (*raumBrauchbar)(const RaumModel &) = nullptr)
{
    std::optional<std::pair<T, ImRaum>> treffer;
    jedeEtage(p, [&](const auto &, const auto &, const EtageModel &e) {
        for (const RaumModel &r : e.raeume)
            if (r.id == ref.ortId && (!raumBrauchbar || raumBrauchbar(r)))
                if (const T *t = mitId(r.*liste, ref.id)) {
                    treffer = std::pair {*t, ImRaum {&r, &e}};
                    return true;
                }
        return false;
    });
    return treffer;
}

// Columns: in the plan first on every floor, then site by site on buildings and sites.
std::optional<StuetzeInstanz> stuetzeImPlan(const ProjektModel &p, const QString &id)
{
    if (const auto s = aufEtage<StuetzeInstanz>(p, id, &EtageModel::stuetzen))
        return s->first;
    for (const GrundstueckModel &g : p.grundstuecke) {
        for (const GebaeudeModel &b : g.gebaeude)
            if (const auto *s = mitId(b.stuetzen, id))
                return *s;
        if (const auto *s = mitId(g.stuetzen, id))
            return *s;
    }
    return std::nullopt;
}

// In a section site by site: a building's floors, then the building, then after the buildings
// the site itself.
std::optional<StuetzeInstanz> stuetzeImSchnitt(const ProjektModel &p, const QString &id)
{
    for (const GrundstueckModel &g : p.grundstuecke) {
        for (const GebaeudeModel &b : g.gebaeude) {
            for (const EtageModel &e : b.etagen)
                if (const auto *s = mitId(e.stuetzen, id))
                    return *s;
            if (const auto *s = mitId(b.stuetzen, id))
                return *s;
        }
        if (const auto *s = mitId(g.stuetzen, id))
            return *s;
    }
    return std::nullopt;
}

// The point of an opening on its edge, drawing units; none for an outline of fewer than two.
std::optional<QPointF> oeffnungsPunkt(const QList<QPointF> &polygon, const WandOeffnung &o)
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
    return a + (b - a) / laenge * o.positionEntlangM * einheitenProMeter;
}

bool mitKante(const RaumModel &r)
{
    return r.polygon.size() >= 2;
}

bool aufzugMitUmriss(const AufzugInstanz &a)
{
    return !a.schachtPolygon.isEmpty();
}

bool schachtMitUmriss(const SchachtInstanz &s)
{
    return !s.polygon.isEmpty();
}

bool gelaenderMitPunkten(const GelaenderInstanz &g)
{
    return !g.punkteM.isEmpty();
}

// --- the section's screen ---------------------------------------------------------------------

// A point on the axis (drawing units) at a height above the base line (metres), with the chip's
// size from a height in metres.
ObjektZentrum aufSchirm(const QPointF &einheiten,
                        double hoeheM,
                        double hoeheGrossM,
                        schnitt::Richtung richtung,
                        const Ansicht &ansicht)
{
    const double e = einheitenProMeter;
    const double u = schnitt::projiziere(einheiten, richtung);
    return ObjektZentrum {hoeheGrossM * e * ansicht.scale,
                          {u * ansicht.scale + ansicht.offset.x(),
                           -(hoeheM * e) * ansicht.scale + ansicht.offset.y()}};
}

// Bodies standing on the floor, centred at half their height.
ObjektZentrum
stehend(const QPointF &einheiten, double hoeheM, schnitt::Richtung richtung, const Ansicht &ansicht)
{
    return aufSchirm(einheiten, hoeheM / 2, hoeheM, richtung, ansicht);
}

// --- the rows' functions ----------------------------------------------------------------------

std::optional<ObjektZentrum> leuchtePlan(const ProjektModel &p, const ElementRef &ref)
{
    if (const auto l = imRaum(p, ref, &RaumModel::leuchten))
        return ObjektZentrum {zentrumLeuchteM, l->first.position};
    return std::nullopt;
}

std::optional<ObjektZentrum>
leuchteSchnitt(const ProjektModel &p, const ElementRef &ref, schnitt::Richtung r, const Ansicht &a)
{
    const auto l = imRaum(p, ref, &RaumModel::leuchten);
    if (!l)
        return std::nullopt;
    // the chip stands over the box the section draws, also for a luminaire without a mounting
    // height, which hangs at the ceiling there
    const double hoeheM =
        schnitt::leuchtenHoeheM(l->first.montagehoeheM, l->second.etage->deckenhoehe);
    ObjektZentrum c = aufSchirm(l->first.position * einheitenProMeter, hoeheM, 0, r, a);
    c.groesse = zentrumLeuchtePx * a.scale;
    return c;
}

template <typename T, QList<T> EtageModel::*liste>
std::optional<ObjektZentrum> koerperPlan(const ProjektModel &p, const ElementRef &ref)
{
    if (const T *k = aufDerEtage(p, ref, liste))
        return ObjektZentrum {k->tiefeM, k->positionM};
    return std::nullopt;
}

template <typename T, QList<T> EtageModel::*liste>
std::optional<ObjektZentrum>
koerperSchnitt(const ProjektModel &p, const ElementRef &ref, schnitt::Richtung r, const Ansicht &a)
{
    if (const T *k = aufDerEtage(p, ref, liste))
        return aufSchirm(
            k->positionM * einheitenProMeter, k->bodenabstandM + k->hoeheM / 2, k->hoeheM, r, a);
    return std::nullopt;
}

std::optional<ObjektZentrum> treppePlan(const ProjektModel &p, const ElementRef &ref)
{
    if (const auto t = aufEtage<TreppeInstanz>(p, ref.id, &EtageModel::treppen))
        return ObjektZentrum {zentrumBauteilM, (t->first.antrittM + t->first.austrittM) / 2};
    return std::nullopt;
}

std::optional<ObjektZentrum> aufzugPlan(const ProjektModel &p, const ElementRef &ref)
{
    if (const auto a = aufEtage<AufzugInstanz>(p, ref.id, &EtageModel::aufzuege, aufzugMitUmriss))
        return ObjektZentrum {zentrumBauteilM,
                              *mittel(a->first.schachtPolygon) / einheitenProMeter};
    return std::nullopt;
}

std::optional<ObjektZentrum>
aufzugSchnitt(const ProjektModel &p, const ElementRef &ref, schnitt::Richtung r, const Ansicht &a)
{
    if (const auto l = aufEtage<AufzugInstanz>(p, ref.id, &EtageModel::aufzuege, aufzugMitUmriss))
        return stehend(*mittel(l->first.schachtPolygon),
                       l->first.hoeheM.value_or(l->second->deckenhoehe),
                       r,
                       a);
    return std::nullopt;
}

std::optional<ObjektZentrum> gelaenderPlan(const ProjektModel &p, const ElementRef &ref)
{
    if (const auto g =
            aufEtage<GelaenderInstanz>(p, ref.id, &EtageModel::gelaender, gelaenderMitPunkten))
        return ObjektZentrum {zentrumGelaenderM, *mittel(g->first.punkteM)};
    return std::nullopt;
}

std::optional<ObjektZentrum> stuetzePlan(const ProjektModel &p, const ElementRef &ref)
{
    if (const auto s = stuetzeImPlan(p, ref.id))
        return ObjektZentrum {s->abmessungYM, s->positionM};
    return std::nullopt;
}

std::optional<ObjektZentrum>
stuetzeSchnitt(const ProjektModel &p, const ElementRef &ref, schnitt::Richtung r, const Ansicht &a)
{
    if (const auto s = stuetzeImSchnitt(p, ref.id))
        return stehend(
            s->positionM * einheitenProMeter, s->hoeheM.value_or(zentrumStuetzeHoeheM), r, a);
    return std::nullopt;
}

std::optional<ObjektZentrum> schornsteinPlan(const ProjektModel &p, const ElementRef &ref)
{
    if (const auto s = aufEtage<SchornsteinInstanz>(p, ref.id, &EtageModel::schornsteine))
        return ObjektZentrum {s->first.aussenTiefeM, s->first.positionM};
    return std::nullopt;
}

std::optional<ObjektZentrum> schornsteinSchnitt(const ProjektModel &p,
                                                const ElementRef &ref,
                                                schnitt::Richtung r,
                                                const Ansicht &a)
{
    if (const auto s = aufEtage<SchornsteinInstanz>(p, ref.id, &EtageModel::schornsteine))
        return stehend(s->first.positionM * einheitenProMeter,
                       s->first.hoeheM.value_or(s->second->deckenhoehe),
                       r,
                       a);
    return std::nullopt;
}

std::optional<ObjektZentrum> schachtPlan(const ProjektModel &p, const ElementRef &ref)
{
    if (const auto s =
            aufEtage<SchachtInstanz>(p, ref.id, &EtageModel::schaechte, schachtMitUmriss))
        return ObjektZentrum {zentrumBauteilM, *mittel(s->first.polygon) / einheitenProMeter};
    return std::nullopt;
}

std::optional<ObjektZentrum>
schachtSchnitt(const ProjektModel &p, const ElementRef &ref, schnitt::Richtung r, const Ansicht &a)
{
    if (const auto s =
            aufEtage<SchachtInstanz>(p, ref.id, &EtageModel::schaechte, schachtMitUmriss))
        return stehend(
            *mittel(s->first.polygon), s->first.hoeheM.value_or(s->second->deckenhoehe), r, a);
    return std::nullopt;
}

std::optional<ObjektZentrum>
oeffnungSchnitt(const ProjektModel &p, const ElementRef &ref, schnitt::Richtung r, const Ansicht &a)
{
    const auto o = imRaum(p, ref, &RaumModel::oeffnungen, mitKante);
    if (!o)
        return std::nullopt;
    const WandOeffnung &w = o->first;
    const QPointF punkt = *oeffnungsPunkt(o->second.raum->polygon, w);
    switch (w.typ) {
    case WandOeffnungsTyp::fenster:
        return aufSchirm(punkt, w.bruestungshoeheM + w.fensterhoeheM / 2, w.fensterhoeheM, r, a);
    case WandOeffnungsTyp::tuer:
        return stehend(punkt, w.tuerhoeheM, r, a);
    default:
        return stehend(punkt, o->second.etage->deckenhoehe, r, a);
    }
}

// --- hit tests ----------------------------------------------------------------------------------

constexpr double proM = einheitenProMeter;
// Stairs and railings are lines: hit within a fixed distance of them, drawing units.
constexpr double linienToleranz = 14;

QString mitNamen(const std::optional<QString> &bezeichnung, const QString &sonst)
{
    return bezeichnung && !bezeichnung->isEmpty() ? *bezeichnung : sonst;
}

double abstandZurLinie(QPointF p, const QList<QPointF> &punkteM)
{
    double bester = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i + 1 < punkteM.size(); ++i) {
        const QPointF a = punkteM[i] * proM;
        const QPointF b = punkteM[i + 1] * proM;
        bester =
            std::min(bester, QLineF(zeichnen::projiziereAufSegment(p, a, b).punkt, p).length());
    }
    return bester;
}

// Luminaires of the drawing state within the finger's radius; `rettungszeichen` picks the exit
// signs, else the general and emergency luminaires.
template <bool rettungszeichen>
void leuchtenTreffer(const TrefferQuelle &q,
                     QPointF punkt,
                     double toleranz,
                     QList<PlanTreffer> &aus)
{
    if (!q.leuchten)
        return;
    for (auto it = q.leuchten->cbegin(); it != q.leuchten->cend(); ++it)
        for (const LeuchtenInstanz &l : it.value()) {
            if ((l.kontext == LeuchtenKontext::rettungszeichen) != rettungszeichen)
                continue;
            const double d = QLineF(l.position * proM, punkt).length();
            if (d >= toleranz)
                continue;
            if (rettungszeichen) {
                aus.append(
                    {{ElementArt::rettungszeichen, l.id, it.key()}, d, u"Rettungszeichen"_s});
            } else if (l.kontext == LeuchtenKontext::notbeleuchtung) {
                aus.append({{ElementArt::leuchte, l.id, it.key()},
                            d,
                            u"Notleuchte"_s,
                            rangNotleuchte,
                            ZeichenEbene::notleuchten});
            } else {
                aus.append({{ElementArt::leuchte, l.id, it.key()}, d, u"Leuchte"_s});
            }
        }
}

// A sign is hit within half its edge of its centre.
void brandschutzSymbolTreffer(const TrefferQuelle &q,
                              QPointF punkt,
                              double,
                              QList<PlanTreffer> &aus)
{
    if (!q.etage)
        return;
    for (const BrandschutzSymbolInstanz &s : q.etage->brandschutzSymbole)
        if (QLineF(punkt, s.positionM * proM).length() <= s.groesseM * proM / 2)
            aus.append(
                {{ElementArt::brandschutzSymbol, s.id, q.etage->id}, 0, u"Brandschutz-Symbol"_s});
}

// A body is hit within its half diagonal, a small one within the finger's radius.
template <typename T, QList<T> EtageModel::*liste>
void koerperTreffer(const TrefferQuelle &q, QPointF punkt, double toleranz, QList<PlanTreffer> &aus)
{
    if (!q.etage)
        return;
    constexpr ElementArt art =
        std::is_same_v<T, MoebelInstanz> ? ElementArt::moebel : ElementArt::sanitaer;
    for (const T &m : q.etage->*liste) {
        const double radius =
            std::max(std::hypot(m.breiteM * proM / 2, m.tiefeM * proM / 2), toleranz);
        const double d = QLineF(m.positionM * proM, punkt).length();
        if (d < radius)
            aus.append(
                {{art, m.id, q.etage->id},
                 d,
                 mitNamen(m.bezeichnung, art == ElementArt::moebel ? u"Möbel"_s : u"Sanitär"_s)});
    }
}

// A device is a dot: hit within the finger's radius, in any room of the floor.
template <typename T, QList<T> RaumModel::*liste, ElementArt art>
void raumGeraetTreffer(const TrefferQuelle &q,
                       QPointF punkt,
                       double toleranz,
                       QList<PlanTreffer> &aus)
{
    if (!q.etage)
        return;
    for (const RaumModel &r : q.etage->raeume)
        for (const T &g : r.*liste) {
            const double d = QLineF(g.position * proM, punkt).length();
            if (d >= toleranz)
                continue;
            QString label;
            if constexpr (art == ElementArt::wandauslass)
                label = mitNamen(g.nummerLabel, u"Wandauslass"_s);
            else if constexpr (art == ElementArt::sensor)
                label = g.bezeichnung.isEmpty() ? u"Sensor"_s : g.bezeichnung;
            else
                label = u"Verteilerdose"_s;
            aus.append({{art, g.id, r.id}, d, label});
        }
}

void uvTreffer(const TrefferQuelle &q, QPointF punkt, double toleranz, QList<PlanTreffer> &aus)
{
    if (!q.etage)
        return;
    for (const UnterverteilungInstanz &u : q.etage->unterverteilungen) {
        const double d = QLineF(u.position * proM, punkt).length();
        if (d < toleranz)
            aus.append({{ElementArt::unterverteilung, u.id, q.etage->id},
                        d,
                        u.montageArt == UvMontageArt::unterputz ? u"UV (UP)"_s : u"UV (AP)"_s});
    }
}

// A distributor without a position stands at the origin.
void hkvTreffer(const TrefferQuelle &q, QPointF punkt, double toleranz, QList<PlanTreffer> &aus)
{
    if (!q.etage)
        return;
    for (const HeizkreisverteilerInstanz &h : q.etage->heizkreisverteiler) {
        const double d = QLineF(h.position.value_or(QPointF()) * proM, punkt).length();
        if (d < toleranz)
            aus.append({{ElementArt::heizkreisverteiler, h.id, q.etage->id},
                        d,
                        mitNamen(h.bezeichnung, u"Heizkreisverteiler"_s)});
    }
}

void treppenTreffer(const TrefferQuelle &q, QPointF punkt, double, QList<PlanTreffer> &aus)
{
    if (!q.etage)
        return;
    for (const TreppeInstanz &t : q.etage->treppen) {
        QList<QPointF> linie {t.antrittM};
        linie += t.zwischenpunkteM;
        linie.append(t.austrittM);
        const double d = abstandZurLinie(punkt, linie);
        if (d < linienToleranz)
            aus.append(
                {{ElementArt::treppe, t.id, q.etage->id}, d, mitNamen(t.bezeichnung, u"Treppe"_s)});
    }
}

void gelaenderTreffer(const TrefferQuelle &q, QPointF punkt, double, QList<PlanTreffer> &aus)
{
    if (!q.etage)
        return;
    for (const GelaenderInstanz &g : q.etage->gelaender) {
        const double d = abstandZurLinie(punkt, g.punkteM);
        if (d < linienToleranz)
            aus.append({{ElementArt::gelaender, g.id, q.etage->id},
                        d,
                        mitNamen(g.bezeichnung, u"Geländer"_s)});
    }
}

template <typename T, QList<T> EtageModel::*liste, ElementArt art>
void punktBauteilTreffer(const TrefferQuelle &q,
                         QPointF punkt,
                         double toleranz,
                         QList<PlanTreffer> &aus)
{
    if (!q.etage)
        return;
    for (const T &b : q.etage->*liste) {
        const double d = QLineF(b.positionM * proM, punkt).length();
        if (d < toleranz)
            aus.append({{art, b.id, q.etage->id},
                        d,
                        mitNamen(b.bezeichnung,
                                 art == ElementArt::stuetze ? u"Stütze"_s : u"Schornstein"_s)});
    }
}

// An opening is hit around the point half its width off its wall on the side it swings to,
// within its width (a finger's radius at least); the copy a coupled neighbour holds is the
// neighbour's and never hit. A window comes before a door, both before a breakthrough.
void oeffnungsTreffer(const TrefferQuelle &q,
                      QPointF punkt,
                      double toleranz,
                      QList<PlanTreffer> &aus)
{
    if (!q.etage)
        return;
    std::optional<PlanTreffer> bester;
    for (const RaumModel &r : q.etage->raeume) {
        const auto n = static_cast<int>(r.polygon.size());
        if (n < 2)
            continue;
        for (const WandOeffnung &o : r.oeffnungen) {
            if (o.gekoppelterRaumId && !o.gekoppelterRaumId->isEmpty())
                continue;
            const int k = ((o.kanteIndex % n) + n) % n;
            const QPointF a = r.polygon[k];
            const QPointF d = r.polygon[(k + 1) % n] - a;
            const double l = std::hypot(d.x(), d.y());
            if (l < 1)
                continue;
            const QPointF u = d / l;
            const QPointF normal =
                o.oeffnetNachInnen ? QPointF(-u.y(), u.x()) : QPointF(u.y(), -u.x());
            const double w = o.breiteM * proM;
            const QPointF t =
                a + d * std::clamp(o.positionEntlangM * proM / l, 0.0, 1.0) + normal * w / 2;
            const double abstand = QLineF(t, punkt).length();
            if (abstand > std::max(w, toleranz) || (bester && abstand >= bester->abstand))
                continue;
            const bool fenster = o.typ == WandOeffnungsTyp::fenster;
            const bool tuer = o.typ == WandOeffnungsTyp::tuer;
            bester = PlanTreffer {{ElementArt::oeffnung, o.id, r.id},
                                  abstand,
                                  fenster    ? u"Fenster"_s
                                      : tuer ? u"Tür"_s
                                             : u"Durchbruch"_s,
                                  fenster    ? rangFenster
                                      : tuer ? rangFenster + 1
                                             : rangFenster + 2};
        }
    }
    if (bester)
        aus.append(*bester);
}

// A text is hit inside its box as the screen shows it, 0.55 font sizes per character of its
// longest line and 1.25 per line, widened by 4 screen pixels all round; its turn is not taken
// into account. The one drawn last lies on top.
void textTreffer(const TrefferQuelle &q, QPointF punkt, double, QList<PlanTreffer> &aus)
{
    if (!q.etage || !(q.skala > 0))
        return;
    const double s = q.skala;
    const auto &texte = q.etage->textAnnotationen;
    for (auto it = texte.crbegin(); it != texte.crend(); ++it) {
        if (it->text.isEmpty())
            continue;
        const QStringList zeilen = it->text.split(u'\n');
        qsizetype laengste = 0;
        for (const QString &z : zeilen)
            laengste = std::max(laengste, z.size());
        const QPointF o = it->positionM * proM;
        const double g = it->schriftgroessePx;
        const double rand = 4 / s;
        if (punkt.x() >= o.x() - rand
            && punkt.x() <= o.x() + static_cast<double>(laengste) * g * 0.55 / s + rand
            && punkt.y() >= o.y() - rand
            && punkt.y() <= o.y() + static_cast<double>(zeilen.size()) * g * 1.25 / s + rand)
            aus.append({{ElementArt::textAnnotation, it->id, q.etage->id}, 0, u"Text"_s});
    }
}

// Lifts and shafts are hit inside their outline (drawing units).
void aufzugTreffer(const TrefferQuelle &q, QPointF punkt, double, QList<PlanTreffer> &aus)
{
    if (!q.etage)
        return;
    for (const AufzugInstanz &a : q.etage->aufzuege)
        if (zeichnen::punktInPolygon(punkt, a.schachtPolygon))
            aus.append(
                {{ElementArt::aufzug, a.id, q.etage->id}, 0, mitNamen(a.bezeichnung, u"Aufzug"_s)});
}

void schachtTreffer(const TrefferQuelle &q, QPointF punkt, double, QList<PlanTreffer> &aus)
{
    if (!q.etage)
        return;
    for (const SchachtInstanz &s : q.etage->schaechte)
        if (zeichnen::punktInPolygon(punkt, s.polygon))
            aus.append({{ElementArt::schacht, s.id, q.etage->id},
                        0,
                        mitNamen(s.bezeichnung, u"Schacht"_s)});
}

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

constexpr std::array<ElementArtZeile, elementArtAnzahl> zeilen {{
    {.art = A::leuchte,
     .name = "leuchte",
     .ablage = O::raum,
     .abwahl = W::mitObjekten,
     .skalierbarImPlan = false,
     .imSchnitt = {true, false},
     .rahmtSchnitt = true,
     .zentrumPlan = leuchtePlan,
     .zentrumSchnitt = leuchteSchnitt,
     .trefferPlan = leuchtenTreffer<false>,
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
     .imSchnitt = {true, true},
     .rahmtSchnitt = true,
     .zentrumPlan = koerperPlan<MoebelInstanz, &EtageModel::moebel>,
     .zentrumSchnitt = koerperSchnitt<MoebelInstanz, &EtageModel::moebel>,
     .trefferPlan = koerperTreffer<MoebelInstanz, &EtageModel::moebel>,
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
     .imSchnitt = {true, true},
     .rahmtSchnitt = true,
     .zentrumPlan = koerperPlan<SanitaerInstanz, &EtageModel::sanitaer>,
     .zentrumSchnitt = koerperSchnitt<SanitaerInstanz, &EtageModel::sanitaer>,
     .trefferPlan = koerperTreffer<SanitaerInstanz, &EtageModel::sanitaer>,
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
     .rahmtSchnitt = true,
     .zentrumPlan = schachtPlan,
     .zentrumSchnitt = schachtSchnitt,
     .planMaler = zeichneSchaechte,
     .trefferPlan = schachtTreffer,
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
     .imSchnitt = {true, false},
     .rahmtSchnitt = true,
     .zentrumPlan = stuetzePlan,
     .zentrumSchnitt = stuetzeSchnitt,
     .planMaler = zeichneStuetzen,
     .trefferPlan = punktBauteilTreffer<StuetzeInstanz, &EtageModel::stuetzen, A::stuetze>,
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
     .rahmtSchnitt = true,
     .zentrumPlan = aufzugPlan,
     .zentrumSchnitt = aufzugSchnitt,
     .planMaler = zeichneAufzuege,
     .trefferPlan = aufzugTreffer,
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
     .zentrumPlan = treppePlan,
     .planMaler = zeichneTreppen,
     .trefferPlan = treppenTreffer,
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
     .imSchnitt = {true, true},
     .rahmtSchnitt = true,
     .zentrumPlan = schornsteinPlan,
     .zentrumSchnitt = schornsteinSchnitt,
     .planMaler = zeichneSchornsteine,
     .trefferPlan =
         punktBauteilTreffer<SchornsteinInstanz, &EtageModel::schornsteine, A::schornstein>,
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
     .zentrumPlan = gelaenderPlan,
     .planMaler = zeichneGelaender,
     .trefferPlan = gelaenderTreffer,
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
     .trefferPlan = brandschutzSymbolTreffer,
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
     .imSchnitt = {false, true},
     .zentrumSchnitt = oeffnungSchnitt,
     .trefferPlan = oeffnungsTreffer,
     .rangTreffer = rangFenster,
     .ebene = ZeichenEbene::raum,
     .rangEntf = 1},
    {.art = A::wandauslass,
     .name = "wandauslass",
     .ablage = O::raum,
     .abwahl = W::mitAllen,
     .trefferPlan =
         raumGeraetTreffer<WandauslassInstanz, &RaumModel::wandauslaesse, A::wandauslass>,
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
     .trefferPlan = raumGeraetTreffer<SensorInstanz, &RaumModel::sensoren, A::sensor>,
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
     .trefferPlan =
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
     .trefferPlan = uvTreffer,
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
     .trefferPlan = hkvTreffer,
     .rangTreffer = 11,
     .ebene = ZeichenEbene::heizkreisverteiler},
    // a text is picked first: it lies on top of what it names
    {.art = A::textAnnotation,
     .name = "textAnnotation",
     .ablage = O::etage,
     .abwahl = W::mitAllen,
     .trefferPlan = textTreffer,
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
     .trefferPlan = leuchtenTreffer<true>,
     .rangTreffer = 8,
     .ebene = ZeichenEbene::rettungsweg},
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

namespace {

std::optional<ElementRef> ersteNachRang(const ElementAuswahl &auswahl, int ElementArtZeile::*rang)
{
    std::optional<ElementRef> bestes;
    int besterRang = 0;
    for (const ElementRef &e : auswahl.elemente()) {
        const int r = elementArt(e.art).*rang;
        if (r > 0 && (besterRang == 0 || r < besterRang)) {
            bestes = e;
            besterRang = r;
        }
    }
    return bestes;
}

} // namespace

QList<PlanTreffer> planTreffer(const TrefferQuelle &quelle,
                               QPointF punkt,
                               double toleranz,
                               const std::function<bool(const PlanTreffer &)> &zugelassen)
{
    QList<PlanTreffer> liste;
    for (const ElementArtZeile &z : zeilen) {
        if (!z.trefferPlan)
            continue;
        const qsizetype anfang = liste.size();
        z.trefferPlan(quelle, punkt, toleranz, liste);
        for (qsizetype i = anfang; i < liste.size(); ++i) {
            PlanTreffer &t = liste[i];
            if (t.rang == 0)
                t.rang = z.rangTreffer;
            if (!t.ebene)
                t.ebene = z.ebene;
        }
    }
    if (zugelassen)
        liste.removeIf([&](const PlanTreffer &t) { return !zugelassen(t); });
    std::ranges::stable_sort(liste, [](const PlanTreffer &a, const PlanTreffer &b) {
        return a.rang != b.rang ? a.rang < b.rang : a.abstand < b.abstand;
    });
    return liste;
}

std::optional<ElementRef>
naechsterTreffer(ElementArt art, const TrefferQuelle &quelle, QPointF punkt, double toleranz)
{
    const auto f = elementArt(art).trefferPlan;
    if (!f)
        return std::nullopt;
    QList<PlanTreffer> liste;
    f(quelle, punkt, toleranz, liste);
    // the first of equal distances: a sign over another is the one stored first
    const auto it = std::ranges::min_element(liste, {}, &PlanTreffer::abstand);
    return it != liste.cend() ? std::optional(it->ref) : std::nullopt;
}

std::optional<ElementRef> pfeilZiel(const ElementAuswahl &auswahl)
{
    return ersteNachRang(auswahl, &ElementArtZeile::rangPfeil);
}

std::optional<ElementRef> entfZiel(const ElementAuswahl &auswahl)
{
    return ersteNachRang(auswahl, &ElementArtZeile::rangEntf);
}

std::optional<ObjektZentrum> objektZentrumPlan(const ElementAuswahl &auswahl,
                                               const ProjektModel *projekt)
{
    if (!projekt)
        return std::nullopt;
    for (const ElementRef &ref : auswahl.elemente())
        if (const auto f = elementArt(ref.art).zentrumPlan)
            if (auto c = f(*projekt, ref))
                return c;
    return std::nullopt;
}

std::optional<ObjektZentrum> objektZentrumSchnitt(const ElementAuswahl &auswahl,
                                                  const ProjektModel *projekt,
                                                  schnitt::Richtung richtung,
                                                  const Ansicht &ansicht)
{
    if (!projekt)
        return std::nullopt;
    for (const ElementRef &ref : auswahl.elemente())
        if (const auto f = elementArt(ref.art).zentrumSchnitt)
            if (auto c = f(*projekt, ref, richtung, ansicht))
                return c;
    return std::nullopt;
}

TransformWahl transformWahlPlan(const ElementAuswahl &auswahl)
{
    TransformWahl wahl {true, true};
    for (const ElementRef &ref : auswahl.elemente())
        wahl.skalieren = wahl.skalieren && elementArt(ref.art).skalierbarImPlan;
    return wahl;
}

TransformWahl transformWahlSchnitt(const ElementAuswahl &auswahl)
{
    TransformWahl wahl;
    for (const ElementRef &ref : auswahl.elemente()) {
        wahl.drehen = wahl.drehen || elementArt(ref.art).imSchnitt.drehen;
        wahl.skalieren = wahl.skalieren || elementArt(ref.art).imSchnitt.skalieren;
    }
    return wahl;
}

std::optional<QString> schnittRahmenId(const ElementAuswahl &auswahl)
{
    for (const ElementRef &ref : auswahl.elemente())
        if (elementArt(ref.art).rahmtSchnitt)
            return ref.id;
    return std::nullopt;
}

void leere(ElementAuswahl &auswahl, Abwahl abwahl)
{
    auswahl.leereWenn([abwahl](ElementArt art) { return elementArt(art).abwahl <= abwahl; });
}

} // namespace plan
