#include "logik/planung/SchnellRaumplanungLogik.h"

#include "hilfen/TestHilfen.h"
#include "logik/normen/DinNormenDaten.h"
#include "logik/planung/SchnellRaumSkizze.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace schnellraumplanunglogiktest {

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

// A choice is kept as an index into the full list, so filtering must answer full-list indices.
TEST(SchnellRaumplanung, SucheLiefertIndizesDerGanzenListe)
{
    const QList<NormaufgabeEintrag> aufgaben = {
        {u"Schreiben, Lesen"_s, u"Büro"_s, 500},
        {u"Verkehrsfläche"_s, u"Flure"_s, 100},
        {u"Bürotechnik"_s, u"Werkstatt"_s, 300},
    };
    EXPECT_EQ(SchnellRaumplanungLogik::passendeAufgaben(aufgaben, {}), QList<int>({0, 1, 2}));
    // area label or task label, either case
    EXPECT_EQ(SchnellRaumplanungLogik::passendeAufgaben(aufgaben, u"büro"_s), QList<int>({0, 2}));
    EXPECT_EQ(SchnellRaumplanungLogik::passendeAufgaben(aufgaben, u"FLUR"_s), QList<int>({1}));

    LeuchteModel a;
    a.hersteller = u"Lumo"_s;
    a.modellName = u"Panel 40"_s;
    LeuchteModel b;
    b.hersteller = u"Brite"_s;
    b.modellName = u"Downlight"_s;
    // the blank between maker and model belongs to the searched text
    EXPECT_EQ(SchnellRaumplanungLogik::passendeLeuchten({a, b}, u"lumo pan"_s), QList<int>({0}));
    EXPECT_EQ(SchnellRaumplanungLogik::passendeLeuchten({a, b}, u"light"_s), QList<int>({1}));
}

// The sketch keeps 28 px free round the room, centres it and draws luminaires in their size.
TEST(SchnellRaumplanung, SkizzeMasstabUndLeuchten)
{
    SchnellRaumSkizze::Eingabe e;
    e.laengeM = 6;
    e.breiteM = 5;
    e.leuchte.breiteM = 0.6;
    e.leuchte.laengeM = 0.6;
    LeuchtenInstanz l;
    l.position = {2.5, 3};
    e.leuchten = {l};
    // 556 x 456: s = min(500/5, 400/6) = 66.67, so the room is 333 x 400 px
    const QRectF r = SchnellRaumSkizze::raumRechteck(e, {556, 456});
    EXPECT_NEAR(r.height(), 400, 1e-9);
    EXPECT_NEAR(r.width(), 5 * 400.0 / 6, 1e-9);
    EXPECT_NEAR(r.center().x(), 278, 1e-9);
    EXPECT_NEAR(r.top(), 28, 1e-9);
    EXPECT_TRUE(SchnellRaumSkizze::raumRechteck({0, 5, {}, {}}, {556, 456}).isEmpty());

    QImage bild(556, 456, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        SchnellRaumSkizze::paint(maler, e, bild.size());
    }
    // the luminaire at the room's middle is orange; 0.6 m is 40 px wide, so 15 px off is too
    const QColor mitte = bild.pixelColor(r.center().toPoint());
    EXPECT_GT(mitte.red(), 200);
    EXPECT_LT(mitte.blue(), 100);
    EXPECT_LT(bild.pixelColor(r.center().toPoint() + QPoint(15, 0)).blue(), 100);
    // outside the luminaire the room's tint is nearly white
    EXPECT_GT(bild.pixelColor(r.center().toPoint() + QPoint(60, 0)).blue(), 200);
}

TEST(SchnellRaumplanung, NormaufgabenInTabellenfolge)
{
    const QList<NormaufgabeEintrag> alle = SchnellRaumplanungLogik::alleNormaufgaben();
    const QList<NormEintrag> tabelle = DinNormenDaten::alleAufgaben();
    ASSERT_EQ(alle.size(), tabelle.size());
    ASSERT_FALSE(alle.isEmpty());
    for (qsizetype i = 0; i < alle.size(); ++i) {
        EXPECT_EQ(alle[i].aufgabeBezeichnung, tabelle[i].aufgabe.bezeichnung);
        EXPECT_EQ(alle[i].bereichBezeichnung, tabelle[i].bereich.bezeichnung);
        EXPECT_EQ(alle[i].emSoll, tabelle[i].aufgabe.emSoll);
    }
}

} // namespace schnellraumplanunglogiktest
