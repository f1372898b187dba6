#include "logik/szene/SzeneBauerWand.h"

#include "kern/geo3d/Polygon.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using geo3d::Vec2;
using geo3d::Vec3;

namespace {

// corners are sums and products of a few metre values
constexpr double wandToleranz = 1e-9;

WandModel wand(const QString &id, QPointF von, QPointF bis, double dickeM = 0.2)
{
    WandModel w;
    w.id = id;
    w.start = von;
    w.end = bis;
    w.dickeM = dickeM;
    return w;
}

void erwarteEcke(const Vec2 &ist, const Vec2 &soll)
{
    EXPECT_NEAR(ist.x, soll.x, wandToleranz);
    EXPECT_NEAR(ist.y, soll.y, wandToleranz);
}

QList<const Flaeche3D *> mitId(const QList<Flaeche3D> &flaechen, const QString &id)
{
    QList<const Flaeche3D *> r;
    for (const auto &f : flaechen)
        if (f.id == id)
            r.append(&f);
    return r;
}

} // namespace

TEST(WandKnoten, StossUndEckenTeilenIhreEcken)
{
    struct Ecke
    {
        const char *wand;
        // 0 eMinus, 1 ePlus, 2 sMinus, 3 sPlus
        int welche;
        Vec2 soll;
    };
    struct Fall
    {
        const char *name;
        QList<WandModel> waende;
        QList<Ecke> ecken;
    };
    const Fall faelle[] = {
        // L: the ends lie 0.1 m apart and join at their mean (2, 0.05)
        {"L",
         {wand(u"a"_s, {0, 0}, {2, 0}), wand(u"b"_s, {2, 0.1}, {2, 2})},
         {{"a", 1, {1.9, 0.15}},
          {"b", 3, {1.9, 0.15}},
          {"a", 0, {2.1, -0.05}},
          {"b", 2, {2.1, -0.05}}}},
        // T: on the branch side both collinear walls are mitred with the branch, on the other
        // side they meet square at the centre
        {"T",
         {wand(u"a"_s, {0, 0}, {2, 0}), wand(u"b"_s, {2, 0}, {4, 0}), wand(u"c"_s, {2, 0}, {2, 2})},
         {{"a", 1, {1.9, 0.1}},
          {"c", 3, {1.9, 0.1}},
          {"c", 2, {2.1, 0.1}},
          {"b", 3, {2.1, 0.1}},
          {"a", 0, {2, -0.1}},
          {"b", 2, {2, -0.1}}}},
        // X: four walls ending at one point meet in four mitres
        {"X",
         {wand(u"a"_s, {0, 0}, {2, 0}),
          wand(u"b"_s, {2, 0}, {4, 0}),
          wand(u"c"_s, {2, 0}, {2, 2}),
          wand(u"d"_s, {2, 0}, {2, -2})},
         {{"a", 1, {1.9, 0.1}},
          {"a", 0, {1.9, -0.1}},
          {"b", 3, {2.1, 0.1}},
          {"b", 2, {2.1, -0.1}},
          {"c", 3, {1.9, 0.1}},
          {"c", 2, {2.1, 0.1}},
          {"d", 3, {2.1, -0.1}},
          {"d", 2, {1.9, -0.1}}}},
        // collinear walls end to end: square at the centre
        {"gerade",
         {wand(u"a"_s, {0, 0}, {2, 0}), wand(u"b"_s, {2, 0}, {4, 0})},
         {{"a", 1, {2, 0.1}}, {"a", 0, {2, -0.1}}, {"b", 3, {2, 0.1}}, {"b", 2, {2, -0.1}}}},
        // a free end and zero thickness: square, 0.2 m across
        {"frei",
         {wand(u"a"_s, {0, 0}, {2, 0}, 0)},
         {{"a", 3, {0, 0.1}}, {"a", 2, {0, -0.1}}, {"a", 1, {2, 0.1}}, {"a", 0, {2, -0.1}}}},
        // a wall shorter than the joint radius keeps its length instead of folding onto its
        // middle
        {"kurz",
         {wand(u"a"_s, {0, 0}, {0.2, 0})},
         {{"a", 3, {0, 0.1}}, {"a", 2, {0, -0.1}}, {"a", 1, {0.2, 0.1}}, {"a", 0, {0.2, -0.1}}}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto fp = SzeneBauerWand::loeseWandFootprints(fall.waende);
        ASSERT_EQ(fp.size(), fall.waende.size());
        for (const auto &ecke : fall.ecken) {
            SCOPED_TRACE(testing::Message() << ecke.wand << ' ' << ecke.welche);
            const WandFootprint &f = fp.value(QString::fromLatin1(ecke.wand));
            const Vec2 ist[4] = {f.eMinus, f.ePlus, f.sMinus, f.sPlus};
            erwarteEcke(ist[ecke.welche], ecke.soll);
        }
    }
}

TEST(WandKnoten, SpitzeGehrungWirdBegrenzt)
{
    // two walls 10° apart: the inner mitre would lie far out along the walls
    const double w = 10.0 * M_PI / 180;
    const QList<WandModel> waende {wand(u"a"_s, {0, 0}, {4, 0}, 0.3),
                                   wand(u"b"_s, {0, 0}, {4 * std::cos(w), 4 * std::sin(w)}, 0.3)};
    const auto fp = SzeneBauerWand::loeseWandFootprints(waende);
    for (const auto &f : fp)
        for (const Vec2 &p : {f.sPlus, f.sMinus})
            EXPECT_LE(p.laenge(), 2 * 0.15 + wandToleranz);
    // the corner between the two walls is exactly at the limit
    EXPECT_NEAR(fp.value(u"a"_s).sPlus.laenge(), 0.3, wandToleranz);
}

TEST(Wand, HoehenSockelUndSeiten)
{
    struct Fall
    {
        const char *name;
        double sockelM;
        std::optional<double> hoeheM;
        double unten;
        double oben;
        double boden;
    };
    const Fall faelle[] = {
        {"Sockel", 0.5, std::nullopt, 0.5, 3.0, 0.5},
        {"ohne Sockel", 0, std::nullopt, 0, 2.5, -0.3},
        {"eigene Hoehe", 0, 3.1, 0, 3.1, -0.3},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        WandModel w = wand(u"w"_s, {0, 0}, {3, 0});
        w.sockelhoeheM = fall.sockelM;
        w.hoeheM = fall.hoeheM;
        QList<Flaeche3D> flaechen;
        SzeneBauerWand::baueWaende(flaechen, {}, {}, {}, {w}, {}, 2.5);
        ASSERT_EQ(flaechen.size(), 6);
        const auto &lang = flaechen.at(0).punkte;
        EXPECT_DOUBLE_EQ(lang.at(0).z, fall.unten);
        EXPECT_DOUBLE_EQ(lang.at(2).z, fall.oben);
        EXPECT_DOUBLE_EQ(flaechen.at(5).punkte.at(0).z, fall.boden);
        for (const auto &f : flaechen)
            EXPECT_EQ(f.typ, Flaechentyp::wand);
    }

    // a wall running in −x direction shows its first side (id, side-1 colour) on its −n face
    QList<Flaeche3D> flaechen;
    SzeneBauerWand::baueWaende(flaechen,
                               {},
                               {},
                               {},
                               {wand(u"w"_s, {3, 0}, {0, 0})},
                               {{u"w"_s, {0xFF111111, 0xFF222222}}},
                               2.5);
    ASSERT_EQ(flaechen.size(), 6);
    EXPECT_EQ(flaechen.at(0).id, u"w#s2"_s);
    EXPECT_EQ(flaechen.at(0).farbe, 0xFF222222);
    EXPECT_EQ(flaechen.at(1).id, u"w"_s);
    EXPECT_EQ(flaechen.at(1).farbe, 0xFF111111);
    // the −n face's normal points to +y (n of a −x wall is (0, −1))
    EXPECT_DOUBLE_EQ(flaechen.at(1).normale->y, 1);
}

TEST(Wand, OeffnungenFindenIhreWand)
{
    // two rooms side by side share the wall at x = 4 m; a door listed in both with one coupling
    const QHash<QString, QList<QPointF>> polygone {
        {u"r1"_s, {{0, 0}, {200, 0}, {200, 150}, {0, 150}}},
        {u"r2"_s, {{200, 0}, {400, 0}, {400, 150}, {200, 150}}},
    };
    WandModel trenn = wand(u"trenn"_s, {4, 0}, {4, 3}, 0.24);
    trenn.raumIds = {u"r1"_s, u"r2"_s};
    WandModel duenn = wand(u"duenn"_s, {4.15, 0}, {4.15, 3}, 0.1);
    duenn.raumIds = {u"r1"_s};
    WandOeffnung tuer1;
    tuer1.id = u"t1"_s;
    tuer1.breiteM = 0.9;
    tuer1.kanteIndex = 1;
    tuer1.positionEntlangM = 1.5;
    tuer1.kopplungsId = u"k"_s;
    WandOeffnung tuer2 = tuer1;
    tuer2.id = u"t2"_s;
    tuer2.kanteIndex = 3;
    QMap<QString, QList<WandOeffnung>> oeffnungen {{u"r1"_s, {tuer1}}, {u"r2"_s, {tuer2}}};

    const auto mp = SzeneBauerWand::oeffnungsMittelpunktM(tuer1, polygone.value(u"r1"_s));
    ASSERT_TRUE(mp);
    EXPECT_DOUBLE_EQ(mp->x, 4);
    EXPECT_DOUBLE_EQ(mp->y, 1.5);
    // 0.15 m from the thin wall (tolerance 0.13 m), 0 m from the thick one
    EXPECT_EQ(SzeneBauerWand::findeWandFuerOeffnung(mp, tuer1, u"r1"_s, {duenn, trenn}), 1);
    // without polygon and wall id the opening has no wall
    EXPECT_FALSE(SzeneBauerWand::findeWandFuerOeffnung(std::nullopt, tuer1, u"r1"_s, {trenn}));
    WandOeffnung mitWand = tuer1;
    mitWand.wandId = u"duenn"_s;
    EXPECT_EQ(SzeneBauerWand::findeWandFuerOeffnung(mp, mitWand, u"r1"_s, {trenn, duenn}), 1);

    QList<Flaeche3D> flaechen;
    SzeneBauerWand::baueWaende(flaechen, {}, oeffnungen, polygone, {trenn}, {}, 2.5);
    const auto wandFlaechen = mitId(flaechen, u"trenn"_s) + mitId(flaechen, u"trenn#s2"_s);
    const auto lang = std::count_if(wandFlaechen.cbegin(),
                                    wandFlaechen.cend(),
                                    [](const Flaeche3D *f) { return !f->loecher.isEmpty(); });
    EXPECT_EQ(lang, 2);
    for (const auto *f : wandFlaechen)
        EXPECT_LE(f->loecher.size(), 1) << "the coupled door cuts the wall once";
    EXPECT_TRUE(mitId(flaechen, u"t2#fuellung"_s).isEmpty());
}
