#include "logik/planung/TageslichtEngine.h"

#include "PlanungsRaeume.h"
#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using planungstest::fenster;
using planungstest::rechteck;

namespace {
// the grid's values are products of a few decimals
constexpr double tlLuxToleranz = 1e-9;
} // namespace

TEST(TageslichtEngine, QuotientFlaecheAnteilUndKlasse)
{
    struct Fall
    {
        VerschattungsTyp schatten;
        double quotient;
        TageslichtKlasse klasse;
    };
    // one window 1.0 × 1.2 m, τ 0.6, in a 4 × 5 m room: S = 0.72 → 1.92 %
    const Fall faelle[] = {{VerschattungsTyp::keine, 1.9, TageslichtKlasse::minimum},
                           {VerschattungsTyp::markise, 1.0, TageslichtKlasse::unzureichend}};
    for (const auto &fall : faelle) {
        RaumModel r = rechteck(4, 5);
        r.oeffnungen = {fenster(0, 1.0, 1.2, 0.6, fall.schatten)};
        SCOPED_TRACE(static_cast<int>(fall.schatten));
        EXPECT_DOUBLE_EQ(TageslichtEngine::tageslichtquotientBerechnen(r), fall.quotient);
        EXPECT_EQ(TageslichtEngine::klasse(fall.quotient), fall.klasse);
    }
    RaumModel r = rechteck(4, 5);
    r.oeffnungen = {fenster(0)};
    EXPECT_NEAR(TageslichtEngine::fensterFlaecheBerechnen(r), 0.72, 1e-12);
    EXPECT_DOUBLE_EQ(TageslichtEngine::fensterFlaechenanteilBerechnen(r), 3.6);
    // a window with no height counts as 1.2 m high
    r.oeffnungen[0].fensterhoeheM = 0;
    EXPECT_NEAR(TageslichtEngine::fensterFlaecheBerechnen(r), 0.72, 1e-12);

    EXPECT_EQ(TageslichtEngine::klasse(5.0), TageslichtKlasse::hoch);
    EXPECT_EQ(TageslichtEngine::klasse(3.0), TageslichtKlasse::mittel);
    EXPECT_EQ(TageslichtEngine::klasse(tageslicht::aufZehntel(1.75)), TageslichtKlasse::minimum);
    EXPECT_EQ(tageslicht::anzeige(TageslichtKlasse::minimum), u"Minimum (≥ 1,8%)"_s);
}

TEST(TageslichtEngine, NurTuerenGibtNichts)
{
    RaumModel r = rechteck(4, 5);
    WandOeffnung tuer = fenster(0);
    tuer.typ = WandOeffnungsTyp::tuer;
    r.oeffnungen = {tuer};
    EXPECT_EQ(TageslichtEngine::tageslichtquotientBerechnen(r), 0.0);
    EXPECT_EQ(TageslichtEngine::fensterFlaechenanteilBerechnen(r), 0.0);
    EXPECT_TRUE(TageslichtEngine::tageslichtGitter({0, 0}, {1, 1}, 3, 3, r).isEmpty());
}

TEST(TageslichtEngine, GezeichneterRaumNachUmrissStattZwanzigQuadratmeter)
{
    // 10 × 10 m drawn on the canvas: no length and width, area from the outline
    RaumModel gross = rechteck(10, 10, false);
    gross.oeffnungen = {fenster(0, 2.0, 1.5, 0.6)};
    EXPECT_DOUBLE_EQ(TageslichtEngine::bezugsflaecheM2(gross), 100.0);
    // S = 1.8: 1.8 × 0.4 / 75 = 0.96 %, not 4.8 % against 20 m²
    EXPECT_DOUBLE_EQ(TageslichtEngine::tageslichtquotientBerechnen(gross), 1.0);

    RaumModel ohneAlles;
    ohneAlles.oeffnungen = {fenster(0)};
    EXPECT_DOUBLE_EQ(TageslichtEngine::bezugsflaecheM2(ohneAlles), 20.0);
}

TEST(TageslichtEngine, GitterNaechstesFensterUndKanten)
{
    RaumModel r = rechteck(4, 5);
    r.oeffnungen = {fenster(0)};
    const double e0 = 192;
    // the window point is (1, 0); the diagonal √41 ≈ 6.4 m
    const auto g = TageslichtEngine::tageslichtGitter({1, 0}, {10, 10}, 2, 1, r);
    ASSERT_EQ(g.size(), 1);
    ASSERT_EQ(g[0].size(), 2);
    EXPECT_NEAR(g[0][0], e0, tlLuxToleranz);
    EXPECT_EQ(g[0][1], 0.0);

    // an edge index beyond the outline takes the closing edge, from the last point to the
    // first; a negative one the first edge
    RaumModel jenseits = r;
    jenseits.oeffnungen[0].kanteIndex = 9;
    const auto gj = TageslichtEngine::tageslichtGitter({0, 4}, {1, 1}, 1, 1, jenseits);
    EXPECT_NEAR(gj[0][0], e0, tlLuxToleranz);
    RaumModel negativ = r;
    negativ.oeffnungen[0].kanteIndex = -3;
    EXPECT_NEAR(
        TageslichtEngine::tageslichtGitter({1, 0}, {1, 1}, 1, 1, negativ)[0][0], e0, tlLuxToleranz);

    // two windows: E0 of both, distance to the nearer only
    RaumModel zwei = r;
    zwei.oeffnungen.append(fenster(2));
    const auto g2 = TageslichtEngine::tageslichtGitter({1, 0}, {1, 1}, 1, 1, zwei);
    EXPECT_NEAR(g2[0][0], 2 * e0, tlLuxToleranz);
}
