#include "logik/eulumdat/UgrTabellenBerechnung.h"

#include "logik/beleuchtung/Lichtstaerke.h"
#include "logik/beleuchtung/UgrDynamicEngine.h"
#include "logik/eulumdat/LdtParser.h"
#include "models/leuchte/LeuchteModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace eulumdat {
namespace {

constexpr double ugrGrad = std::numbers::pi / 180.0;
// The table does not depend on H: a grid in multiples of H keeps the number of luminaires,
// and glare and background both scale with 1 / H².
constexpr double ugrHoeheM = 2.0;
// Luminaires seen steeper than this from the observer are left out, as in the point method.
constexpr double ugrHoechsterGammaGrad = 85.0;

struct UgrRaumgroesse
{
    int xH;
    int yH;
};
constexpr std::array<UgrRaumgroesse, 19> ugrRaeume {{{2, 2},
                                                     {2, 3},
                                                     {2, 4},
                                                     {2, 6},
                                                     {2, 8},
                                                     {2, 12},
                                                     {4, 2},
                                                     {4, 3},
                                                     {4, 4},
                                                     {4, 6},
                                                     {4, 8},
                                                     {4, 12},
                                                     {8, 4},
                                                     {8, 6},
                                                     {8, 8},
                                                     {8, 12},
                                                     {12, 4},
                                                     {12, 6},
                                                     {12, 8}}};

constexpr std::array<beleuchtung::Reflexionsgrade, 5> ugrReflexionssaetze {
    {{0.7, 0.5, 0.2}, {0.7, 0.3, 0.2}, {0.5, 0.5, 0.2}, {0.5, 0.3, 0.2}, {0.3, 0.3, 0.2}}};

// Form factor between two equal parallel rectangles a × b facing each other at distance c.
double parallelFormfaktor(double a, double b, double c)
{
    const double x = a / c;
    const double y = b / c;
    const double x1 = std::sqrt(1 + x * x);
    const double y1 = std::sqrt(1 + y * y);
    return 2 / (std::numbers::pi * x * y)
        * (std::log(x1 * y1 / std::sqrt(1 + x * x + y * y)) + x * y1 * std::atan(x / y1)
           + y * x1 * std::atan(y / x1) - x * std::atan(x) - y * std::atan(y));
}

// Luminaires of one grid line whose point plus `versatz` lies in [0, n·s].
long long ugrTreffer(long long n, double s, double versatz)
{
    const double laenge = static_cast<double>(n) * s;
    const auto von = std::max(0LL, static_cast<long long>(std::ceil(-versatz / s - 0.5)));
    const auto bis =
        std::min(n - 1, static_cast<long long>(std::floor((laenge - versatz) / s - 0.5)));
    return std::max(0LL, bis - von + 1);
}

// The table's flux in zones of 1° gamma and 5° C, in lm of the luminaire; with the sine and
// cosine of C, which every room and line of sight asks again.
struct UgrZone
{
    double flussLm;
    double cGrad;
    double gammaGrad;
    double tanGamma;
    double sinC;
    double cosC;
};

std::vector<UgrZone> ugrZonen(const LeuchteModel &l)
{
    const double jeEinheit = beleuchtung::candelaJeTabelleneinheit(l, l.lichtstromLm);
    std::vector<UgrZone> zonen;
    zonen.reserve(180 * 72);
    for (int i = 0; i < 180; ++i) {
        const double raum = (std::cos(i * ugrGrad) - std::cos((i + 1) * ugrGrad)) * 5 * ugrGrad;
        for (int j = 0; j < 72; ++j) {
            const double c = 5.0 * j + 2.5;
            const double g = i + 0.5;
            const double wert = std::max(0.0, interpoliereCandelaGemessen(l, c, g));
            if (wert > 0)
                zonen.push_back({wert * raum * jeEinheit,
                                 c,
                                 g,
                                 std::tan(g * ugrGrad),
                                 std::sin(c * ugrGrad),
                                 std::cos(c * ugrGrad)});
        }
    }
    return zonen;
}

// Horizontal world direction of the zone's table angle C; the line of sight runs along +y.
void ugrRichtung(const UgrZone &z, bool blickEntlangC0, double &x, double &y)
{
    if (blickEntlangC0) {
        x = -z.sinC;
        y = z.cosC;
    } else {
        x = z.cosC;
        y = z.sinC;
    }
}

// What a room and line of sight give whatever the reflectances: the glare sum Σ L²ω / p² and
// the direct flux on floor cavity, walls and ceiling.
struct UgrRaumWerte
{
    double xM = 0;
    double yM = 0;
    double glare = 0;
    double boden = 0;
    double wand = 0;
    double decke = 0;
};

// Luminaires per room side: the side divided by the spacing, at least one; the grid is
// stretched to fit the side when the spacing does not divide it.
long long ugrAnzahl(int seiteH, double abstandZuHoehe)
{
    return std::max(1LL, std::llround(seiteH / abstandZuHoehe));
}

UgrRaumWerte ugrRaumWerte(const LeuchteModel &l,
                          const std::vector<UgrZone> &zonen,
                          int xH,
                          int yH,
                          bool blickEntlangC0,
                          double abstandZuHoehe)
{
    const double h = ugrHoeheM;
    const long long nx = ugrAnzahl(xH, abstandZuHoehe);
    const long long ny = ugrAnzahl(yH, abstandZuHoehe);
    UgrRaumWerte w;
    w.xM = xH * h;
    w.yM = yH * h;
    const double sx = w.xM / static_cast<double>(nx);
    const double sy = w.yM / static_cast<double>(ny);
    const auto anzahl = static_cast<double>(nx * ny);

    // Direct flux: down onto the floor cavity or the walls, up onto the ceiling, with the
    // luminaires counted per zone by where its light lands.
    double unten = 0;
    for (const auto &z : zonen) {
        if (z.gammaGrad > 90) {
            w.decke += z.flussLm * anzahl;
            continue;
        }
        unten += z.flussLm * anzahl;
        double rx = 0, ry = 0;
        ugrRichtung(z, blickEntlangC0, rx, ry);
        const double weit = h * z.tanGamma;
        w.boden += z.flussLm
            * static_cast<double>(ugrTreffer(nx, sx, rx * weit) * ugrTreffer(ny, sy, ry * weit));
    }
    w.wand = unten - w.boden;

    const double jeEinheit = beleuchtung::candelaJeTabelleneinheit(l, l.lichtstromLm);
    for (long long i = 0; i < nx; ++i)
        for (long long j = 0; j < ny; ++j) {
            const double seitlich = (static_cast<double>(i) + 0.5) * sx - w.xM / 2;
            const double voraus = (static_cast<double>(j) + 0.5) * sy;
            if (!beleuchtung::UgrDynamicEngine::imBlickfeld(voraus, seitlich, h))
                continue;
            const double r2 = seitlich * seitlich + voraus * voraus + h * h;
            const double r = std::sqrt(r2);
            const double gamma = std::acos(h / r) / ugrGrad;
            if (gamma > ugrHoechsterGammaGrad)
                continue;
            // from the luminaire towards the eye, in the table's C
            const double vx = -seitlich;
            const double vy = -voraus;
            double c = (blickEntlangC0 ? std::atan2(-vx, vy) : std::atan2(vy, vx)) / ugrGrad;
            if (c < 0)
                c += 360;
            const double intensitaet = interpoliereCandelaGemessen(l, c, gamma) * jeEinheit;
            const double ap = beleuchtung::UgrDynamicEngine::projizierteLeuchtflaeche(l, c, gamma);
            if (!(intensitaet > 0) || !(ap > 0))
                continue;
            const double leuchtdichte = intensitaet / ap;
            const double omega = ap / r2;
            const double theta = std::acos(voraus / r) / ugrGrad;
            const double tau = std::atan2(std::abs(seitlich), h) / ugrGrad;
            const double p = beleuchtung::UgrDynamicEngine::guthPositionsfaktor(theta, tau);
            w.glare += leuchtdichte * leuchtdichte * omega / (p * p);
        }
    return w;
}

std::optional<double> ugrAus(const UgrRaumWerte &w, const beleuchtung::Reflexionsgrade &rho)
{
    const UgrRaumlicht licht =
        ugrRaumlicht({w.xM, w.yM, ugrHoeheM}, {w.boden, w.wand, w.decke}, rho);
    const double lb = licht.eAuge / std::numbers::pi;
    if (!(lb > 0) || !(w.glare > 0))
        return std::nullopt;
    const double ugr = 8 * std::log10(0.25 / lb * w.glare);
    if (!std::isfinite(ugr))
        return std::nullopt;
    // tables give one decimal
    return std::round(ugr * 10) / 10;
}

bool ugrBerechenbar(const LeuchteModel &l)
{
    return !l.candelaMatrix.isEmpty() && !l.cAngles.isEmpty() && !l.gAngles.isEmpty()
        && l.lichtstromLm > 0
        && beleuchtung::UgrDynamicEngine::projizierteLeuchtflaeche(l, 0, 0) > 0;
}

} // namespace

UgrRaumlicht ugrRaumlicht(const beleuchtung::RaumMasse &raum,
                          const UgrDirektfluss &fluss,
                          const beleuchtung::Reflexionsgrade &rho)
{
    const double xM = raum.querM;
    const double yM = raum.laengsM;
    const double hM = raum.hoeheM;
    const double rhoDecke = rho.decke;
    const double rhoWand = rho.waende;
    const double rhoBoden = rho.boden;
    const double flussBoden = fluss.boden;
    const double flussWand = fluss.wand;
    const double flussDecke = fluss.decke;
    const double af = xM * yM;
    const double aw = 2 * (xM + yM) * hM;
    const double fPar = parallelFormfaktor(xM, yM, hM);
    const double fZurWand = 1 - fPar;
    const double fWandZu = af * fZurWand / aw;
    const double fWandWand = 1 - 2 * fWandZu;
    // M = ρ (Φ / A + Σ F M), three equations in M boden, wand, decke
    std::array<std::array<double, 4>, 3> g {{
        {1, -rhoBoden * fZurWand, -rhoBoden * fPar, rhoBoden * flussBoden / af},
        {-rhoWand * fWandZu, 1 - rhoWand * fWandWand, -rhoWand * fWandZu, rhoWand * flussWand / aw},
        {-rhoDecke * fPar, -rhoDecke * fZurWand, 1, rhoDecke * flussDecke / af},
    }};
    for (int k = 0; k < 3; ++k)
        for (int i = k + 1; i < 3; ++i) {
            const double f = g[i][k] / g[k][k];
            for (int j = k; j < 4; ++j)
                g[i][j] -= f * g[k][j];
        }
    std::array<double, 3> m {};
    for (int i = 2; i >= 0; --i) {
        double rest = g[i][3];
        for (int j = i + 1; j < 3; ++j)
            rest -= g[i][j] * m[j];
        m[i] = rest / g[i][i];
    }
    UgrRaumlicht r;
    r.mBoden = m[0];
    r.mWand = m[1];
    r.mDecke = m[2];
    // The eye's background is the indirect illuminance of the walls, as the tabular method
    // defines it: the light the walls receive from floor cavity, ceiling and the other walls.
    // A seated eye at the wall looks at a vertical plane of the same height band, and the wall
    // average is what the table's reflectance sets were tuned to.
    r.eAuge = fWandZu * (r.mBoden + r.mDecke) + fWandWand * r.mWand;
    return r;
}

std::optional<double> ugrStandardraum(const LeuchteModel &leuchte,
                                      int xH,
                                      int yH,
                                      const beleuchtung::Reflexionsgrade &rho,
                                      bool blickEntlangC0,
                                      double abstandZuHoehe)
{
    if (!ugrBerechenbar(leuchte) || xH <= 0 || yH <= 0 || !(abstandZuHoehe > 0))
        return std::nullopt;
    return ugrAus(ugrRaumWerte(leuchte, ugrZonen(leuchte), xH, yH, blickEntlangC0, abstandZuHoehe),
                  rho);
}

std::optional<UgrTabelle> berechneUgrTabelle(const LeuchteModel &leuchte, double abstandZuHoehe)
{
    if (!ugrBerechenbar(leuchte) || !(abstandZuHoehe > 0))
        return std::nullopt;
    const std::vector<UgrZone> zonen = ugrZonen(leuchte);
    std::vector<std::pair<UgrRaumWerte, UgrRaumWerte>> raeume;
    for (const auto &raum : ugrRaeume)
        raeume.emplace_back(ugrRaumWerte(leuchte, zonen, raum.xH, raum.yH, true, abstandZuHoehe),
                            ugrRaumWerte(leuchte, zonen, raum.xH, raum.yH, false, abstandZuHoehe));
    UgrTabelle tabelle;
    for (const auto &rho : ugrReflexionssaetze)
        for (std::size_t k = 0; k < ugrRaeume.size(); ++k) {
            UgrTabellenEintrag e;
            e.xH = ugrRaeume[k].xH;
            e.yH = ugrRaeume[k].yH;
            e.c0 = ugrAus(raeume[k].first, rho);
            e.c90 = ugrAus(raeume[k].second, rho);
            e.reflexionDecke = rho.decke;
            e.reflexionWand = rho.waende;
            e.reflexionBoden = rho.boden;
            tabelle.eintraege.append(e);
        }
    return tabelle;
}

} // namespace eulumdat
