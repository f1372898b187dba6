#include "logik/zeichnen/StripeFabrik.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "models/leuchte/LeuchteModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(StripeFabrik, StuetzstellenJeZehntelMeter)
{
    LeuchteModel variante;
    variante.id = u"stripe"_s;
    variante.cct3000Faktor = 0.9;
    zeichnen::StripeAbschluss abschluss;
    abschluss.cctK = 3000;
    // 1 m along x, then 0.5 m down
    const auto e = zeichnen::stripeErzeugen(abschluss, {{0, 0}, {50, 0}, {50, 25}}, variante);
    ASSERT_EQ(e.stuetzstellen.size(), 15);
    EXPECT_EQ(e.gruppe.stuetzpunkteM.last(), QPointF(1, 0.5));
    EXPECT_NEAR(e.stuetzstellen.first().position.x(), 0.05, 1e-12);
    EXPECT_NEAR(e.stuetzstellen.last().rotationZ, 90, 1e-12);
    EXPECT_EQ(e.stuetzstellen.first().dimmlevel, 0.9);
    EXPECT_EQ(e.stuetzstellen.first().lichtbandGruppenId, e.gruppe.id);
    EXPECT_NE(e.stuetzstellen[0].id, e.stuetzstellen[1].id);

    EXPECT_THROW((void)zeichnen::stripeErzeugen(abschluss, {{0, 0}}, variante), Fehler);
}
