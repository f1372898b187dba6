#include "logik/lichtansicht/LichtUeberlagerung.h"

#include "kern/Log.h"
#include "logik/lichtansicht/LichtHindernisse.h"
#include "logik/szene/PolygonKacheln.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace lichtueberlagerungtest {

using namespace lichtansicht;
using namespace Qt::StringLiterals;
using geo3d::Vec2;
using geo3d::Vec3;

namespace {

// 1000 lm alike in every direction: I = 1000 / 4π cd
constexpr double isoCd = 1000.0 / (4 * std::numbers::pi);

LeuchteModel isoTyp()
{
    LeuchteModel t;
    t.id = u"iso"_s;
    t.lichtstromLm = 1000;
    t.lorl = 1;
    t.isym = 1;
    for (int c = 0; c <= 360; c += 90)
        t.cAngles.append(c);
    for (double g = 0; g <= 180; g += 5)
        t.gAngles.append(g);
    for (qsizetype i = 0; i < t.cAngles.size(); ++i)
        t.candelaMatrix.append(QList<double>(t.gAngles.size(), isoCd));
    return t;
}

const QHash<QString, LeuchteModel> &isoModelle()
{
    static const QHash<QString, LeuchteModel> m {{u"iso"_s, isoTyp()}};
    return m;
}

LeuchtenInstanz lampe(double x, double y, double h, const QString &id = u"l"_s)
{
    LeuchtenInstanz l;
    l.id = id;
    l.leuchtenId = u"iso"_s;
    l.position = {x, y};
    l.montagehoeheM = h;
    return l;
}

RaumModel ueRaum(const QList<QPointF> &punkteM, double hoehe, const QList<LeuchtenInstanz> &l)
{
    RaumModel r;
    r.id = u"r"_s;
    for (const QPointF &p : punkteM)
        r.polygon.append(p * 50);
    r.deckenhoehe = hoehe;
    r.leuchten = l;
    return r;
}

RasterAabb ueBox(double x0, double y0, double z0, double x1, double y1, double z1, QString id)
{
    RasterAabb b {x0, y0, z0, x1, y1, z1, {}, std::move(id)};
    return b;
}

} // namespace

// A point source over a plane: E = I · cos³θ / h², nothing through a box in the way, nothing
// from behind or from within the plane, and the near field counted at 5 cm.
TEST(Lambert, PunktquelleUeberEbeneUndVerdeckung)
{
    const QList<LambertQuelle> q = lichtQuellen({lampe(0, 0, 2)}, isoModelle());
    const LambertUmgebung u {&q, nullptr, 0, nullptr, nullptr};
    for (const double x : {0.0, 0.5, 1.0, 2.0, 3.5}) {
        const double cosT = 2 / std::hypot(x, 2.0);
        EXPECT_NEAR(
            lambertLux(u"p"_s, {0, 0, 1}, u, {x, 0, 0}), isoCd * std::pow(cosT, 3) / 4, 1e-9)
            << x;
    }
    // the floor level shifts the luminaire with it
    const LambertUmgebung oben {&q, nullptr, 3, nullptr, nullptr};
    EXPECT_NEAR(lambertLux(u"p"_s, {0, 0, 1}, oben, {0, 0, 3}), isoCd / 4, 1e-9);
    // behind the surface, and in its plane
    EXPECT_EQ(lambertLux(u"p"_s, {0, 0, -1}, u, {0, 0, 0}), 0);
    EXPECT_EQ(lambertLux(u"p"_s, {0, 0, 1}, u, {1, 0, 2}), 0);
    // 5 mm below the light centre: r counts as 5 cm, the direction too
    EXPECT_NEAR(lambertLux(u"p"_s, {0, 0, 1}, u, {0, 0, 1.995}), isoCd / 0.0025 * 0.1, 1e-6);

    const QList<RasterAabb> h {ueBox(-0.3, -0.3, 0.7, 0.3, 0.3, 0.75, u"tisch"_s),
                               ueBox(0.9, -0.5, 0, 1.1, 0.5, 2.5, u"wand:r:0"_s)};
    const LambertUmgebung mit {&q, &h, 0, nullptr, nullptr};
    EXPECT_EQ(lambertLux(u"boden"_s, {0, 0, 1}, mit, {0, 0, 0}), 0);
    // the table's own surface is not shaded by its box, the slab never shades
    EXPECT_NEAR(lambertLux(u"tisch"_s, {0, 0, 1}, mit, {0, 0, 0}), isoCd / 4, 1e-9);
    EXPECT_GT(lambertLux(u"boden"_s, {0, 0, 1}, mit, {2, 0, 0}), 0);
    // a box that the path only enters within its last 0.01 % does not block
    const QList<RasterAabb> knapp {ueBox(-0.1, -0.1, -1, 0.1, 0.1, 0.0001, u"k"_s)};
    const LambertUmgebung streif {&q, &knapp, 0, nullptr, nullptr};
    EXPECT_NEAR(lambertLux(u"boden"_s, {0, 0, 1}, streif, {0, 0, 0}), isoCd / 4, 1e-9);
    // the exact test decides inside the box
    QList<RasterAabb> fein {ueBox(-0.3, -0.3, 0.7, 0.3, 0.3, 0.75, u"f"_s)};
    fein[0].feinTest = [](double, double, double, double, double, double) { return false; };
    const LambertUmgebung frei {&q, &fein, 0, nullptr, nullptr};
    EXPECT_NEAR(lambertLux(u"boden"_s, {0, 0, 1}, frei, {0, 0, 0}), isoCd / 4, 1e-9);

    // dimmed to half, half the light; dimmed to 0, no source at all
    LeuchtenInstanz halb = lampe(0, 0, 2);
    halb.dimmlevel = 0.5;
    const QList<LambertQuelle> qh = lichtQuellen({halb}, isoModelle());
    EXPECT_NEAR(lambertLux(u"p"_s, {0, 0, 1}, {&qh, nullptr, 0, nullptr, nullptr}, {0, 0, 0}),
                isoCd / 8,
                1e-9);
    LeuchtenInstanz aus = lampe(0, 0, 2);
    aus.dimmlevel = 0;
    EXPECT_TRUE(lichtQuellen({aus}, isoModelle()).isEmpty());
}

// In an L-shaped room the light of one arm does not reach round the corner into the other.
TEST(Lambert, SichtlinieImGrundriss)
{
    const QList<Vec2> l {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    EXPECT_TRUE(sichtlinieFrei(l, {1, 1}, {3, 1}));
    EXPECT_TRUE(sichtlinieFrei(l, {1, 3}, {1, 1}));
    EXPECT_FALSE(sichtlinieFrei(l, {3.5, 1.5}, {1.5, 3.5}));
    EXPECT_FALSE(sichtlinieFrei(l, {3.9, 1.9}, {1, 3.9}));
    // running along an edge does not block
    EXPECT_TRUE(sichtlinieFrei(l, {0, 0}, {4, 0}));
    EXPECT_TRUE(sichtlinieFrei({{0, 0}, {1, 1}}, {0, 1}, {1, 0}));
}

// Each blocked body–obstacle pair is told once, 30 at most per build.
TEST(Lambert, BlockierteLichtwegeHoechstensDreissigMal)
{
    const QList<LambertQuelle> q = lichtQuellen({lampe(0, 0, 2)}, isoModelle());
    QList<RasterAabb> h;
    for (int i = 0; i < 40; ++i)
        h.append(ueBox(-0.5, -0.5, 1, 0.5, 0.5, 1.1, u"b"_s + QString::number(i)));
    BlockDiagnose diagnose;
    const logbuch::Mitschnitt log;
    for (int i = 0; i < 40; ++i) {
        QList<RasterAabb> eine {h[i]};
        const LambertUmgebung u {&q, &eine, 0, nullptr, &diagnose};
        for (int wiederholt = 0; wiederholt < 2; ++wiederholt)
            EXPECT_EQ(lambertLux(u"boden"_s, {0, 0, 1}, u, {0, 0, 0}), 0);
    }
    EXPECT_EQ(log.zeilen().filter(u"[LAMBERT-BLOCK]"_s).size(), 30);
    EXPECT_TRUE(log.enthaelt(u"[LAMBERT-BLOCK] eigen=boden blocked_by=b0 "
                             "aabb=[-0.50,-0.50,1.00]..[0.50,0.50,1.10] lamp=(0.00,0.00,2.00) "
                             "vertex=(0.00,0.00,0.00)"_s));
}

TEST(Lambert, OpazitaetenDerUeberlagerung)
{
    EXPECT_DOUBLE_EQ(dunkleOpazitaet(0), 0.35);
    EXPECT_DOUBLE_EQ(dunkleOpazitaet(25), 0.175);
    EXPECT_EQ(dunkleOpazitaet(50), 0);
    EXPECT_EQ(dunkleOpazitaet(500), 0);
    EXPECT_DOUBLE_EQ(helleOpazitaet(500, 500), 0.85);
    EXPECT_DOUBLE_EQ(helleOpazitaet(1e9, 500), 0.85);
    EXPECT_EQ(helleOpazitaet(0, 500), 0);
    EXPECT_LT(helleOpazitaet(200, 500), 0.85);
}

// The patch grid of a wall near a luminaire, the cells of an opening left out, and nothing for
// a room whose lights are all off or exit signs.
TEST(LichtUeberlagerung, WandFlaechen)
{
    // edge 0 from (0,0) to (4,0); the light 1.5 m from its midpoint
    RaumModel r = ueRaum({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 2.5, {lampe(2, 1.5, 2.5)});
    UeberlagerungsEingabe e;
    e.raum = &r;
    e.modelle = &isoModelle();
    QList<Flaeche3D> f;
    {
        const logbuch::Mitschnitt log;
        baueLichtWaende(f, e);
        EXPECT_EQ(log.zeilen()
                      .filter(u"[QV3D] wand raum=r kante=0 pfad=LAMBERT schritt=0.10m "
                              "nahLeuchte=JA"_s)
                      .size(),
                  1);
        // the other edges' midpoints are over 2 m from the light: coarse patches
        EXPECT_EQ(log.zeilen().filter(u"patches=40x25"_s).size(), 1);
        EXPECT_EQ(log.zeilen().filter(u"schritt=0.30m nahLeuchte=NEIN"_s).size(), 3);
    }
    ASSERT_FALSE(f.isEmpty());
    for (const Flaeche3D &a : f) {
        EXPECT_EQ(a.typ, Flaechentyp::lightmap);
        ASSERT_EQ(a.punkte.size(), 3);
        ASSERT_TRUE(a.eckenDeckkraft);
        for (double o : *a.eckenDeckkraft)
            EXPECT_LE(o, a.farbe == 0xFFFFFFFF ? 0.85 : 0.35);
    }
    // edge 0's faces lie 5 mm (bright) and 5.5 mm (dark) in front of the wall, inside the room
    for (const Flaeche3D &a : f) {
        if (a.normale && a.normale->y > 0.5) {
            EXPECT_NEAR(a.punkte[0].y, a.farbe == 0xFFFFFFFF ? 0.005 : 0.0055, 1e-12);
        }
    }

    // a door 0.8 m wide centred 1 m along edge 0: no face of that edge between 0.6 and 1.4 m
    WandOeffnung tuer;
    tuer.kanteIndex = 0;
    tuer.positionEntlangM = 1;
    tuer.breiteM = 0.8;
    e.oeffnungen = {tuer};
    QList<Flaeche3D> mitTuer;
    baueLichtWaende(mitTuer, e);
    EXPECT_LT(mitTuer.size(), f.size());
    for (const Flaeche3D &a : mitTuer) {
        if (!a.normale || a.normale->y < 0.5)
            continue;
        const double mitte = (a.punkte[0].x + a.punkte[1].x + a.punkte[2].x) / 3;
        EXPECT_FALSE(mitte > 0.6 && mitte < 1.4) << mitte;
    }

    LeuchtenInstanz aus = lampe(2, 2, 2.5);
    aus.dimmlevel = 0;
    LeuchtenInstanz zeichen = lampe(2, 2, 2.5);
    zeichen.kontext = LeuchtenKontext::rettungszeichen;
    const RaumModel dunkel = ueRaum({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 2.5, {aus, zeichen});
    e.raum = &dunkel;
    QList<Flaeche3D> keine;
    const logbuch::Mitschnitt log;
    baueLichtWaende(keine, e);
    baueLichtDecke(keine, e);
    baueLichtBoden(keine, e);
    EXPECT_TRUE(keine.isEmpty());
    EXPECT_TRUE(log.zeilen().isEmpty());

    // a light of an unknown type lights nothing: only the dark faces remain
    const RaumModel fremd = ueRaum({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 2.5, {[] {
                                       LeuchtenInstanz l = lampe(2, 2, 2.5);
                                       l.leuchtenId = u"unbekannt"_s;
                                       return l;
                                   }()});
    e.raum = &fremd;
    baueLichtWaende(keine, e);
    ASSERT_FALSE(keine.isEmpty());
    for (const Flaeche3D &a : keine)
        EXPECT_EQ(a.farbe, 0xFF000000u);
}

// Floor and ceiling grids of a 5 m × 4 m room, winding into the room, the dark faces behind
// the bright ones, the cut-away corner of an L left empty, and a raised floor level.
TEST(LichtUeberlagerung, DeckeUndBoden)
{
    const RaumModel r = ueRaum({{0, 0}, {5, 0}, {5, 4}, {0, 4}}, 2.5, {lampe(2.5, 2, 2.4)});
    UeberlagerungsEingabe e;
    e.raum = &r;
    e.modelle = &isoModelle();
    QList<Flaeche3D> boden, decke;
    {
        const logbuch::Mitschnitt log;
        baueLichtBoden(boden, e);
        baueLichtDecke(decke, e);
        EXPECT_TRUE(log.enthaelt(u"[QV3D] triLight n=17x14"_s));
        EXPECT_TRUE(log.enthaelt(u"[QV3D] triLight n=15x12"_s));
        EXPECT_TRUE(log.enthaelt(u"winding=DECKE(invertiert)"_s));
    }
    ASSERT_FALSE(boden.isEmpty());
    ASSERT_FALSE(decke.isEmpty());
    const auto nz = [](const Flaeche3D &a) {
        return (a.punkte[1] - a.punkte[0]).kreuz(a.punkte[2] - a.punkte[0]).z;
    };
    for (const Flaeche3D &a : boden) {
        EXPECT_GT(nz(a), 0);
        EXPECT_DOUBLE_EQ(a.punkte[0].z, a.farbe == 0xFFFFFFFF ? 0.005 : 0.0045);
    }
    for (const Flaeche3D &a : decke) {
        EXPECT_LT(nz(a), 0);
        EXPECT_DOUBLE_EQ(a.punkte[0].z, a.farbe == 0xFFFFFFFF ? 2.495 : 2.4955);
    }

    // L-shape: the quarter x > 2.5, y > 2 is not part of the room
    const RaumModel l =
        ueRaum({{0, 0}, {5, 0}, {5, 2}, {2.5, 2}, {2.5, 4}, {0, 4}}, 2.5, {lampe(1, 1, 2.4)});
    e.raum = &l;
    QList<Flaeche3D> lBoden;
    baueLichtBoden(lBoden, e);
    for (const Flaeche3D &a : lBoden) {
        const double x = (a.punkte[0].x + a.punkte[1].x + a.punkte[2].x) / 3;
        const double y = (a.punkte[0].y + a.punkte[1].y + a.punkte[2].y) / 3;
        EXPECT_FALSE(x > 2.6 && y > 2.1) << x << "," << y;
    }

    // raised by 3 m, lights and samples move together: the same faces 3 m higher
    e.raum = &r;
    e.zOffsetM = 3;
    QList<Flaeche3D> hoch;
    baueLichtBoden(hoch, e);
    ASSERT_EQ(hoch.size(), boden.size());
    for (qsizetype i = 0; i < boden.size(); ++i) {
        EXPECT_NEAR(hoch[i].punkte[1].z, boden[i].punkte[1].z + 3, 1e-12);
        EXPECT_NEAR((*hoch[i].eckenDeckkraft)[1], (*boden[i].eckenDeckkraft)[1], 1e-12);
    }
}

TEST(LichtUeberlagerung, IndirektesLichtDerDecke)
{
    RaumModel r = ueRaum({{0, 0}, {5, 0}, {5, 4}, {0, 4}}, 2.5, {lampe(2.5, 2, 2.4)});
    r.reflexionsgradDecke = 0.7;
    r.reflexionsgradWand = 0.5;
    r.reflexionsgradBoden = 0.2;
    const QList<LambertQuelle> q = lichtQuellen(r.leuchten, isoModelle());
    const QList<Vec2> p {{0, 0}, {5, 0}, {5, 4}, {0, 4}};
    const double rm = (0.7 + 0.2 + 4 * 0.5) / 6;
    EXPECT_NEAR(indirektLuxDecke(q, p, r), 1000 * 0.2 * 0.4 / (1 - rm) / 20, 1e-9);
    EXPECT_NEAR(1 / (1 - rm), 1.935, 1e-3);
    r.reflexionsgradDecke = r.reflexionsgradWand = r.reflexionsgradBoden = 0.95;
    EXPECT_NEAR(indirektLuxDecke(q, p, r), 1000 * 0.95 * 0.4 * 10 / 20, 1e-9);
    EXPECT_EQ(indirektLuxDecke(q, {{0, 0}, {0.9, 0}, {0.9, 0.9}, {0, 0.9}}, r), 0);
    EXPECT_EQ(indirektLuxDecke({}, p, r), 0);
}

// The coarse grid and its quarters.
TEST(LichtUeberlagerung, AdaptiveKacheln)
{
    const auto rechteck = [](double b, double t) {
        return QList<Vec2> {{0, 0}, {b, 0}, {b, t}, {0, t}};
    };
    const auto gleich = [](double, double) { return 100.0; };
    const QList<szene::Kachel> k = szene::kachelePolygonAdaptiv(gleich, rechteck(3, 2));
    ASSERT_EQ(k.size(), 70);
    EXPECT_NEAR(k[0].xMaxM - k[0].xMinM, 0.3, 1e-12);
    EXPECT_NEAR(k[0].yMaxM - k[0].yMinM, 2.0 / 7, 1e-12);
    EXPECT_NEAR(k[10].yMinM, 2.0 / 7, 1e-12);

    // one corner of the only coarse cell 40 lx brighter: 16 tiles of 7.5 cm
    const auto ecke = [](double x, double y) { return x == 0 && y == 0 ? 140.0 : 100.0; };
    const QList<szene::Kachel> fein = szene::kachelePolygonAdaptiv(ecke, rechteck(0.3, 0.3));
    EXPECT_EQ(fein.size(), 4 + 3);
    // a steep gradient keeps every quarter splitting until half a tile is under 5 cm
    const auto feld = [](double x, double) { return 1000 * x; };
    const QList<szene::Kachel> zwei = szene::kachelePolygonAdaptiv(feld, rechteck(0.3, 0.3));
    EXPECT_EQ(zwei.size(), 16);
    for (const szene::Kachel &t : zwei)
        EXPECT_NEAR(t.xMaxM - t.xMinM, 0.075, 1e-12);
    // a spread exactly at the threshold does not split
    const auto genau = [](double x, double y) { return x == 0 && y == 0 ? 130.0 : 100.0; };
    EXPECT_EQ(szene::kachelePolygonAdaptiv(genau, rechteck(0.3, 0.3)).size(), 1);

    EXPECT_EQ(szene::kachelePolygonAdaptiv(gleich, rechteck(2.1, 0.3)).size(), 8);
    EXPECT_TRUE(szene::kachelePolygonAdaptiv(gleich, rechteck(0.005, 2)).isEmpty());
    EXPECT_EQ(szene::kachelePolygonAdaptiv(gleich, rechteck(100, 0.3)).size(), 200);
    EXPECT_TRUE(szene::kachelePolygonAdaptiv(gleich, {}).isEmpty());
}

// The sum is lux of the luminaire's own flux: a table per 1000 lm under a 4000 lm luminaire gives
// four times the light, and a type without a table is an ideal diffuse emitter of its flux,
// E = Φ/π · cos⁴θ / h² on a plane below it.
TEST(Lambert, LichtstromUndTypOhneTabelle)
{
    LeuchteModel stark = isoTyp();
    stark.lichtstromLm = 4000;
    LeuchteModel diffus;
    diffus.id = u"diffus"_s;
    diffus.lichtstromLm = 1000;
    const QHash<QString, LeuchteModel> typen {{u"iso"_s, stark}, {u"diffus"_s, diffus}};
    const QList<LambertQuelle> q = lichtQuellen({lampe(0, 0, 2)}, typen);
    const LambertUmgebung u {&q, nullptr, 0, nullptr, nullptr};
    EXPECT_NEAR(lambertLux(u"p"_s, {0, 0, 1}, u, {0, 0, 0}), 4 * isoCd / 4, 1e-9);
    LeuchtenInstanz d = lampe(0, 0, 2);
    d.leuchtenId = u"diffus"_s;
    const QList<LambertQuelle> qd = lichtQuellen({d}, typen);
    const LambertUmgebung ud {&qd, nullptr, 0, nullptr, nullptr};
    for (const double x : {0.0, 1.0, 2.0}) {
        const double cosT = 2 / std::hypot(x, 2.0);
        EXPECT_NEAR(lambertLux(u"p"_s, {0, 0, 1}, ud, {x, 0, 0}),
                    1000 / std::numbers::pi * std::pow(cosT, 4) / 4,
                    1e-9)
            << x;
    }
}

} // namespace lichtueberlagerungtest
