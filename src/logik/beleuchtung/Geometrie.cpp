#include "logik/beleuchtung/Geometrie.h"

#include "logik/beleuchtung/Doppelwert.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace beleuchtung {
namespace {

int orientierung(const QPointF &a, const QPointF &b, const QPointF &c)
{
    const double wert = (b.y() - a.y()) * (c.x() - b.x()) - (b.x() - a.x()) * (c.y() - b.y());
    if (std::abs(wert) < 1e-9)
        return 0;
    return wert > 0 ? 1 : 2;
}

// How far an edge's box must lie beside a sight line's box to be passed over, metres.
constexpr double sichtRand = 1e-3;

} // namespace

bool punktInPolygon(const QPointF &punkt, const QList<QPointF> &polygon)
{
    bool innen = false;
    const qsizetype n = polygon.size();
    for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
        const QPointF &pi = polygon.at(i);
        const QPointF &pj = polygon.at(j);
        if ((pi.y() > punkt.y()) != (pj.y() > punkt.y())) {
            const double x = pi.x() + (pj.x() - pi.x()) * (punkt.y() - pi.y()) / (pj.y() - pi.y());
            if (punkt.x() < x)
                innen = !innen;
        }
    }
    return innen;
}

bool linienSchneidenSich(const QPointF &p1, const QPointF &p2, const QPointF &p3, const QPointF &p4)
{
    return orientierung(p1, p2, p3) != orientierung(p1, p2, p4)
        && orientierung(p3, p4, p1) != orientierung(p3, p4, p2);
}

std::vector<SichtKante> sichtKanten(const QList<QPointF> &umriss)
{
    std::vector<SichtKante> kanten;
    const qsizetype n = umriss.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF &p = umriss.at(i);
        const QPointF &q = umriss.at((i + 1) % n);
        bool links = false;
        bool rechts = false;
        for (const QPointF &r : umriss) {
            const double kreuz =
                (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
            links = links || kreuz > 0;
            rechts = rechts || kreuz < 0;
        }
        if (links && rechts)
            kanten.push_back(
                {p,
                 q,
                 std::min(p.x(), q.x()),
                 std::max(p.x(), q.x()),
                 std::min(p.y(), q.y()),
                 std::max(p.y(), q.y()),
                 q.x() - p.x(),
                 q.y() - p.y(),
                 std::max(
                     {std::abs(p.x()), std::abs(p.y()), std::abs(q.x()), std::abs(q.y()), 1.0}),
                 std::hypot(q.x() - p.x(), q.y() - p.y())});
    }
    return kanten;
}

bool sichtlinieFreiXY(const Vec3 &a, const Vec3 &b, const QList<QPointF> &umriss)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double l = std::hypot(dx, dy);
    if (l < 1e-6)
        return true;
    const double ux = dx / l * 0.001;
    const double uy = dy / l * 0.001;
    const QPointF s(a.x + ux, a.y + uy);
    const QPointF e(b.x - ux, b.y - uy);
    const qsizetype n = umriss.size();
    for (qsizetype i = 0; i < n; ++i)
        if (linienSchneidenSich(s, e, umriss.at(i), umriss.at((i + 1) % n)))
            return false;
    return true;
}

namespace {

enum class SichtKantenLage { frei, trifft, unklar };

// Where the sight line from a to b stands to the edge pq, told from four cross products without
// the test's square root and division: free when a and b lie on one side of the edge's line, or
// p and q on one side of the sight line; met when each pair lies on both sides. The test shortens
// the line by a millimetre at each end and rounds cross products below 1e-9 to zero: the margin
// `rand` lies far above both roundings and, for a met edge, clear of that millimetre, so where the
// sides are told here the test gives the same answer. Only for lines of a centimetre or longer:
// a shorter one shortened by two millimetres may point the other way.
SichtKantenLage sichtKantenLage(const Vec3 &a, const Vec3 &b, double groesseAB, const SichtKante &k)
{
    const double ex = k.ex;
    const double ey = k.ey;
    const double bx = b.x - a.x;
    const double by = b.y - a.y;
    const double groesse = std::max(groesseAB, k.groesse);
    const double rand = 1e-8 + 1e-12 * groesse * groesse;
    const double seiteA = ex * (a.y - k.p.y()) - ey * (a.x - k.p.x());
    const double seiteB = ex * (b.y - k.p.y()) - ey * (b.x - k.p.x());
    if ((seiteA > rand && seiteB > rand) || (seiteA < -rand && seiteB < -rand))
        return SichtKantenLage::frei;
    const double seiteP = bx * (k.p.y() - a.y) - by * (k.p.x() - a.x);
    const double seiteQ = bx * (k.q.y() - a.y) - by * (k.q.x() - a.x);
    if ((seiteP > rand && seiteQ > rand) || (seiteP < -rand && seiteQ < -rand))
        return SichtKantenLage::frei;
    // the shortened ends lie a millimetre along the line: their cross products with the edge
    // differ from a's and b's by at most a millimetre times the edge's length
    const double randEnden = rand + 0.0011 * (std::abs(ex) + std::abs(ey));
    const bool endenBeiderseits =
        (seiteA > randEnden && seiteB < -randEnden) || (seiteA < -randEnden && seiteB > randEnden);
    const bool eckenBeiderseits =
        (seiteP > rand && seiteQ < -rand) || (seiteP < -rand && seiteQ > rand);
    return endenBeiderseits && eckenBeiderseits ? SichtKantenLage::trifft : SichtKantenLage::unklar;
}

} // namespace

bool sichtlinieFreiXY(const Vec3 &a, const Vec3 &b, const std::vector<SichtKante> &kanten)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const bool vorab = dx * dx + dy * dy >= 1e-4;
    const double groesseAB =
        std::max({std::abs(a.x), std::abs(a.y), std::abs(b.x), std::abs(b.y), 1.0});
    // An edge whose box lies a millimetre or more beside the sight line's box cannot meet the
    // line, not even within the orientation test's tolerance (1e-9 m² of cross product, well
    // below a micrometre for edges and sight lines of a centimetre): it is passed over before
    // the line is shortened and tested, and the answer stays that of testing every edge.
    constexpr double rand = sichtRand;
    const double minX = std::min(a.x, b.x) - rand;
    const double maxX = std::max(a.x, b.x) + rand;
    const double minY = std::min(a.y, b.y) - rand;
    const double maxY = std::max(a.y, b.y) + rand;
    bool gekuerzt = false;
    QPointF s;
    QPointF e;
    for (const SichtKante &k : kanten) {
        if ((k.maxX < minX) | (k.minX > maxX) | (k.maxY < minY) | (k.minY > maxY))
            continue;
        if (vorab) {
            const SichtKantenLage lage = sichtKantenLage(a, b, groesseAB, k);
            if (lage == SichtKantenLage::frei)
                continue;
            if (lage == SichtKantenLage::trifft)
                return false;
        }
        if (!gekuerzt) {
            const double l = std::hypot(dx, dy);
            if (l < 1e-6)
                return true;
            const double ux = dx / l * 0.001;
            const double uy = dy / l * 0.001;
            s = QPointF(a.x + ux, a.y + uy);
            e = QPointF(b.x - ux, b.y - uy);
            gekuerzt = true;
        }
        if (linienSchneidenSich(s, e, k.p, k.q))
            return false;
    }
    return true;
}

namespace {

// sichtlinienVorab for four points a (the lanes) and the point b, lane by lane the operations of
// sichtlinieFreiXY and sichtKantenLage.
using Vier = double __attribute__((vector_size(32)));
using Maske = long long __attribute__((vector_size(32)));

[[gnu::always_inline]] inline void vierVorab(const std::vector<SichtKante> &kanten,
                                             const double *x,
                                             const double *y,
                                             double bx,
                                             double by,
                                             std::uint8_t *antwort,
                                             std::size_t anzahl)
{
    Vier ax;
    Vier ay;
    std::memcpy(&ax, x, sizeof ax);
    std::memcpy(&ay, y, sizeof ay);
    const Vier dx = bx - ax;
    const Vier dy = by - ay;
    const Maske vorab = dx * dx + dy * dy >= 1e-4;
    const Vier betragX = ax < 0 ? -ax : ax;
    const Vier betragY = ay < 0 ? -ay : ay;
    const Vier ausA = betragX > betragY ? betragX : betragY;
    const Vier ausB = Vier {} + std::max({std::abs(bx), std::abs(by), 1.0});
    const Vier groesseAB = ausA > ausB ? ausA : ausB;
    const Vier bxV = Vier {} + bx;
    const Vier byV = Vier {} + by;
    const Vier minX = (bxV < ax ? bxV : ax) - sichtRand;
    const Vier maxX = (ax < bxV ? bxV : ax) + sichtRand;
    const Vier minY = (byV < ay ? byV : ay) - sichtRand;
    const Vier maxY = (ay < byV ? byV : ay) + sichtRand;
    Maske alleFrei {-1, -1, -1, -1};
    Maske trifft {0, 0, 0, 0};
    for (const SichtKante &k : kanten) {
        const Maske daneben = (k.maxX < minX) | (k.minX > maxX) | (k.maxY < minY) | (k.minY > maxY);
        const double ex = k.ex;
        const double ey = k.ey;
        const Vier kGroesse = Vier {} + k.groesse;
        const Vier groesse = groesseAB > kGroesse ? groesseAB : kGroesse;
        const Vier rand = 1e-8 + 1e-12 * groesse * groesse;
        const Vier seiteA = ex * (ay - k.p.y()) - ey * (ax - k.p.x());
        const double seiteB = ex * (by - k.p.y()) - ey * (bx - k.p.x());
        const Maske eineSeite =
            ((seiteA > rand) & (seiteB > rand)) | ((seiteA < -rand) & (seiteB < -rand));
        const Vier seiteP = dx * (k.p.y() - ay) - dy * (k.p.x() - ax);
        const Vier seiteQ = dx * (k.q.y() - ay) - dy * (k.q.x() - ax);
        const Maske eckenEineSeite =
            ((seiteP > rand) & (seiteQ > rand)) | ((seiteP < -rand) & (seiteQ < -rand));
        const Vier randEnden = rand + 0.0011 * (std::abs(ex) + std::abs(ey));
        const Maske endenBeiderseits = ((seiteA > randEnden) & (seiteB < -randEnden))
            | ((seiteA < -randEnden) & (seiteB > randEnden));
        const Maske eckenBeiderseits =
            ((seiteP > rand) & (seiteQ < -rand)) | ((seiteP < -rand) & (seiteQ > rand));
        // a on the edge's line, b a centimetre or more off it (see punktZuBoxFrei)
        const Vier betragA = seiteA < 0 ? -seiteA : seiteA;
        const Maske aufDerGeraden = (betragA <= 1e-9 * k.laenge)
            & (Maske {} + (std::abs(seiteB) >= 0.01 * k.laenge ? -1 : 0));
        alleFrei &= daneben | (vorab & (eineSeite | eckenEineSeite | aufDerGeraden));
        trifft |=
            ~daneben & vorab & ~eineSeite & ~eckenEineSeite & endenBeiderseits & eckenBeiderseits;
    }
    for (std::size_t l = 0; l < anzahl; ++l)
        antwort[l] = trifft[l] != 0 ? 0 : (alleFrei[l] != 0 ? 1 : 2);
}

} // namespace

QV_AUCH_AVX2 void sichtlinienVorab(const std::vector<SichtKante> &kanten,
                                   const double *x,
                                   const double *y,
                                   std::size_t n,
                                   double bx,
                                   double by,
                                   std::uint8_t *antwort)
{
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        vierVorab(kanten, x + i, y + i, bx, by, antwort + i, 4);
    if (i < n) {
        // the rest in lanes filled with its last point
        double restX[4];
        double restY[4];
        for (std::size_t l = 0; l < 4; ++l) {
            restX[l] = x[std::min(n - 1, i + l)];
            restY[l] = y[std::min(n - 1, i + l)];
        }
        vierVorab(kanten, restX, restY, bx, by, antwort + i, n - i);
    }
}

bool punktZuBoxFrei(const std::vector<SichtKante> &kanten,
                    double x,
                    double y,
                    double minX,
                    double maxX,
                    double minY,
                    double maxY)
{
    const double ecken[4][2] = {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
    const double groesseAB = std::max({std::abs(x),
                                       std::abs(y),
                                       std::abs(minX),
                                       std::abs(maxX),
                                       std::abs(minY),
                                       std::abs(maxY),
                                       1.0});
    const double abstandX = std::max({minX - x, 0.0, x - maxX});
    const double abstandY = std::max({minY - y, 0.0, y - maxY});
    const bool weitWeg = abstandX * abstandX + abstandY * abstandY >= 1e-4;
    const double bMinX = std::min(minX, x) - sichtRand, bMaxX = std::max(maxX, x) + sichtRand;
    const double bMinY = std::min(minY, y) - sichtRand, bMaxY = std::max(maxY, y) + sichtRand;
    for (const SichtKante &k : kanten) {
        if ((k.maxX < bMinX) | (k.minX > bMaxX) | (k.maxY < bMinY) | (k.minY > bMaxY))
            continue;
        const double groesse = std::max(groesseAB, k.groesse);
        const double rand = 1e-8 + 1e-12 * groesse * groesse;
        // The sides are linear in the far end, so what holds at the box's corners holds in it.
        // The point and the box on one side of the edge's line, by more than the millimetre the
        // test moves the ends along a line that may be shorter than two millimetres:
        const double randEnden = rand + 0.0011 * (std::abs(k.ex) + std::abs(k.ey));
        const auto seite = [&k](double px, double py) {
            return k.ex * (py - k.p.y()) - k.ey * (px - k.p.x());
        };
        const double seiteP = seite(x, y);
        bool eineSeite = std::abs(seiteP) > randEnden;
        for (const auto &c : ecken)
            eineSeite = eineSeite
                && (seiteP > 0 ? seite(c[0], c[1]) > randEnden : seite(c[0], c[1]) < -randEnden);
        if (eineSeite)
            continue;
        // The box lies along the edge's line, as the patches of that wall do, and the point a
        // centimetre or more off it, or the other way round: each line meets the edge's line at
        // its end there only, and shortened by a millimetre it starts clear of it, by more than
        // the test's tolerance for lines and edges of a room, and stays on the other end's side.
        const double laenge = k.laenge;
        const double aufDerGeraden = 1e-9 * laenge;
        const double daneben = 0.01 * laenge;
        bool boxAufDerGeraden = std::abs(seiteP) >= daneben;
        int oben = 0;
        int unten = 0;
        for (const auto &c : ecken) {
            const double s = seite(c[0], c[1]);
            boxAufDerGeraden = boxAufDerGeraden && std::abs(s) <= aufDerGeraden;
            oben += s >= daneben ? 1 : 0;
            unten += s <= -daneben ? 1 : 0;
        }
        if (boxAufDerGeraden || (std::abs(seiteP) <= aufDerGeraden && (oben == 4 || unten == 4)))
            continue;
        // the edge's two corners on one side of every line from the point into the box, for a
        // box a centimetre or more from the point (a shorter line shortened at both ends may
        // turn round or shrink to nothing)
        if (!weitWeg)
            return false;
        int rechts = 0;
        int links = 0;
        for (const auto &c : ecken) {
            const double bx = c[0] - x;
            const double by = c[1] - y;
            for (const QPointF &e : {k.p, k.q}) {
                const double s = bx * (e.y() - y) - by * (e.x() - x);
                rechts += s > rand ? 1 : 0;
                links += s < -rand ? 1 : 0;
            }
        }
        if (rechts == 8 || links == 8)
            continue;
        return false;
    }
    return true;
}

bool boxFernVonKanten(
    const std::vector<SichtKante> &kanten, double minX, double maxX, double minY, double maxY)
{
    for (const SichtKante &k : kanten)
        if (!((k.maxX < minX - sichtRand) | (k.minX > maxX + sichtRand)
              | (k.maxY < minY - sichtRand) | (k.minY > maxY + sichtRand)))
            return false;
    return true;
}

bool istKonvex(const QList<QPointF> &umriss)
{
    const qsizetype n = umriss.size();
    if (n < 3)
        return false;
    int vorzeichen = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF &a = umriss.at(i);
        const QPointF &b = umriss.at((i + 1) % n);
        const QPointF &c = umriss.at((i + 2) % n);
        const double kreuz = (b.x() - a.x()) * (c.y() - b.y()) - (b.y() - a.y()) * (c.x() - b.x());
        if (kreuz == 0)
            continue;
        const int s = kreuz > 0 ? 1 : -1;
        if (vorzeichen == 0)
            vorzeichen = s;
        else if (s != vorzeichen)
            return false;
    }
    return vorzeichen != 0;
}

} // namespace beleuchtung
