#include "LeuchtenTypen.h"
#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "logik/beleuchtung/LeuchtenOrientierung.h"
#include "logik/beleuchtung/Lichtstaerke.h"
#include "logik/eulumdat/LdtParser.h"

#include <QFile>

#include <gtest/gtest.h>

namespace lichttest {

using namespace Qt::StringLiterals;
using namespace beleuchtung;
// The project records have types of the same names; a unity batch may declare both.
using beleuchtung::LeuchtenInstanz;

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

TEST(Lichtstaerke, PaarMitVerteilungWieDerVolleWeg)
{
    // The pair's look-up skips the C angle only where the table allows it; every case gives
    // the values of the full way: a table the same in every plane (to rounding), one that
    // differs by plane, one ending at 90°, no table, and a table changed after the pair was
    // prepared (the full way then, exactly).
    const auto profil = [](double g) { return 300 + 200 * std::cos(g * std::numbers::pi / 180); };
    LeuchteModel rund = testtypen::typ(u"rund"_s, 2000, profil);
    LeuchteModel schief = rund;
    schief.candelaMatrix[1][10] += 50;
    LeuchteModel halb = rund;
    halb.gAngles.resize(181);
    for (auto &zeile : halb.candelaMatrix)
        zeile.resize(181);
    LeuchteModel kurz = rund;
    kurz.candelaMatrix[2].resize(100);
    LeuchteModel ohne;
    ohne.lichtstromLm = 1000;
    EXPECT_TRUE(eulumdat::gleichInJederCEbene(rund));
    EXPECT_TRUE(eulumdat::gleichInJederCEbene(halb));
    EXPECT_FALSE(eulumdat::gleichInJederCEbene(schief));
    EXPECT_FALSE(eulumdat::gleichInJederCEbene(kurz));
    EXPECT_FALSE(eulumdat::gleichInJederCEbene(ohne));

    LeuchtenInstanz gerade;
    LeuchtenInstanz gedreht;
    gedreht.rotationZ = 30;
    gedreht.neigungTilt = 20;
    gedreht.eigendrehungGrad = -70;
    gedreht.dimmlevel = 0.7;
    QList<Leuchtenpaar> paare;
    for (const LeuchteModel *l : {&rund, &schief, &halb, &kurz, &ohne})
        for (const LeuchtenInstanz *i : {&gerade, &gedreht})
            paare.append({*i, *l});
    verteilungenVorbereiten(paare);
    EXPECT_EQ(paare[0].verteilung, paare[1].verteilung);
    EXPECT_NE(paare[0].verteilung, paare[2].verteilung);

    const QList<Vec3> richtungen {
        {0, 0, -1}, {0.3, -0.2, -1}, {1, 2, -0.5}, {-2, 0.1, 0.3}, {0.2, 0.4, 1}, {1, 0, 0}};
    for (const Leuchtenpaar &paar : std::as_const(paare))
        for (const Vec3 &r : richtungen) {
            const double voll = lichtstaerkeCd(paar.instanz, paar.leuchte, r);
            EXPECT_NEAR(lichtstaerkeCd(paar, r), voll, 1e-12 * std::abs(voll))
                << paar.leuchte.id.toStdString() << " " << r.x << " " << r.y << " " << r.z;
        }
    EXPECT_EQ(lichtstaerkeCd(paare[4], {0.2, 0.4, 1}), 0);

    Leuchtenpaar geaendert = paare[0];
    geaendert.leuchte.candelaMatrix[3][20] = 900;
    for (const Vec3 &r : richtungen)
        EXPECT_EQ(lichtstaerkeCd(geaendert, r),
                  lichtstaerkeCd(geaendert.instanz, geaendert.leuchte, r));
}

} // namespace lichttest
