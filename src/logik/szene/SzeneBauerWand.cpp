/*
 * Turns a floor's wall axes into 3D faces, with mitred joints and with holes where openings stand.
 * Openings are first assigned to walls, by stored wall id or else by distance; then the joints of
 * all walls are solved together, because a corner depends on the neighbouring walls; only then is
 * each wall built. The opening builder appends its own faces and hands back hole outlines, which
 * are attached to the wall's two long faces. Nothing is kept between calls: results go to the
 * caller's face list. Walls are in metres, while room outlines arrive in drawing units and are
 * converted on the way.
 */
#include "logik/szene/SzeneBauerWand.h"

#include "kern/geo3d/Polygon.h"
#include "logik/szene/SzeneBauerWandOeffnung.h"
#include "logik/szene/SzenenPuffer.h"

#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using geo3d::Vec2;
using geo3d::Vec3;

namespace {

// ends closer than this join one joint (squared metres: 0.25 m)
constexpr double knotenRadiusQuadrat = 0.0625;

// A thickness of 0.1 mm or less, zero and negative included, counts as unset and yields half of
// 0.2 m, so the two sides of a wall always stay apart.
double halbeDickeVon(const WandModel &wand)
{
    return wand.dickeM > 0.0001 ? wand.dickeM / 2 : 0.1;
}

Vec2 vonPlan(const QPointF &p)
{
    return {p.x(), p.y()};
}

// Shifts p sideways by half the thickness, to the left of the stub's direction for +1 and to the
// right for -1. The direction points into the wall, so at a wall's end "left" is the opposite side
// from the one at its start.
Vec2 seitenPunkt(const WandStub &stub, const Vec2 &p, int seite)
{
    return p + Vec2 {-stub.dy, stub.dx} * (seite * stub.halbeDicke);
}

// Wall ends that meet in one place. The list is never empty, since a joint is created with its
// first stub, and that stub serves as the reference for the radius test while ends are being
// collected.
struct Knoten
{
    QList<WandStub> stubs;
};

} // namespace

// Intersects the two side lines, each running parallel to its wall at half thickness. For walls
// along +x and +y, both 0.2 m thick, with c at the origin and sides +1 and -1, the lines start at
// (0, 0.1) and (0.1, 0), t is 0.1 and the corner is (0.1, 0.1).
std::optional<Vec2> SzeneBauerWand::gehrungsEcke(
    const Vec2 &c, const WandStub &a, const WandStub &b, int seiteA, int seiteB)
{
    const Vec2 pa = seitenPunkt(a, c, seiteA);
    const Vec2 pb = seitenPunkt(b, c, seiteB);
    const double kreuz = a.dx * b.dy - a.dy * b.dx;
    // Both directions have unit length, so this is the sine of the angle between them; near zero
    // the division below would throw the corner far away. The caller then keeps its square corner.
    if (std::abs(kreuz) < 0.000001)
        return std::nullopt;
    const double t = ((pb.x - pa.x) * b.dy - (pb.y - pa.y) * b.dx) / kreuz;
    Vec2 x = pa + Vec2 {a.dx, a.dy} * t;
    // At sharp angles the mitre runs far out, so it is pulled back towards c. Two 0.2 m walls
    // meeting at 20 degrees would cross about 0.58 m from the centre and are cut back to 0.2 m.
    const double grenze = 2 * std::max(a.halbeDicke, b.halbeDicke);
    const double abstand = (x - c).laenge();
    if (abstand > grenze)
        x = c + (x - c) * (grenze / abstand);
    return x;
}

// Works in two passes: wall ends are first grouped into joints, then each joint gives every stub
// two corners, which are written back to the wall through its list index.
QHash<QString, WandFootprint> SzeneBauerWand::loeseWandFootprints(const QList<WandModel> &waende)
{
    QList<Knoten> knoten;
    for (qsizetype w = 0; w < waende.size(); ++w) {
        const WandModel &wand = waende.at(w);
        const Vec2 s = vonPlan(wand.start);
        const Vec2 e = vonPlan(wand.end);
        const double l = (e - s).laenge();
        // Written as a negation so that a NaN length is skipped too. A skipped wall gets no
        // corners and therefore no footprint.
        if (!(l >= 0.0001))
            continue;
        const Vec2 u = (e - s) / l;
        const double halb = halbeDickeVon(wand);
        // Both stubs look into the wall, so the one at the end carries the reversed direction.
        const WandStub stubs[2] = {{wand.id, w, true, s, u.x, u.y, halb},
                                   {wand.id, w, false, e, -u.x, -u.y, halb}};
        for (const auto &stub : stubs) {
            // a short wall's two ends lie within one joint radius; joining them would fold the
            // wall onto a line across its middle
            auto passend = std::find_if(knoten.begin(), knoten.end(), [&stub](const Knoten &k) {
                // Distance is taken to the joint's first end only, so ends cannot chain: with ends
                // at 0, 0.2 and 0.4 m on a line, the third opens a joint of its own. Ends exactly
                // 0.25 m apart stay separate.
                if ((k.stubs.first().endpunkt - stub.endpunkt).laengeQuadrat()
                    >= knotenRadiusQuadrat)
                    return false;
                return std::none_of(k.stubs.cbegin(), k.stubs.cend(), [&stub](const WandStub &x) {
                    return x.wandIndex == stub.wandIndex;
                });
            });
            if (passend == knoten.end())
                knoten.append(Knoten {{stub}});
            else
                passend->stubs.append(stub);
        }
    }

    struct Ecken
    {
        std::optional<Vec2> eMinus, ePlus, sMinus, sPlus;
    };
    QList<Ecken> ecken(waende.size());
    for (auto &k : knoten) {
        // The mean of all ends becomes the common centre, which closes small gaps in the drawing:
        // ends at 0 and 0.2 m both move to 0.1 m.
        Vec2 c;
        for (const auto &stub : std::as_const(k.stubs))
            c += stub.endpunkt;
        c = c / double(k.stubs.size());
        // Sorted counterclockwise by direction, list neighbours are also neighbours around the
        // joint, and only those may be mitred with each other.
        std::stable_sort(k.stubs.begin(), k.stubs.end(), [](const WandStub &a, const WandStub &b) {
            return std::atan2(a.dy, a.dx) < std::atan2(b.dy, b.dx);
        });
        const qsizetype anzahl = k.stubs.size();
        for (qsizetype i = 0; i < anzahl; ++i) {
            const WandStub &stub = k.stubs.at(i);
            // These square corners remain for a free end and for neighbours that run parallel.
            const Vec2 quer = Vec2 {-stub.dy, stub.dx} * stub.halbeDicke;
            Vec2 plus = c + quer;
            Vec2 minus = c - quer;
            if (anzahl >= 2) {
                const WandStub &naechster = k.stubs.at((i + 1) % anzahl);
                const WandStub &voriger = k.stubs.at((i - 1 + anzahl) % anzahl);
                // Counterclockwise, a wall's left side borders the next wall's right side, and its
                // right side borders the previous wall's left. With two stubs both neighbours are
                // the same wall, which gives the inner and the outer corner.
                plus = gehrungsEcke(c, stub, naechster, +1, -1).value_or(plus);
                minus = gehrungsEcke(c, stub, voriger, -1, +1).value_or(minus);
            }
            Ecken &e = ecken[stub.wandIndex];
            if (stub.istStart) {
                e.sPlus = plus;
                e.sMinus = minus;
            } else {
                // The end stub points backwards, so its left is the wall's right; without the swap
                // the footprint would cross itself.
                e.eMinus = plus;
                e.ePlus = minus;
            }
        }
    }

    QHash<QString, WandFootprint> r;
    for (qsizetype w = 0; w < waende.size(); ++w) {
        const Ecken &e = ecken.at(w);
        // If an id occurs twice, the first wall's footprint is kept.
        if (e.eMinus && e.ePlus && e.sMinus && e.sPlus && !r.contains(waende.at(w).id))
            r.insert(waende.at(w).id, {*e.eMinus, *e.ePlus, *e.sMinus, *e.sPlus});
    }
    return r;
}

// Walks positionEntlangM from the edge's first corner towards the next; the last edge wraps round
// to the first corner. On an edge from (0, 0) to (4, 0) m, position 1 gives (1, 0). A missing
// outline, an edge index out of range or an edge without length gives none.
std::optional<Vec2>
SzeneBauerWand::oeffnungsMittelpunktM(const WandOeffnung &oe,
                                      const std::optional<QList<QPointF>> &polygon)
{
    if (!polygon || polygon->size() < 3 || oe.kanteIndex < 0 || oe.kanteIndex >= polygon->size())
        return std::nullopt;
    const Vec2 a = szene::planMeter(polygon->at(oe.kanteIndex));
    const Vec2 b = szene::planMeter(polygon->at((oe.kanteIndex + 1) % polygon->size()));
    const double laenge = (b - a).laenge();
    if (laenge < 0.000001)
        return std::nullopt;
    return a + (b - a) * (oe.positionEntlangM / laenge);
}

// A stored wall id decides on its own; an id not found in the list falls through to the distance
// search, which considers only walls that name this room.
std::optional<qsizetype>
SzeneBauerWand::findeWandFuerOeffnung(const std::optional<Vec2> &mittelpunkt,
                                      const WandOeffnung &oe,
                                      const QString &raumId,
                                      const QList<WandModel> &waende)
{
    if (oe.wandId && !oe.wandId->isEmpty()) {
        for (qsizetype i = 0; i < waende.size(); ++i)
            if (waende.at(i).id == *oe.wandId)
                return i;
    }
    if (!mittelpunkt)
        return std::nullopt;
    std::optional<qsizetype> naechste;
    double naechsterAbstand = 0;
    std::optional<qsizetype> inToleranz;
    double toleranzAbstand = 0;
    for (qsizetype i = 0; i < waende.size(); ++i) {
        const WandModel &wand = waende.at(i);
        if (!wand.raumIds.contains(raumId))
            continue;
        const Vec2 s = vonPlan(wand.start);
        const Vec2 e = vonPlan(wand.end);
        const double d = (e - s).laengeQuadrat() < 1e-12
            ? (*mittelpunkt - s).laenge()
            : geo3d::abstandPunktStrecke(*mittelpunkt, s, e);
        if (!naechste || d < naechsterAbstand) {
            naechste = i;
            naechsterAbstand = d;
        }
        // A point on the wall's face lies half a thickness off the axis, hence a tolerance that
        // grows with thickness. A 0.4 m wall at 0.25 m (limit 0.28) beats a 0.1 m wall at 0.2 m
        // (limit 0.13), although the latter's axis is nearer. Without a hit the nearest wall is
        // taken.
        if (d <= wand.dickeM / 2 + 0.08 && (!inToleranz || d < toleranzAbstand)) {
            inToleranz = i;
            toleranzAbstand = d;
        }
    }
    return inToleranz ? inToleranz : naechste;
}

void SzeneBauerWand::baueWaende(QList<Flaeche3D> &flaechen,
                                const QHash<QString, quint32> &oeffnungFarben,
                                const QMap<QString, QList<WandOeffnung>> &oeffnungenProRaum,
                                const QHash<QString, QList<QPointF>> &raumPolygone,
                                const QList<WandModel> &waende,
                                const QHash<QString, WandSeitenFarben> &wandFarben,
                                double standardHoeheM,
                                double zOffsetM)
{
    if (waende.isEmpty())
        return;
    QList<QList<OeffnungsEintrag>> proWand(waende.size());
    QHash<QString, QSet<QString>> kopplungen;
    for (auto it = oeffnungenProRaum.cbegin(); it != oeffnungenProRaum.cend(); ++it) {
        const auto polygon = raumPolygone.constFind(it.key());
        const std::optional<QList<QPointF>> umriss =
            polygon == raumPolygone.cend() ? std::nullopt : std::optional<QList<QPointF>>(*polygon);
        for (const auto &oe : it.value()) {
            const auto mp = oeffnungsMittelpunktM(oe, umriss);
            const auto wand = findeWandFuerOeffnung(mp, oe, it.key(), waende);
            if (!wand)
                continue;
            // Openings sharing a coupling id are cut once per wall, so a door listed by both
            // adjoining rooms does not appear twice. Coupled openings that land in different walls
            // are both kept.
            if (oe.kopplungsId) {
                QSet<QString> &schon = kopplungen[*oe.kopplungsId];
                if (schon.contains(waende.at(*wand).id))
                    continue;
                schon.insert(waende.at(*wand).id);
            }
            proWand[*wand].append({mp, oe});
        }
    }
    const auto footprints = loeseWandFootprints(waende);
    for (qsizetype i = 0; i < waende.size(); ++i) {
        const WandModel &wand = waende.at(i);
        const auto fp = footprints.constFind(wand.id);
        const WandSeitenFarben farben = wandFarben.value(wand.id);
        baueWand(flaechen,
                 fp == footprints.cend() ? std::nullopt : std::optional<WandFootprint>(*fp),
                 oeffnungFarben,
                 proWand.at(i),
                 wand,
                 farben.seite1,
                 standardHoeheM,
                 zOffsetM,
                 farben.seite2);
    }
}

void SzeneBauerWand::baueWand(QList<Flaeche3D> &flaechen,
                              const std::optional<WandFootprint> &footprint,
                              const QHash<QString, quint32> &oeffnungFarben,
                              const QList<OeffnungsEintrag> &oeffnungen,
                              const WandModel &wand,
                              std::optional<quint32> farbeSeite1,
                              double standardHoeheM,
                              double zOffsetM,
                              std::optional<quint32> farbeSeite2)
{
    const Vec2 s = vonPlan(wand.start);
    const Vec2 e = vonPlan(wand.end);
    const double l = (e - s).laenge();
    if (!(l >= 0.0001))
        return;
    // The wall's height counts from the top of the plinth: offset 3, plinth 0.1 and height 2.5
    // give a wall from 3.1 to 5.6.
    const double zB = zOffsetM + wand.sockelhoeheM;
    const double zT = zB + wand.hoeheM.value_or(standardHoeheM);
    if (!(zT > zB))
        return;
    const quint32 c1 = farbeSeite1.value_or(szene::standardGrau);
    // One given colour for side 1 also covers side 2.
    const quint32 c2 = farbeSeite2.value_or(c1);
    const Vec2 u = (e - s) / l;
    const Vec2 n {-u.y, u.x};
    const double halb = halbeDickeVon(wand);
    // Makes side 1 independent of the drawing direction: it faces +x, or +y when the wall runs
    // along x. Drawn from (4, 0) to (0, 0), n is (0, -1), so the swap gives side 1 to the Minus
    // face.
    const bool getauscht = n.x < -0.000001 || (std::abs(n.x) <= 0.000001 && u.x < 0);

    const WandFootprint fp =
        footprint.value_or(WandFootprint {e - n * halb, e + n * halb, s - n * halb, s + n * halb});

    const WandRahmen rahmen {s, u, n};
    QList<QList<Vec3>> loecherPlus;
    QList<QList<Vec3>> loecherMinus;
    for (const auto &eintrag : oeffnungen) {
        // Opening heights count from zOffsetM, not from the plinth, so both it and the wall's
        // limits are passed. An opening that yields no hole leaves the wall closed.
        const auto loecher = SzeneBauerWandOeffnung::baueWandOeffnung(flaechen,
                                                                      eintrag.mp,
                                                                      eintrag.oe,
                                                                      oeffnungFarben,
                                                                      laengeM(wand),
                                                                      standardHoeheM,
                                                                      halb,
                                                                      rahmen,
                                                                      zB,
                                                                      zT,
                                                                      zOffsetM);
        if (loecher) {
            loecherPlus.append(loecher->plus);
            loecherMinus.append(loecher->minus);
        }
    }

    const QString id = wand.id;
    const QString id2 = wand.id + u"#s2"_s;
    // Without a plinth only the underside moves 0.3 m down; the side faces still start at zB.
    const double zUnten = wand.sockelhoeheM > 0.000001 ? zB : zB - 0.3;
    const Vec3 n3 {n.x, n.y, 0};
    const Vec3 u3 {u.x, u.y, 0};
    using szene::aufHoehe;
    SzenenPuffer puffer(flaechen);
    puffer
        .quad(aufHoehe(fp.sPlus, zB),
              aufHoehe(fp.ePlus, zB),
              aufHoehe(fp.ePlus, zT),
              aufHoehe(fp.sPlus, zT),
              getauscht ? c2 : c1,
              Flaechentyp::wand,
              getauscht ? id2 : id,
              n3)
        .loecher = loecherPlus;
    puffer
        .quad(aufHoehe(fp.eMinus, zB),
              aufHoehe(fp.sMinus, zB),
              aufHoehe(fp.sMinus, zT),
              aufHoehe(fp.eMinus, zT),
              getauscht ? c1 : c2,
              Flaechentyp::wand,
              getauscht ? id : id2,
              -n3)
        .loecher = loecherMinus;
    // The end faces take the wall's direction as normal, even where a mitre sets them at a slant.
    puffer.quad(aufHoehe(fp.sPlus, zB),
                aufHoehe(fp.sPlus, zT),
                aufHoehe(fp.sMinus, zT),
                aufHoehe(fp.sMinus, zB),
                c1,
                Flaechentyp::wand,
                id,
                -u3);
    puffer.quad(aufHoehe(fp.eMinus, zB),
                aufHoehe(fp.eMinus, zT),
                aufHoehe(fp.ePlus, zT),
                aufHoehe(fp.ePlus, zB),
                c1,
                Flaechentyp::wand,
                id,
                u3);
    puffer.quad(aufHoehe(fp.sMinus, zT),
                aufHoehe(fp.sPlus, zT),
                aufHoehe(fp.ePlus, zT),
                aufHoehe(fp.eMinus, zT),
                c1,
                Flaechentyp::wand,
                id,
                Vec3 {0, 0, 1});
    puffer.quad(aufHoehe(fp.sMinus, zUnten),
                aufHoehe(fp.eMinus, zUnten),
                aufHoehe(fp.ePlus, zUnten),
                aufHoehe(fp.sPlus, zUnten),
                c1,
                Flaechentyp::wand,
                id,
                Vec3 {0, 0, -1});
}
