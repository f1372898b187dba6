#include "logik/plan/NotMaler.h"

#include "AufzeichnungsGeraet.h"
#include "logik/plan/PlanEingabe.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double notToleranz = 1e-9;

} // namespace

TEST(NotMaler, PfeileAlle2mAbDemErstenMeter)
{
    struct Fall
    {
        const char *was;
        QList<QPointF> ast;
        QList<QPointF> pfeile;
    };
    const Fall faelle[] = {
        {"gerade", {{0, 0}, {175, 0}}, {{50, 0}, {150, 0}}},
        // the spacing runs on across the corner: 50 into the first leg, 70 into the second
        {"ecke", {{0, 0}, {80, 0}, {80, 100}}, {{50, 0}, {80, 70}}},
        // a leg under one unit is passed over and does not shorten the spacing
        {"kurzesStueck", {{0, 0}, {0.5, 0}, {0.5, 60}}, {{0.5, 50}}},
        {"einPunkt", {{3, 3}}, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        const auto stellen = plan::rettungswegPfeile(f.ast);
        ASSERT_EQ(stellen.size(), f.pfeile.size());
        for (qsizetype i = 0; i < stellen.size(); ++i) {
            EXPECT_NEAR(stellen[i].punkt.x(), f.pfeile[i].x(), notToleranz);
            EXPECT_NEAR(stellen[i].punkt.y(), f.pfeile[i].y(), notToleranz);
        }
    }
}

TEST(NotMaler, BandBreiteUndPfeilform)
{
    plan::PlanEingabe e;
    e.ansicht.scale = 2;
    e.rettungswege = {{u"w"_s, {{{0, 0}, {175, 0}}, {{7, 7}}}}};
    const auto a = zeichneAuf([&](QPainter &p) { plan::zeichneRettungswege(p, e); });
    // back and front are 60 units at every zoom; the centre line 1.5 px
    const auto hinten = a.pfadeIn(0x2E2ECC71), vorne = a.pfadeIn(0xD92ECC71);
    ASSERT_EQ(hinten.size(), 1);
    ASSERT_EQ(vorne.size(), 1);
    for (const auto &p : a.pfade) {
        if (p.stift.color().rgba() == 0x2E2ECC71 || p.stift.color().rgba() == 0xD92ECC71) {
            EXPECT_EQ(p.stift.widthF(), 60);
        }
        if (p.stift.color().rgba() == 0xFF1B5E20) {
            EXPECT_NEAR(p.stift.widthF(), 0.75, notToleranz);
        }
    }
    // the single-point branch draws neither band nor arrows: two arrows of the long branch
    const auto pfeile = a.fuellungenIn(0x992ECC71);
    ASSERT_EQ(pfeile.size(), 2);
    // tip 6 px ahead, base 3 px behind, 7.2 px wide; at scale 2 half of that in units
    const QRectF r = pfeile.first().boundingRect();
    EXPECT_NEAR(r.left(), 50 - 1.5, notToleranz);
    EXPECT_NEAR(r.right(), 50 + 3, notToleranz);
    EXPECT_NEAR(r.height(), 3.6, notToleranz);
}

TEST(NotMaler, AktiverAstMitGummiband)
{
    plan::PlanEingabe e;
    e.aktiverRettungswegAst = {{0, 0}};
    e.cursorPosition = QPointF(15, 0);
    const auto a = zeichneAuf([&](QPainter &p) { plan::zeichneRettungswege(p, e); });
    EXPECT_TRUE(a.pfadeIn(0x802ECC71).isEmpty());
    EXPECT_EQ(a.fuellungenIn(0xFF2ECC71).size(), 1);
    // dashes of 6 and gaps of 4 units towards the pointer
    EXPECT_EQ(a.linienIn(0x662ECC71), (QList<QLineF> {{0, 0, 6, 0}, {10, 0, 15, 0}}));
    // with snapping on but no snap point it still runs to the pointer
    e.snapAktiv = true;
    EXPECT_EQ(zeichneAuf([&](QPainter &p) { plan::zeichneRettungswege(p, e); })
                  .linienIn(0x662ECC71)
                  .size(),
              2);
}

TEST(NotMaler, AntipanikBereichGestricheltProKante)
{
    plan::PlanEingabe e;
    e.ansicht.scale = 1;
    e.antipanikBereiche.insert(u"zwei"_s, {{0, 0}, {10, 0}});
    e.antipanikBereiche.insert(u"quadrat"_s, {{0, 0}, {15, 0}, {15, 15}, {0, 15}});
    const auto a = zeichneAuf([&](QPainter &p) { plan::zeichneAntipanikBereiche(p, e); });
    const auto striche = a.linienIn(0xB32ECC71);
    // every edge starts with a dash at its corner: 0–6 and 10–15 on each of four
    ASSERT_EQ(striche.size(), 8);
    EXPECT_EQ(striche[0], QLineF(0, 0, 6, 0));
    EXPECT_EQ(striche[2], QLineF(15, 0, 15, 6));
    EXPECT_EQ(a.texte, QStringList {u"Antipanik-Bereich"_s});
}

TEST(NotMaler, ReihenMitDreieckenNachAussen)
{
    plan::PlanEingabe e;
    const QList<plan::PlatzierungsReihe> reihen {{{0, 0}, {100, 0}}, {{40, 40}, {40.5, 40}}};
    const auto a =
        zeichneAuf([&](QPainter &p) { plan::zeichneReihen(p, e.ansicht, reihen, 0xFFF39C12); });
    // the short row shows neither line nor triangles
    EXPECT_EQ(a.linienIn(0x8CF39C12).size(), 10);
    const auto dreiecke = a.fuellungenIn(0xD9F39C12);
    ASSERT_EQ(dreiecke.size(), 2);
    // both point away from the row: tips 7 px beyond its ends
    EXPECT_NEAR(dreiecke[0].boundingRect().left(), -7, notToleranz);
    EXPECT_NEAR(dreiecke[1].boundingRect().right(), 107, notToleranz);
}

TEST(NotMaler, RettungszeichenMitErkennungsweite)
{
    LeuchtenInstanz z;
    z.id = u"z"_s;
    z.kontext = LeuchtenKontext::rettungszeichen;
    z.position = {2, 2};
    z.erkennungsweiteM = 20;
    plan::PlanEingabe e;
    e.leuchten = {z};
    const auto normal = zeichneAuf([&](QPainter &p) { plan::zeichneRettungszeichen(p, e); });
    const auto schild = normal.fuellungenIn(0xD92ECC71);
    ASSERT_EQ(schild.size(), 1);
    // a sign 0.2 m high is 0.4 m wide and 4 units deep, 1 unit off the wall
    EXPECT_NEAR(schild.first().boundingRect().width(), 20, notToleranz);
    EXPECT_NEAR(schild.first().boundingRect().center().y(), 101, notToleranz);
    EXPECT_TRUE(normal.texte.isEmpty());
    e.auswahl.setze({ElementArt::rettungszeichen, u"z"_s});
    const auto gewaehlt = zeichneAuf([&](QPainter &p) { plan::zeichneRettungszeichen(p, e); });
    EXPECT_EQ(gewaehlt.fuellungenIn(0xD9F39C12).size(), 1);
    EXPECT_EQ(gewaehlt.texte, QStringList {u"Erkennungsweite 20 m"_s});
    // 28 dashes on the circle of 20 m around the bar's centre
    const auto kreis = gewaehlt.linienIn(0x66F39C12);
    ASSERT_EQ(kreis.size(), 28);
    EXPECT_NEAR(QLineF(QPointF(100, 101), kreis.first().p1()).length(), 1000, 1e-6);
}
