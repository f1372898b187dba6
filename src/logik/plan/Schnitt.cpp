/*
 * Works out where things lie in a side view of a floor or a building and which of them a point
 * hits. Plan points are projected onto one horizontal axis per view direction, and heights in
 * metres become negative y, since up is negative here and an open floor stands on y = 0. The box
 * functions build rectangles from that, the element table collects them into one list, and the
 * object hit test searches this list. Ceiling, openings and whole buildings have tests of their
 * own. Nothing is kept between calls; each result follows from the arguments.
 */
#include "logik/plan/Schnitt.h"

#include "logik/plan/Ansicht.h"
#include "logik/plan/ElementArten.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

using namespace Qt::StringLiterals;

namespace schnitt {

namespace {

// Stands in only while the input carries no room height.
constexpr double standardRaumHoeheM = 2.8;
// A luminaire at or below this height has no real mounting height.
constexpr double leuchteOhneHoeheM = 0.1;
// The fixed section box of a luminaire, drawing units.
constexpr double leuchteHalbeBreite = 15;
constexpr double leuchteHalbeHoehe = 13;
// Hit tolerances, drawing units.
constexpr double objektToleranz = 8;
constexpr double deckenToleranz = 12;
constexpr double oeffnungsToleranz = 10;
// Edges whose |dx| and |dy| differ by less are treated as diagonal and show no openings.
constexpr double diagonalGrenze = 5;
// How far from a wall's midpoint oeffnungIstSichtbar probes for a neighbouring room, drawing
// units.
constexpr double sondenAbstand = 10;
// a box drawn for an element without a real height still shows, and a wrong one stays in view
constexpr double kastenMinHoeheM = 0.1;
constexpr double kastenMaxHoeheM = 50;
constexpr double gelaenderMaxHoeheM = 10;
// a building in a site's section is picked this far outside its stack, drawing units
constexpr double gebaeudeToleranz = 6;

// Names ending in M are metres and need this factor once; room and shaft polygons are in drawing
// units already and must not get it.
constexpr double e = plan::einheitenProMeter;

// Width of a turned rectangle's shadow on the view axis. A body of 2 m by 1 m turned by 90 degrees
// is 1 m wide from north or south and 2 m from east or west; the absolute values make the sense of
// the rotation irrelevant.
double projizierteBreite(double breite, double tiefe, double winkelGrad, Richtung r)
{
    const double theta = winkelGrad * std::numbers::pi / 180;
    const double c = std::abs(std::cos(theta)), s = std::abs(std::sin(theta));
    if (r == Richtung::ost || r == Richtung::west)
        return (breite * s + tiefe * c) * e;
    return (breite * c + tiefe * s) * e;
}

// The pointers lead into ein.raeume, so they hold only as long as the input lives unchanged. A
// single-room id that matches no room gives an empty list, not all rooms.
QList<const Raum *> schnittRaeume(const Eingabe &ein)
{
    QList<const Raum *> ergebnis;
    for (const Raum &r : ein.raeume)
        if (!ein.einzelraumId || r.id == *ein.einzelraumId)
            ergebnis.append(&r);
    return ergebnis;
}

// Needs at least one point, as the first one seeds both bounds; callers rule out empty lists
// beforehand.
std::pair<double, double> ausdehnung(const QList<QPointF> &punkte, Richtung r)
{
    double lo = projiziere(punkte.first(), r), hi = lo;
    for (const QPointF &p : punkte) {
        const double v = projiziere(p, r);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return {lo, hi};
}

} // namespace

// Opposite views mirror each other: the point (3, 5) lands at -3 from north, 3 from south, -5 from
// east and 5 from west. Since a mirrored axis swaps left and right, extents have to be taken after
// projecting, not before.
double projiziere(const QPointF &punkt, Richtung richtung)
{
    switch (richtung) {
    case Richtung::nord:
        return -punkt.x();
    case Richtung::sued:
        return punkt.x();
    case Richtung::ost:
        return -punkt.y();
    case Richtung::west:
        return punkt.y();
    case Richtung::iso:
        return punkt.x();
    }
    return punkt.x();
}

// A height set to 0 is kept; only an unset one falls back.
double effRaumHoeheM(const Eingabe &ein)
{
    return ein.raumHoeheM.value_or(standardRaumHoeheM);
}

// The limit itself counts as no height: 0.1 in a room of 2.8 gives 2.8, while 0.11 stays 0.11.
double leuchtenHoeheM(double montagehoeheM, double raumHoeheM)
{
    return montagehoeheM > leuchteOhneHoeheM ? montagehoeheM : raumHoeheM;
}

// Filters only when the floor is limited to one room and that room is found; in every other case
// the position counts as visible. The position is scaled first because room corners are in drawing
// units.
bool imSichtbarenBereich(const Eingabe &ein, const Boden &b, const QPointF &positionM)
{
    if (!b.nurEinzelraum || !ein.einzelraumId)
        return true;
    for (const Raum &r : ein.raeume)
        if (r.id == *ein.einzelraumId)
            return punktInPolygon(positionM * e, r.punkte);
    return true;
}

// The body hangs between its floor clearance and that plus its height: 0.5 m high at 1 m clearance
// above basis 0 spans y from -1.5 * e to -1 * e.
QRectF koerperKasten(const QPointF &positionM,
                     double breiteM,
                     double tiefeM,
                     double winkelGrad,
                     double hoeheM,
                     double bodenabstandM,
                     Richtung richtung,
                     double basis)
{
    const double x = projiziere(positionM * e, richtung);
    const double w = projizierteBreite(breiteM, tiefeM, winkelGrad, richtung);
    return {QPointF(x - w / 2, basis - (bodenabstandM + hoeheM) * e),
            QPointF(x + w / 2, basis - bodenabstandM * e)};
}

// The mounting height marks the box's centre, not an edge, so a luminaire at ceiling height
// reaches 13 units above the ceiling line. The size is the same from every direction.
QRectF leuchtenKasten(const LeuchtenInstanz &l, Richtung richtung, double basis, double raumHoeheM)
{
    const double x = projiziere(l.position * e, richtung);
    const double y = basis - leuchtenHoeheM(l.montagehoeheM, raumHoeheM) * e;
    return {QPointF(x - leuchteHalbeBreite, y - leuchteHalbeHoehe),
            QPointF(x + leuchteHalbeBreite, y + leuchteHalbeHoehe)};
}

namespace {

// The floor's height replaces only a missing value. A stored height of 0 is clamped to 0.1 m
// instead of growing to the ceiling.
QRectF stehenderKasten(const QPointF &positionM,
                       double breiteM,
                       const std::optional<double> &hoeheM,
                       const EtageModel &etage,
                       Richtung richtung,
                       double basis)
{
    const double x = projiziere(positionM * e, richtung);
    const double halb = breiteM * e / 2;
    const double h =
        std::clamp(hoeheM.value_or(etage.deckenhoehe), kastenMinHoeheM, kastenMaxHoeheM) * e;
    return {QPointF(x - halb, basis - h), QPointF(x + halb, basis)};
}

// These two views look along the plan's x axis, so a body shows its extent in y; the others, iso
// among them, show x.
bool seitlich(Richtung r)
{
    return r == Richtung::ost || r == Richtung::west;
}

} // namespace

QRectF
stuetzenKasten(const StuetzeInstanz &s, const EtageModel &etage, Richtung richtung, double basis)
{
    return stehenderKasten(s.positionM,
                           seitlich(richtung) ? s.abmessungYM : s.abmessungXM,
                           s.hoeheM,
                           etage,
                           richtung,
                           basis);
}

QRectF schornsteinKasten(const SchornsteinInstanz &s,
                         const EtageModel &etage,
                         Richtung richtung,
                         double basis)
{
    return stehenderKasten(s.positionM,
                           seitlich(richtung) ? s.aussenTiefeM : s.aussenBreiteM,
                           s.hoeheM,
                           etage,
                           richtung,
                           basis);
}

namespace {

// Width comes from the outline's projected extent, the centre from the mean of its corners; for a
// rectangle given by its four corners both share one middle. An empty outline has no box, which
// also guards ausdehnung and the division below.
std::optional<QRectF> umrissKasten(const QList<QPointF> &umriss,
                                   const std::optional<double> &hoeheM,
                                   const EtageModel &etage,
                                   Richtung richtung,
                                   double basis)
{
    if (umriss.isEmpty())
        return std::nullopt;
    const auto [lo, hi] = ausdehnung(umriss, richtung);
    double summe = 0;
    for (const QPointF &p : umriss)
        summe += projiziere(p, richtung);
    const double x = summe / static_cast<double>(umriss.size());
    const double h =
        std::clamp(hoeheM.value_or(etage.deckenhoehe), kastenMinHoeheM, kastenMaxHoeheM) * e;
    return QRectF(QPointF(x - (hi - lo) / 2, basis - h), QPointF(x + (hi - lo) / 2, basis));
}

// Takes the points by value because it scales them to drawing units in place; the caller's list
// stays in metres.
QRectF laufKasten(QList<QPointF> punkteM, double hoeheM, Richtung richtung, double basis)
{
    for (QPointF &p : punkteM)
        p *= e;
    const auto [lo, hi] = ausdehnung(punkteM, richtung);
    return {QPointF(lo, basis - hoeheM * e), QPointF(hi, basis)};
}

} // namespace

std::optional<QRectF>
aufzugKasten(const AufzugInstanz &a, const EtageModel &etage, Richtung richtung, double basis)
{
    return umrissKasten(a.schachtPolygon, a.hoeheM, etage, richtung, basis);
}

std::optional<QRectF>
schachtKasten(const SchachtInstanz &s, const EtageModel &etage, Richtung richtung, double basis)
{
    return umrissKasten(s.polygon, s.hoeheM, etage, richtung, basis);
}

QRectF treppenKasten(const TreppeInstanz &t, Richtung richtung, double basis)
{
    // Start and end are both in the list, so it holds at least two points even without
    // intermediate ones.
    QList<QPointF> punkte {t.antrittM};
    punkte += t.zwischenpunkteM;
    punkte.append(t.austrittM);
    return laufKasten(
        punkte,
        std::clamp(t.steigungM * t.anzahlSteigungen, kastenMinHoeheM, kastenMaxHoeheM),
        richtung,
        basis);
}

// One point makes no run, so there is no box below two.
std::optional<QRectF> gelaenderKasten(const GelaenderInstanz &g, Richtung richtung, double basis)
{
    if (g.punkteM.size() < 2)
        return std::nullopt;
    return laufKasten(
        g.punkteM, std::clamp(g.hoeheM, kastenMinHoeheM, gelaenderMaxHoeheM), richtung, basis);
}

// Has two sources: all storeys of a building stacked from y = 0, or the single open floor standing
// on y = 0. Both go through the same element table, so a kind with a trefferSchnitt entry can be
// hit in either.
QList<Objekt> objektGeometrien(const Eingabe &ein)
{
    QList<Objekt> liste;
    // The list follows the table's order within a floor, and hitTestObjekte keeps this order among
    // boxes of equal area.
    const auto sammle = [&](const Boden &b) {
        for (const plan::ElementArtZeile &z : plan::elementArten())
            if (z.trefferSchnitt)
                z.trefferSchnitt(ein, b, liste);
    };
    if (ein.gebaeudeEtagen) {
        for (const Geschoss &g : etagenStapel(*ein.gebaeudeEtagen, 0))
            for (const EtageModel &etage : *ein.gebaeudeEtagen) {
                // The stack carries only ids and heights, so the storey itself is looked up again;
                // the first with that id is used.
                if (etage.id != g.etageId)
                    continue;
                // Luminaires belong to rooms here, whereas the open floor below gets them as one
                // list from the input.
                QList<LeuchtenInstanz> leuchten;
                for (const RaumModel &r : etage.raeume)
                    leuchten += r.leuchten;
                sammle({etage, leuchten, g.unten, etage.deckenhoehe, false});
                break;
            }
        return liste;
    }
    // the open floor's bodies as the section shows them, a drag's preview among them
    EtageModel boden = ein.etage.value_or(EtageModel {});
    boden.moebel = ein.moebel;
    boden.sanitaer = ein.sanitaer;
    // Elements without a height of their own take the floor's, so a set room height has to reach
    // it too.
    if (ein.raumHoeheM)
        boden.deckenhoehe = *ein.raumHoeheM;
    sammle({boden, ein.leuchten, 0, effRaumHoeheM(ein), ein.einzelraumId.has_value()});
    return liste;
}

// Returns every object around the point, smallest box first, so a luminaire of 30 by 26 units
// comes before a large body behind it. The list is empty when nothing is hit.
QList<Objekt> hitTestObjekte(const Eingabe &ein, const QPointF &p)
{
    QList<std::pair<double, Objekt>> treffer;
    for (const Objekt &o : objektGeometrien(ein)) {
        const QRectF r = o.rect;
        if (r.left() - objektToleranz <= p.x() && p.x() < r.right() + objektToleranz
            && r.top() - objektToleranz <= p.y() && p.y() < r.bottom() + objektToleranz)
            treffer.append({std::abs(r.width()) * std::abs(r.height()), o});
    }
    // Stable, so that boxes of equal area do not change places between calls.
    std::stable_sort(treffer.begin(), treffer.end(), [](const auto &a, const auto &b) {
        return a.first < b.first;
    });
    QList<Objekt> ergebnis;
    for (const auto &t : std::as_const(treffer))
        ergebnis.append(t.second);
    return ergebnis;
}

// The ceiling is the line y = -h * e over the extent of each shown room, with 12 units of
// tolerance across it and at its ends. A building's section has no single room height, hence no
// hit there.
bool hitTestDecke(const Eingabe &ein, const QPointF &p)
{
    if (ein.gebaeudeEtagen)
        return false;
    const double h = effRaumHoeheM(ein);
    if (std::abs(p.y() + h * e) > deckenToleranz)
        return false;
    for (const Raum *r : schnittRaeume(ein)) {
        if (r->punkte.size() < 3)
            continue;
        const auto [lo, hi] = ausdehnung(r->punkte, ein.richtung);
        if (lo - deckenToleranz <= p.x() && p.x() <= hi + deckenToleranz)
            return true;
    }
    return false;
}

// Projects the opening's centre, measured in metres from the start corner of its edge. The result
// is 0 when there is no edge.
double oeffnungProjX(const QList<QPointF> &punkte, const WandOeffnung &o, Richtung richtung)
{
    const qsizetype n = punkte.size();
    if (n < 2)
        return 0;
    // Wraps any index into the outline, negative ones too: with 4 corners, -1 becomes 3 and 5
    // becomes 1.
    const qsizetype i = ((o.kanteIndex % n) + n) % n;
    const QPointF a = punkte[i], b = punkte[(i + 1) % n];
    const double l = QLineF(a, b).length();
    // An edge shorter than one unit has no usable direction, so its start corner stands for the
    // opening; this also avoids dividing by zero.
    const QPointF p = l >= 1 ? a + (b - a) / l * o.positionEntlangM * e : a;
    return projiziere(p, richtung);
}

// Shows an opening only if its wall is an outer one on the side facing the viewer. An index
// outside the outline counts as visible, and oeffnungProjX then places it by wrapping.
bool oeffnungIstSichtbar(const Eingabe &ein, const WandOeffnung &o, const QList<QPointF> &punkte)
{
    const qsizetype n = punkte.size();
    if (n < 2 || o.kanteIndex < 0 || o.kanteIndex >= n)
        return true;
    const QPointF a = punkte[o.kanteIndex], b = punkte[(o.kanteIndex + 1) % n];
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    // An edge of (100, 97) is dropped as diagonal, one of (100, 60) goes on as a level wall.
    if (std::abs(std::abs(dx) - std::abs(dy)) < diagonalGrenze)
        return false;
    const bool waagerecht = std::abs(dx) > std::abs(dy);
    const double l = std::hypot(dx, dy);
    if (l < 1)
        return false;
    const QPointF m = (a + b) / 2;
    const QPointF versatz = QPointF(-dy, dx) / l * sondenAbstand;
    // The corners may run either way round, so the normal's side is not known beforehand; the
    // probe goes to whichever side lies outside this room.
    const QPointF aussen = punktInPolygon(m + versatz, punkte) ? m - versatz : m + versatz;
    // All rooms are asked, even if only one is shown, so a wall towards a hidden neighbour still
    // counts as an inner wall.
    for (const Raum &r : ein.raeume)
        if (punktInPolygon(aussen, r.punkte))
            return false;
    // The mean of the corners decides which side of the room the wall is on; plan y grows
    // southwards, so a north wall has the smaller y.
    QPointF c;
    for (const QPointF &p : punkte)
        c += p;
    c /= static_cast<double>(n);
    switch (ein.richtung) {
    case Richtung::nord:
        return waagerecht && m.y() < c.y();
    case Richtung::sued:
        return waagerecht && m.y() > c.y();
    case Richtung::ost:
        return !waagerecht && m.x() > c.x();
    case Richtung::west:
        return !waagerecht && m.x() < c.x();
    case Richtung::iso:
        return false;
    }
    return false;
}

// Returns all openings around the point in room order, unsorted, so overlapping ones are all
// reported. It applies the same visibility test as above, which keeps hidden openings from being
// hit.
QList<OeffnungsTreffer> hitTestOeffnungen(const Eingabe &ein, const QPointF &p)
{
    QList<OeffnungsTreffer> ergebnis;
    if (ein.gebaeudeEtagen)
        return ergebnis;
    const double h = effRaumHoeheM(ein);
    for (const Raum *r : schnittRaeume(ein)) {
        if (r->punkte.isEmpty())
            continue;
        for (const WandOeffnung &o : ein.raumOeffnungen.value(r->id)) {
            if (!oeffnungIstSichtbar(ein, o, r->punkte))
                continue;
            const double x0 = oeffnungProjX(r->punkte, o, ein.richtung);
            const double w = o.breiteM * e / 2;
            // Starts with the full room height, which stays for kinds other than door and window.
            // A window with a sill of 0.9 m and a height of 1.2 m spans y from -2.1 * e to -0.9 *
            // e.
            double oben = -h * e, unten = 0;
            if (o.typ == WandOeffnungsTyp::tuer) {
                oben = -o.tuerhoeheM * e;
            } else if (o.typ == WandOeffnungsTyp::fenster) {
                oben = -(o.bruestungshoeheM + o.fensterhoeheM) * e;
                unten = -o.bruestungshoeheM * e;
            }
            if (x0 - w - oeffnungsToleranz <= p.x() && p.x() <= x0 + w + oeffnungsToleranz
                && oben - oeffnungsToleranz <= p.y() && p.y() <= unten + oeffnungsToleranz)
                ergebnis.append({o.id, r->id});
        }
    }
    return ergebnis;
}

// Joins the projected extents of all outlines into one interval; outlines with fewer than three
// corners are passed over, and without a usable one there is no result. The substitute outlines
// serve each storey that has no hull of its own.
std::optional<std::pair<double, double>> etagenAusdehnung(const QList<EtageModel> &etagen,
                                                          const QList<CanvasPolygon> &ersatz,
                                                          Richtung richtung)
{
    std::optional<std::pair<double, double>> weite;
    const auto dazu = [&](const QList<QPointF> &punkte) {
        if (punkte.size() < 3)
            return;
        const auto [lo, hi] = ausdehnung(punkte, richtung);
        weite = weite ? std::pair(std::min(weite->first, lo), std::max(weite->second, hi))
                      : std::pair(lo, hi);
    };
    for (const EtageModel &etage : etagen) {
        for (const CanvasPolygon &p : etage.aussenHuelle.isEmpty() ? ersatz : etage.aussenHuelle)
            dazu(p.punkte);
        for (const RaumModel &raum : etage.raeume)
            dazu(raum.polygon);
    }
    return weite;
}

// Heights add up from the shifted base: storeys of 3 m and 2.8 m with an offset of 1 m span y from
// -6.8 * e to -1 * e.
std::optional<QRectF> gebaeudeKasten(const GebaeudeModel &b, Richtung richtung)
{
    const auto weite = etagenAusdehnung(b.etagen, b.gebaeudePolygone, richtung);
    if (!weite)
        return std::nullopt;
    double hoehe = 0;
    for (const EtageModel &etage : b.etagen)
        hoehe += etage.deckenhoehe * e;
    const double basis = -b.gelaendeversatzM * e;
    return QRectF(QPointF(weite->first, basis - hoehe), QPointF(weite->second, basis));
}

std::optional<QString>
hitTestGebaeude(const QList<GebaeudeModel> &gebaeude, Richtung richtung, const QPointF &p)
{
    // the section draws the later buildings over the earlier ones
    for (const GebaeudeModel &b : gebaeude | std::views::reverse)
        if (const auto k = gebaeudeKasten(b, richtung); k
            && k->adjusted(-gebaeudeToleranz, -gebaeudeToleranz, gebaeudeToleranz, gebaeudeToleranz)
                   .contains(p))
            return b.id;
    return std::nullopt;
}

// Sorts its own copy by storey number and stacks upwards. The lowest number stands on basisY, even
// a negative one; with heights 3 m and 2.8 m from 0 the second storey reaches from -3 * e up to
// -5.8 * e. Equal numbers keep their given order.
QList<Geschoss> etagenStapel(QList<EtageModel> etagen, double basisY)
{
    std::stable_sort(etagen.begin(), etagen.end(), [](const EtageModel &a, const EtageModel &b) {
        return a.etageNummer < b.etageNummer;
    });
    QList<Geschoss> ergebnis;
    double summe = 0;
    for (const EtageModel &etage : std::as_const(etagen)) {
        const double unten = basisY - summe;
        summe += etage.deckenhoehe * e;
        ergebnis.append({etage.id, basisY - summe, unten});
    }
    return ergebnis;
}

// Counts the edges crossed by a ray towards greater x; an odd count means inside. The outline
// closes itself from last corner to first. On a square from 0 to 10, (0, 5) is inside and (10, 5)
// is not, so squares side by side do not both claim a shared edge.
bool punktInPolygon(const QPointF &p, const QList<QPointF> &punkte)
{
    const qsizetype n = punkte.size();
    if (n < 3)
        return false;
    bool innen = false;
    for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
        const QPointF &pi = punkte[i], &pj = punkte[j];
        // Level edges fail this first test, which keeps the division below from meeting a zero.
        // Using > for both ends counts a corner that the ray passes through once, not twice.
        if ((pi.y() > p.y()) != (pj.y() > p.y())
            && p.x() < (pj.x() - pi.x()) * (p.y() - pi.y()) / (pj.y() - pi.y()) + pi.x())
            innen = !innen;
    }
    return innen;
}

} // namespace schnitt
