#include "logik/planung/NotbeleuchtungCheckLogik.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double notLuxToleranz = 0.005;

NotbeleuchtungEingaben notStart()
{
    return *NotbeleuchtungCheckLogik::eingabenAus(u"160"_s, u"2.8"_s, u"1.2"_s, u"20"_s, u"60"_s);
}

} // namespace

TEST(NotbeleuchtungCheck, SchaetzwerteDerStarteingaben)
{
    const NotbeleuchtungErgebnis e = NotbeleuchtungCheckLogik::berechne(notStart());
    EXPECT_NEAR(e.rettungswegLux, 5.81, notLuxToleranz);
    EXPECT_NEAR(e.antipanikLux, 0.99994, 1e-5);
    EXPECT_EQ(e.rettungswegLeuchten, 2);
    EXPECT_EQ(e.antipanikLeuchten, 1);
    // 200 m² at 2.8 m: k = 2
    EXPECT_NEAR(NotbeleuchtungCheckLogik::antipanikLux(160, 2.8, 200), 1.20, notLuxToleranz);
    EXPECT_EQ(NotbeleuchtungCheckLogik::antipanikAnzahl(2.8, 200), 4);
    EXPECT_EQ(NotbeleuchtungCheckLogik::rettungswegAnzahl(0, 20), 1);
}

// EN 1838 limits the least illuminance on the route's centre line (1 lx) and on the
// anti-panic area's floor (0.5 lx) and the ratio of most to least (40:1). Under the start
// inputs the estimate beneath a luminaire is 5.81 lx, which the old check passed, yet the
// same point formula with the same two luminaires on 20 m gives 0.18 lx at the route's ends
// and 0.22 lx near the area's corner.
TEST(NotbeleuchtungCheck, UrteilNachEn1838AufMinimumUndVerhaeltnis)
{
    const NotbeleuchtungErgebnis e = NotbeleuchtungCheckLogik::berechne(notStart());
    EXPECT_GE(e.rettungswegLux, 1.0);
    EXPECT_NEAR(e.rettungswegMinLux, 0.18, notLuxToleranz);
    EXPECT_FALSE(e.rettungswegOk());
    EXPECT_GE(e.antipanikLux, 0.5);
    EXPECT_LT(e.antipanikMinLux, 0.5);
    EXPECT_FALSE(e.antipanikOk());
    EXPECT_FALSE(e.erfuellt());

    // luminaires every 4 m on a 8 m route at 2.8 m pass on minimum and ratio
    NotbeleuchtungEingaben dicht = notStart();
    dicht.lichtstromLm = 400;
    dicht.wegLaengeM = 8;
    const NotbeleuchtungErgebnis d = NotbeleuchtungCheckLogik::berechne(dicht);
    EXPECT_GE(d.rettungswegMinLux, 1.0) << d.rettungswegMinLux;
    EXPECT_TRUE(d.rettungswegOk());
}

TEST(NotbeleuchtungCheck, VerhaeltnisUeberVierzigFaellt)
{
    NotbeleuchtungErgebnis e;
    e.rettungswegMinLux = 1.0;
    e.rettungswegMaxLux = 40.0;
    EXPECT_TRUE(e.rettungswegOk());
    e.rettungswegMaxLux = 40.5;
    EXPECT_FALSE(e.rettungswegOk());
    // the old ratio test, Emin/Em ≥ 1/40, passed a route of Em 1.0, Emin 0.03, Emax 2.0
    e.rettungswegMinLux = 0.03;
    e.rettungswegMaxLux = 2.0;
    EXPECT_FALSE(e.rettungswegOk());
}

TEST(NotbeleuchtungCheck, EingabenOhneErgebnis)
{
    const QString gut = u"2,8"_s;
    EXPECT_DOUBLE_EQ(NotbeleuchtungCheckLogik::eingabenAus(u"160"_s, gut, u"1"_s, u"20"_s, u"60"_s)
                         ->montagehoeheM,
                     2.8);
    for (const QString &schlecht :
         {u"0"_s, u""_s, u"-1"_s, u"abc"_s, u"NaN"_s, u"Infinity"_s, u"1e300"_s}) {
        SCOPED_TRACE(schlecht.toStdString());
        EXPECT_FALSE(
            NotbeleuchtungCheckLogik::eingabenAus(u"160"_s, schlecht, u"1"_s, u"20"_s, u"60"_s));
    }
}
