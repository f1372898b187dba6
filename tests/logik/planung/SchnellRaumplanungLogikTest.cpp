#include "logik/planung/SchnellRaumplanungLogik.h"

#include "hilfen/TestHilfen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// A downlight of 3000 lm with a cosine distribution, 30 W.
LeuchteModel downlight()
{
    LeuchteModel l;
    l.id = u"dl"_s;
    l.lichtstromLm = 3000;
    l.leistungW = 30;
    l.lorl = 1;
    l.isym = 1;
    l.lichtaustrittLaengeM = 0.2;
    l.lichtaustrittBreiteM = 0.2;
    for (int c = 0; c <= 360; c += 90)
        l.cAngles.append(c);
    for (double g = 0; g <= 180; g += 2.5)
        l.gAngles.append(g);
    for (qsizetype i = 0; i < l.cAngles.size(); ++i) {
        QList<double> zeile;
        for (const double g : std::as_const(l.gAngles))
            zeile.append(g < 90 ? 1000.0 / std::numbers::pi * std::cos(g * std::numbers::pi / 180)
                                : 0.0);
        l.candelaMatrix.append(zeile);
    }
    return l;
}

} // namespace

TEST(SchnellRaumplanung, MontagehoeheUndUmriss)
{
    EXPECT_DOUBLE_EQ(*SchnellRaumplanungLogik::montagehoeheM(2.8, 0.85), 2.75);
    EXPECT_DOUBLE_EQ(*SchnellRaumplanungLogik::montagehoeheM(1.5, 0.85), 1.45);
    EXPECT_FALSE(SchnellRaumplanungLogik::montagehoeheM(1.5, 2));
    const QList<QPointF> soll {{0, 0}, {250, 0}, {250, 300}, {0, 300}};
    EXPECT_EQ(SchnellRaumplanungLogik::umriss(6, 5), soll);
}

TEST(SchnellRaumplanung, RaumBerechnetUndFehler)
{
    SchnellRaumplanungParameter p;
    p.raumName = u"Neuer Raum"_s;
    p.leuchte = downlight();
    p.normAufgabe = u"Schreiben, Lesen"_s;
    p.emSoll = 500;
    const auto e = SchnellRaumplanungLogik::berechne(p);
    ASSERT_TRUE(e.ok()) << e.fehler.toStdString();
    EXPECT_GT(e.wert->anzahlLeuchten, 0);
    EXPECT_DOUBLE_EQ(e.wert->gesamtLeistungW, e.wert->anzahlLeuchten * 30.0);
    EXPECT_DOUBLE_EQ(e.wert->raum.flaeche, 30);
    EXPECT_EQ(e.wert->raum.polygon.size(), 4);
    EXPECT_GT(e.wert->emMittel, 0);
    EXPECT_EQ(e.wert->normErfuellt, e.wert->emMittel >= 500);
    EXPECT_EQ(e.wert->raum.leuchten.size(), e.wert->anzahlLeuchten);

    p.raumHoeheM = 1.5;
    p.nutzebeneM = 2;
    const auto f = SchnellRaumplanungLogik::berechne(p);
    EXPECT_FALSE(f.ok());
    EXPECT_FALSE(f.fehler.isEmpty());
}
