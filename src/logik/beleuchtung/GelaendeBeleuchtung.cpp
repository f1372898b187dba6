#include "logik/beleuchtung/GelaendeBeleuchtung.h"

#include "logik/beleuchtung/Lichtstaerke.h"
#include "logik/beleuchtung/Parallel.h"
#include "logik/beleuchtung/RadiosityTransfer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace beleuchtung {
namespace {

// Facade and underside patches sit this far in front of their face, so that they do not
// shadow themselves.
constexpr double gelaendeVorFlaecheM = 0.02;
constexpr double gelaendeFassadeRho = 0.35;
constexpr double gelaendeBodenRho = 0.2;
// patch edges about 1 m, at most 40 a face and 30 an underside
constexpr double gelaendeReflektorM = 1.0;
constexpr int gelaendeHoechstensJeFlaeche = 40;
constexpr int gelaendeHoechstensUnterseite = 30;
// ground tiles: at least 2 m and at most 25 a side
constexpr double gelaendeBodenKachelMinM = 2;
constexpr int gelaendeBodenKachelnJeSeite = 25;
constexpr double gelaendeKleinsteFlaecheM = 0.05;
constexpr double gelaendeKleinsterBereichM = 0.1;
// rows worked between two checks for a stop
constexpr int gelaendeZeilenJeBlock = 25;

struct GelaendeReflektoren
{
    std::vector<Patch> patches;
    std::vector<char> istBoden;
    std::vector<char> istFassade;
};

int gelaendeZellen(double laenge, double teil, int hoechstens)
{
    return static_cast<int>(std::clamp<double>(std::ceil(laenge / teil), 1, hoechstens));
}

void baueVertFlaeche(GelaendeReflektoren &r,
                     const RadiosityHindernis &box,
                     bool entlangY,
                     double festWert,
                     double normX,
                     double normY)
{
    const double anfang = entlangY ? box.minY : box.minX;
    const double b = entlangY ? box.maxY - box.minY : box.maxX - box.minX;
    const double hb = box.maxZ - box.minZ;
    if (!(b > gelaendeKleinsteFlaecheM))
        return;
    const int na = gelaendeZellen(b, gelaendeReflektorM, gelaendeHoechstensJeFlaeche);
    const int nh = gelaendeZellen(hb, gelaendeReflektorM, gelaendeHoechstensJeFlaeche);
    const double quer = festWert + gelaendeVorFlaecheM * (entlangY ? normX : normY);
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nh; ++j) {
            if (static_cast<int>(r.patches.size()) >= GelaendeBeleuchtung::hoechstensReflektoren)
                return;
            const double entlang = anfang + (i + 0.5) * b / na;
            Patch p;
            p.zentrum = entlangY ? Vec3 {quer, entlang, box.minZ + (j + 0.5) * hb / nh}
                                 : Vec3 {entlang, quer, box.minZ + (j + 0.5) * hb / nh};
            p.normale = {normX, normY, 0};
            p.flaeche = (b / na) * (hb / nh);
            p.halbU = entlangY ? Vec3 {0, b / na / 2, 0} : Vec3 {b / na / 2, 0, 0};
            p.halbV = {0, 0, hb / nh / 2};
            p.rho = gelaendeFassadeRho;
            p.typ = PatchTyp::wand;
            r.patches.push_back(p);
            r.istBoden.push_back(0);
            r.istFassade.push_back(1);
        }
}

GelaendeReflektoren baueReflektoren(const QList<RadiosityHindernis> &boxen, const Grenzen &g)
{
    GelaendeReflektoren r;
    const auto voll = [&r] {
        return static_cast<int>(r.patches.size()) >= GelaendeBeleuchtung::hoechstensReflektoren;
    };
    for (const RadiosityHindernis &box : boxen) {
        if (voll())
            break;
        if (!(box.maxZ - box.minZ > gelaendeKleinsteFlaecheM))
            continue;
        baueVertFlaeche(r, box, true, box.minX, -1, 0);
        baueVertFlaeche(r, box, true, box.maxX, 1, 0);
        baueVertFlaeche(r, box, false, box.minY, 0, -1);
        baueVertFlaeche(r, box, false, box.maxY, 0, 1);
        if (box.minZ > gelaendeKleinsteFlaecheM && !voll()) {
            const int nx = gelaendeZellen(
                box.maxX - box.minX, gelaendeReflektorM, gelaendeHoechstensUnterseite);
            const int ny = gelaendeZellen(
                box.maxY - box.minY, gelaendeReflektorM, gelaendeHoechstensUnterseite);
            const double sx = (box.maxX - box.minX) / nx;
            const double sy = (box.maxY - box.minY) / ny;
            for (int i = 0; i < nx && !voll(); ++i)
                for (int j = 0; j < ny && !voll(); ++j) {
                    Patch p;
                    p.zentrum = {box.minX + (i + 0.5) * sx,
                                 box.minY + (j + 0.5) * sy,
                                 box.minZ - gelaendeVorFlaecheM};
                    p.normale = {0, 0, -1};
                    p.flaeche = sx * sy;
                    p.halbU = {sx / 2, 0, 0};
                    p.halbV = {0, sy / 2, 0};
                    p.rho = gelaendeFassadeRho;
                    p.typ = PatchTyp::decke;
                    r.patches.push_back(p);
                    r.istBoden.push_back(0);
                    r.istFassade.push_back(0);
                }
        }
    }
    const double w = g.breite();
    const double d = g.tiefe();
    const double s = std::max(std::max(w, d) / 20, gelaendeBodenKachelMinM);
    const int ni = gelaendeZellen(w, s, gelaendeBodenKachelnJeSeite);
    const int nj = gelaendeZellen(d, s, gelaendeBodenKachelnJeSeite);
    for (int i = 0; i < ni; ++i)
        for (int j = 0; j < nj; ++j) {
            Patch p;
            p.zentrum = {g.minX + (i + 0.5) * w / ni, g.minY + (j + 0.5) * d / nj, 0};
            p.normale = {0, 0, 1};
            p.flaeche = (w / ni) * (d / nj);
            p.halbU = {w / ni / 2, 0, 0};
            p.halbV = {0, d / nj / 2, 0};
            p.rho = gelaendeBodenRho;
            p.typ = PatchTyp::boden;
            r.patches.push_back(p);
            r.istBoden.push_back(1);
            r.istFassade.push_back(0);
        }
    return r;
}

// The row of form factors from patch i, divided by its sum where that exceeds 1.
void formfaktorZeile(const GelaendeReflektoren &r,
                     std::size_t i,
                     const QList<RadiosityHindernis> &boxen,
                     double *zeile)
{
    const Sicht frei;
    const std::size_t n = r.patches.size();
    double summe = 0;
    for (std::size_t j = 0; j < n; ++j) {
        zeile[j] = j == i ? 0.0 : formfaktor(r.patches[i], r.patches[j], frei, boxen);
        summe += zeile[j];
    }
    if (summe > 1)
        for (std::size_t j = 0; j < n; ++j)
            zeile[j] /= summe;
}

// The bounds of a building as the shadow test reads them.
struct GelaendeKasten
{
    double min[3];
    double max[3];
};

// A box that may shadow some points of a row, with the columns [von, bis] it may shadow.
struct GelaendeWahl
{
    const GelaendeKasten *kasten = nullptr;
    int von = 0;
    int bis = 0;
};

// segmentTrifftHindernis for boxes without an exact test, step for step, over the boxes chosen
// for the column: a box left out must be one that the segment cannot reach.
bool gelaendeBlockiert(const Vec3 &a,
                       const Vec3 &b,
                       const std::vector<GelaendeWahl> &auswahl,
                       int spalte)
{
    const double d[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    const double start[3] = {a.x, a.y, a.z};
    for (const GelaendeWahl &wahl : auswahl) {
        if (spalte < wahl.von || spalte > wahl.bis)
            continue;
        const GelaendeKasten &box = *wahl.kasten;
        double tEin = 1e-4;
        double tAus = 0.9999;
        bool verfehlt = false;
        for (int achse = 0; achse < 3 && !verfehlt; ++achse) {
            if (std::abs(d[achse]) >= 1e-9) {
                const double t1 = (box.min[achse] - start[achse]) / d[achse];
                const double t2 = (box.max[achse] - start[achse]) / d[achse];
                tEin = std::max(tEin, std::min(t1, t2));
                tAus = std::min(tAus, std::max(t1, t2));
                if (tEin > tAus)
                    verfehlt = true;
            } else if (start[achse] < box.min[achse] || start[achse] > box.max[achse]) {
                verfehlt = true;
            }
        }
        if (!verfehlt && tEin < tAus)
            return true;
    }
    return false;
}

// The grid row as the box choice reads it: points (x0 + j · sx, y, 0) for j in [0, nx).
struct GelaendeReihe
{
    double y = 0;
    double x0 = 0;
    double sx = 0;
    int nx = 0;
};

// The columns whose segment from `q` may pass over the box in plan. Seen from q, the part of
// the box between q's y and the row's falls onto the row as an interval: its image
// x = q.x + (x' − q.x) / t, with t the share of the way from q to the row, is monotone in x' and
// in t, so the ends are images of its corners. A corner about level with q throws its image
// towards infinity on its side of q. Two columns of slack each side cover the rounding; height
// is left aside, which only widens the interval.
std::pair<int, int>
gelaendeSchattenSpalten(const Vec3 &q, const GelaendeKasten &box, const GelaendeReihe &reihe)
{
    const std::pair<int, int> alle {0, reihe.nx - 1};
    constexpr double gelaendeFlach = 1e-9;
    const double dy = reihe.y - q.y;
    if (!(std::abs(dy) > 1e-6))
        return alle;
    const double yUnten = std::max(box.min[1], std::min(q.y, reihe.y));
    const double yOben = std::min(box.max[1], std::max(q.y, reihe.y));
    const double tUnten = (yUnten - q.y) / dy;
    const double tOben = (yOben - q.y) / dy;
    if (!(std::max(tUnten, tOben) > gelaendeFlach))
        return alle;
    const double unendlich = std::numeric_limits<double>::infinity();
    double lo = unendlich;
    double hi = -unendlich;
    for (const double t : {tUnten, tOben})
        for (const double ex : {box.min[0], box.max[0]}) {
            double px = q.x;
            if (t > gelaendeFlach)
                px = q.x + (ex - q.x) / t;
            else if (ex > q.x)
                px = unendlich;
            else if (ex < q.x)
                px = -unendlich;
            lo = std::min(lo, px);
            hi = std::max(hi, px);
        }
    if (!(lo <= hi))
        return alle;
    const double a = std::clamp((lo - reihe.x0) / reihe.sx, -4.0, reihe.nx + 4.0);
    const double e = std::clamp((hi - reihe.x0) / reihe.sx, -4.0, reihe.nx + 4.0);
    if (!std::isfinite(a) || !std::isfinite(e))
        return alle;
    return {std::max(0, static_cast<int>(std::floor(a)) - 2),
            std::min(reihe.nx - 1, static_cast<int>(std::ceil(e)) + 2)};
}

// The boxes that may shadow segments from `q` to the row's columns [anfang, ende). A box
// apart from their bounds on one axis is missed by every one of them: the slab test then
// finds both crossings beyond the same end (rounding keeps the order of the differences), so
// leaving it out changes no shadow. The same holds for columns outside a box's interval.
void gelaendeKaestenFuer(const std::vector<GelaendeKasten> &kaesten,
                         const Vec3 &q,
                         const GelaendeReihe &reihe,
                         int anfang,
                         int ende,
                         std::vector<GelaendeWahl> &auswahl)
{
    auswahl.clear();
    const double xa = reihe.x0 + anfang * reihe.sx;
    const double xe = reihe.x0 + (ende - 1) * reihe.sx;
    const Vec3 min {std::min(q.x, xa), std::min(q.y, reihe.y), std::min(q.z, 0.0)};
    const Vec3 max {std::max(q.x, xe), std::max(q.y, reihe.y), std::max(q.z, 0.0)};
    for (const GelaendeKasten &b : kaesten) {
        if (b.max[0] < min.x || b.min[0] > max.x || b.max[1] < min.y || b.min[1] > max.y
            || b.max[2] < min.z || b.min[2] > max.z)
            continue;
        const auto [von, bis] = gelaendeSchattenSpalten(q, b, reihe);
        if (std::max(von, anfang) <= std::min(bis, ende - 1))
            auswahl.push_back({&b, von, bis});
    }
}

// Slack on a luminaire's reach: far above the rounding of the angle its table is read at,
// also close to the downward axis, where the arc cosine magnifies it.
constexpr double gelaendeReichweiteRelativ = 1e-6;
constexpr double gelaendeReichweiteWinkelRad = 1e-4;

// The gamma beyond which the table gives no light: past the first angle after which every
// plane holds only values of 0 or less the bilinear reading is never above 0, and past the
// last angle the measured reading is 0. None for angles out of order.
std::optional<double> gelaendeDunkelAbGrad(const LeuchteModel &l)
{
    const auto &c = l.cAngles;
    const auto &g = l.gAngles;
    if (l.candelaMatrix.isEmpty() || c.isEmpty() || g.isEmpty())
        return std::nullopt;
    // Only then are the reading's weights between 0 and 1.
    if (!(c.first() >= 0) || !(c.last() <= 360))
        return std::nullopt;
    for (qsizetype i = 1; i < c.size(); ++i)
        if (!(c.at(i) >= c.at(i - 1)))
            return std::nullopt;
    for (qsizetype j = 1; j < g.size(); ++j)
        if (!(g.at(j) > g.at(j - 1)))
            return std::nullopt;
    qsizetype hell = 0;
    for (const QList<double> &ebene : l.candelaMatrix)
        for (qsizetype j = 0; j < ebene.size() && j < g.size(); ++j)
            if (!(ebene.at(j) <= 0))
                hell = std::max(hell, j + 1);
    return g.at(std::min(hell, g.size() - 1));
}

// A luminaire as the ground grid reads it.
struct GelaendeStrahler
{
    const Leuchtenpaar *paar = nullptr;
    Vec3 ort;
    // horizontal distance² beyond which it gives the ground no light; none when its light may
    // reach the horizon
    std::optional<double> reichweite2;
};

std::vector<GelaendeStrahler> gelaendeStrahler(const QList<Leuchtenpaar> &paare)
{
    std::vector<GelaendeStrahler> strahler;
    for (const Leuchtenpaar &paar : paare) {
        const LeuchtenInstanz &l = paar.instanz;
        // as the point rule: too low or without flux, no light anywhere on the ground
        if (l.montagehoeheM < 0.01 || !(lichtstromLm(l, paar.leuchte) > 0))
            continue;
        GelaendeStrahler s {&paar, {l.posX, l.posY, l.montagehoeheM}, std::nullopt};
        // Tilt moves gamma off the vertical; turning about the axes keeps it.
        const auto dunkel = gelaendeDunkelAbGrad(paar.leuchte);
        if (l.neigungTilt == 0 && dunkel && *dunkel < 90) {
            const double h = l.montagehoeheM;
            const double weite =
                h * std::tan(*dunkel * std::numbers::pi / 180) * (1 + gelaendeReichweiteRelativ)
                + h * gelaendeReichweiteWinkelRad;
            s.reichweite2 = weite * weite;
        }
        strahler.push_back(s);
    }
    return strahler;
}

// direktBeitragAufPunkt on the ground, step for step, with a box selection.
double gelaendeDirekt(const Vec3 &punkt,
                      int spalte,
                      const GelaendeStrahler &s,
                      const std::vector<GelaendeWahl> &auswahl)
{
    const LeuchtenInstanz &instanz = s.paar->instanz;
    const double dz = instanz.montagehoeheM - punkt.z;
    if (dz < 0.01)
        return 0;
    const Vec3 &l = s.ort;
    const Vec3 v {punkt.x - l.x, punkt.y - l.y, -dz};
    const double i = lichtstaerkeCd(instanz, s.paar->leuchte, v);
    if (!(i > 0))
        return 0;
    if (!auswahl.empty() && gelaendeBlockiert(l, punkt, auswahl, spalte))
        return 0;
    const double r = v.laenge();
    return i * dz / (r * r * r);
}

// A lit facade or underside patch as the ground grid reads it.
struct GelaendeStrahlend
{
    const Patch *patch = nullptr;
    // exitance, lm/m²
    double b = 0;
    // nearer than this (squared) the patch counts as a rectangle, not a point
    double nah2 = 0;
};

// patchBeitragAufPunkt on the ground, step for step, with a box selection. A patch facing
// away is known from the sign of n · v before any root is drawn.
double gelaendeReflex(const Vec3 &punkt,
                      int spalte,
                      const GelaendeStrahlend &s,
                      const std::vector<GelaendeWahl> &auswahl)
{
    const Patch &patch = *s.patch;
    const Vec3 v = punkt - patch.zentrum;
    const double nv = patch.normale.dot(v);
    if (!(nv > 0))
        return 0;
    const double r2 = v.dot(v);
    if (r2 < 1e-4)
        return 0;
    const double r = std::sqrt(r2);
    const double cosP = nv / r;
    if (!(cosP > 0))
        return 0;
    const bool nah = r2 < s.nah2;
    const double cosR = -v.z / r;
    if (!nah && !(cosR > 0))
        return 0;
    if (!auswahl.empty() && gelaendeBlockiert(patch.zentrum, punkt, auswahl, spalte))
        return 0;
    if (nah)
        return s.b * formfaktorPunktRechteck(punkt, {0, 0, 1}, rechteckVon(patch));
    return s.b * cosP * cosR / (std::numbers::pi * r2) * patch.flaeche;
}

// The columns [anfang, ende) of a row whose points may lie on the side a patch faces: the
// sign of n · v is affine along the row. Two columns of slack each side; the point rule
// decides inside.
std::pair<int, int> gelaendeZugewandteSpalten(const Patch &p, const GelaendeReihe &reihe)
{
    const auto [y, x0, sx, nx] = reihe;
    const Vec3 &n = p.normale;
    if (n.x == 0) {
        const Vec3 v {x0 - p.zentrum.x, y - p.zentrum.y, -p.zentrum.z};
        return n.dot(v) > 0 ? std::pair {0, nx} : std::pair {0, 0};
    }
    // n · v = n.x · (x − cx) + rest vanishes at x = cx − rest / n.x
    const double rest = n.y * (y - p.zentrum.y) + n.z * (-p.zentrum.z);
    const double grenze = (p.zentrum.x - rest / n.x - x0) / sx;
    if (!std::isfinite(grenze))
        return {0, nx};
    const double spalte = std::clamp(grenze, -4.0, nx + 4.0);
    if (n.x > 0)
        return {std::max(0, static_cast<int>(std::floor(spalte)) - 2), nx};
    return {0, std::min(nx, static_cast<int>(std::ceil(spalte)) + 3)};
}

// The ground grid, one row: direct light of every luminaire, then the light of every lit
// patch, added in that order into each point as the point rule adds them. Luminaires and
// patches that cannot reach a point add nothing there; a zero added changes no sum.
void gelaendeZeile(double *ziel,
                   const GelaendeReihe &reihe,
                   const std::vector<GelaendeStrahler> &strahler,
                   const std::vector<GelaendeStrahlend> &strahlend,
                   const std::vector<GelaendeKasten> &kaesten,
                   std::vector<GelaendeWahl> &auswahl)
{
    const auto [y, x0, sx, nx] = reihe;
    std::fill(ziel, ziel + nx, 0.0);
    const auto xVon = [x0, sx](int spalte) { return x0 + spalte * sx; };
    for (const GelaendeStrahler &s : strahler) {
        int anfang = 0;
        int ende = nx;
        if (s.reichweite2) {
            const double dy = y - s.ort.y;
            const double rest2 = *s.reichweite2 - dy * dy;
            if (!(rest2 > 0))
                continue;
            const double halb = std::sqrt(rest2);
            const double a = (s.ort.x - halb - x0) / sx;
            const double e = (s.ort.x + halb - x0) / sx;
            if (std::isfinite(a) && std::isfinite(e)) {
                anfang =
                    std::max(0, static_cast<int>(std::floor(std::clamp(a, -4.0, nx + 4.0))) - 1);
                ende = std::min(nx, static_cast<int>(std::ceil(std::clamp(e, -4.0, nx + 4.0))) + 2);
            }
            if (anfang >= ende)
                continue;
        }
        gelaendeKaestenFuer(kaesten, s.ort, reihe, anfang, ende, auswahl);
        for (int spalte = anfang; spalte < ende; ++spalte) {
            const double e = gelaendeDirekt({xVon(spalte), y, 0}, spalte, s, auswahl);
            if (e != 0)
                ziel[spalte] += e;
        }
    }
    for (const GelaendeStrahlend &s : strahlend) {
        const Patch &p = *s.patch;
        const auto [anfang, ende] = gelaendeZugewandteSpalten(p, reihe);
        if (anfang >= ende)
            continue;
        gelaendeKaestenFuer(kaesten, p.zentrum, reihe, anfang, ende, auswahl);
        for (int spalte = anfang; spalte < ende; ++spalte) {
            const double e = gelaendeReflex({xVon(spalte), y, 0}, spalte, s, auswahl);
            if (e != 0)
                ziel[spalte] += e;
        }
    }
}

} // namespace

QString AussenErgebnis::hinweis() const
{
    if (unbekannteLeuchtenIds.isEmpty())
        return {};
    return u"Leuchtentyp nicht in der Leuchtendatenbank: %1 – das Licht dieser Leuchten fehlt "
           u"in der Berechnung."_s.arg(unbekannteLeuchtenIds.join(u", "_s));
}

AussenErgebnis GelaendeBeleuchtung::berechneGelaende(const QList<RadiosityHindernis> &gebaeude,
                                                     const Grenzen &gelaende,
                                                     const QList<LeuchtenInstanz> &leuchten,
                                                     const Katalog &katalog,
                                                     const GelaendeOptionen &optionen,
                                                     const Rueckmeldung &rueckmeldung)
{
    AussenErgebnis ergebnis;
    QList<Leuchtenpaar> paare;
    for (const LeuchtenInstanz &l : leuchten) {
        const auto typ = katalog.constFind(l.leuchtenId);
        if (typ == katalog.cend()) {
            if (!ergebnis.unbekannteLeuchtenIds.contains(l.leuchtenId))
                ergebnis.unbekannteLeuchtenIds.append(l.leuchtenId);
            continue;
        }
        if (l.dimmlevel > 0)
            paare.append({l, *typ});
    }
    const double w = gelaende.breite();
    const double d = gelaende.tiefe();
    if (paare.isEmpty() || !(w >= gelaendeKleinsterBereichM) || !(d >= gelaendeKleinsterBereichM))
        return ergebnis;

    // only the bounds count: the exact test of a rotated object has no meaning outdoors
    QList<RadiosityHindernis> boxen;
    for (const RadiosityHindernis &b : gebaeude)
        boxen.append({b.minX, b.minY, b.minZ, b.maxX, b.maxY, b.maxZ, {}});
    const int threads = optionen.threads > 0 ? optionen.threads : standardThreads();
    const int nx = gelaendeZellen(w, zellM, hoechstensZellen);
    const int ny = gelaendeZellen(d, zellM, hoechstensZellen);
    const double sx = w / nx;
    const double sy = d / ny;
    const double x0 = gelaende.minX + sx / 2;
    const double y0 = gelaende.minY + sy / 2;
    const int gesamt = ny + 2;
    const Sicht frei;

    // Reflector patches, their direct light and the exchange between them.
    GelaendeReflektoren r;
    std::vector<double> b;
    if (!boxen.isEmpty()) {
        r = baueReflektoren(boxen, gelaende);
        const std::size_t n = r.patches.size();
        std::vector<double> direkt(n, 0);
        parallelFuer(static_cast<long long>(n), 16, threads, [&](long long anfang, long long ende) {
            for (long long i = anfang; i < ende; ++i) {
                double e = 0;
                for (const Leuchtenpaar &paar : std::as_const(paare))
                    e += direktBeitragAufPatch(
                        r.patches[static_cast<std::size_t>(i)], paar, frei, boxen);
                direkt[static_cast<std::size_t>(i)] = e;
            }
        });
        if (rueckmeldung.abbrechen())
            return {};
        rueckmeldung.melde(1, gesamt);

        const bool speichern = n * n * sizeof(double) <= optionen.speicherBudgetBytes;
        std::vector<double> matrix(speichern ? n * n : 0);
        if (speichern)
            parallelFuer(
                static_cast<long long>(n), 8, threads, [&](long long anfang, long long ende) {
                    for (long long i = anfang; i < ende; ++i)
                        formfaktorZeile(r,
                                        static_cast<std::size_t>(i),
                                        boxen,
                                        matrix.data() + i * static_cast<long long>(n));
                });
        if (rueckmeldung.abbrechen())
            return {};
        rueckmeldung.melde(2, gesamt);

        b.resize(n);
        std::vector<double> e = direkt;
        for (std::size_t i = 0; i < n; ++i)
            b[i] = r.patches[i].rho * direkt[i];
        for (int sweep = 0; sweep < sweeps; ++sweep) {
            parallelFuer(
                static_cast<long long>(n), 8, threads, [&](long long anfang, long long ende) {
                    std::vector<double> puffer(speichern ? 0 : n);
                    for (long long i = anfang; i < ende; ++i) {
                        const std::size_t k = static_cast<std::size_t>(i);
                        const double *zeile = matrix.data() + k * n;
                        if (!speichern) {
                            formfaktorZeile(r, k, boxen, puffer.data());
                            zeile = puffer.data();
                        }
                        double summe = 0;
                        for (std::size_t j = 0; j < n; ++j)
                            summe += zeile[j] * b[j];
                        e[k] = direkt[k] + summe;
                    }
                });
            for (std::size_t i = 0; i < n; ++i)
                b[i] = r.patches[i].rho * e[i];
            if (rueckmeldung.abbrechen())
                return {};
        }
        for (std::size_t i = 0; i < n; ++i)
            if (r.istFassade[i])
                ergebnis.fassadenPatches.append(
                    {r.patches[i].zentrum, r.patches[i].normale, r.patches[i].flaeche, e[i]});
    }

    // The ground grid: direct light, then the light of every lit facade and underside patch.
    const std::vector<GelaendeStrahler> strahler = gelaendeStrahler(paare);
    std::vector<GelaendeStrahlend> strahlend;
    for (std::size_t i = 0; i < r.patches.size(); ++i)
        if (!r.istBoden[i] && b[i] > 0)
            strahlend.push_back({&r.patches[i], b[i], nahFaktor2 * diagonale2(r.patches[i])});
    std::vector<GelaendeKasten> kaesten;
    for (const RadiosityHindernis &k : std::as_const(boxen))
        kaesten.push_back({{k.minX, k.minY, k.minZ}, {k.maxX, k.maxY, k.maxZ}});
    std::vector<double> werte(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny), 0.0);
    for (int block = 0; block < ny; block += gelaendeZeilenJeBlock) {
        const int ende = std::min(ny, block + gelaendeZeilenJeBlock);
        parallelFuer(ende - block, 1, threads, [&](long long a, long long z) {
            std::vector<GelaendeWahl> auswahl;
            auswahl.reserve(kaesten.size());
            for (long long zeile = block + a; zeile < block + z; ++zeile)
                gelaendeZeile(werte.data() + zeile * nx,
                              {y0 + static_cast<double>(zeile) * sy, x0, sx, nx},
                              strahler,
                              strahlend,
                              kaesten,
                              auswahl);
        });
        if (rueckmeldung.abbrechen())
            return {};
        rueckmeldung.melde(2 + ende, gesamt);
    }
    Gitter gitter(ny, nx);
    for (int zeile = 0; zeile < ny; ++zeile)
        std::copy_n(werte.cbegin() + zeile * nx, nx, gitter.beschreibbareZeile(zeile).begin());
    ergebnis.gitter = std::move(gitter);
    ergebnis.originX = x0;
    ergebnis.originY = y0;
    ergebnis.schrittX = sx;
    ergebnis.schrittY = sy;
    return ergebnis;
}

} // namespace beleuchtung
