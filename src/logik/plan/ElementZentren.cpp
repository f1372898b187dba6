/*
 * Computes the centre and size that anchor the chip of a selected element, once for the floor plan
 * and once for a section. The plan functions answer in metres, while the section functions answer
 * in screen pixels with the view's scale and offset already applied. Each of them first looks the
 * element up by walking sites, buildings and floors, and returns nothing when no usable element is
 * found. Section results then pass through aufSchirm, directly or by way of stehend. Outlines are
 * stored in drawing units and positions in metres, so einheitenProMeter converts to whichever unit
 * the result needs.
 */
#include "logik/plan/BauelementMaler.h"
#include "logik/plan/ElementArtenTeile.h"
#include "logik/plan/SchnittProfile.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/GelaenderInstanz.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/elemente/SchachtInstanz.h"
#include "models/elemente/SchornsteinInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/TreppeInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandOeffnung.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

using namespace Qt::StringLiterals;
namespace plan::arten {

namespace {

// Fixed sizes of the plan chip's anchor where the element has no depth of its own, metres.
constexpr double zentrumLeuchteM = 0.3;
// Stairs, lifts and shafts share this size in the plan, whatever their real extent.
constexpr double zentrumBauteilM = 2.0;
// Used for railings, whose plan chip is not sized from the element.
constexpr double zentrumGelaenderM = 0.2;
// A column without a height of its own stands one storey high in a section, metres.
constexpr double zentrumStuetzeHoeheM = 2.8;
// The luminaire's box in a section, screen pixels per unit of scale.
constexpr double zentrumLeuchtePx = 15;

// --- looking elements up in the stored project ------------------------------------------------

// The floors of the project in stored order, each with its site and building.
void jedeEtage(
    const ProjektModel &p,
    const std::function<bool(const GrundstueckModel &, const GebaeudeModel &, const EtageModel &)>
        &tue)
{
    // A true from tue ends all three loops at once, so a caller that stores its match and returns
    // true keeps the first one in stored order.
    for (const GrundstueckModel &g : p.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                if (tue(g, b, e))
                    return;
}

// The result points into the list itself, so the list must outlive it and stay unchanged
// meanwhile. With duplicate ids the first entry wins; an unknown id gives null.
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
    // An empty list would divide by zero below. The callers dereference the result unchecked,
    // because their lookups accept only elements with at least one point.
    if (punkte.isEmpty())
        return std::nullopt;
    QPointF summe;
    for (const QPointF &p : punkte)
        summe += p;
    // Every point counts equally: (0,0), (4,0), (4,2), (0,2) give (2,1), but an extra point (2,0)
    // on the lower edge moves the mean to (2,0.8), although the area is the same.
    return summe / static_cast<double>(punkte.size());
}

// The first element with the id on any floor that `brauchbar` accepts, with its floor.
template <typename T>
std::optional<std::pair<T, const EtageModel *>> aufEtage(const ProjektModel &p,
                                                         const QString &id,
                                                         QList<T> EtageModel::*liste,
                                                         bool (*brauchbar)(const T &) = nullptr)
{
    // The element is copied, but the floor is a pointer into p, so the pair must not be used after
    // the project is gone or its floors have changed.
    std::optional<std::pair<T, const EtageModel *>> treffer;
    jedeEtage(p, [&](const auto &, const auto &, const EtageModel &e) {
        // A match that brauchbar rejects does not end the search: a lift with an empty outline is
        // passed over, and a later one with the same id can still be found.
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
    // Unlike aufEtage this hands out a pointer into p and makes no copy.
    const T *treffer = nullptr;
    jedeEtage(p, [&](const auto &, const auto &, const EtageModel &e) {
        if (e.id != ref.ortId)
            return false;
        treffer = mitId(e.*liste, ref.id);
        // Only a found element stops the walk. If the floor matches but lacks the element, later
        // floors with the same id are still tried.
        return treffer != nullptr;
    });
    return treffer;
}

// A luminaire or an opening in its room, with the room's floor.
struct ImRaum
{
    // Points into the searched project, as etage does; imRaum sets both together for every match.
    const RaumModel *raum = nullptr;
    const EtageModel *etage = nullptr;
};

// Here ref.ortId names the room, not the floor as in aufDerEtage. The floor is returned as well
// because the section functions need its ceiling height.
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
    // This pass covers the floors of all sites before any building or site list is read, so a
    // floor's column wins even over one stored on an earlier building.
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
    // Each site is finished before the next begins, so the order differs from stuetzeImPlan. The
    // two can only disagree when an id occurs more than once.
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
    // The remainder keeps the sign of the index in C++, hence the added n and the second
    // remainder. With four corners, index 5 becomes edge 1, and index -1 becomes (-1 + 4) % 4 = 3.
    const int k = ((o.kanteIndex % n) + n) % n;
    const QPointF a = polygon[k];
    // The wrap closes the outline: the last edge runs from the last corner back to the first.
    const QPointF b = polygon[(k + 1) % n];
    const double laenge = QLineF(a, b).length();
    // Two equal corners give an edge without direction; returning the corner avoids dividing by
    // zero.
    if (laenge <= 0)
        return a;
    // Dividing by the length leaves a unit direction, so the distance in metres only needs
    // converting to drawing units. From (0,0) towards (400,0), 1.5 m gives the point (1.5 *
    // einheitenProMeter, 0).
    return a + (b - a) / laenge * o.positionEntlangM * einheitenProMeter;
}

// Matches the minimum in oeffnungsPunkt, which lets oeffnungSchnitt dereference that result
// without a test. The two limits must change together.
bool mitKante(const RaumModel &r)
{
    return r.polygon.size() >= 2;
}

// Guarantees that mittel has a value for the lift functions, as the next two checks do for shafts
// and railings.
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
    // The projection reduces the plan point to one coordinate along the section, still in drawing
    // units; the scale and offset follow below.
    const double u = schnitt::projiziere(einheiten, richtung);
    // Screen y grows downwards, so the height is negated. A point 100 drawing units above the base
    // line, at scale 2 and offset y 300, lands at -200 + 300 = 100. The offset is added after
    // scaling and is therefore in pixels.
    return ObjektZentrum {hoeheGrossM * e * ansicht.scale,
                          {u * ansicht.scale + ansicht.offset.x(),
                           -(hoeheM * e) * ansicht.scale + ansicht.offset.y()}};
}

// Bodies standing on the floor, centred at half their height.
ObjektZentrum
stehend(const QPointF &einheiten, double hoeheM, schnitt::Richtung richtung, const Ansicht &ansicht)
{
    // A body 2.8 m high gets its centre at 1.4 m and its size from the full 2.8 m.
    return aufSchirm(einheiten, hoeheM / 2, hoeheM, richtung, ansicht);
}

} // namespace

// --- the rows' functions ----------------------------------------------------------------------

std::optional<ObjektZentrum> leuchtePlan(const ProjektModel &p, const ElementRef &ref)
{
    // The position is already in metres, so unlike in the section it is passed on unconverted.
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
    // The size of 0 is only provisional: a luminaire's chip is sized by its drawn box, which grows
    // with the scale, and not by a height in metres.
    ObjektZentrum c = aufSchirm(l->first.position * einheitenProMeter, hoeheM, 0, r, a);
    c.groesse = zentrumLeuchtePx * a.scale;
    return c;
}

// The list is a template argument, so every instantiation has the same plain signature as the
// other plan functions.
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
    // The distance from the floor is added to half the height: a piece 0.6 m high hanging at 0.9 m
    // is centred at 1.2 m. For that reason stehend does not fit here.
    if (const T *k = aufDerEtage(p, ref, liste))
        return aufSchirm(
            k->positionM * einheitenProMeter, k->bodenabstandM + k->hoeheM / 2, k->hoeheM, r, a);
    return std::nullopt;
}

std::optional<ObjektZentrum> treppePlan(const ProjektModel &p, const ElementRef &ref)
{
    // The centre is the midpoint of the straight line between the two ends: (1,2) and (1,6) give
    // (1,4).
    if (const auto t = aufEtage<TreppeInstanz>(p, ref.id, &EtageModel::treppen))
        return ObjektZentrum {zentrumBauteilM, (t->first.antrittM + t->first.austrittM) / 2};
    return std::nullopt;
}

std::optional<ObjektZentrum> aufzugPlan(const ProjektModel &p, const ElementRef &ref)
{
    // The outline is in drawing units, so its mean is divided back into metres for the plan.
    if (const auto a = aufEtage<AufzugInstanz>(p, ref.id, &EtageModel::aufzuege, aufzugMitUmriss))
        return ObjektZentrum {zentrumBauteilM,
                              *mittel(a->first.schachtPolygon) / einheitenProMeter};
    return std::nullopt;
}

std::optional<ObjektZentrum>
aufzugSchnitt(const ProjektModel &p, const ElementRef &ref, schnitt::Richtung r, const Ansicht &a)
{
    // Here the mean stays in drawing units, as aufSchirm expects. A lift without a height of its
    // own takes the ceiling height of the floor it was found on.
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
    // A column may belong to a building or a site, so there is no floor to supply a ceiling height
    // and the fixed constant stands in.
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
    // The position is in metres and must be converted first, unlike the outlines of lifts and
    // shafts.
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
    // Rooms with fewer than two corners are rejected during the search, which is what makes the
    // dereference of the edge point below valid.
    const auto o = imRaum(p, ref, &RaumModel::oeffnungen, mitKante);
    if (!o)
        return std::nullopt;
    const WandOeffnung &w = o->first;
    const QPointF punkt = *oeffnungsPunkt(o->second.raum->polygon, w);
    switch (w.typ) {
    case WandOeffnungsTyp::fenster:
        // The sill height raises the centre: a sill at 0.9 m and a window 1.2 m high give 1.5 m,
        // with the chip sized from 1.2 m.
        return aufSchirm(punkt, w.bruestungshoeheM + w.fensterhoeheM / 2, w.fensterhoeheM, r, a);
    case WandOeffnungsTyp::tuer:
        return stehend(punkt, w.tuerhoeheM, r, a);
    default:
        // Every other kind of opening is treated as reaching from the floor to the ceiling.
        return stehend(punkt, o->second.etage->deckenhoehe, r, a);
    }
}

// The template bodies exist only in this source file, so other sources can link only against the
// combinations instantiated here. A further element type needs its own pair of lines.
template std::optional<ObjektZentrum>
koerperPlan<MoebelInstanz, &EtageModel::moebel>(const ProjektModel &, const ElementRef &);
template std::optional<ObjektZentrum>
koerperPlan<SanitaerInstanz, &EtageModel::sanitaer>(const ProjektModel &, const ElementRef &);
template std::optional<ObjektZentrum> koerperSchnitt<MoebelInstanz, &EtageModel::moebel>(
    const ProjektModel &, const ElementRef &, schnitt::Richtung, const Ansicht &);
template std::optional<ObjektZentrum> koerperSchnitt<SanitaerInstanz, &EtageModel::sanitaer>(
    const ProjektModel &, const ElementRef &, schnitt::Richtung, const Ansicht &);

} // namespace plan::arten
