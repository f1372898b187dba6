// The bars beside the plan on a narrow window: hidden at first, slid in and out together by
// the handles at the plan's edges, the handles kept while hidden bars meet a wider window.

#include "oberflaeche/seiten/leinwand/LeistenSchiene.h"

#include "../../FensterDruck.h"
#include "plattform/cloud/CloudWarten.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Seite
{
    QWidget fenster;
    QWidget *werkzeuge = new QWidget;
    QWidget *ebenen = new QWidget;
    QWidget *plan = new QWidget;
    LeistenSchiene *links;
    LeistenSchiene *rechts;
    LeistenUmschalter *umschalter;

    Seite()
    {
        werkzeuge->setFixedWidth(128);
        ebenen->setFixedWidth(52);
        auto *reihe = new QHBoxLayout(&fenster);
        reihe->setContentsMargins(0, 0, 0, 0);
        reihe->setSpacing(0);
        links = new LeistenSchiene(werkzeuge, LeistenSchiene::Seite::links, &fenster);
        rechts = new LeistenSchiene(ebenen, LeistenSchiene::Seite::rechts, &fenster);
        reihe->addWidget(links);
        reihe->addWidget(plan, 1);
        reihe->addWidget(rechts);
        umschalter = new LeistenUmschalter(*links, *rechts, *plan, fenster);
    }

    void zeige(int breite)
    {
        fenster.resize(breite, 700);
        fenster.show();
        warte();
    }
    static void warte()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
};

} // namespace

TEST(LeistenSchiene, SchmalesFensterMitGriffen)
{
    Seite s;
    s.zeige(599);
    ASSERT_EQ(s.fenster.width(), 599);
    EXPECT_FALSE(s.umschalter->sichtbar());
    EXPECT_EQ(s.links->width(), 0);
    EXPECT_EQ(s.rechts->width(), 0);
    EXPECT_FALSE(s.ebenen->isVisible());
    EXPECT_EQ(s.plan->width(), 599);
    QToolButton *griffLinks = s.umschalter->griffLinks();
    QToolButton *griffRechts = s.umschalter->griffRechts();
    ASSERT_TRUE(griffLinks->isVisible() && griffRechts->isVisible());
    EXPECT_EQ(griffLinks->geometry(), QRect(0, 96, 32, 96));
    EXPECT_EQ(griffRechts->geometry(), QRect(599 - 32, 96, 32, 96));
    EXPECT_EQ(griffLinks->toolTip(), u"Leisten einblenden"_s);

    // sliding in: both columns widen together to their bars' widths, the bars keep theirs
    fensterdruck::druecke(griffRechts);
    cloudtest::warteBis([&] { return s.links->width() == 128 && s.rechts->width() == 52; });
    Seite::warte();
    EXPECT_TRUE(s.umschalter->sichtbar());
    EXPECT_EQ(s.werkzeuge->geometry(), QRect(0, 0, 128, s.links->height()));
    EXPECT_EQ(s.ebenen->geometry(), QRect(0, 0, 52, s.rechts->height()));
    EXPECT_TRUE(s.ebenen->isVisible());
    EXPECT_EQ(s.plan->width(), 599 - 128 - 52);
    EXPECT_EQ(griffRechts->x(), s.plan->width() - 32);
    EXPECT_EQ(griffLinks->toolTip(), u"Leisten ausblenden"_s);

    // halfway out the toolbar lies partly beyond the left edge, the layer bar beyond the right
    fensterdruck::druecke(griffLinks);
    cloudtest::warteBis([&] { return s.links->width() > 0 && s.links->width() < 128; });
    EXPECT_LT(s.werkzeuge->x(), 0);
    EXPECT_EQ(s.werkzeuge->width(), 128);
    EXPECT_EQ(s.ebenen->x(), 0);
    cloudtest::warteBis([&] { return s.links->width() == 0 && s.rechts->width() == 0; });

    // a window made wide keeps the handles while the bars are hidden, and drops them once shown
    s.fenster.resize(1200, 700);
    Seite::warte();
    EXPECT_TRUE(griffLinks->isVisible());
    fensterdruck::druecke(griffLinks);
    cloudtest::warteBis([&] { return s.rechts->width() == 52; });
    Seite::warte();
    EXPECT_FALSE(griffLinks->isVisible());
    EXPECT_FALSE(griffRechts->isVisible());
}

TEST(LeistenSchiene, BreitesFensterOhneGriffe)
{
    Seite s;
    s.zeige(600);
    EXPECT_TRUE(s.umschalter->sichtbar());
    EXPECT_EQ(s.links->width(), 128);
    EXPECT_EQ(s.rechts->width(), 52);
    EXPECT_FALSE(s.umschalter->griffLinks()->isVisible());
    EXPECT_FALSE(s.umschalter->griffRechts()->isVisible());
    // decided once: a window narrowed later keeps the bars and offers the handles
    s.fenster.resize(500, 700);
    Seite::warte();
    EXPECT_TRUE(s.umschalter->sichtbar());
    EXPECT_TRUE(s.umschalter->griffLinks()->isVisible());
}
