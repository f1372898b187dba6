#include "oberflaeche/design/SeitenRahmen.h"

#include "../GestaltPruefung.h"
#include "../TestThema.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Symbol.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <gtest/gtest.h>

namespace seitenrahmentest {

using namespace Qt::StringLiterals;

// The bar's actions as pages build them: an outline button with its symbol alone (an export),
// one with symbol and label, the menu's three dots and a primary button. In both themes each
// symbol stands out from the bar by at least the non-text contrast of WCAG 2.1 (1.4.11, 3 : 1);
// the light theme's teal outline symbol reached about 1.6 : 1 on the teal bar.
TEST(SeitenRahmen, SymboleDerAktionenHebenSichVomAppBarAb)
{
    for (const bool dunkel : {false, true}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        SeitenRahmen seite({u"Eingangsrechnungen"_s, 1100, [] {}});
        auto *export_ = design::konturKnopf(QString(), &seite, u"download"_s);
        design::setzeNurSymbol(export_, true);
        seite.fuegeAktionHinzu(export_);
        seite.fuegeAktionHinzu(design::konturKnopf(u"Belegfluss"_s, &seite, u"account_tree"_s));
        seite.fuegeAktionHinzu(design::konturKnopf(u"Mehr"_s, &seite, u"more_vert"_s));
        seite.fuegeAktionHinzu(design::primaerKnopf(u"Speichern"_s, &seite, u"save"_s));
        seite.resize(1000, 600);
        seite.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite));
        EXPECT_EQ(gestalt::blasseSymboleImAppBar(&seite), QStringList());
        // the back arrow and the four actions were all measured
        int gemessen = 0;
        for (QAbstractButton *b : seite.appBar()->findChildren<QAbstractButton *>())
            gemessen += !b->icon().isNull();
        EXPECT_EQ(gemessen, 5);
    }
    testthema::anwenden();
}

// A tool button with a symbol alone, as the time clock's, is drawn at the back arrow's size, not
// at the style's 16 pixels, which shrank and blurred the 20-pixel symbols; one a page sized
// larger keeps its size, and one with a label is left to the page.
TEST(SeitenRahmen, SymbolKnoepfeInDerGroesseDesZurueckPfeils)
{
    SeitenRahmen seite({u"Stempeluhr"_s, 1100, [] {}});
    const auto knopf = [&](const QString &text, int groesse) {
        auto *k = new QToolButton(&seite);
        k->setText(text);
        k->setIcon(symbol::icon(u"more_time"_s, Qt::white, 20));
        if (groesse > 0)
            k->setIconSize(QSize(groesse, groesse));
        seite.fuegeAktionHinzu(k);
        return k;
    };
    QToolButton *allein = knopf(QString(), 0);
    QToolButton *gross = knopf(QString(), 22);
    QToolButton *beschriftet = knopf(u"Forum"_s, 0);
    auto *zurueck = seite.appBar()->findChild<QToolButton *>(u"zurueckKnopf"_s);
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(allein->iconSize(), zurueck->iconSize());
    EXPECT_EQ(allein->iconSize(), QSize(20, 20));
    EXPECT_EQ(gross->iconSize(), QSize(22, 22));
    EXPECT_EQ(beschriftet->iconSize(), QToolButton().iconSize());
}

// A number that is to stand out: bold, in its tone on the bar, readable there in both themes
// (WCAG 2.1, 1.4.3: 4.5 : 1). The dark theme's shades reached only 2.7 : 1 on the light theme's
// teal bar, a complaint's red number among them; on the dark bar they stand as they are.
TEST(SeitenRahmen, HervorgehobenerTitel)
{
    for (const bool dunkel : {false, true})
        for (const Ton ton :
             {Ton::neutral, Ton::primaer, Ton::akzent, Ton::warnung, Ton::fehler, Ton::erfolg}) {
            SCOPED_TRACE(testing::Message()
                         << (dunkel ? "dunkel " : "hell ") << AppDesign::name(ton).toStdString());
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            SeitenRahmen seite({u"ER-2026-0000001"_s, 1100, {}, true});
            seite.hebeTitelHervor(ton);
            seite.setzeSymbol(u"warning"_s, ton);
            seite.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite));
            auto *titel = seite.appBar()->findChild<QLabel *>(u"seitenTitel"_s);
            ASSERT_TRUE(titel);
            EXPECT_EQ(titel->font().weight(), QFont::Bold);
            const QColor farbe = titel->palette().color(titel->foregroundRole());
            const QImage bild = seite.appBar()->grab().toImage();
            const QColor grund = bild.pixelColor(bild.width() / 2, 1);
            EXPECT_GE(gestalt::kontrast(farbe, grund), 4.5) << farbe.name().toStdString();
            if (dunkel) {
                EXPECT_EQ(farbe, AppDesign::tonFarbe(ton, true));
            }
            // still the tone: its strongest channel stays the strongest
            const QColor ton0 = AppDesign::tonFarbe(ton, true);
            const auto staerkster = [](const QColor &c) {
                return c.red() >= c.green() && c.red() >= c.blue() ? 0
                    : c.green() >= c.blue()                        ? 1
                                                                   : 2;
            };
            EXPECT_EQ(staerkster(farbe), staerkster(ton0));
            // the symbol before the title in the same shade
            const QList<QLabel *> labels = seite.appBar()->findChildren<QLabel *>();
            const auto symbol = std::find_if(
                labels.begin(), labels.end(), [](QLabel *l) { return !l->pixmap().isNull(); });
            ASSERT_NE(symbol, labels.end());
            const auto symbolTon =
                gestalt::symbolFarbe(QIcon((*symbol)->pixmap()), (*symbol)->pixmap().size());
            ASSERT_TRUE(symbolTon);
            EXPECT_GE(gestalt::kontrast(*symbolTon, grund), 4.5);
        }
    testthema::anwenden();
}

} // namespace seitenrahmentest
