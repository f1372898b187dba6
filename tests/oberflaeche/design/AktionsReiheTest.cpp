#include "oberflaeche/design/AktionsReihe.h"

#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/Bausteine.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QList>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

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

} // namespace aktionsreihetest
