#include "logik/plan/AuswahlMaler.h"

#include "AufzeichnungsGeraet.h"
#include "logik/plan/PlanEingabe.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double auswahlTestToleranz = 1e-9;

const QList<plan::Umriss> auswahlQuadrat {{u"q"_s, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {}}};

} // namespace

TEST(AuswahlMaler, EckenUndMitten)
{
    struct Fall
    {
        const char *was;
        QString id;
        bool mitMitten;
        qsizetype ecken;
        qsizetype mitten;
    };
    const Fall faelle[] = {
        {"raum", u"q"_s, true, 4, 4},
        {"zone", u"q"_s, false, 4, 0},
        {"fremdeId", u"alt"_s, true, 0, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        plan::Ansicht a;
        const auto z = zeichneAuf([&](QPainter &p) {
            plan::zeichneUmrissHandles(p, a, auswahlQuadrat, f.id, 2, 0xFFF39C12, f.mitMitten);
        });
        const auto ecken = z.pfadeIn(0xFFF39C12);
        ASSERT_EQ(ecken.size(), f.ecken);
        EXPECT_EQ(z.pfadeIn(0xB3F39C12).size(), f.mitten);
        if (f.ecken == 0)
            continue;
        // only the dragged vertex grows to 9.6 px
        EXPECT_NEAR(ecken[0].boundingRect().width(), 12, auswahlTestToleranz);
        EXPECT_NEAR(ecken[2].boundingRect().width(), 19.2, auswahlTestToleranz);
    }
    // an outline of two points shows nothing at all
    const QList<plan::Umriss> strecke {{u"s"_s, {{0, 0}, {10, 0}}, {}}};
    EXPECT_TRUE(zeichneAuf([&](QPainter &p) {
                    plan::zeichneUmrissHandles(
                        p, plan::Ansicht {}, strecke, u"s"_s, std::nullopt, 0xFFF39C12, true);
                }).leer());
}

TEST(AuswahlMaler, DrehknopfWaechstMitDemZoom)
{
    // the knob keeps its screen size; its distance is in drawing units
    plan::Ansicht a;
    a.scale = 2;
    const auto z = zeichneAuf([&](QPainter &p) {
        plan::zeichneRotateHandle(p, a, {0, 0}, 90, 30);
    });
    const auto stiel = z.linienIn(0xFFE74C3C);
    ASSERT_EQ(stiel.size(), 1);
    EXPECT_NEAR(stiel.first().p2().y(), 30, auswahlTestToleranz);
    EXPECT_NEAR(stiel.first().p2().x(), 0, auswahlTestToleranz);
    const auto knopf = z.fuellungenIn(0xFFFFFFFF);
    ASSERT_EQ(knopf.size(), 1);
    EXPECT_NEAR(knopf.first().boundingRect().width(), 9, auswahlTestToleranz);
}

TEST(AuswahlMaler, RettungswegGriffeOhneHalo)
{
    const QList<plan::Fluchtweg> wege {{u"w"_s, {{{0, 0}, {50, 0}}, {{50, 0}, {50, 50}, {0, 50}}}}};
    const auto z = zeichneAuf([&](QPainter &p) {
        plan::zeichneRettungswegHandles(p, plan::Ansicht {}, wege, u"w"_s, ElementTeil {1, 2});
    });
    const auto griffe = z.pfadeIn(0xFF2ECC71);
    ASSERT_EQ(griffe.size(), 5);
    EXPECT_NEAR(griffe[4].boundingRect().width(), 19.2, auswahlTestToleranz);
    EXPECT_TRUE(z.pfadeIn(0x99FFFFFF).isEmpty());
}
