#include "logik/szene/SzeneBauerRaumInnenschale.h"

#include "kern/geo3d/Vec2.h"
#include "logik/raster/RasterTextur.h"
#include "logik/szene/SzeneBauer.h"
#include "logik/szene/SzeneBauerWandOeffnung.h"
#include "logik/szene/SzenenPuffer.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;
using geo3d::Vec2;
using geo3d::Vec3;

namespace {

constexpr double nischenTiefeM = 0.08;

struct Kante
{
    Vec3 s;
    Vec2 d;
    Vec3 n;
    double laenge = 0;

    [[nodiscard]] Vec3 w(double u, double v) const
    {
        return {s.x + d.x * u, s.y + d.y * u, s.z + v};
    }
    // a point `t` metres behind the wall face
    [[nodiscard]] Vec3 q(double u, double v, double t) const { return w(u, v) - n * t; }
};

void baueFenster(SzenenPuffer &puffer,
                 const Kante &k,
                 const WandOeffnung &oe,
                 const QHash<QString, quint32> &farben,
                 const std::optional<QList<double>> &helligkeit,
                 double u0,
                 double u1,
                 double unten,
                 double oben)
{
    const quint32 glasFarbe = farben.value(oe.id + u"#fuellung"_s, 0xFFBFD4DA);
    const quint32 rahmenFarbe = farben.value(oe.id, 0xFFE6E8EA);
    const quint32 laibungFarbe = farben.value(oe.id, szene::standardGrau);
    const double breite = u1 - u0;
    const double hoch = oben - unten;
    const double g = std::min(std::min(breite, hoch) / 3, 0.07);
    const double t = nischenTiefeM;
    auto teil = [&](const Vec3 &a,
                    const Vec3 &b,
                    const Vec3 &c,
                    const Vec3 &d,
                    quint32 farbe,
                    std::optional<Vec3> normale) -> Flaeche3D & {
        Flaeche3D &f = puffer.quad(a, b, c, d, farbe, Flaechentyp::fenster, oe.id, normale);
        f.eckenHelligkeit = helligkeit;
        return f;
    };
    double ga0 = u0, ga1 = u1, gb0 = unten, gb1 = oben, gt = 0;
    if (breite > 0.16 && hoch > 0.16 && g > 0.01 && breite > 2 * g && hoch > 2 * g) {
        teil(k.q(u0, oben, 0),
             k.q(u1, oben, 0),
             k.q(u1, oben, t),
             k.q(u0, oben, t),
             laibungFarbe,
             {});
        teil(k.q(u0, unten, 0),
             k.q(u0, unten, t),
             k.q(u1, unten, t),
             k.q(u1, unten, 0),
             laibungFarbe,
             {});
        teil(k.q(u0, unten, 0),
             k.q(u0, oben, 0),
             k.q(u0, oben, t),
             k.q(u0, unten, t),
             laibungFarbe,
             {});
        teil(k.q(u1, unten, 0),
             k.q(u1, unten, t),
             k.q(u1, oben, t),
             k.q(u1, oben, 0),
             laibungFarbe,
             {});
        auto leiste = [&](double ua, double ub, double va, double vb) {
            teil(k.q(ua, va, t), k.q(ub, va, t), k.q(ub, vb, t), k.q(ua, vb, t), rahmenFarbe, k.n);
        };
        leiste(u0, u1, oben - g, oben);
        leiste(u0, u1, unten, unten + g);
        leiste(u0, u0 + g, unten + g, oben - g);
        leiste(u1 - g, u1, unten + g, oben - g);
        ga0 = u0 + g;
        ga1 = u1 - g;
        gb0 = unten + g;
        gb1 = oben - g;
        gt = t;
    }
    Flaeche3D &glas = puffer.quad(k.q(ga0, gb0, gt),
                                  k.q(ga1, gb0, gt),
                                  k.q(ga1, gb1, gt),
                                  k.q(ga0, gb1, gt),
                                  glasFarbe,
                                  Flaechentyp::fenster,
                                  oe.id + u"#fuellung"_s,
                                  k.n);
    glas.deckkraft = 0.18;
    glas.eckenHelligkeit = helligkeit;
}

} // namespace

void SzeneBauerRaumInnenschale::baueRaumInnenschaleWaende(
    QList<Flaeche3D> &flaechen,
    const QHash<QString, quint32> &oeffnungFarben,
    const QList<WandOeffnung> &oeffnungen,
    const RaumModel &raum,
    double hoeheM,
    const QString &raumId,
    const QList<Vec3> &polygon,
    const QHash<QString, quint32> &kantenFarben,
    const LichtDienste &licht,
    double weisspunktLux)
{
    const qsizetype n = polygon.size();
    if (n < 3 || !(hoeheM > 0))
        return;
    QList<Vec2> plan;
    for (const auto &p : polygon)
        plan.append({p.x, p.y});
    const double sigma = SzeneBauer::polygonFlaecheGauss(plan) >= 0 ? 1 : -1;
    SzenenPuffer puffer(flaechen);
    for (int i = 0; i < n; ++i) {
        const Vec3 s = polygon.at(i);
        const Vec3 e = polygon.at((i + 1) % n);
        const double l = Vec2 {e.x - s.x, e.y - s.y}.laenge();
        if (l < 0.000001)
            continue;
        Kante k;
        k.s = s;
        k.d = Vec2 {e.x - s.x, e.y - s.y} / l;
        k.n = Vec3 {k.d.y, -k.d.x, 0} * sigma;
        k.laenge = l;
        const QString id = u"wandinnen:%1:%2"_s.arg(raumId).arg(i);
        const quint32 farbe = kantenFarben.value(id, szene::standardGrau);
        const auto sampler = licht.wandSampler(raum, i);
        const double mittel = sampler ? licht.mittlererWandLux(raum, i) : 0;

        QList<QList<Vec3>> loecher;
        QList<WandAussparung> aussparungen;
        for (const auto &oe : oeffnungen) {
            if (oe.kanteIndex != i)
                continue;
            const double w = oe.breiteM / 2;
            if (!(w >= 0.02))
                continue;
            const OeffnungsHoehen h = SzeneBauerWandOeffnung::hoehen(oe, hoeheM);
            const double unten = std::clamp(h.bruestung, 0.0, hoeheM);
            const double oben = std::clamp(h.oben, 0.0, hoeheM);
            if (oben - unten < 0.02)
                continue;
            const double c = l > oe.breiteM ? std::clamp(oe.positionEntlangM, w, l - w) : l / 2;
            const double u0 = c - w;
            const double u1 = c + w;
            loecher.append({k.w(u0, unten), k.w(u1, unten), k.w(u1, oben), k.w(u0, oben)});
            aussparungen.append({u0 / l, u1 / l, unten / hoeheM, oben / hoeheM});
            if (oe.typ == WandOeffnungsTyp::durchbruch)
                continue;
            std::optional<QList<double>> helligkeit;
            if (sampler && mittel > 0) {
                QList<double> werte;
                for (const auto &[u, v] :
                     {std::pair {u0, unten}, {u1, unten}, {u1, oben}, {u0, oben}})
                    werte.append(
                        std::max(0.4, licht.shadingFaktor((*sampler)(u, v), weisspunktLux)));
                helligkeit = werte;
            }
            if (oe.typ == WandOeffnungsTyp::fenster) {
                baueFenster(puffer, k, oe, oeffnungFarben, helligkeit, u0, u1, unten, oben);
                continue;
            }
            const quint32 blatt = oeffnungFarben.value(oe.id + u"#fuellung"_s,
                                                       oeffnungFarben.value(oe.id, 0xFF6E4F35));
            puffer
                .quad(k.w(u0, unten),
                      k.w(u1, unten),
                      k.w(u1, oben),
                      k.w(u0, oben),
                      blatt,
                      Flaechentyp::tuer,
                      oe.id + u"#fuellung"_s,
                      k.n)
                .eckenHelligkeit = helligkeit;
        }

        Flaeche3D &wand = puffer.quad(k.w(0, 0),
                                      k.w(l, 0),
                                      k.w(l, hoeheM),
                                      k.w(0, hoeheM),
                                      farbe,
                                      Flaechentyp::wand,
                                      id,
                                      k.n);
        wand.loecher = loecher;
        const Vec2 anfang {s.x, s.y};
        if (auto lm = licht.wandLightmap(
                raum, i, anfang, {e.x, e.y}, k.n, hoeheM, aussparungen, weisspunktLux)) {
            // wall texels run along the edge from its start and up from the floor
            wand.uvMapper = [anfang, d = k.d, basis = s.z, lm](const Vec3 &p) {
                const double u = (p.x - anfang.x) * d.x + (p.y - anfang.y) * d.y;
                return Vec2 {(u - lm->ursprungU) / lm->spanneU,
                             (p.z - basis - lm->ursprungV) / lm->spanneV};
            };
            wand.lightmap = std::move(lm);
        } else if (sampler) {
            QList<double> werte;
            for (const auto &[u, v] : {std::pair {0.0, 0.0}, {l, 0.0}, {l, hoeheM}, {0.0, hoeheM}})
                werte.append(licht.shadingFaktor((*sampler)(u, v), weisspunktLux));
            wand.eckenHelligkeit = werte;
        }
    }
}
