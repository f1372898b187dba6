#include "logik/plan/BauelementMaler.h"

#include "AufzeichnungsGeraet.h"
#include "logik/plan/PlanEingabe.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double bauTestToleranz = 1e-9;
constexpr QRgb bauKnopfStiel = 0xFFE74C3C;

} // namespace

TEST(BauelementMaler, DrehknopfAbstandNachArt)
{
    struct Fall
    {
        const char *was;
        std::function<void(plan::PlanEingabe &)> setze;
        double abstand;
    };
    const Fall faelle[] = {
        // a 0.2 × 0.2 m column: the minimum 15 plus 15
        {"stuetze",
         [](plan::PlanEingabe &e) {
             StuetzeInstanz s;
             s.id = u"s"_s;
             s.abmessungXM = s.abmessungYM = 0.2;
             e.gebaeudeStuetzen = {s};
             e.auswahl.setze({ElementArt::stuetze, u"s"_s});
         },
         30},
        // a 0.2 × 0.2 m sink: the minimum 20 plus 15
        {"waschbecken",
         [](plan::PlanEingabe &e) {
             SanitaerInstanz s;
             s.id = u"w"_s;
             s.breiteM = s.tiefeM = 0.2;
             e.etage.sanitaer = {s};
             e.auswahl.setze({ElementArt::sanitaer, u"w"_s});
         },
         35},
        // a 3 × 4 m table: half its diagonal, 125 units, plus 15
        {"tisch",
         [](plan::PlanEingabe &e) {
             MoebelInstanz m;
             m.id = u"m"_s;
             m.breiteM = 3;
             m.tiefeM = 4;
             e.etage.moebel = {m};
             e.auswahl.setze({ElementArt::moebel, u"m"_s});
         },
         140},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        plan::PlanEingabe e;
        f.setze(e);
        const auto zeichne = [&e](QPainter &p) {
            plan::zeichneMoebelUndSanitaer(p, e);
            plan::zeichneArchitekturElemente(p, e);
        };
        // moving shows no handle at all
        EXPECT_TRUE(zeichneAuf(zeichne).linienIn(bauKnopfStiel).isEmpty());
        e.transformModus = plan::TransformModus::rotate;
        const auto stiel = zeichneAuf(zeichne).linienIn(bauKnopfStiel);
        ASSERT_EQ(stiel.size(), 1);
        EXPECT_NEAR(stiel.first().length(), f.abstand, bauTestToleranz);
    }
}

TEST(BauelementMaler, StuetzeInZweiListenBeideOrange)
{
    StuetzeInstanz s;
    s.id = u"s"_s;
    plan::PlanEingabe e;
    e.etage.stuetzen = {s};
    e.grundstueckStuetzen = {s};
    e.auswahl.setze({ElementArt::stuetze, u"s"_s});
    const auto a = zeichneAuf([&](QPainter &p) { plan::zeichneArchitekturElemente(p, e); });
    EXPECT_EQ(a.pfadeIn(0xFFF39C12).size(), 2);
    EXPECT_TRUE(a.pfadeIn(0xFF00ACC1).isEmpty());
}

TEST(BauelementMaler, SkalierGriffeMitMassenNurBeimZiehen)
{
    SchornsteinInstanz s;
    s.id = u"k"_s;
    s.aussenBreiteM = 1.2;
    s.aussenTiefeM = 0.5;
    plan::PlanEingabe e;
    e.etage.schornsteine = {s};
    e.auswahl.setze({ElementArt::schornstein, u"k"_s});
    e.transformModus = plan::TransformModus::scale;
    const auto ruhig = zeichneAuf([&](QPainter &p) { plan::zeichneArchitekturElemente(p, e); });
    EXPECT_EQ(ruhig.pfadeIn(0xFFECF0F1).size(), 4);
    EXPECT_TRUE(ruhig.texte.isEmpty());
    e.skalierungLaeuft = true;
    EXPECT_EQ(zeichneAuf([&](QPainter &p) { plan::zeichneArchitekturElemente(p, e); }).texte,
              (QStringList {u"1,200 m"_s, u"0,500 m"_s}));
}

TEST(BauelementMaler, BrandschutzAuswahlQuadrat)
{
    BrandschutzSymbolInstanz s;
    s.id = u"b"_s;
    s.positionM = {2, 2};
    s.drehungGrad = 30;
    plan::PlanEingabe e;
    e.etage.brandschutzSymbole = {s};
    e.auswahl.setze({ElementArt::brandschutzSymbol, u"b"_s});
    const auto rahmen =
        zeichneAuf([&](QPainter &p) { plan::zeichneBrandschutzSymbole(p, e); }).pfadeIn(0xFFF39C12);
    ASSERT_EQ(rahmen.size(), 1);
    // 1.2 × 0.4 m, not turned with the sign
    EXPECT_EQ(rahmen.first().boundingRect(), QRectF(88, 88, 24, 24));
}
