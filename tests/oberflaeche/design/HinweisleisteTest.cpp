// The notice at the bottom of a window and the button the user presses next, right beneath it.

#include "../FensterDruck.h"
#include "oberflaeche/design/Hinweise.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace hinweisleistetest {

using namespace Qt::StringLiterals;

// A plain notice lets the press through to the button it covers; a notice with an action takes
// the press on its action, which runs it and closes the notice, and not the button beneath.
TEST(Hinweisleiste, DrueckeDurchDieLeisteNurOhneAktion)
{
    QWidget fenster;
    fenster.resize(480, 300);
    auto *spalte = new QVBoxLayout(&fenster);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addStretch();
    auto *weiter = new QPushButton(u"Berechnen"_s, &fenster);
    weiter->setMinimumHeight(120);
    spalte->addWidget(weiter);
    auto *leiste = new Hinweisleiste(&fenster);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    int gedrueckt = 0;
    QObject::connect(weiter, &QPushButton::clicked, [&] { ++gedrueckt; });

    leiste->zeige(u"Bitte zuerst eine Leuchte wählen."_s, Hinweisleiste::Art::warnung);
    ASSERT_TRUE(leiste->isVisible());
    const QPoint mitte = leiste->geometry().center();
    ASSERT_TRUE(weiter->geometry().contains(mitte)) << "die Leiste liegt über dem Knopf";
    QTest::mouseClick(fenster.windowHandle(), Qt::LeftButton, {}, mitte);
    EXPECT_EQ(gedrueckt, 1);

    int rueckgaengig = 0;
    leiste->zeigeMitAktion(
        u"Gelöscht"_s, Hinweisleiste::Art::info, u"Rückgängig"_s, [&] { ++rueckgaengig; });
    auto *aktion = leiste->findChild<QPushButton *>(u"hinweisAktion"_s);
    ASSERT_TRUE(aktion);
    fensterdruck::druecke(aktion);
    EXPECT_EQ(rueckgaengig, 1);
    EXPECT_EQ(gedrueckt, 1);
    EXPECT_FALSE(leiste->isVisible());

    // the next plain notice lets presses through again
    leiste->zeige(u"Gespeichert"_s, Hinweisleiste::Art::erfolg);
    QTest::mouseClick(fenster.windowHandle(), Qt::LeftButton, {}, leiste->geometry().center());
    EXPECT_EQ(gedrueckt, 2);
}

} // namespace hinweisleistetest
