/*
 * Draws the light on a room's walls, ceiling and floor as thin overlays: white triangles whose
 * corner opacity grows with the lux, and black ones where it is dim. The three baueLicht functions
 * filter the luminaires, turn them into sources with lichtQuellen and sample lambertLux on a grid
 * of corners. Walls build their own cells edge by edge, while ceiling and floor share
 * baueTriangulierteLichtflaeche and pass it a function for the lux at a point. helleOpazitaet and
 * dunkleOpazitaet turn lux into opacity, and dreieckDazu drops triangles that would show nothing.
 */
#include "logik/lichtansicht/LichtUeberlagerung.h"

#include "kern/Log.h"
#include "kern/geo3d/Polygon.h"
#include "kern/geo3d/Schnitt.h"
#include "logik/beleuchtung/Lichtstaerke.h"
#include "logik/lichtansicht/LichtHindernisse.h"
#include "logik/lichtansicht/Tonwert.h"
#include "logik/szene/SzenenPuffer.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;
using geo3d::Vec2;
using geo3d::Vec3;

namespace lichtansicht {

namespace {

// Limit on distinct pairs of shaded surface and blocking box that one BlockDiagnose logs.
constexpr int hoechstensGemeldet = 30;
// Lower bound for the distance in lambertLux; without it the inverse square would run towards
// infinity at a point right beside a lamp.
constexpr double nahAbstandM = 0.05;
constexpr double hellHoechstens = 0.85;
constexpr double dunkelHoechstens = 0.35;
// From this illuminance upwards the dark overlay is gone.
constexpr double dunkelBisLux = 50;
constexpr double ueberlagerungDeckkraft = 0.99;
// the bright faces lie this far off their surface, the dark ones a little further behind them
constexpr double abstandHellM = 0.005;
constexpr double abstandDunkelM = 0.0005;
constexpr quint32 farbeHell = 0xFFFFFFFF;
constexpr quint32 farbeDunkel = 0xFF000000;

QString logZahl(double w, int stellen)
{
    return std::isnan(w) ? u"NaN"_s : QString::number(w, 'f', stellen);
}

// oa, ob and oc belong to a, b and c in that order; a caller that swaps corners to turn the
// triangle has to swap the opacities with them.
Flaeche3D dreieck(const Vec3 &a,
                  const Vec3 &b,
                  const Vec3 &c,
                  double oa,
                  double ob,
                  double oc,
                  quint32 farbe,
                  const Vec3 &normale)
{
    Flaeche3D f;
    f.punkte = {a, b, c};
    f.farbe = farbe;
    f.typ = Flaechentyp::lightmap;
    f.deckkraft = ueberlagerungDeckkraft;
    f.eckenDeckkraft = QList<double> {oa, ob, oc};
    f.normale = normale;
    return f;
}

// appends the triangle when any of its corners shows anything
bool dreieckDazu(QList<Flaeche3D> &flaechen,
                 const Vec3 &a,
                 const Vec3 &b,
                 const Vec3 &c,
                 double oa,
                 double ob,
                 double oc,
                 quint32 farbe,
                 const Vec3 &normale)
{
    // Negated so that a NaN opacity drops the triangle as well.
    if (!(oa + ob + oc > 1e-6))
        return false;
    flaechen.append(dreieck(a, b, c, oa, ob, oc, farbe, normale));
    return true;
}

// Brings a cell count into 1..hoechstens. The limits are checked while n is still a double, since
// converting NaN or a huge value to int would be undefined; NaN gives 1 and infinity gives
// hoechstens.
int zellenZahl(double n, int hoechstens)
{
    if (!(n >= 1))
        return 1;
    return n > hoechstens ? hoechstens : int(n);
}

struct Grenzen
{
    double x0, y0, x1, y1;
};

// The box around the polygon, or nothing when it is empty or reaches to infinity, because cell
// sizes are derived from the extent.
std::optional<Grenzen> polygonGrenzen(const QList<Vec2> &p)
{
    if (p.isEmpty())
        return std::nullopt;
    Grenzen g {p.first().x, p.first().y, p.first().x, p.first().y};
    for (const Vec2 &q : p) {
        g.x0 = std::min(g.x0, q.x);
        g.y0 = std::min(g.y0, q.y);
        g.x1 = std::max(g.x1, q.x);
        g.y1 = std::max(g.y1, q.y);
    }
    if (!std::isfinite(g.x0) || !std::isfinite(g.x1) || !std::isfinite(g.y0)
        || !std::isfinite(g.y1))
        return std::nullopt;
    return g;
}

// lambertLux passes over wall slabs anyway, so this shortens the list it walks for each wall point
// without changing the light.
QList<RasterAabb> ohneWandSlabs(const QList<RasterAabb> &h)
{
    QList<RasterAabb> r;
    for (const RasterAabb &b : h)
        if (!istWandSlab(b))
            r.append(b);
    return r;
}

} // namespace

// Leaves out escape signs, the support points of stripes and whatever is dimmed to zero. The
// builders use the same filter to decide whether a room gets an overlay at all.
QList<LeuchtenInstanz> leuchtenFuerLightmap(const QList<LeuchtenInstanz> &leuchten)
{
    QList<LeuchtenInstanz> r;
    for (const LeuchtenInstanz &l : leuchten)
        if (l.kontext != LeuchtenKontext::rettungszeichen && !l.istStripeStuetzstelle
            && l.dimmlevel > 0)
            r.append(l);
    return r;
}

// Each source points into `modelle` instead of copying the model, so the hash has to outlive the
// result and stay unchanged meanwhile. A luminaire whose model is not in the hash is left out, so
// the list can be empty although leuchtenFuerLightmap finds some.
QList<LambertQuelle> lichtQuellen(const QList<LeuchtenInstanz> &leuchten,
                                  const QHash<QString, LeuchteModel> &modelle)
{
    QList<LambertQuelle> r;
    for (const LeuchtenInstanz &l : leuchtenFuerLightmap(leuchten)) {
        const auto m = modelle.constFind(l.leuchtenId);
        if (m == modelle.constEnd())
            continue;
        LambertQuelle q;
        q.instanz.id = l.id;
        q.instanz.leuchtenId = l.leuchtenId;
        q.instanz.posX = l.position.x();
        q.instanz.posY = l.position.y();
        q.instanz.montagehoeheM = l.montagehoeheM;
        q.instanz.rotationZ = l.rotationZ;
        q.instanz.neigungTilt = l.neigungTilt;
        q.instanz.eigendrehungGrad = l.eigendrehungGrad;
        q.instanz.dimmlevel = l.dimmlevel;
        q.instanz.kontext = l.kontext;
        q.instanz.istStripeStuetzstelle = l.istStripeStuetzstelle;
        q.modell = &m.value();
        // Height above the room's floor; lambertLux adds the floor's own height through zBasisM.
        q.ort = {l.position.x(), l.position.y(), l.montagehoeheM};
        r.append(q);
    }
    return r;
}

// Logs a pair of surface and blocker once, with the lamp and point of its first hit. Without this,
// each grid corner in a shadow would write a line of its own.
void BlockDiagnose::melde(const QString &eigenId,
                          const RasterAabb &h,
                          const Vec3 &leuchte,
                          const Vec3 &punkt)
{
    const QString paar = eigenId + u"<-"_s + h.id;
    {
        // The lock covers the set alone, and the pair is entered before the lock is released: a
        // second thread with the same pair then finds it and returns, and nobody waits while the
        // line is written.
        const QMutexLocker sperre(&m_sperre);
        if (m_gesehen.size() >= hoechstensGemeldet || m_gesehen.contains(paar))
            return;
        m_gesehen.insert(paar);
    }
    logbuch::zeile(u"[LAMBERT-BLOCK] eigen=%1 blocked_by=%2 aabb=[%3,%4,%5]..[%6,%7,%8] "
                   "lamp=(%9,%10,%11) vertex=(%12,%13,%14)"_s.arg(eigenId, h.id)
                       .arg(logZahl(h.minX, 2), logZahl(h.minY, 2), logZahl(h.minZ, 2))
                       .arg(logZahl(h.maxX, 2), logZahl(h.maxY, 2), logZahl(h.maxZ, 2))
                       .arg(logZahl(leuchte.x, 2), logZahl(leuchte.y, 2), logZahl(leuchte.z, 2))
                       .arg(logZahl(punkt.x, 2), logZahl(punkt.y, 2), logZahl(punkt.z, 2)));
}

// True when the plan line from a to b crosses no polygon edge, which is what keeps light from
// passing through the corner of an L-shaped room. Fewer than three points enclose nothing and
// block nothing.
bool sichtlinieFrei(const QList<Vec2> &polygon, const Vec2 &a, const Vec2 &b)
{
    const qsizetype n = polygon.size();
    if (n < 3)
        return true;
    // True when both values lie clearly on opposite sides of zero. Inside the tolerance nothing
    // counts as crossing, so a line that only touches a wall or ends on it stays free.
    const auto spreizt = [](double u, double v) {
        return (u > 1e-4 && v < -1e-4) || (u < -1e-4 && v > 1e-4);
    };
    const Vec2 ab = b - a;
    for (qsizetype k = 0; k < n; ++k) {
        const Vec2 &p = polygon.at(k);
        const Vec2 &q = polygon.at((k + 1) % n);
        const Vec2 pq = q - p;
        // Two segments cross when each one's ends lie on opposite sides of the other. For the edge
        // (0,0)-(4,0) and the line (1,1)-(1,-1) the first pair is 4 and -4, the second -2 and 6,
        // so the line is blocked. Testing one pair alone would also catch walls that the line
        // misses beyond their ends.
        if (spreizt(pq.kreuz(a - p), pq.kreuz(b - p)) && spreizt(ab.kreuz(p - a), ab.kreuz(q - a)))
            return false;
    }
    return true;
}

// Direct illuminance at `punkt`: the sum of intensity / r² × cosine over the sources that reach
// it. A lamp of 400 cd straight above at 2 m gives 400 / 4 × 1 = 100 lux. `normale` has to be a
// unit vector, or the cosine is scaled by its length. The tests run from cheap to costly: facing,
// room outline, obstacles, then the intensity.
double
lambertLux(const QString &eigenId, const Vec3 &normale, const LambertUmgebung &u, const Vec3 &punkt)
{
    if (!u.quellen)
        return 0;
    double e = 0;
    for (const LambertQuelle &q : *u.quellen) {
        const Vec3 l {q.ort.x, q.ort.y, q.ort.z + u.zBasisM};
        const Vec3 delta = punkt - l;
        const double r = std::max(delta.laenge(), nahAbstandM);
        // delta runs from lamp to surface, hence the minus sign. Closer than nahAbstandM the
        // divisor stays at 5 cm, so the cosine shrinks as well: 1 cm straight above a point it is
        // 0.2 instead of 1.
        const double cosTheta = -(delta / r).dot(normale);
        if (!(cosTheta > 0))
            continue;
        // Without an outline in the surroundings this test is skipped; ceiling and floor pass one.
        if (u.sichtPolygon && !sichtlinieFrei(*u.sichtPolygon, {l.x, l.y}, {punkt.x, punkt.y}))
            continue;
        bool blockiert = false;
        if (u.hindernisse) {
            const Vec3 d = punkt - l;
            for (const RasterAabb &h : *u.hindernisse) {
                // A surface or piece does not block its own light, which is why its parts and its
                // faces have to carry the same id.
                if (h.id == eigenId || istWandSlab(h))
                    continue;
                // Coarse test against the axis-aligned box. It is larger than a turned body, so a
                // hit here can still be a miss.
                if (!geo3d::segmentTrifftBox(l,
                                             d,
                                             {{h.minX, h.minY, h.minZ}, {h.maxX, h.maxY, h.maxZ}},
                                             geo3d::fensterLichtweg,
                                             geo3d::Streifen::trifftNicht))
                    continue;
                // The exact test may only take back a hit of the box; a box without one blocks as
                // it stands.
                if (h.feinTest && !h.feinTest(l.x, l.y, l.z, punkt.x, punkt.y, punkt.z))
                    continue;
                blockiert = true;
                if (u.diagnose)
                    u.diagnose->melde(eigenId, h, l, punkt);
                // One blocker settles it, so the diagnosis names the first in list order, not the
                // nearest to the lamp.
                break;
            }
        }
        if (blockiert)
            continue;
        // the engine's intensity with the placement's flux and dimming: the sum is lux, the same
        // scale as the calculated grids and the white point
        const double i =
            beleuchtung::lichtstaerkeCd(q.instanz, *q.modell, {delta.x, delta.y, delta.z});
        // Also leaves out a NaN intensity, which would otherwise spoil the sum of all lamps.
        if (i > 0)
            e += i / (r * r) * cosTheta;
    }
    return e;
}

// A shading factor of 0.5 gives an opacity of 0.425. The furniture tiles use the same value as
// their corner brightness.
double helleOpazitaet(double lux, double weisspunktLux)
{
    return std::clamp(lichtShadingFaktor(lux, weisspunktLux) * hellHoechstens, 0.0, hellHoechstens);
}

double dunkleOpazitaet(double lux)
{
    if (lux >= dunkelBisLux)
        return 0;
    return std::clamp(
        (dunkelBisLux - lux) / dunkelBisLux * dunkelHoechstens, 0.0, dunkelHoechstens);
}

// Covers the inside of each wall with cells of two white and two black triangles, leaving gaps at
// openings. `raum` and `modelle` in the input must be set; without `hindernisse` nothing casts a
// shadow. Nothing is drawn for a room without usable luminaires or with fewer than three corners.
void baueLichtWaende(QList<Flaeche3D> &flaechen, const UeberlagerungsEingabe &e)
{
    const RaumModel &raum = *e.raum;
    const QList<LambertQuelle> quellen = lichtQuellen(raum.leuchten, *e.modelle);
    if (leuchtenFuerLightmap(raum.leuchten).isEmpty() || raum.polygon.size() < 3)
        return;
    const QList<Vec2> p = szene::planMeter(raum.polygon);
    const qsizetype n = p.size();
    // Sign of the area, to learn which way the outline runs. The sum is -2 for the unit square
    // (0,0), (1,0), (1,1), (0,1) and positive when it runs the other way round.
    double gauss = 0;
    for (qsizetype k = 0; k < n; ++k)
        gauss += (p.at((k + 1) % n).x - p.at(k).x) * (p.at((k + 1) % n).y + p.at(k).y);
    const double s = gauss >= 0 ? 1 : -1;
    const QList<RasterAabb> hindernisse =
        e.hindernisse ? ohneWandSlabs(*e.hindernisse) : QList<RasterAabb> {};
    const LambertUmgebung umgebung {&quellen, &hindernisse, e.zOffsetM, nullptr, e.diagnose};
    const bool hoch = e.qualitaet == DreiDQualitaet::hoch;
    const double h = raum.deckenhoehe;
    for (qsizetype k = 0; k < n; ++k) {
        const Vec2 a = p.at(k);
        const Vec2 d = p.at((k + 1) % n) - a;
        const double l = d.laenge();
        // Skips an edge without length before dividing by it. k still counts it, so opening
        // indices and wall ids keep their edge.
        if (!(l >= 1e-6))
            continue;
        const Vec2 u = d / l;
        // Unit normal into the room. In the unit square above, s is -1 and the edge from (0,0) to
        // (1,0) gets (0, 1), which points inside; with the wrong sign, lamps in the room would be
        // behind the wall and give it no light.
        const Vec3 m {s * d.y / l, -s * d.x / l, 0};
        QList<std::pair<double, double>> intervalle;
        // Stretches of this edge taken up by openings, measured in metres from its starting
        // corner. Openings narrower than 1 cm leave no gap.
        for (const WandOeffnung &o : e.oeffnungen)
            if (o.kanteIndex == k && o.breiteM >= 0.01)
                intervalle.append(
                    {o.positionEntlangM - o.breiteM / 2, o.positionEntlangM + o.breiteM / 2});
        const Vec2 mitte = a + u * (l / 2);
        double naechste = std::numeric_limits<double>::infinity();
        // Measured on the plan from the middle of the wall, so a lamp close to one end of a long
        // wall does not make it count as near.
        for (const LeuchtenInstanz &li : leuchtenFuerLightmap(raum.leuchten))
            naechste =
                std::min(naechste, (Vec2 {li.position.x(), li.position.y()} - mitte).laenge());
        const bool nah = naechste < 2.0;
        // Light changes quickly close to a lamp, so near walls get smaller cells. Their lower
        // limit on the count can win: a near wall of 10 m at 0.1 m would need 100 cells, gets 80,
        // and they become 12.5 cm wide.
        const double groesse = nah ? (hoch ? 0.07 : 0.1) : (hoch ? 0.15 : 0.3);
        const int groesste = nah ? 80 : 200;
        const int nc = zellenZahl(std::ceil(l / groesse), groesste);
        const int nr = zellenZahl(std::ceil(h / groesse), groesste);
        const double w = l / nc, hz = h / nr;
        const QString eigenId = u"raum:"_s + raum.id + u":wand:"_s + QString::number(k);
        // A point of this wall: distance along the edge, absolute height, and distance in front of
        // the wall into the room.
        const auto ort = [&](double entlang, double z, double vor) {
            const Vec2 q = a + u * entlang + Vec2 {m.x, m.y} * vor;
            return Vec3 {q.x, q.y, z};
        };
        // Lux at the cell corners, row by row from the floor up, so there is one row and one
        // column more than cells. Cells that touch read the same value and join without a seam.
        std::vector<double> lux(std::size_t(nr + 1) * std::size_t(nc + 1));
        double lo = std::numeric_limits<double>::infinity(), hi = -lo, summe = 0;
        for (int r = 0; r <= nr; ++r)
            for (int c = 0; c <= nc; ++c) {
                // Sampled at the distance where the white triangles lie, not in the wall plane
                // itself.
                const double v =
                    lambertLux(eigenId, m, umgebung, ort(c * w, e.zOffsetM + r * hz, abstandHellM));
                lux[std::size_t(r) * (nc + 1) + c] = v;
                lo = std::min(lo, v);
                hi = std::max(hi, v);
                summe += v;
            }
        logbuch::zeile(
            u"[QV3D] wand raum=%1 kante=%2 pfad=LAMBERT schritt=%3m nahLeuchte=%4 "
            "lux[min/mean/max]=%5/%6/%7 opaz[min/max]=%8/%9 patches=%10x%11"_s.arg(raum.id)
                .arg(k)
                .arg(logZahl(groesse, 2), nah ? u"JA"_s : u"NEIN"_s)
                .arg(logZahl(lo, 0), logZahl(summe / double(lux.size()), 0), logZahl(hi, 0))
                .arg(logZahl(helleOpazitaet(lo, e.weisspunktLux), 2),
                     logZahl(helleOpazitaet(hi, e.weisspunktLux), 2))
                .arg(nc)
                .arg(nr));
        const auto wert = [&](int r, int c) { return lux[std::size_t(r) * (nc + 1) + c]; };
        for (int r = 0; r < nr; ++r)
            for (int c = 0; c < nc; ++c) {
                const double a0 = c * w, a1 = (c + 1) * w;
                const double mittelEntlang = (a0 + a1) / 2;
                // The middle of a cell decides, and the cell goes or stays as a whole, in each row
                // from floor to ceiling. With cells of 0.3 m an opening from 1.5 to 2.5 m removes
                // those centred at 1.65, 1.95 and 2.25, so the gap ends at 2.4 m.
                if (std::any_of(intervalle.begin(), intervalle.end(), [&](const auto &i) {
                        return i.first <= mittelEntlang && mittelEntlang <= i.second;
                    }))
                    continue;
                const double z0 = e.zOffsetM + r * hz, z1 = e.zOffsetM + (r + 1) * hz;
                const double ea = wert(r, c), eb = wert(r, c + 1), ec = wert(r + 1, c + 1),
                             ed = wert(r + 1, c);
                const Vec3 pa = ort(a0, z0, abstandHellM), pb = ort(a1, z0, abstandHellM),
                           pc = ort(a1, z1, abstandHellM), pd = ort(a0, z1, abstandHellM);
                const double dv = abstandHellM + abstandDunkelM;
                const Vec3 qa = ort(a0, z0, dv), qb = ort(a1, z0, dv), qc = ort(a1, z1, dv),
                           qd = ort(a0, z1, dv);
                const double W = e.weisspunktLux;
                const double oa = helleOpazitaet(ea, W), ob = helleOpazitaet(eb, W),
                             oc = helleOpazitaet(ec, W), od = helleOpazitaet(ed, W);
                const double da = dunkleOpazitaet(ea), db = dunkleOpazitaet(eb),
                             dc = dunkleOpazitaet(ec), dd = dunkleOpazitaet(ed);
                // Both triangles share the diagonal from the first to the third corner, and each
                // opacity stays with its own corner.
                dreieckDazu(flaechen, pa, pb, pc, oa, ob, oc, farbeHell, m);
                dreieckDazu(flaechen, pa, pc, pd, oa, oc, od, farbeHell, m);
                dreieckDazu(flaechen, qa, qb, qc, da, db, dc, farbeDunkel, m);
                dreieckDazu(flaechen, qa, qc, qd, da, dc, dd, farbeDunkel, m);
            }
    }
}

// One estimated amount of reflected light for the whole ceiling, in lux: the lamps' dimmed flux,
// the share the floor returns, and a factor for repeated reflection, spread over the floor area.
// With 4000 lm, 20 m² and reflectances of 0.7 for the ceiling, 0.2 for the floor and 0.5 for the
// walls, it comes to about 31 lux.
double indirektLuxDecke(const QList<LambertQuelle> &quellen,
                        const QList<Vec2> &polygonM,
                        const RaumModel &raum)
{
    if (quellen.isEmpty() || polygonM.size() < 3)
        return 0;
    const double flaeche = std::abs(geo3d::doppelteFlaeche(polygonM)) / 2;
    // Below 1 m² the division would give very large values, so such a room gets no indirect light.
    if (!(flaeche >= 1))
        return 0;
    double fluss = 0;
    for (const LambertQuelle &q : quellen)
        fluss += q.modell->lichtstromLm * q.instanz.dimmlevel;
    if (!(fluss > 0))
        return 0;
    // Mean reflectance with the walls counted four times, as in a box of six equal faces: (0.7 +
    // 0.2 + 4 × 0.5) / 6 = 0.483.
    const double rm =
        (raum.reflexionsgradDecke + raum.reflexionsgradBoden + 4 * raum.reflexionsgradWand) / 6;
    // Sum of the endless reflections 1 + rm + rm² + …, here 1.94 for 0.483. Held at 10 from 0.9
    // upwards, because it grows without bound towards 1 and turns negative beyond.
    const double k = rm >= 0.9 ? 10 : 1 / (1 - rm);
    return fluss * raum.reflexionsgradBoden * 0.4 * k / flaeche;
}

// Lays a grid over the polygon's bounding box and draws the cells whose middle lies inside the
// polygon, so a slanted wall gets a stepped border. `luxAn` is called for all grid corners,
// including those outside the polygon, and has to cope with them. Only the sign of `normaleZ`
// matters: negative means a ceiling. The counts returned are all those of an empty result when the
// polygon cannot be used.
LichtflaechenZahl baueTriangulierteLichtflaeche(QList<Flaeche3D> &flaechen,
                                                const QList<Vec2> &polygonM,
                                                const std::function<double(double, double)> &luxAn,
                                                double schrittM,
                                                double z,
                                                double normaleZ,
                                                double weisspunktLux)
{
    LichtflaechenZahl anzahl;
    const auto g = polygonGrenzen(polygonM);
    if (!g || polygonM.size() < 3)
        return anzahl;
    // The step is an upper bound until the limit of 500 applies: 4.1 m at 0.3 m gives ceil(13.67)
    // = 14 columns of about 0.293 m.
    const int nc = zellenZahl(std::ceil((g->x1 - g->x0) / schrittM), 500);
    const int nr = zellenZahl(std::ceil((g->y1 - g->y0) / schrittM), 500);
    anzahl.spalten = nc;
    anzahl.zeilen = nr;
    const double dx = (g->x1 - g->x0) / nc, dy = (g->y1 - g->y0) / nr;
    std::vector<double> lux(std::size_t(nr + 1) * std::size_t(nc + 1));
    for (int r = 0; r <= nr; ++r)
        for (int c = 0; c <= nc; ++c)
            lux[std::size_t(r) * (nc + 1) + c] = luxAn(g->x0 + c * dx, g->y0 + r * dy);
    const bool decke = normaleZ < 0;
    const double s = decke ? -1 : 1;
    // Puts the dark layer 0.5 mm behind the bright one as seen from the room: lower on a floor,
    // higher on a ceiling. In one plane the two would fight for the same depth.
    const double zd = z - s * abstandDunkelM;
    const Vec3 n {0, 0, s};
    const auto wert = [&](int r, int c) { return lux[std::size_t(r) * (nc + 1) + c]; };
    for (int r = 0; r < nr; ++r)
        for (int c = 0; c < nc; ++c) {
            const double x0 = g->x0 + c * dx, x1 = g->x0 + (c + 1) * dx;
            const double y0 = g->y0 + r * dy, y1 = g->y0 + (r + 1) * dy;
            if (!geo3d::punktInPolygon({(x0 + x1) / 2, (y0 + y1) / 2}, polygonM))
                continue;
            // Corners run around the cell, in the same order as the points in v; the indices given
            // to halb rely on that.
            const double e[4] = {wert(r, c), wert(r, c + 1), wert(r + 1, c + 1), wert(r + 1, c)};
            const Vec2 v[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            double o[4], q[4];
            for (int i = 0; i < 4; ++i) {
                o[i] = helleOpazitaet(e[i], weisspunktLux);
                q[i] = dunkleOpazitaet(e[i]);
            }
            // a ceiling's triangles turn the other way so that both face into the room
            const auto halb = [&](int i, int j, int k, const double *op, double hz, quint32 f) {
                const Vec3 a {v[i].x, v[i].y, hz}, b {v[j].x, v[j].y, hz}, c2 {v[k].x, v[k].y, hz};
                return decke ? dreieckDazu(flaechen, a, c2, b, op[i], op[k], op[j], f, n)
                             : dreieckDazu(flaechen, a, b, c2, op[i], op[j], op[k], f, n);
            };
            // halb returns whether the triangle was kept, so the counts hold what was appended and
            // not what was tried.
            anzahl.hell += halb(0, 1, 2, o, z, farbeHell);
            anzahl.hell += halb(0, 2, 3, o, z, farbeHell);
            anzahl.dunkel += halb(0, 1, 2, q, zd, farbeDunkel);
            anzahl.dunkel += halb(0, 2, 3, q, zd, farbeDunkel);
        }
    logbuch::zeile(
        u"[QV3D] triLight n=%1x%2 dreieck-h=%3 dreieck-d=%4 normale.z=%5 winding=%6"_s.arg(nc)
            .arg(nr)
            .arg(anzahl.hell)
            .arg(anzahl.dunkel)
            .arg(QString::number(s, 'f', 1), decke ? u"DECKE(invertiert)"_s : u"BODEN(normal)"_s));
    return anzahl;
}

// Direct light from below plus the constant estimate of indektLuxDecke at each point, so parts of
// the ceiling that no lamp reaches directly are not left black.
void baueLichtDecke(QList<Flaeche3D> &flaechen, const UeberlagerungsEingabe &e)
{
    const RaumModel &raum = *e.raum;
    if (leuchtenFuerLightmap(raum.leuchten).isEmpty() || raum.polygon.size() < 3)
        return;
    const QList<LambertQuelle> quellen = lichtQuellen(raum.leuchten, *e.modelle);
    const QList<Vec2> p = szene::planMeter(raum.polygon);
    const double i = indirektLuxDecke(quellen, p, raum);
    const qsizetype anzahlHindernisse = e.hindernisse ? e.hindernisse->size() : 0;
    logbuch::zeile(u"[QV3D] decke raum=%1 pfad=LAMBERT indirekt=%2lux leuchten=%3 hindernisse=%4 "
                   "(deckenLuxGitter ist NULL — synthetischer Multi-Bounce greift)"_s.arg(raum.id)
                       .arg(logZahl(i, 1))
                       .arg(leuchtenFuerLightmap(raum.leuchten).size())
                       .arg(anzahlHindernisse));
    // Holds pointers to the local sources and outline. That works because the grid function calls
    // the lambda before it returns and does not keep it.
    const LambertUmgebung u {&quellen, e.hindernisse, e.zOffsetM, &p, e.diagnose};
    const QString eigenId = u"raum:"_s + raum.id;
    const double zDecke = e.zOffsetM + raum.deckenhoehe;
    baueTriangulierteLichtflaeche(
        flaechen,
        p,
        [&](double x, double y) {
            // The light is taken at the true ceiling height, while the triangles are drawn 5 mm
            // lower.
            return lambertLux(eigenId, {0, 0, -1}, u, {x, y, zDecke}) + i;
        },
        e.qualitaet == DreiDQualitaet::hoch ? 0.17 : 0.35,
        zDecke - abstandHellM,
        -1,
        e.weisspunktLux);
}

// Direct light with shadows alone; unlike the ceiling, the floor gets no estimate of indirect
// light.
void baueLichtBoden(QList<Flaeche3D> &flaechen, const UeberlagerungsEingabe &e)
{
    const RaumModel &raum = *e.raum;
    if (leuchtenFuerLightmap(raum.leuchten).isEmpty() || raum.polygon.size() < 3)
        return;
    const QList<LambertQuelle> quellen = lichtQuellen(raum.leuchten, *e.modelle);
    const QList<Vec2> p = szene::planMeter(raum.polygon);
    const QString eigenId = u"raum:"_s + raum.id;
    // For the log line only. It counts boxes, so a piece that was split into parts counts once for
    // each part.
    qsizetype moebel = 0;
    if (e.hindernisse)
        for (const RasterAabb &h : *e.hindernisse)
            if (!istWandSlab(h) && h.id != eigenId)
                ++moebel;
    logbuch::zeile(u"[QV3D] boden raum=%1 pfad=LAMBERT leuchten=%2 hindernisse=%3 moebel=%4 "
                   "engineSchatten=AUS (Stufe 2A: Engine-Wert × Schatten-Faktor wenn "
                   "engineSchatten=AN)"_s.arg(raum.id)
                       .arg(leuchtenFuerLightmap(raum.leuchten).size())
                       .arg(e.hindernisse ? e.hindernisse->size() : 0)
                       .arg(moebel));
    const LambertUmgebung u {&quellen, e.hindernisse, e.zOffsetM, &p, e.diagnose};
    baueTriangulierteLichtflaeche(
        flaechen,
        p,
        [&](double x, double y) {
            return lambertLux(eigenId, {0, 0, 1}, u, {x, y, e.zOffsetM});
        },
        e.qualitaet == DreiDQualitaet::hoch ? 0.15 : 0.3,
        e.zOffsetM + abstandHellM,
        1,
        e.weisspunktLux);
}

} // namespace lichtansicht
