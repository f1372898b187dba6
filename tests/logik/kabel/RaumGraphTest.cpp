#include "logik/kabel/RaumGraph.h"

#include "logik/kabel/WandPfad.h"
#include "models/projekt/EtageModel.h"

#include <cmath>
#include <gtest/gtest.h>

namespace raumgraphtest {

using namespace Qt::StringLiterals;

namespace {

// rectangle in metres, stored in drawing units, counter-clockwise in plan coordinates
RaumModel rechteck(const QString &id, double x, double y, double b, double t)
{
    RaumModel r;
    r.id = id;
    r.bezeichnung = id;
    r.deckenhoehe = 2.8;
    for (const QPointF p :
         {QPointF(x, y), QPointF(x + b, y), QPointF(x + b, y + t), QPointF(x, y + t)})
        r.polygon.append(p * 50.0);
    return r;
}

WandOeffnung tuer(int kante, double entlang)
{
    WandOeffnung o;
    o.kanteIndex = kante;
    o.positionEntlangM = entlang;
    o.typ = WandOeffnungsTyp::tuer;
    return o;
}

} // namespace

TEST(WandPfad, RechteckGleichstandUndWandparameter)
{
    const QList<QPointF> p {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    // forward 3 + 3 + 1 = 7 m, backward 1 + 3 + 3 = 7 m: forward wins the tie
    EXPECT_EQ(kabel::kuerzesterWandpfad({1, 0}, {3, 3}, p), (QList<QPointF> {{4, 0}, {4, 3}}));
    EXPECT_TRUE(kabel::kuerzesterWandpfad({1, 0}, {3, 0}, p).isEmpty());
    EXPECT_DOUBLE_EQ(kabel::wandparameter({1, 0}, 0, {3, 0}, p), 2);
    EXPECT_DOUBLE_EQ(kabel::wandparameter({1, 0}, 0, {0.5, 0}, p), 13.5);
    EXPECT_DOUBLE_EQ(kabel::wandparameter({1, 0}, 0, {4, 1}, p), 4);
    // a corner belongs to the lower edge
    EXPECT_EQ(kabel::findeKante({4, 0}, p), 0);
    EXPECT_EQ(kabel::projektiereAufSegment({5, 5}, {1, 1}, {1, 1}), QPointF(1, 1));
    EXPECT_EQ(kabel::schwerpunkt({{0, 0}, {3, 0}, {0, 3}}), QPointF(1, 1));
}

TEST(RaumGraph, WandabstandWinkelUndUeberlappung)
{
    struct Fall
    {
        const char *name;
        double abstandM;
        double ueberlappungM;
        bool kante;
    };
    const Fall faelle[] = {
        {"0,24 m Wand", 0.24, 2.0, true},
        {"0,4 m Wand", 0.4, 2.0, false},
        {"0,3 m Überlappung", 0.24, 0.3, false},
        {"0,31 m Überlappung", 0.24, 0.31, true},
    };
    for (const auto &f : faelle) {
        EtageModel e;
        e.raeume = {rechteck(u"A"_s, 0, 0, 4, 3),
                    rechteck(u"B"_s, 4 + f.abstandM, 3 - f.ueberlappungM, 3, 3)};
        const auto kanten = kabel::raumGraph(e);
        ASSERT_EQ(kanten.size(), f.kante ? 1 : 0) << f.name;
        if (f.kante) {
            EXPECT_FALSE(kanten[0].istTuer) << f.name;
            EXPECT_NEAR(kanten[0].punktM.x(), 4 + f.abstandM / 2, 1e-9) << f.name;
            EXPECT_NEAR(kanten[0].punktM.y(), 3 - f.ueberlappungM / 2, 1e-9) << f.name;
        }
    }
}

TEST(RaumGraph, WandImWinkelGibtKeineKante)
{
    EtageModel e;
    e.raeume = {rechteck(u"A"_s, 0, 0, 4, 3), rechteck(u"B"_s, 4.1, 0, 3, 3)};
    // tilt B's facing edge by 10°
    e.raeume[1].polygon[3] = QPointF(4.1 + 3 * std::tan(10 * M_PI / 180), 3) * 50.0;
    EXPECT_TRUE(kabel::raumGraph(e).isEmpty());
}

TEST(RaumGraph, TuerAufDerGemeinsamenWandUndUngueltigeKante)
{
    EtageModel e;
    e.raeume = {rechteck(u"A"_s, 0, 0, 4, 3), rechteck(u"B"_s, 4.24, 0, 3, 3)};
    // edge 1 of A runs from (4,0) to (4,3)
    e.raeume[0].oeffnungen = {tuer(1, 1.0)};
    auto kanten = kabel::raumGraph(e);
    ASSERT_EQ(kanten.size(), 1);
    EXPECT_TRUE(kanten[0].istTuer);
    EXPECT_EQ(kanten[0].punktM, QPointF(4, 1));

    // an opening naming an edge the outline does not have counts nowhere; read with a
    // wrapped index it would sit on another wall or outside the list
    e.raeume[0].oeffnungen = {tuer(7, 1.0)};
    EXPECT_EQ(kabel::tuerMitteM(e.raeume[0].oeffnungen[0], e.raeume[0].polygon), std::nullopt);
    e.raeume[0].oeffnungen = {tuer(-1, 1.0)};
    EXPECT_EQ(kabel::tuerMitteM(e.raeume[0].oeffnungen[0], e.raeume[0].polygon), std::nullopt);
    kanten = kabel::raumGraph(e);
    ASSERT_EQ(kanten.size(), 1);
    EXPECT_FALSE(kanten[0].istTuer);
}

TEST(RaumGraph, DurchbruchZwischenRaeumenMitTuerenEntfaellt)
{
    // A and B open onto the corridor F below them and share a wall; C has no door
    EtageModel e;
    e.raeume = {rechteck(u"A"_s, 0, 0, 4, 3),
                rechteck(u"B"_s, 4.24, 0, 4, 3),
                rechteck(u"F"_s, 0, 3.24, 12.48, 2),
                rechteck(u"C"_s, 8.48, 0, 4, 3)};
    e.raeume[0].oeffnungen = {tuer(2, 2.0)};
    e.raeume[1].oeffnungen = {tuer(2, 2.0)};
    const auto kanten = kabel::raumGraph(e);
    QStringList paare;
    for (const auto &k : kanten)
        paare.append(k.raumIdA + k.raumIdB + (k.istTuer ? u"T"_s : u"W"_s));
    EXPECT_EQ(paare, (QStringList {u"AFT"_s, u"BFT"_s, u"BCW"_s, u"FCW"_s}));
}

TEST(RaumGraph, PositionAusserhalbGehoertZumNaechstenSchwerpunkt)
{
    const QList<RaumModel> raeume {rechteck(u"A"_s, 0, 0, 4, 3), rechteck(u"B"_s, 10, 0, 4, 3)};
    EXPECT_EQ(kabel::findeRaumFuerPosition({1, 1}, raeume)->id, u"A"_s);
    EXPECT_EQ(kabel::findeRaumFuerPosition({9, 1.5}, raeume)->id, u"B"_s);
    EXPECT_EQ(kabel::findeRaumFuerPosition({1, 1}, {}), nullptr);
}

} // namespace raumgraphtest
