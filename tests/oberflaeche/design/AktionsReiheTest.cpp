#include "oberflaeche/design/AktionsReihe.h"

#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/Bausteine.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace aktionsreihetest {

// Under the theme's padding for a label a symbol alone would take the room of almost two: once
// the row shows symbols only they sit tight around them, and they get their labels and padding
// back when the row widens again.
TEST(AktionsReihe, SymboleAlleinLiegenEngUndBekommenIhrePolsterZurueck)
{
    QWidget fenster;
    auto *spalte = new QHBoxLayout(&fenster);
    spalte->setContentsMargins(0, 0, 0, 0);
    auto *reihe = new design::AktionsReihe(u"mehr"_s, &fenster);
    QList<QPushButton *> knoepfe;
    for (const auto &[text, symbol] : {std::pair {u"Berechnen"_s, u"calculate"_s},
                                       std::pair {u"Ergebnisse"_s, u"insert_chart"_s},
                                       std::pair {u"Einpassen"_s, u"fit_screen"_s}}) {
        knoepfe << design::konturKnopf(text, &fenster, symbol);
        reihe->fuegeHinzu(knoepfe.last());
    }
    spalte->addWidget(reihe);
    fenster.resize(1200, 80);
    fenster.show();
    QApplication::processEvents();
    ASSERT_EQ(reihe->stufe(), 0);
    QList<int> voll;
    for (QPushButton *k : std::as_const(knoepfe))
        voll << k->sizeHint().width();

    // what the row asks for at the symbols' stage is what it gets: no symbol is cut
    fenster.resize(reihe->breiteFuer(1), 80);
    QApplication::processEvents();
    ASSERT_EQ(reihe->stufe(), 1);
    for (QPushButton *k : std::as_const(knoepfe)) {
        SCOPED_TRACE(k->accessibleName().toStdString());
        EXPECT_TRUE(k->isVisible());
        EXPECT_TRUE(k->text().isEmpty());
        // the symbol, the tight padding and the outline
        EXPECT_LE(k->sizeHint().width(), k->iconSize().width() + 2 * 8);
        EXPECT_LE(k->sizeHint().width(), k->width());
    }
    EXPECT_FALSE(reihe->mehrKnopf()->isVisible());

    fenster.resize(1200, 80);
    QApplication::processEvents();
    ASSERT_EQ(reihe->stufe(), 0);
    for (qsizetype i = 0; i < knoepfe.size(); ++i)
        EXPECT_EQ(knoepfe[i]->sizeHint().width(), voll[i]) << knoepfe[i]->text().toStdString();
}

// A chain of levels folds its middle: at the last stage the first and the last button stay, with
// the arrows beside them, and the ones between are entries of the menu that stands between
// them; a button with a menu of its own is that menu there. Both ways of folding are asked the
// same of such a button.
TEST(AktionsReihe, MitteGefaltetZwischenErstemUndLetztem)
{
    for (const auto faltung :
         {design::AktionsReihe::Faltung::mitte, design::AktionsReihe::Faltung::vomEnde}) {
        const bool mitte = faltung == design::AktionsReihe::Faltung::mitte;
        SCOPED_TRACE(mitte ? "mitte" : "vomEnde");
        QWidget fenster;
        auto *spalte = new QHBoxLayout(&fenster);
        spalte->setContentsMargins(0, 0, 0, 0);
        auto *reihe = new design::AktionsReihe(u"mehr"_s, &fenster, faltung);
        QList<QPushButton *> knoepfe;
        QList<QLabel *> pfeile;
        for (const auto &[text, symbol] : {std::pair {u"Grundstück"_s, u"terrain"_s},
                                           std::pair {u"Gebäude"_s, u"apartment"_s},
                                           std::pair {u"Etage"_s, u"layers"_s},
                                           std::pair {u"Raum"_s, u"meeting_room"_s}}) {
            if (!knoepfe.isEmpty()) {
                pfeile << new QLabel(u"›"_s, &fenster);
                reihe->fuegeHinzu(pfeile.last());
            }
            knoepfe << design::konturKnopf(text, &fenster, symbol);
            reihe->fuegeHinzu(knoepfe.last());
        }
        auto *etagen = new QMenu(knoepfe[2]);
        etagen->addAction(u"1. OG"_s);
        knoepfe[2]->setMenu(etagen);
        spalte->addWidget(reihe);
        fenster.show();
        const int letzte = reihe->stufen() - 1;
        EXPECT_EQ(reihe->minimumSizeHint().width(), reihe->breiteFuer(letzte));
        fenster.resize(reihe->breiteFuer(letzte), 80);
        QApplication::processEvents();
        ASSERT_EQ(reihe->stufe(), letzte);
        ASSERT_TRUE(reihe->mehrKnopf()->isVisible());
        const QList<QAction *> eintraege = reihe->mehrMenue()->actions();
        if (mitte) {
            EXPECT_EQ(letzte, 2);
            EXPECT_TRUE(knoepfe.first()->isVisible());
            EXPECT_TRUE(knoepfe.last()->isVisible());
            EXPECT_TRUE(pfeile.first()->isVisible());
            EXPECT_FALSE(pfeile[1]->isVisible());
            EXPECT_TRUE(pfeile.last()->isVisible());
            // between the first arrow and the last
            EXPECT_GT(reihe->mehrKnopf()->x(), pfeile.first()->x());
            EXPECT_LT(reihe->mehrKnopf()->x(), pfeile.last()->x());
            ASSERT_EQ(eintraege.size(), 2);
            EXPECT_EQ(eintraege[0]->text(), u"Gebäude"_s);
        }
        for (QPushButton *k : std::as_const(knoepfe)) {
            SCOPED_TRACE(k->accessibleName().toStdString());
            EXPECT_EQ(
                k->isVisible(),
                std::none_of(eintraege.cbegin(),
                             eintraege.cend(),
                             [&](const QAction *a) { return a->data().value<QObject *>() == k; }))
                << "a button either shows or is an entry of the menu";
        }
        const auto etage = std::find_if(eintraege.cbegin(), eintraege.cend(), [](const QAction *a) {
            return a->text() == u"Etage"_s;
        });
        ASSERT_NE(etage, eintraege.cend());
        EXPECT_EQ((*etage)->menu(), etagen);
    }
}

} // namespace aktionsreihetest
