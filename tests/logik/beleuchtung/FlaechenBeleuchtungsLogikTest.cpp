#include "logik/beleuchtung/FlaechenBeleuchtungsLogik.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>
#include <numbers>

namespace flaechenbeleuchtungslogiktest {

using namespace Qt::StringLiterals;
using namespace beleuchtung;

TEST(FlaechenBeleuchtungsLogik, EinStrahlerAufDerBildwand)
{
    const FlaechenBeleuchtungsParameter p {3.0, 2.5, 1.5, 100, 300};
    const QList<FlaechenBeleuchtungsVariante> v = FlaechenBeleuchtungsLogik::berechne(p);
    ASSERT_EQ(v.size(), 4);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(v[n].anzahlStrahler, n + 1);
    const FlaechenBeleuchtungsVariante &eins = v.first();
    EXPECT_EQ(eins.abstrahlwinkelGrad, 20);
    EXPECT_EQ(eins.lichtstromLm, 1500);
    constexpr double gerundeteAngabe = 1;
    EXPECT_NEAR(eins.emMittel, 371, gerundeteAngabe);
    // the corners stay outside the cone
    EXPECT_EQ(eins.gleichmaessigkeit, 0);
    EXPECT_NEAR(eins.score, 0.44, 0.005);
    EXPECT_EQ(eins.bewertung, u"Ausreichend"_s);
    EXPECT_EQ(eins.strahlerAbstandM, 3.0);
}

TEST(FlaechenBeleuchtungsLogik, KegelmodellAnalytisch)
{
    const FlaechenBeleuchtungsParameter p {3.0, 2.5, 1.5, 100, 300};
    // 10°: only the middle of the 15 × 15 points lies in the cone, on its axis, where a
    // lumen gives 1 / (Ω d²) with Ω = 2π (1 − cos 5°)
    const double halb = 5 * std::numbers::pi / 180;
    const EmFaktor f = FlaechenBeleuchtungsLogik::emFaktor(p, {1.5}, halb);
    const double achse = 1 / (2 * std::numbers::pi * (1 - std::cos(halb)) * 1.5 * 1.5);
    constexpr double rechenToleranz = 1e-12;
    EXPECT_NEAR(f.mittelJeLm, achse / 225, rechenToleranz);
    EXPECT_EQ(f.gleichmaessigkeit, 0);

    // a cone wide enough to cover the area sends all its flux onto the plane within the cone;
    // two spotlights at the edges give a mirror-symmetric mean at least as high as one
    EXPECT_EQ(FlaechenBeleuchtungsLogik::strahlerPositionen(2, 3), (QList<double> {0, 3}));
    EXPECT_EQ(FlaechenBeleuchtungsLogik::strahlerPositionen(1, 3), (QList<double> {1.5}));
    EXPECT_EQ(FlaechenBeleuchtungsLogik::strahlerPositionen(3, 4), (QList<double> {0, 2, 4}));
}

TEST(FlaechenBeleuchtungsLogik, FlussstufenUndBewertung)
{
    // a target at or below the base lighting needs no flux: the smallest step for every angle
    const FlaechenBeleuchtungsParameter ohneBedarf {3.0, 2.5, 1.5, 300, 300};
    for (const auto &v : FlaechenBeleuchtungsLogik::berechne(ohneBedarf))
        EXPECT_EQ(v.lichtstromLm, 500);
    // above 10,000 lm the largest step is taken and the target is missed
    const FlaechenBeleuchtungsParameter zuViel {3.0, 2.5, 1.5, 0, 100000};
    const auto v = FlaechenBeleuchtungsLogik::besteVariante(zuViel, 1);
    EXPECT_EQ(v.lichtstromLm, 10000);
    EXPECT_LT(v.emMittel, 100000);
    EXPECT_DOUBLE_EQ(FlaechenBeleuchtungsLogik::gesamtScore(10000, 50000, 0.5, 100000), 0.25);
    // nothing to light
    const auto leer = FlaechenBeleuchtungsLogik::besteVariante({0, 0, 0, 0, 300}, 2);
    EXPECT_EQ(leer.bewertung, u"Ungleichmäßig"_s);
    EXPECT_EQ(leer.abstrahlwinkelGrad, 36);
    EXPECT_EQ(leer.lichtstromLm, 10000);
    EXPECT_EQ(leer.score, 0);

    struct Fall
    {
        double score;
        QString wort;
    };
    const Fall faelle[] = {{0.75, u"Optimal"_s},
                           {0.7499, u"Gut"_s},
                           {0.55, u"Gut"_s},
                           {0.35, u"Ausreichend"_s},
                           {0.3499, u"Ungleichmäßig"_s}};
    for (const Fall &fall : faelle)
        EXPECT_EQ(FlaechenBeleuchtungsLogik::bewertung(fall.score), fall.wort);
    // q from 1 to 1.5 counts in full, beyond that 3 / (q + 1)
    EXPECT_DOUBLE_EQ(FlaechenBeleuchtungsLogik::gesamtScore(500, 450, 1, 300), 1);
    EXPECT_DOUBLE_EQ(FlaechenBeleuchtungsLogik::gesamtScore(500, 900, 0, 300), 0.3 * 0.75 + 0.2);
}

} // namespace flaechenbeleuchtungslogiktest
