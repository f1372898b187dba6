#include "logik/plan/KabelMaler.h"

#include "AufzeichnungsGeraet.h"
#include "logik/plan/Ansicht.h"
#include "logik/plan/PlanMaler.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(KabelMaler, ArtAusBezeichnung)
{
    struct Fall
    {
        QString bezeichnung;
        plan::KabelArt art;
        QString text;
    };
    using A = plan::KabelArt;
    const Fall faelle[] = {
        // the default name of a new strand names no kind: the lighting cable of the take-off
        {u"Kabelstrang 3"_s, A::nym3x15, u"NYM-J 3×1,5"_s},
        {u"Bus KNX Linie 1"_s, A::ycym2x05, u"YCYM 2×0,5"_s},
        {u"knx"_s, A::ycym2x05, u"YCYM 2×0,5"_s},
        // the fire-rated test comes before DALI
        {u"DALI E30"_s, A::e30, u"E30 Funktionserhalt"_s},
        {u"Funktionserhalt Notlicht"_s, A::e30, u"E30 Funktionserhalt"_s},
        {u"DALI Bus"_s, A::dali, u"NYM-J 5×1,5 (DALI)"_s},
        {u"NYM 5x1,5 Bus"_s, A::nym5x15, u"NYM-J 5×1,5"_s},
        {u"Netzwerk Büro"_s, A::cat6, u"CAT 6"_s},
        {u"Cat 6 Patch"_s, A::cat6, u"CAT 6"_s},
        {u"Antenne Dach"_s, A::rg6, u"RG-6"_s},
        {QString(), A::nym3x15, u"NYM-J 3×1,5"_s},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.bezeichnung.toStdString());
        EXPECT_EQ(plan::kabelArtAusBezeichnung(f.bezeichnung), f.art);
        EXPECT_EQ(plan::kabelText(f.art), f.text);
    }
    EXPECT_EQ(plan::kabelFarbe(A::ycym2x05), 0xFF2ECC71u);
    EXPECT_EQ(plan::kabelFarbe(A::e30), 0xFFE74C3Cu);
    EXPECT_EQ(plan::kabelFarbe(A::dali), 0xFF00ACC1u);
}

namespace {

struct Aufnahme
{
    AufzeichnungsGeraet geraet;

    void male(const QList<plan::Kabelstrang> &s, const std::optional<QString> &wahl, bool aktiv)
    {
        QPainter p(&geraet);
        plan::zeichneKabelstraenge(p, {{0, 0}, 1}, s, wahl, aktiv);
    }
    [[nodiscard]] const AufzeichnungsMotor &motor() { return geraet.motor(); }
};

} // namespace

TEST(KabelMaler, AesteRautenUndBeschriftungen)
{
    plan::Kabelstrang s {u"k"_s,
                         {{{0, 0}, {100, 0}}, {{5, 5}}, {{200, 0}, {200, 50}}},
                         u"DALI Flur"_s,
                         {2},
                         {},
                         std::nullopt};
    {
        Aufnahme a;
        a.male({s}, std::nullopt, false);
        // the first branch dashed (0–6, 10–16, …, 100 units: ten dashes), the one-point branch
        // and the entry branch draw no line
        ASSERT_EQ(a.motor().linien.size(), 10);
        EXPECT_EQ(a.motor().linien.first().linie, QLineF(0, 0, 6, 0));
        // not selected: 75 % of the kind's colour, 2 px
        EXPECT_EQ(a.motor().linien.first().stift.color().rgba(), 0xBF00ACC1u);
        EXPECT_DOUBLE_EQ(a.motor().linien.first().stift.widthF(), 2);
        // the entry branch is one diamond at its first point, 5 px to each corner
        qsizetype rauten = 0;
        for (const auto &p : a.motor().pfade)
            if (p.pfad.elementCount() == 4 && p.pfad.boundingRect() == QRectF(195, -5, 10, 10))
                ++rauten;
        EXPECT_EQ(rauten, 1);
        // without the cable layer active: no lengths, no designations
        EXPECT_TRUE(a.motor().texte.isEmpty());
    }
    {
        Aufnahme a;
        s.wandDurchbruchAstIndizes = {2};
        a.male({s}, u"k"_s, true);
        EXPECT_EQ(a.motor().linien.first().stift.color().rgba(), 0xFF00ACC1u);
        EXPECT_DOUBLE_EQ(a.motor().linien.first().stift.widthF(), 3.5);
        const QString alles = a.motor().texte.join(u'|');
        EXPECT_TRUE(alles.contains(u"2,0 m"_s)) << alles.toStdString();
        EXPECT_TRUE(alles.contains(u"NYM-J 5×1,5 (DALI)"_s)) << alles.toStdString();
        // a wall breakthrough's diamond is larger and red
        bool gross = false;
        for (const auto &p : a.motor().pfade)
            gross |= p.pfad.boundingRect() == QRectF(193, -7, 14, 14);
        EXPECT_TRUE(gross);
    }
}

// The branch being drawn: dashed at half opacity, and a faint rubber band to the snap point while
// snapping is on, else to the pointer; none without a target.
TEST(KabelMaler, AstImEntwurf)
{
    const QList<QPointF> ast {{0, 0}, {100, 0}};
    const auto gummiband = [&](const std::optional<QPointF> &ziel) {
        AufzeichnungsGeraet geraet;
        {
            QPainter p(&geraet);
            plan::zeichneKabelAstEntwurf(p, {{0, 0}, 1}, ast, ziel);
        }
        QList<QLineF> gummi;
        for (const auto &l : geraet.motor().linien) {
            if (l.stift.color().rgba() == 0x8000ACC1u)
                EXPECT_DOUBLE_EQ(l.stift.widthF(), 2);
            else if (l.stift.color().rgba() == 0x5900ACC1u)
                gummi.append(l.linie);
        }
        return gummi;
    };
    EXPECT_TRUE(gummiband(std::nullopt).isEmpty());
    const QList<QLineF> gummi = gummiband(QPointF(100, 50));
    // 50 units dashed 6 and 4: dashes from 0, 10, 20, 30, 40
    ASSERT_EQ(gummi.size(), 5);
    EXPECT_EQ(gummi.first(), QLineF(100, 0, 100, 6));
}

TEST(KabelMaler, AstImEntwurfNurAufDerKabelEbene)
{
    plan::PlanEingabe e;
    e.ansicht = {{0, 0}, 1};
    e.installationsModus = true;
    e.aktiverKabelstrangAst = {{0, 0}, {100, 0}};
    e.cursorPosition = QPointF(100, 50);
    const auto linienInCyan = [&] {
        AufzeichnungsGeraet geraet;
        {
            QPainter p(&geraet);
            plan::PlanMaler().paint(p, e, QSizeF(800, 600));
        }
        qsizetype n = 0;
        for (const auto &l : geraet.motor().linien)
            n += qAlpha(l.stift.color().rgba()) < 255
                && (l.stift.color().rgb() & 0xFFFFFF) == 0x00ACC1;
        return n;
    };
    EXPECT_EQ(linienInCyan(), 0);
    e.kabelEbeneAktiv = true;
    EXPECT_GT(linienInCyan(), 0);
    // snapping on without a snap point: the branch shows, the rubber band does not
    e.snapAktiv = true;
    const qsizetype mitSnap = linienInCyan();
    e.snapAktiv = false;
    EXPECT_LT(mitSnap, linienInCyan());
}
