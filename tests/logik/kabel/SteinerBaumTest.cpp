#include "logik/kabel/SteinerBaum.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace steinerbaumtest {

using namespace Qt::StringLiterals;

TEST(SteinerBaum, DiagonalesTerminalGibtZweiKanten)
{
    const auto kanten = kabel::steinerBaum({0, 0}, {{u"L1"_s, {2, 2}}});
    ASSERT_EQ(kanten.size(), 2);
    EXPECT_EQ(kanten[0].von, QPointF(0, 0));
    EXPECT_EQ(kanten[0].endLeuchteId, std::nullopt);
    EXPECT_EQ(kanten[1].nach, QPointF(100, 100));
    EXPECT_EQ(kanten[1].endLeuchteId, u"L1"_s);
    // both L shapes are 4 m: x + 1 is relaxed before y + 1 and the tie keeps the vertex that
    // entered the search first
    EXPECT_EQ(kanten[0].nach, QPointF(100, 0));
}

TEST(SteinerBaum, TerminalsAufEinerLinieUndAmEintritt)
{
    const auto kanten = kabel::steinerBaum(
        {100, 0}, {{u"R"_s, {4, 0}}, {u"L"_s, {0, 0}}, {u"M"_s, {3, 0}}, {u"E"_s, {2, 0}}});
    ASSERT_EQ(kanten.size(), 3);
    for (const auto &k : kanten)
        EXPECT_NE(k.endLeuchteId, u"E"_s);
    // nearest first: M at 1 m, then R at 1 m from M, then L at 2 m from the entry
    EXPECT_EQ(kanten[0].nach, QPointF(150, 0));
    EXPECT_EQ(kanten[0].endLeuchteId, u"M"_s);
    EXPECT_EQ(kanten[1].von, QPointF(150, 0));
    EXPECT_EQ(kanten[1].endLeuchteId, u"R"_s);
    EXPECT_EQ(kanten[2].von, QPointF(100, 0));
    EXPECT_EQ(kanten[2].nach, QPointF(0, 0));
    EXPECT_EQ(kanten[2].endLeuchteId, u"L"_s);
}

TEST(SteinerBaum, ZweiTerminalsAmSelbenOrtTragenDenSpaeteren)
{
    const auto kanten = kabel::steinerBaum({0, 0}, {{u"A"_s, {1, 0}}, {u"B"_s, {1, 0}}});
    ASSERT_EQ(kanten.size(), 1);
    EXPECT_EQ(kanten[0].endLeuchteId, u"B"_s);
}

TEST(SteinerBaum, NanKoordinatenWerdenAusgelassen)
{
    // NaN keys break the strict weak order the grid sort relies on (undefined behaviour)
    const QList<kabel::Terminal> mit {
        {u"A"_s, {1, 2}}, {u"X"_s, {std::nan(""), 1}}, {u"B"_s, {3, 0.5}}, {u"Y"_s, {2, INFINITY}}};
    const QList<kabel::Terminal> ohne {{u"A"_s, {1, 2}}, {u"B"_s, {3, 0.5}}};
    EXPECT_EQ(kabel::steinerBaum({0, 0}, mit), kabel::steinerBaum({0, 0}, ohne));
    EXPECT_TRUE(kabel::steinerBaum({std::nan(""), 0}, ohne).isEmpty());
}

TEST(SteinerBaum, HeapGleichtDerLinearenSucheAufTausendRaeumen)
{
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<int> anzahl(1, 20);
    // coarse coordinates give many equal distances, where the tie rules decide
    std::uniform_int_distribution<int> raster(0, 12);
    for (int raum = 0; raum < 1000; ++raum) {
        QList<kabel::Terminal> t;
        const int n = anzahl(zufall);
        for (int i = 0; i < n; ++i)
            t.append({u"T%1"_s.arg(i), QPointF(raster(zufall) * 0.5, raster(zufall) * 0.25)});
        const QPointF e(raster(zufall) * 25.0, raster(zufall) * 12.5);
        ASSERT_EQ(kabel::steinerBaum(e, t), kabel::steinerBaumLinear(e, t)) << "Raum " << raum;
    }
}

TEST(SteinerBaum, AbEinundfuenfzigTerminalsDieKette)
{
    QList<kabel::Terminal> t;
    for (int i = 0; i < 51; ++i)
        t.append({u"T%1"_s.arg(i), QPointF(i % 7, i / 7.0)});
    const auto kette = kabel::trunkKanten({0, 0}, t);
    ASSERT_EQ(kette.size(), 51);
    for (qsizetype k = 1; k < kette.size(); ++k)
        EXPECT_EQ(kette[k].von, kette[k - 1].nach);
    EXPECT_EQ(kette, kabel::naechsterNachbarKette({0, 0}, t));
    t.removeLast();
    EXPECT_EQ(kabel::trunkKanten({0, 0}, t), kabel::steinerBaum({0, 0}, t));
}

TEST(Orthogonal, GeradeLUndZImStufenraum)
{
    const QList<QPointF> rechteck {{0, 0}, {500, 0}, {500, 300}, {0, 300}};
    EXPECT_EQ(kabel::routeKanteOrthogonal({10, 10}, {10.9, 200}, rechteck).size(), 2);
    EXPECT_EQ(kabel::routeKanteOrthogonal({10, 10}, {200, 200}, rechteck),
              (QList<QPointF> {{10, 10}, {200, 10}, {200, 200}}));
    // a stepped room where both L corners and the vertical mid Z fall outside
    const QList<QPointF> stufe {
        {0, 0}, {200, 0}, {200, 100}, {300, 100}, {300, 200}, {100, 200}, {100, 100}, {0, 100}};
    EXPECT_EQ(kabel::routeKanteOrthogonal({50, 40}, {250, 150}, stufe),
              (QList<QPointF> {{50, 40}, {150, 40}, {150, 150}, {250, 150}}));
    const QList<QPointF> weg {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(kabel::routeKanteOrthogonal({50, 50}, {250, 250}, weg),
              (QList<QPointF> {{50, 50}, {250, 50}, {250, 250}}));
}

} // namespace steinerbaumtest
