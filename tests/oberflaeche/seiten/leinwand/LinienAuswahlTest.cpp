#include "../../TestThema.h"
#include "logik/plan/Ansicht.h"
#include "models/elemente/BemassungInstanz.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/PfeilLinieInstanz.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace linienauswahltest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

// Mouse clicks of the select tool on the real canvas reach the lines, areas and outlines of
// the drawing: a dimension, an arrow line, an escape route, a strip, a luminaire group, the
// building and the site.
TEST(LinienAuswahl, KlicksAufDerLeinwandWaehlenLinienFlaechenUndUmrisse)
{
    ZeichenUmgebung u;
    u.n.aendere([](ZeichenZustand &z) {
        CadPolygon haus;
        haus.id = u"haus"_s;
        haus.punkte = {{-20, -20}, {520, -20}, {520, 180}, {-20, 180}};
        z.gebaeudePolygone = {haus};
        CadPolygon gelaende;
        gelaende.id = u"gelaende"_s;
        gelaende.punkte = {{-100, -100}, {600, -100}, {600, 400}, {-100, 400}};
        z.gelaendePolygone = {gelaende};
        BemassungInstanz b;
        b.id = u"mass"_s;
        b.stuetzpunkteM = {{0.2, 0.4}, {0.8, 0.4}};
        b.offsetM = 0.2;
        z.bemassungenAktuell = {b};
        PfeilLinieInstanz p;
        p.id = u"pfeil"_s;
        p.startM = {6.4, 0.4};
        p.endM = {7.4, 0.4};
        z.pfeilLinienAktuell = {p};
        CadPolyline weg;
        weg.id = u"weg"_s;
        weg.aeste = {{{70, 10}, {70, 140}}};
        z.rettungswegPolylines = {weg};
        LeuchtenInstanz s1 = zeichenLeuchte(u"s1"_s, {6.6, 2.4});
        LeuchtenInstanz s2 = zeichenLeuchte(u"s2"_s, {7.6, 2.4});
        for (LeuchtenInstanz *s : {&s1, &s2}) {
            s->istStripeStuetzstelle = true;
            s->lichtbandGruppenId = u"streifen"_s;
        }
        z.leuchtenProRaum[u"r2"_s] = {s1, s2};
        z.leuchtenProRaum[u"r1"_s] = {zeichenLeuchte(u"g1"_s, {2, 2.6}, u"gruppe"_s),
                                      zeichenLeuchte(u"g2"_s, {2.4, 2.6}, u"gruppe"_s)};
    });
    ZeichenLeinwand l(u.n);
    l.resize(1000, 700);
    l.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const auto klick = [&](QPointF welt) {
        QTest::mouseClick(&l, Qt::LeftButton, {}, l.ansicht().zuBildschirm(welt).toPoint());
        QApplication::processEvents();
    };
    const ZeichenZustand &z = u.n.zustand();

    klick({25, 30});
    EXPECT_EQ(z.auswahl.id(ElementArt::bemassung), u"mass"_s);
    klick({345, 20});
    EXPECT_EQ(z.auswahl.id(ElementArt::pfeilLinie), u"pfeil"_s);
    EXPECT_FALSE(z.auswahl.id(ElementArt::bemassung));
    klick({70, 75});
    EXPECT_EQ(z.auswahl.id(ElementArt::rettungsweg), u"weg"_s);
    klick({355, 120});
    EXPECT_EQ(z.auswahl.von(ElementArt::stripe),
              (ElementRef {ElementArt::stripe, u"streifen"_s, u"r2"_s}));
    EXPECT_FALSE(z.auswahl.hat(ElementArt::rettungsweg));
    if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty()) {
        QDir().mkpath(ordner);
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            l.grab().save(ordner + u"/leinwand_stripe_gewaehlt_"_s
                          + (dunkel ? u"dunkel"_s : u"hell"_s) + u".png"_s);
        }
    }
    // the group before its luminaire, then the luminaire
    klick({100, 130});
    EXPECT_EQ(z.auswahl.id(ElementArt::leuchtenGruppe), u"gruppe"_s);
    klick({100, 130});
    EXPECT_TRUE(z.auswahl.ist(ElementArt::leuchte, u"g1"_s));
    // between the rooms the floor's building outline, then the site
    klick({250, 100});
    EXPECT_EQ(z.auswahl.id(ElementArt::gebaeude), u"haus"_s);
    klick({250, 100});
    EXPECT_EQ(z.auswahl.id(ElementArt::gelaende), u"gelaende"_s);
    EXPECT_FALSE(z.auswahl.id(ElementArt::gebaeude));
}

// A selected dimension glows under its line, like a selected arrow line, and only while it is
// selected.
TEST(LinienAuswahl, GewaehlteBemassungLeuchtetUnterIhrerLinie)
{
    ZeichenUmgebung u;
    u.n.aendere([](ZeichenZustand &z) {
        BemassungInstanz b;
        b.id = u"mass"_s;
        b.stuetzpunkteM = {{0.4, 1}, {3.4, 1}};
        b.offsetM = 0.6;
        z.bemassungenAktuell = {b};
    });
    AppDesign::anwenden(*qApp, AppDesign::dunkelTheme());
    ZeichenLeinwand l(u.n);
    l.resize(900, 500);
    l.show();
    l.setzeAnsicht({{50, 50}, 1});
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // the line lies 30 units below the points (y 80); 3 px beside it only the glow reaches
    const QPoint neben = l.ansicht().zuBildschirm({60, 83}).toPoint();
    const auto farbeNeben = [&] { return l.grab().toImage().pixelColor(neben); };
    const QColor vorher = farbeNeben();
    QTest::mouseClick(&l, Qt::LeftButton, {}, l.ansicht().zuBildschirm({100, 80}).toPoint());
    QApplication::processEvents();
    ASSERT_EQ(u.n.zustand().auswahl.id(ElementArt::bemassung), u"mass"_s);
    const QColor gewaehlt = farbeNeben();
    EXPECT_NE(gewaehlt, vorher);
    // the glow is the accent's cyan over the canvas
    EXPECT_GT(gewaehlt.blue(), gewaehlt.red() + 20);
    EXPECT_GT(gewaehlt.green(), gewaehlt.red() + 20);
    if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty()) {
        QDir().mkpath(ordner);
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            l.grab().save(ordner + u"/leinwand_bemassung_gewaehlt_"_s
                          + (dunkel ? u"dunkel"_s : u"hell"_s) + u".png"_s);
        }
    }
    testthema::anwenden();
    u.n.aendere([](ZeichenZustand &z) { z.auswahl.leere(ElementArt::bemassung); });
    QApplication::processEvents();
    EXPECT_EQ(farbeNeben(), vorher);
}

// Clicks on two overlapping workplaces of a room pick the upper one, then the one below, then
// the room.
TEST(LinienAuswahl, KlicksWaehlenArbeitsplaetzeUndDannDenRaum)
{
    ZeichenUmgebung u;
    u.n.aendere([](ZeichenZustand &z) {
        CadPolygon unten;
        unten.id = u"ap1"_s;
        unten.punkte = {{20, 20}, {180, 20}, {180, 130}, {20, 130}};
        CadPolygon oben;
        oben.id = u"ap2"_s;
        oben.punkte = {{60, 40}, {140, 40}, {140, 100}, {60, 100}};
        z.arbeitsplatzPolygone = {unten, oben};
    });
    ZeichenLeinwand l(u.n);
    l.resize(900, 500);
    l.show();
    l.setzeAnsicht({{50, 50}, 1});
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QPoint hier = l.ansicht().zuBildschirm({100, 70}).toPoint();
    const ZeichenZustand &z = u.n.zustand();
    QTest::mouseClick(&l, Qt::LeftButton, {}, hier);
    QApplication::processEvents();
    EXPECT_EQ(z.auswahl.id(ElementArt::zone), u"ap2"_s);
    QTest::mouseClick(&l, Qt::LeftButton, {}, hier);
    QApplication::processEvents();
    EXPECT_EQ(z.auswahl.id(ElementArt::zone), u"ap1"_s);
    QTest::mouseClick(&l, Qt::LeftButton, {}, hier);
    QApplication::processEvents();
    EXPECT_EQ(z.auswahl.id(ElementArt::raum), u"r1"_s);
    EXPECT_FALSE(z.auswahl.id(ElementArt::zone));
}

} // namespace

} // namespace linienauswahltest
