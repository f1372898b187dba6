#include "logik/elektro/ElektroLogik.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace elektrologiktest {

using namespace elektro;

// the figures as the page shows them, rounded to their last decimal
constexpr double anzeigeToleranz = 0.005;
constexpr double rechenToleranz = 1e-9;

TEST(ElektroLogik, StandardwerteDerSeite)
{
    const auto e = berechnen(true, Stromart::ac1ph, 20, 1000, 230, 3);
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->stromA, 4.35, anzeigeToleranz);
    EXPECT_NEAR(e->querschnittErforderlichMm2, 0.44, anzeigeToleranz);
    EXPECT_EQ(e->querschnittMm2, 1.5);
    EXPECT_NEAR(e->spannungsfallV, 2.03, anzeigeToleranz);
    EXPECT_NEAR(e->spannungsfallProzent, 0.88, anzeigeToleranz);
    EXPECT_NEAR(e->maxLaengeUnkritischM, 68.0, 0.05);

    const auto dc = berechnen(false, Stromart::dc, 10, 240, 24, 3);
    ASSERT_TRUE(dc);
    EXPECT_NEAR(dc->stromA, 10, rechenToleranz);
    EXPECT_NEAR(dc->querschnittErforderlichMm2, 7.78, anzeigeToleranz);
    EXPECT_EQ(dc->querschnittMm2, 10);
    EXPECT_NEAR(dc->spannungsfallProzent, 2.33, anzeigeToleranz);
    EXPECT_NEAR(dc->maxLaengeUnkritischM, 12.9, 0.05);
}

// The drop against the textbook formula written from power and voltage, without the tool's
// current: 1~ and DC ΔU = 2·ρ·L·P / (U·A); 3~ ΔU = √3·ρ·L·I·cos φ / A = ρ·L·P / (U·A).
// The tool leaves cos φ out of the three-phase drop and so lies above it by 1 / cos φ: on the
// safe side, never below.
TEST(ElektroLogik, GegenLehrbuchformel)
{
    struct Fall
    {
        Stromart art;
        bool kupfer;
        double l, p, u, prozent;
    };
    const Fall faelle[] = {
        {Stromart::ac1ph, true, 20, 1000, 230, 3},
        {Stromart::ac1ph, false, 75, 3680, 230, 5},
        {Stromart::dc, true, 12, 600, 48, 2},
        {Stromart::ac3ph, true, 50, 11000, 400, 3},
        {Stromart::ac3ph, false, 120, 40000, 400, 4},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(int(f.art) * 10 + f.kupfer);
        const double rhoWert = f.kupfer ? 0.0175 : 0.028;
        const auto e = berechnen(f.kupfer, f.art, f.l, f.p, f.u, f.prozent);
        ASSERT_TRUE(e);
        const double a = e->querschnittMm2;
        if (f.art == Stromart::ac3ph) {
            const double strom = f.p / (std::sqrt(3.0) * f.u * 0.95);
            const double lehrbuch = std::sqrt(3.0) * rhoWert * f.l * strom * 0.95 / a;
            EXPECT_NEAR(lehrbuch, rhoWert * f.l * f.p / (f.u * a), 1e-9);
            // 1.732 for √3 leaves a relative 2·10⁻⁵ in the current, which cancels here
            EXPECT_NEAR(e->spannungsfallV, lehrbuch / 0.95, 1e-9 * lehrbuch);
            EXPECT_GE(e->spannungsfallV, lehrbuch);
        } else {
            EXPECT_NEAR(e->spannungsfallV, 2 * rhoWert * f.l * f.p / (f.u * a), 1e-9);
        }
        // the chosen size is the smallest standard one within the drop (when one is)
        EXPECT_LE(e->spannungsfallProzent, f.prozent + 1e-9);
        const auto &q = standardQuerschnitte();
        const qsizetype i = q.indexOf(a);
        ASSERT_GE(i, 0);
        if (i > 0) {
            EXPECT_GT(e->spannungsfallV * a / q[i - 1], f.u * f.prozent / 100);
        }
        // at the longest run the drop is exactly the allowed one
        EXPECT_NEAR(spannungsabfallReal(f.kupfer, f.art, e->maxLaengeUnkritischM, a, e->stromA),
                    f.u * f.prozent / 100,
                    1e-9);
    }
    // the published three-phase example: 16.71 A, 2.5 mm², 10.13 V, 2.53 %, 59.2 m
    const auto d = berechnen(true, Stromart::ac3ph, 50, 11000, 400, 3);
    EXPECT_NEAR(d->stromA, 16.71, anzeigeToleranz);
    EXPECT_EQ(d->querschnittMm2, 2.5);
    EXPECT_NEAR(d->spannungsfallV, 10.13, anzeigeToleranz);
    EXPECT_NEAR(d->maxLaengeUnkritischM, 59.2, 0.05);
}

TEST(ElektroLogik, GrenzenUndUngueltiges)
{
    EXPECT_EQ(naechsterStandardquerschnitt(2.5), 2.5);
    EXPECT_EQ(naechsterStandardquerschnitt(2.3), 2.5);
    EXPECT_EQ(naechsterStandardquerschnitt(500), 120);
    // exactly 35 mm² by the decimal figures, 35.00000000000001 in binary
    const auto genau = berechnen(true, Stromart::dc, 9, 160, 12, 1);
    ASSERT_TRUE(genau);
    EXPECT_GT(genau->querschnittErforderlichMm2, 35.0);
    EXPECT_EQ(genau->querschnittMm2, 35);
    const auto gross = berechnen(true, Stromart::ac1ph, 500, 30000, 230, 1);
    ASSERT_TRUE(gross);
    EXPECT_EQ(gross->querschnittMm2, 120);
    EXPECT_GT(gross->spannungsfallProzent, 1);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double x : {0.0, -1.0, inf, nan}) {
        EXPECT_FALSE(berechnen(true, Stromart::ac1ph, x, 1000, 230, 3));
        EXPECT_FALSE(berechnen(true, Stromart::ac1ph, 20, x, 230, 3));
        EXPECT_FALSE(berechnen(true, Stromart::ac1ph, 20, 1000, x, 3));
        EXPECT_FALSE(berechnen(true, Stromart::ac1ph, 20, 1000, 230, x));
    }
    EXPECT_FALSE(berechnen(true, Stromart::ac1ph, 1e300, 1e300, 230, 3));
    EXPECT_EQ(querschnittErforderlich(true, Stromart::dc, 0, 1, 1), 0);
    EXPECT_EQ(maxLaengeUnkritisch(true, Stromart::dc, 0, 1, 1), 0);
    EXPECT_EQ(leistungAusStrom(Stromart::ac1ph, 4.35, 0), 0);
    EXPECT_NEAR(leistungAusStrom(Stromart::ac3ph, 10, 400), 10 * 400 * 0.95 * 1.732, 1e-9);
}

} // namespace elektrologiktest
