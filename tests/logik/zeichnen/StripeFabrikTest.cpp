#include "logik/zeichnen/StripeFabrik.h"

#include "hilfen/TestHilfen.h"
#include "models/leuchte/LeuchteModel.h"

#include <gtest/gtest.h>

namespace stripefabriktest {

using namespace Qt::StringLiterals;

namespace {

LeuchteModel stripeVariante()
{
    LeuchteModel variante;
    variante.id = u"stripe"_s;
    variante.cct3000Faktor = 0.9;
    return variante;
}

} // namespace

TEST(StripeFabrik, StuetzstellenJeZehntelMeter)
{
    zeichnen::StripeAbschluss abschluss;
    abschluss.cctK = 3000;
    // 1 m along x, then 0.5 m down
    const auto erzeugt =
        zeichnen::stripeErzeugen(abschluss, {{0, 0}, {50, 0}, {50, 25}}, stripeVariante());
    ASSERT_TRUE(erzeugt.ok());
    const auto &e = *erzeugt.wert;
    ASSERT_EQ(e.stuetzstellen.size(), 15);
    EXPECT_EQ(e.gruppe.stuetzpunkteM.last(), QPointF(1, 0.5));
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(e.stuetzstellen[i].position.x(), 0.05 + 0.1 * i, 1e-12);
    EXPECT_EQ(e.stuetzstellen.first().rotationZ, 0.0);
    // the corner itself gets no support point; the second leg turns with it
    EXPECT_NEAR(e.stuetzstellen[10].position.y(), 0.05, 1e-12);
    EXPECT_NEAR(e.stuetzstellen.last().rotationZ, 90, 1e-12);
    EXPECT_EQ(e.stuetzstellen.first().dimmlevel, 0.9);
    EXPECT_EQ(e.stuetzstellen.first().lichtbandGruppenId, e.gruppe.id);
    EXPECT_TRUE(e.stuetzstellen.first().istStripeStuetzstelle);
    EXPECT_NE(e.stuetzstellen[0].id, e.stuetzstellen[1].id);
}

TEST(StripeFabrik, SegmentTeilungUndRichtung)
{
    zeichnen::StripeAbschluss neutral;
    const LeuchteModel variante = stripeVariante();
    // 0.26 m: three pieces, each support point in the middle of one
    const auto kurz = zeichnen::stripeErzeugen(neutral, {{0, 0}, {13, 0}}, variante);
    ASSERT_EQ(kurz.wert->stuetzstellen.size(), 3);
    EXPECT_NEAR(kurz.wert->stuetzstellen[1].position.x(), 0.13, 1e-12);
    EXPECT_EQ(kurz.wert->stuetzstellen[0].dimmlevel, 1.0);
    const auto hoch = zeichnen::stripeErzeugen(neutral, {{0, 50}, {0, 0}}, variante);
    EXPECT_NEAR(hoch.wert->stuetzstellen[0].rotationZ, -90, 1e-12);
    // shorter than 0.05 m: the group with its points and no support point
    const auto winzig = zeichnen::stripeErzeugen(neutral, {{0, 0}, {2, 0}}, variante);
    ASSERT_TRUE(winzig.ok());
    EXPECT_TRUE(winzig.wert->stuetzstellen.isEmpty());
    EXPECT_EQ(winzig.wert->gruppe.stuetzpunkteM.size(), 2);
}

TEST(StripeFabrik, EinPunktGibtFehlerStattAusnahme)
{
    const auto e = zeichnen::stripeErzeugen({}, {{0, 0}}, stripeVariante());
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(e.fehler, u"Stripe-Polygon braucht mindestens 2 Punkte, gefunden: 1"_s);
}

} // namespace stripefabriktest
