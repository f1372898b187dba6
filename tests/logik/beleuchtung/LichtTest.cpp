#include "LeuchtenTypen.h"
#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "logik/beleuchtung/LeuchtenOrientierung.h"
#include "logik/beleuchtung/Lichtstaerke.h"
#include "logik/eulumdat/LdtParser.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace beleuchtung;

namespace {

// Midpoint rule over 0.25° gamma and 2° C steps.
double flussUeberKugel(const LeuchtenInstanz &i, const LeuchteModel &l)
{
    constexpr double rad = std::numbers::pi / 180;
    double fluss = 0;
    for (double g = 0.125; g < 180; g += 0.25)
        for (double c = 1; c < 360; c += 2) {
            const Vec3 d {std::sin(g * rad) * std::cos(c * rad),
                          std::sin(g * rad) * std::sin(c * rad),
                          -std::cos(g * rad)};
            fluss += std::max(0.0, lichtstaerkeCd(i, l, d)) * std::sin(g * rad) * (0.25 * rad)
                * (2 * rad);
        }
    return fluss;
}

} // namespace

TEST(LeuchtenOrientierung, RichtungenUndUmkehrung)
{
    const LeuchtenInstanz gerade;
    const auto unten = LeuchtenOrientierung::weltRichtungZuLvk(gerade, 0, 0, -2);
    EXPECT_NEAR(unten.gamma, 0, 1e-9);
    EXPECT_NEAR(LeuchtenOrientierung::weltRichtungZuLvk(gerade, 1, 0, 0).gamma, 90, 1e-9);
    const auto x = LeuchtenOrientierung::weltRichtungZuLvk(gerade, 1, 0, -1);
    EXPECT_NEAR(x.c, 0, 1e-9);
    EXPECT_NEAR(x.gamma, 45, 1e-9);
    EXPECT_NEAR(LeuchtenOrientierung::weltRichtungZuLvk(gerade, 0, 1, -1).c, 90, 1e-9);
    const auto null = LeuchtenOrientierung::weltRichtungZuLvk(gerade, 0, 0, 0);
    EXPECT_EQ(null.c, 0);
    EXPECT_EQ(null.gamma, 0);
    EXPECT_LT(LeuchtenOrientierung::weltRichtungZuLvk(gerade, 1, -1e-12, -1).c, 360);

    LeuchtenInstanz gedreht;
    gedreht.rotationZ = 30;
    gedreht.neigungTilt = 20;
    gedreht.eigendrehungGrad = -70;
    for (const double gamma : {10.0, 60.0, 95.0, 170.0})
        for (const double c : {0.0, 45.0, 200.0, 359.0}) {
            const Vec3 w = LeuchtenOrientierung::lvkRichtungZuWelt(gedreht, gamma, c);
            const auto zurueck = LeuchtenOrientierung::weltRichtungZuLvk(gedreht, w.x, w.y, w.z);
            EXPECT_NEAR(zurueck.gamma, gamma, 1e-9);
            EXPECT_NEAR(std::fmod(zurueck.c - c + 360.0 + 180.0, 360.0) - 180.0, 0, 1e-9);
        }
    const Vec3 achse = LeuchtenOrientierung::lvkRichtungZuWelt(gedreht, 0, 0);
    EXPECT_NEAR(achse.x,
                std::sin(20 * std::numbers::pi / 180) * std::cos(30 * std::numbers::pi / 180),
                1e-12);
}

TEST(Lichtstaerke, FlussintegralGibtLeuchtenlichtstrom)
{
    // 1000 lm lamp, LORL 80 %: the table integrates to 800 cd/klm·sr and the luminaire emits
    // 800 lm; the light output ratio must not be applied a second time.
    QFile f(testDatei(u"eulumdat/lambert_lorl80.ldt"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const logbuch::Mitschnitt still;
    const auto gelesen = eulumdat::parse(f.readAll(), u"l"_s, u"l.ldt"_s);
    ASSERT_TRUE(gelesen.ok());
    constexpr double integrationsfehler = 0.005;
    EXPECT_NEAR(flussUeberKugel({}, *gelesen.leuchte) / 800.0, 1.0, integrationsfehler);

    LeuchtenInstanz halb;
    halb.dimmlevel = 0.5;
    EXPECT_NEAR(flussUeberKugel(halb, *gelesen.leuchte) / 400.0, 1.0, integrationsfehler);
    EXPECT_NEAR(flussUeberKugel({}, testtypen::isotrop(1500)) / 1500.0, 1.0, integrationsfehler);
}

TEST(Lichtstaerke, OhneTabelleDiffus)
{
    LeuchteModel l;
    l.lichtstromLm = 1000;
    const LeuchtenInstanz i;
    EXPECT_NEAR(lichtstaerkeCd(i, l, {0, 0, -1}), 1000 / std::numbers::pi, 1e-9);
    EXPECT_NEAR(lichtstaerkeCd(i, l, {std::sqrt(3.0), 0, -1}), 500 / std::numbers::pi, 1e-9);
    EXPECT_LE(lichtstaerkeCd(i, l, {0, 0, 1}), 0);

    l.lichtstromProMeterLm = 400;
    LeuchtenInstanz stuetz;
    stuetz.istStripeStuetzstelle = true;
    EXPECT_DOUBLE_EQ(lichtstromLm(stuetz, l), 40);
    EXPECT_DOUBLE_EQ(lichtstromLm(i, l), 1000);
    l.lichtstromProMeterLm = 0;
    EXPECT_DOUBLE_EQ(lichtstromLm(stuetz, l), 1000);
    LeuchtenInstanz aus;
    aus.dimmlevel = 0;
    EXPECT_EQ(lichtstaerkeCd(aus, l, {0, 0, -1}), 0);
}
