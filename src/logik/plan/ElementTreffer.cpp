/*
 * Finds the elements under a plan point, with one function or template per group of kinds, and
 * appends a `PlanTreffer` for each hit. All of them compare in drawing units: positions stored in
 * metres are multiplied by `proM`, while room, lift and shaft polygons are used as stored.
 * Point-like elements are measured by distance, stairs and railings by the nearest segment, signs,
 * texts, lifts and shafts by area with distance 0. Without a floor (or luminaire map) in the
 * source nothing is added. Rank and layer are set only where elements of one kind differ;
 * `planTreffer` fills in the rest from the row.
 */
#include "logik/plan/BauelementMaler.h"
#include "logik/plan/ElementArtenTeile.h"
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
#include "models/elemente/TreppeInstanz.h"
#include "models/elemente/UnterverteilungInstanz.h"
#include "models/elemente/VerteilerdoseInstanz.h"
#include "models/projekt/EtageModel.h"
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
namespace plan::arten {

namespace {

// Emergency luminaires are luminaires of their own layer, picked after the exit signs.
constexpr int rangNotleuchte = 9;

// --- hit tests ----------------------------------------------------------------------------------

constexpr double proM = einheitenProMeter;
// Stairs and railings are lines: hit within a fixed distance of them, drawing units.
constexpr double linienToleranz = 14;

// An absent name and an empty one both give the fallback, so a hit on such an element still has
// something to read.
QString mitNamen(const std::optional<QString> &bezeichnung, const QString &sonst)
{
    return bezeichnung && !bezeichnung->isEmpty() ? *bezeichnung : sonst;
}

// Takes the point in drawing units but the line in metres, and scales each segment's ends before
// measuring.
double abstandZurLinie(QPointF p, const QList<QPointF> &punkteM)
{
    // Infinity survives when there are fewer than two points, so such a line fails every `<`
    // comparison and is never hit.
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
} // namespace

// Walks the luminaires of all rooms in the drawing state; the map's key is the room id and becomes
// the hit's `ortId`.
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
            // Both sides are booleans, so the true instance keeps only exit signs and the false
            // one only the others. No luminaire is reported by both.
            if ((l.kontext == LeuchtenKontext::rettungszeichen) != rettungszeichen)
                continue;
            const double d = QLineF(l.position * proM, punkt).length();
            // The radius itself is already outside: with a tolerance of 10, a distance of 9.9 hits
            // and 10 does not.
            if (d >= toleranz)
                continue;
            if (rettungszeichen) {
                aus.append(
                    {{ElementArt::rettungszeichen, l.id, it.key()}, d, u"Rettungszeichen"_s});
            } else if (l.kontext == LeuchtenKontext::notbeleuchtung) {
                // Stays of kind `leuchte` but brings its own rank and layer. Because both are set,
                // `planTreffer` does not replace them with the row's, and the picker can hide or
                // show emergency luminaires apart from general ones.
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
    // The edge counts as a hit here. The distance is reported as 0, so overlapping signs keep
    // their stored order and the first stored one wins in `naechsterTreffer`.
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
    // Any type other than `MoebelInstanz` is reported as sanitary, so an instantiation for a third
    // type needs this choice extended.
    constexpr ElementArt art =
        std::is_same_v<T, MoebelInstanz> ? ElementArt::moebel : ElementArt::sanitaer;
    for (const T &m : q.etage->*liste) {
        // A circle around the centre, so the body's turn does not matter. A body 2 m by 1 m has a
        // radius of hypot(1, 0.5), about 1.12 m; one whose half diagonal is below `toleranz` gets
        // `toleranz`.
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
    // Every room is searched whatever room the point lies in, so a device near a wall is also
    // found from the other side.
    for (const RaumModel &r : q.etage->raeume)
        for (const T &g : r.*liste) {
            const double d = QLineF(g.position * proM, punkt).length();
            if (d >= toleranz)
                continue;
            QString label;
            // The branches must be `if constexpr`: they read members that not every device type
            // has to offer, and a discarded branch is not compiled for the type at hand. A new
            // kind without a branch of its own would be labelled as a junction box.
            if constexpr (art == ElementArt::wandauslass)
                label = mitNamen(g.nummerLabel, u"Wandauslass"_s);
            else if constexpr (art == ElementArt::sensor)
                label = g.bezeichnung.isEmpty() ? u"Sensor"_s : g.bezeichnung;
            else
                label = u"Verteilerdose"_s;
            aus.append({{art, g.id, r.id}, d, label});
        }
}

// Sub-distributions are kept by the floor, so `ortId` is the floor id. The label tells the
// mounting, not a name: flush-mounted reads "UV (UP)", every other mounting "UV (AP)".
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
        // The distance is kept as measured, so of two distributors within reach the nearer one
        // comes first.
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
        // The run goes from the first step through the intermediate points to the last. Their
        // order matters, as each neighbouring pair becomes a segment: one intermediate point gives
        // two. Both ends are always present, so there is at least one segment.
        QList<QPointF> linie {t.antrittM};
        linie += t.zwischenpunkteM;
        linie.append(t.austrittM);
        const double d = abstandZurLinie(punkt, linie);
        // The pick radius is not used: 13.9 units from the run is a hit at every zoom, 14 is not.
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
        // Unlike a stair, a railing may hold fewer than two points; the distance is then infinite
        // and it is skipped.
        const double d = abstandZurLinie(punkt, g.punkteM);
        if (d < linienToleranz)
            aus.append({{ElementArt::gelaender, g.id, q.etage->id},
                        d,
                        mitNamen(g.bezeichnung, u"Geländer"_s)});
    }
}

// Serves columns and chimneys, which are hit by their centre alone; their size plays no part.
// Every `art` other than `stuetze` falls back to the label "Schornstein".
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
    // Only the nearest opening of all rooms survives, whatever its type; the ranks set below then
    // place it among the hits of other kinds.
    std::optional<PlanTreffer> bester;
    for (const RaumModel &r : q.etage->raeume) {
        const auto n = static_cast<int>(r.polygon.size());
        // Two corners are needed for a wall, and the remainder below would divide by zero with n =
        // 0.
        if (n < 2)
            continue;
        for (const WandOeffnung &o : r.oeffnungen) {
            if (o.gekoppelterRaumId && !o.gekoppelterRaumId->isEmpty())
                continue;
            // Brings any stored index into 0 to n - 1, negative ones included, since `%` keeps the
            // sign in C++. With n = 4, -1 becomes (-1 + 4) % 4 = 3 and 5 becomes 1.
            const int k = ((o.kanteIndex % n) + n) % n;
            const QPointF a = r.polygon[k];
            // The second remainder closes the polygon: the last edge runs from the last corner
            // back to the first.
            const QPointF d = r.polygon[(k + 1) % n] - a;
            const double l = std::hypot(d.x(), d.y());
            // Walls shorter than one drawing unit are skipped, which also keeps the division by
            // `l` below away from zero.
            if (l < 1)
                continue;
            const QPointF u = d / l;
            // With y pointing down, a wall running right, u = (1, 0), gets (0, 1), downwards, for
            // inward. That is the room's side when the polygon runs clockwise on the screen; the
            // other case is the exact opposite.
            const QPointF normal =
                o.oeffnetNachInnen ? QPointF(-u.y(), u.x()) : QPointF(u.y(), -u.x());
            const double w = o.breiteM * proM;
            // The place along the wall is a fraction of its length, held between the two corners:
            // on a 4 m wall 1 m gives 0.25, and 5 m gives 1.25, clamped to 1. A width of 0.9 m
            // then moves the point 0.45 m off the wall.
            const QPointF t =
                a + d * std::clamp(o.positionEntlangM * proM / l, 0.0, 1.0) + normal * w / 2;
            const double abstand = QLineF(t, punkt).length();
            // A distance equal to the reach still hits. An opening as far away as the best one so
            // far does not replace it, so the first stored wins a tie.
            if (abstand > std::max(w, toleranz) || (bester && abstand >= bester->abstand))
                continue;
            const bool fenster = o.typ == WandOeffnungsTyp::fenster;
            const bool tuer = o.typ == WandOeffnungsTyp::tuer;
            // All three types share one kind and one row, so the rank has to come with the hit:
            // window 15, door 16, breakthrough 17. The layer is left open for the row to fill.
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
    // Written as a negation so that a NaN scale is turned away along with zero and negative ones;
    // the scale is a divisor below.
    if (!q.etage || !(q.skala > 0))
        return;
    const double s = q.skala;
    const auto &texte = q.etage->textAnnotationen;
    // Walks backwards because every text hit has distance 0: the order of appending is the only
    // thing that puts the topmost text first in the sorted list.
    for (auto it = texte.crbegin(); it != texte.crend(); ++it) {
        // An empty text would still split into one empty line and leave a box made of line height
        // and margin that could be picked.
        if (it->text.isEmpty())
            continue;
        const QStringList zeilen = it->text.split(u'\n');
        qsizetype laengste = 0;
        for (const QString &z : zeilen)
            laengste = std::max(laengste, z.size());
        const QPointF o = it->positionM * proM;
        const double g = it->schriftgroessePx;
        // Screen pixels divided by the scale give drawing units, so the margin looks the same at
        // every zoom.
        const double rand = 4 / s;
        // `o` is the box's top left corner. At scale 2, two lines of 20 px with at most 4
        // characters measure 4 * 20 * 0.55 / 2 = 22 by 2 * 20 * 1.25 / 2 = 25 units; with the
        // margin of 2 the hit area runs from -2 to 24 across and from -2 to 27 down.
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
    // The outline is already in drawing units and must not be multiplied by `proM`. Distance 0
    // keeps overlapping lifts in stored order.
    for (const AufzugInstanz &a : q.etage->aufzuege)
        if (zeichnen::punktInPolygon(punkt, a.schachtPolygon))
            aus.append(
                {{ElementArt::aufzug, a.id, q.etage->id}, 0, mitNamen(a.bezeichnung, u"Aufzug"_s)});
}

void schachtTreffer(const TrefferQuelle &q, QPointF punkt, double, QList<PlanTreffer> &aus)
{
    if (!q.etage)
        return;
    // Tested like the lifts, against the polygon as stored.
    for (const SchachtInstanz &s : q.etage->schaechte)
        if (zeichnen::punktInPolygon(punkt, s.polygon))
            aus.append({{ElementArt::schacht, s.id, q.etage->id},
                        0,
                        mitNamen(s.bezeichnung, u"Schacht"_s)});
}

// The bodies live in this source file, so other files can link only against the instances listed
// from here on. A kind that uses one of these templates with new arguments needs its own line.
template void leuchtenTreffer<false>(const TrefferQuelle &, QPointF, double, QList<PlanTreffer> &);
template void leuchtenTreffer<true>(const TrefferQuelle &, QPointF, double, QList<PlanTreffer> &);
// The list pointer must belong to the same element type as the first argument, otherwise the
// instance does not compile.
template void koerperTreffer<MoebelInstanz, &EtageModel::moebel>(const TrefferQuelle &,
                                                                 QPointF,
                                                                 double,
                                                                 QList<PlanTreffer> &);
template void koerperTreffer<SanitaerInstanz, &EtageModel::sanitaer>(const TrefferQuelle &,
                                                                     QPointF,
                                                                     double,
                                                                     QList<PlanTreffer> &);
// For devices, `ElementArt` also selects the label branch, so it has to fit the element type whose
// members that branch reads.
template void raumGeraetTreffer<SensorInstanz, &RaumModel::sensoren, ElementArt::sensor>(
    const TrefferQuelle &, QPointF, double, QList<PlanTreffer> &);
template void
raumGeraetTreffer<VerteilerdoseInstanz, &RaumModel::verteilerdosen, ElementArt::verteilerdose>(
    const TrefferQuelle &, QPointF, double, QList<PlanTreffer> &);
template void
raumGeraetTreffer<WandauslassInstanz, &RaumModel::wandauslaesse, ElementArt::wandauslass>(
    const TrefferQuelle &, QPointF, double, QList<PlanTreffer> &);
template void
punktBauteilTreffer<SchornsteinInstanz, &EtageModel::schornsteine, ElementArt::schornstein>(
    const TrefferQuelle &, QPointF, double, QList<PlanTreffer> &);
template void punktBauteilTreffer<StuetzeInstanz, &EtageModel::stuetzen, ElementArt::stuetze>(
    const TrefferQuelle &, QPointF, double, QList<PlanTreffer> &);

} // namespace plan::arten
