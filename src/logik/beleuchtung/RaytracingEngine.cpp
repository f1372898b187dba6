#include "logik/beleuchtung/RaytracingEngine.h"

#include "kern/Log.h"
#include "kern/Winkel.h"
#include "logik/beleuchtung/LeuchtenOrientierung.h"
#include "logik/beleuchtung/Lichtstaerke.h"
#include "logik/beleuchtung/Messraster.h"
#include "logik/beleuchtung/RadiosityTransfer.h"
#include "logik/eulumdat/LdtParser.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace beleuchtung {
namespace {

using winkel::grad;
using winkel::rad;
constexpr int hoechstensSegmente = 6;

// Uniform reals in [0, 1) from a generator whose sequence is the same with every library.
class Zufall
{
public:
    explicit Zufall(unsigned long long saat)
        : m_gen(saat)
    {}
    double operator()() { return static_cast<double>(m_gen() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 m_gen;
};

enum class Flaeche { boden, decke, wand, oeffnung };

struct Wand
{
    QPointF start;
    QPointF ende;
    Vec3 normale;
    bool oeffnung = false;
    int kante = 0;
};

struct Treffer
{
    Vec3 punkt;
    Vec3 normale;
    Flaeche art = Flaeche::boden;
    int kante = -1;
};

std::vector<Wand> erzeugeWaende(const QList<QPointF> &polygon,
                                const QList<WandOeffnung> &oeffnungen)
{
    std::vector<Wand> waende;
    const qsizetype n = polygon.size();
    double s = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const QPointF &a = polygon.at(k);
        const QPointF &b = polygon.at((k + 1) % n);
        s += a.x() * b.y() - b.x() * a.y();
    }
    for (int i = 0; i < n; ++i) {
        const QPointF p1 = polygon.at(i);
        const QPointF p2 = polygon.at((i + 1) % n);
        const double ex = p2.x() - p1.x();
        const double ey = p2.y() - p1.y();
        const double l = std::hypot(ex, ey);
        if (l < 1e-6)
            continue;
        const Vec3 normale = s <= 0 ? Vec3 {ey / l, -ex / l, 0} : Vec3 {-ey / l, ex / l, 0};
        const auto punkt = [&](double abstand) {
            return QPointF(p1.x() + ex * abstand / l, p1.y() + ey * abstand / l);
        };
        QList<WandOeffnung> dieser;
        for (const auto &oe : oeffnungen)
            if (oe.kanteIndex == i)
                dieser.append(oe);
        std::stable_sort(dieser.begin(), dieser.end(), [](const auto &a, const auto &b) {
            return a.positionEntlangM < b.positionEntlangM;
        });
        double g = 0;
        for (const auto &oe : dieser) {
            const double p = oe.positionEntlangM;
            const double w = oe.breiteM / 2;
            if (g < p - w)
                waende.push_back({punkt(g), punkt(std::min(p - w, l)), normale, false, i});
            const double von = std::clamp((p - w) / l, 0.0, 1.0);
            const double bis = std::clamp((p + w) / l, 0.0, 1.0);
            waende.push_back({punkt(von * l), punkt(bis * l), normale, true, i});
            g = p + w;
        }
        if (g < l)
            waende.push_back({punkt(g), p2, normale, false, i});
    }
    return waende;
}

std::optional<Treffer> naechsterSchnittpunkt(const Vec3 &o,
                                             const Vec3 &d,
                                             double h,
                                             const std::vector<Wand> &waende,
                                             const QList<QPointF> &polygon)
{
    std::optional<Treffer> best;
    double bestT = 0;
    double bodenT = -1;
    if (d.z < -1e-8) {
        const double t = -o.z / d.z;
        if (t > 1e-6 && std::isfinite(t)
            && punktInPolygon({o.x + d.x * t, o.y + d.y * t}, polygon)) {
            best = Treffer {{o.x + d.x * t, o.y + d.y * t, 0}, {0, 0, 1}, Flaeche::boden, -1};
            bestT = t;
            bodenT = t;
        }
    }
    if (d.z > 1e-8) {
        const double t = (h - o.z) / d.z;
        if (t > 1e-6 && (bodenT < 0 || t < bodenT)
            && punktInPolygon({o.x + d.x * t, o.y + d.y * t}, polygon)) {
            best = Treffer {{o.x + d.x * t, o.y + d.y * t, h}, {0, 0, -1}, Flaeche::decke, -1};
            bestT = t;
        }
    }
    for (const Wand &w : waende) {
        const double ex = w.ende.x() - w.start.x();
        const double ey = w.ende.y() - w.start.y();
        const double den = d.x * ey - d.y * ex;
        if (std::abs(den) < 1e-10)
            continue;
        const double t = (ey * (w.start.x() - o.x) - ex * (w.start.y() - o.y)) / den;
        if (!(t > 1e-6) || (best && !(t < bestT)))
            continue;
        const double s = (d.y * (w.start.x() - o.x) - d.x * (w.start.y() - o.y)) / den;
        if (s < 0 || s > 1)
            continue;
        const double z = o.z + d.z * t;
        if (z < 0 || z > h)
            continue;
        best = Treffer {{o.x + d.x * t, o.y + d.y * t, z},
                        w.normale,
                        w.oeffnung ? Flaeche::oeffnung : Flaeche::wand,
                        w.kante};
        bestT = t;
    }
    return best;
}

Vec3 lambertReflexion(const Vec3 &n, Zufall &zufall)
{
    const double u1 = zufall();
    const double u2 = zufall();
    const Vec3 a = std::abs(n.z) > 0.9 ? Vec3 {1, 0, 0} : Vec3 {0, 0, 1};
    Vec3 t {n.y * a.z - n.z * a.y, n.z * a.x - n.x * a.z, n.x * a.y - n.y * a.x};
    t = t / t.laenge();
    const Vec3 b {n.y * t.z - n.z * t.y, n.z * t.x - n.x * t.z, n.x * t.y - n.y * t.x};
    const double phi = 2 * std::numbers::pi * u2;
    const double s = std::sqrt(u1);
    return t * (std::cos(phi) * s) + b * (std::sin(phi) * s) + n * std::sqrt(1 - u1);
}

// Emission directions drawn in proportion to the intensity over the whole sphere: the table is
// integrated over cells of equal gamma and C steps (intensity × solid angle), a cell is drawn
// from that distribution and a direction uniformly in solid angle inside it. Narrow beams keep
// their width and upward light leaves upwards.
class Abstrahlung
{
public:
    static constexpr int gammaZellen = 360;
    static constexpr int cZellen = 72;

    explicit Abstrahlung(const LeuchteModel &leuchte)
    {
        if (leuchte.candelaMatrix.isEmpty() || leuchte.cAngles.isEmpty())
            return;
        m_summe.reserve(static_cast<std::size_t>(gammaZellen) * cZellen);
        double summe = 0;
        const double dg = 180.0 / gammaZellen;
        const double dc = 360.0 / cZellen;
        for (int i = 0; i < gammaZellen; ++i) {
            const double raum = (std::cos(i * dg * rad) - std::cos((i + 1) * dg * rad)) * dc * rad;
            for (int j = 0; j < cZellen; ++j) {
                const double wert =
                    eulumdat::interpoliereCandelaGemessen(leuchte, (j + 0.5) * dc, (i + 0.5) * dg);
                summe += std::max(0.0, wert) * raum;
                m_summe.push_back(summe);
            }
        }
        if (!(summe > 0))
            m_summe.clear();
        m_tabelle = true;
    }

    // false: the table holds no light at all
    [[nodiscard]] bool leuchtet() const { return !m_tabelle || !m_summe.empty(); }

    // gamma and C in degrees
    std::pair<double, double> ziehe(Zufall &zufall) const
    {
        if (!m_tabelle) {
            const double u1 = zufall();
            const double u2 = zufall();
            return {std::acos(std::sqrt(1 - u1)) * grad, 360.0 * u2};
        }
        const double u = zufall() * m_summe.back();
        const auto it = std::upper_bound(m_summe.begin(), m_summe.end(), u);
        const auto zelle = std::min<std::size_t>(static_cast<std::size_t>(it - m_summe.begin()),
                                                 m_summe.size() - 1);
        const int i = static_cast<int>(zelle / cZellen);
        const int j = static_cast<int>(zelle % cZellen);
        const double dg = 180.0 / gammaZellen;
        const double c0 = std::cos(i * dg * rad);
        const double c1 = std::cos((i + 1) * dg * rad);
        const double cosG = c0 + (c1 - c0) * zufall();
        const double c = (j + zufall()) * (360.0 / cZellen);
        return {std::acos(std::clamp(cosG, -1.0, 1.0)) * grad, c};
    }

private:
    bool m_tabelle = false;
    std::vector<double> m_summe;
};

double reflexion(const Treffer &t,
                 const RadiosityParameter &p,
                 const std::optional<QMap<int, double>> &kantenRho)
{
    switch (t.art) {
    case Flaeche::boden:
        return p.reflexionBoden;
    case Flaeche::decke:
        return p.reflexionDecke;
    case Flaeche::wand:
        return kantenRho && kantenRho->contains(t.kante) ? kantenRho->value(t.kante)
                                                         : p.reflexionWaende;
    case Flaeche::oeffnung:
        return 0;
    }
    return 0;
}

// Ray tracing's work-plane points: 4 at a room index below 1, at most 0.5 m apart.
constexpr Schrittregel raytracingRaster {{4, 9, 16, 25}, 0.0, 0.5};

struct Raster
{
    Messraster zellen;
    std::vector<double> summe;

    explicit Raster(const Messraster &m)
        : zellen(m)
        , summe(static_cast<std::size_t>(m.anzahl()), 0.0)
    {}
    // Illuminance of a cell: the power it received over its area.
    [[nodiscard]] double wert(std::size_t index) const
    {
        return summe[index] / (zellen.dx * zellen.dy);
    }
};

// A ray segment passing the work plane downwards delivers its whole power to the cell it
// crosses: illuminance on the upward-facing work plane is flux per area, with no further
// cosine (the slant is already in how many rays reach a cell).
void uebertrageAufGitter(const Vec3 &a,
                         const Vec3 &b,
                         double w,
                         double h,
                         double mf,
                         const QList<QPointF> &polygon,
                         Raster &r)
{
    if (!(a.z > h && b.z <= h) && !(a.z >= h && b.z < h))
        return;
    const double dz = b.z - a.z;
    if (std::abs(dz) < 1e-10)
        return;
    const double t = (h - a.z) / dz;
    if (t < 0 || t > 1)
        return;
    const double x = a.x + (b.x - a.x) * t;
    const double y = a.y + (b.y - a.y) * t;
    if (!punktInPolygon({x, y}, polygon))
        return;
    const Messraster &z = r.zellen;
    const int j = static_cast<int>(std::floor((x - z.x0) / z.dx));
    const int i = static_cast<int>(std::floor((y - z.y0) / z.dy));
    if (j < 0 || j >= z.nx || i < 0 || i >= z.ny)
        return;
    r.summe[static_cast<std::size_t>(i) * z.nx + j] += w * mf;
}

template <typename Treffen>
void verfolge(const QList<Leuchtenpaar> &paare,
              const RadiosityParameter &p,
              const std::vector<Wand> &waende,
              const QList<QPointF> &raum,
              const std::optional<QMap<int, double>> &kantenRho,
              Treffen &&treffen)
{
    double gesamt = 0;
    for (const auto &paar : paare)
        gesamt += lichtstromLm(paar.instanz, paar.leuchte);
    if (!(gesamt > 0))
        return;
    Zufall zufall(RaytracingEngine::saatwert);
    QHash<QString, std::shared_ptr<Abstrahlung>> verteilungen;
    for (const auto &paar : paare) {
        const double fluss = lichtstromLm(paar.instanz, paar.leuchte);
        if (!(fluss > 0))
            continue;
        const int n = std::clamp(
            static_cast<int>(std::lround(fluss / gesamt * RaytracingEngine::strahlenGesamt)),
            100,
            RaytracingEngine::strahlenGesamt);
        const double w0 = fluss / n;
        auto &verteilung = verteilungen[paar.leuchte.id];
        if (!verteilung)
            verteilung = std::make_shared<Abstrahlung>(paar.leuchte);
        if (!verteilung->leuchtet())
            continue;
        const Vec3 start {paar.instanz.posX, paar.instanz.posY, paar.instanz.montagehoeheM};
        for (int s = 0; s < n; ++s) {
            const auto [gamma, c] = verteilung->ziehe(zufall);
            Vec3 d = LeuchtenOrientierung::lvkRichtungZuWelt(paar.instanz, gamma, c);
            Vec3 o = start;
            double w = w0;
            for (int k = 0; k < hoechstensSegmente; ++k) {
                const auto hit = naechsterSchnittpunkt(o, d, p.hoeheM, waende, raum);
                if (!hit)
                    break;
                const double rho = reflexion(*hit, p, kantenRho);
                treffen(o, *hit, w, k);
                if (!(rho > 0))
                    break;
                if (k >= 2) {
                    if (zufall() > rho)
                        break;
                } else {
                    w *= rho;
                }
                d = lambertReflexion(hit->normale, zufall);
                o = hit->punkt + hit->normale * 1e-4;
            }
        }
    }
}

// Direct light on the work plane from the intensity tables, as the cell's mean of a few points
// per side: counted from rays, the direct share carried the noise of a few dozen rays per cell
// into every cell, and the minimum of many noisy cells lay well below the true one. Only the
// reflected light is left to the rays. A point outside the outline adds nothing, as a ray
// crossing the plane there does.
void direktAufGitter(const QList<Leuchtenpaar> &paare,
                     double h,
                     double mf,
                     const QList<QPointF> &polygon,
                     const QList<QPointF> &raum,
                     int teile,
                     Raster &r)
{
    const Sicht sicht = Sicht::fuer(raum);
    const Messraster &z = r.zellen;
    for (int i = 0; i < z.ny; ++i)
        for (int j = 0; j < z.nx; ++j) {
            double summe = 0;
            for (int a = 0; a < teile; ++a)
                for (int b = 0; b < teile; ++b) {
                    const double x = z.x0 + (j + (b + 0.5) / teile) * z.dx;
                    const double y = z.y0 + (i + (a + 0.5) / teile) * z.dy;
                    if (!punktInPolygon({x, y}, polygon))
                        continue;
                    for (const Leuchtenpaar &paar : paare)
                        summe += direktBeitragAufPunkt({x, y, h}, paar, sicht);
                }
            r.summe[static_cast<std::size_t>(i) * z.nx + j] +=
                summe / (teile * teile) * z.dx * z.dy * mf;
        }
}

// points per cell side for the direct light: the figures' grid and the finer picture's
constexpr int direktTeileAuswertung = 4;
constexpr int direktTeileAnzeige = 2;

} // namespace

RadiosityErgebnis RaytracingEngine::berechne(const QList<Leuchtenpaar> &paare,
                                             const QList<WandOeffnung> &oeffnungen,
                                             const RadiosityParameter &parameter,
                                             const QList<QPointF> &polygon,
                                             const std::optional<QList<QPointF>> &raumPolygonM,
                                             const std::optional<QMap<int, double>> &kantenRho)
{
    if (polygon.size() < 3 || paare.isEmpty())
        return {};
    const QList<QPointF> raum = raumPolygonM && raumPolygonM->size() >= 3 ? *raumPolygonM : polygon;
    const auto waende = erzeugeWaende(raum, oeffnungen);

    const Grenzen grenzen = grenzenVon(polygon);
    const auto nutzebene = nutzebenenRaster(grenzen, parameter, raytracingRaster);
    if (!nutzebene)
        return {};
    Raster eval(nutzebene->raster);
    Raster anzeige(anzeigeRaster(grenzen));

    double gesamt = 0;
    for (const auto &paar : paare)
        gesamt += lichtstromLm(paar.instanz, paar.leuchte);
    if (!(gesamt > 0))
        return {};
    const double h = parameter.nutzebeneM;
    const double mf = parameter.wartungsfaktor;
    QList<Leuchtenpaar> direkt = paare;
    verteilungenVorbereiten(direkt);
    direktAufGitter(direkt, h, mf, polygon, raum, direktTeileAuswertung, eval);
    direktAufGitter(direkt, h, mf, polygon, raum, direktTeileAnzeige, anzeige);
    verfolge(paare,
             parameter,
             waende,
             raum,
             kantenRho,
             [&](const Vec3 &o, const auto &hit, double leistung, int segment) {
                 // the first segment is the direct light, taken above
                 if (segment == 0)
                     return;
                 uebertrageAufGitter(o, hit.punkt, leistung, h, mf, polygon, eval);
                 uebertrageAufGitter(o, hit.punkt, leistung, h, mf, polygon, anzeige);
             });

    // Cells whose centre lies outside the outline take part in no figure.
    std::vector<double> werte(eval.summe.size(), 0.0);
    for (std::size_t k = 0; k < werte.size(); ++k) {
        const QPointF mitte = eval.zellen.mitte(static_cast<long long>(k));
        if (punktInPolygon(mitte, polygon))
            werte[k] = eval.wert(k);
    }
    const Kennwerte kennwerte = kennwerteUeberNull(werte);
    if (kennwerte.anzahl == 0)
        return {};
    const int anzahl = kennwerte.anzahl;
    const double minimum = kennwerte.minimum;
    const double maximum = kennwerte.maximum;
    RadiosityErgebnis r;
    r.emMittelwert = kennwerte.mittel;
    r.emMinimum = minimum;
    r.emMaximum = maximum;
    r.uniformitaet = kennwerte.uniformitaet();
    logbuch::zeile(u"[Raytracing] n="_s + QString::number(anzahl) + u" min="_s
                   + QString::number(minimum, 'f', 0) + u" mittel="_s
                   + QString::number(r.emMittelwert, 'f', 0) + u" max="_s
                   + QString::number(maximum, 'f', 0) + u" Uo="_s
                   + QString::number(r.uniformitaet, 'f', 2) + u" strahlen=50000 bounces=5"_s);
    const Messraster &a = anzeige.zellen;
    r.luxGitter = Gitter(a.ny, a.nx);
    for (int i = 0; i < a.ny; ++i) {
        const std::span<double> zeile = r.luxGitter.beschreibbareZeile(i);
        for (int j = 0; j < a.nx; ++j)
            zeile[j] = anzeige.wert(static_cast<std::size_t>(i) * a.nx + j);
    }
    r.gitterOrigin = {a.mitteX(0), a.mitteY(0)};
    r.gitterSchritt = {a.dx, a.dy};
    return r;
}

WandbeleuchtungErgebnis
RaytracingEngine::berechneWandflaechen(const QList<Leuchtenpaar> &paare,
                                       const QList<WandOeffnung> &oeffnungen,
                                       const RadiosityParameter &parameter,
                                       const QList<QPointF> &polygon,
                                       const std::optional<QMap<int, double>> &kantenRho)
{
    if (polygon.size() < 3 || paare.isEmpty())
        return {};
    const auto waende = erzeugeWaende(polygon, oeffnungen);
    if (waende.empty())
        return {};
    struct Probe
    {
        Vec3 punkt;
        double flaeche = 0;
        double summe = 0;
    };
    std::vector<Probe> proben;
    for (const Wand &w : waende) {
        if (w.oeffnung)
            continue;
        const double l = std::hypot(w.ende.x() - w.start.x(), w.ende.y() - w.start.y());
        const int m = std::clamp(static_cast<int>(std::ceil(l / 0.5)), 1, 50);
        // Every wall hit, at whatever height, goes to its nearest point, so a point stands for
        // its share of the piece over the full room height.
        for (int j = 0; j < m; ++j) {
            const double f = (j + 0.5) / m;
            proben.push_back({{w.start.x() + (w.ende.x() - w.start.x()) * f,
                               w.start.y() + (w.ende.y() - w.start.y()) * f,
                               parameter.hoeheM / 2},
                              l / m * parameter.hoeheM,
                              0});
        }
    }
    if (proben.empty())
        return {};
    verfolge(paare,
             parameter,
             waende,
             polygon,
             kantenRho,
             [&](const Vec3 &, const auto &hit, double leistung, int) {
                 if (hit.art != Flaeche::wand)
                     return;
                 std::size_t best = 0;
                 double bestD = -1;
                 for (std::size_t k = 0; k < proben.size(); ++k) {
                     const Vec3 v = proben[k].punkt - hit.punkt;
                     const double dd = v.dot(v);
                     if (bestD < 0 || dd < bestD) {
                         bestD = dd;
                         best = k;
                     }
                 }
                 proben[best].summe += leistung;
             });
    std::vector<double> werte;
    werte.reserve(proben.size());
    for (const auto &pr : proben)
        werte.push_back(pr.summe / pr.flaeche * parameter.wartungsfaktor);
    const Kennwerte k = kennwerteUeberNull(werte);
    if (k.anzahl == 0)
        return {};
    return {k.mittel, k.minimum, k.maximum};
}

} // namespace beleuchtung
