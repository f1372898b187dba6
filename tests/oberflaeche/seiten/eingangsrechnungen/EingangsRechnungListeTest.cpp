#include "../../GestaltPruefung.h"
#include "../../SeitenUmgebung.h"
#include "../../TestThema.h"
#include "EingangsRechnungUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "models/belege/EingangsRechnungModel.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungSeiten.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/rechnungen/EingangsRechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPoint>
#include <QScrollBar>
#include <QStringList>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A window dragged narrower from a wide desktop: the search row with its chip "nur offen" and
// the tiles give up the width they had, so neither the page nor the list scrolls sideways and
// every tile stays inside the list's view, in both themes.
TEST(EingangsRechnungSeiten, ListeWirdSchmalerOhneSeitwaerts)
{
    using namespace eingangseitentest;
    SeitenUmgebung u;
    erBereit(u);
    EingangsRechnungListeNotifier &l = u.kontext->rechnungen().eingang();
    for (const QString &name : {u"Elektro Nord GmbH"_s, u"Leuchten Süd KG"_s}) {
        EingangsRechnungModel r =
            EingangsRechnungModel::entwurf(u"L-NORD"_s, u.kontext->uhr().jetzt());
        r.lieferantenname = name;
        r.status = EingangsRechnungStatus::erfasst;
        (void)cloudtest::warte(l.rechnungAnlegen(r));
    }
    eingangsrechnungseiten::registriereSeiten(*u.router,
                                              {l, u.kontext->uhr(), &u.kontext->firma().rechte()});
    for (const bool dunkel : {false, true}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        u.fenster.resize(1400, 900);
        u.fenster.show();
        u.router->gehe(u"/eingangsrechnungen"_s);
        QApplication::processEvents();
        for (const int breite : {1400, 1000, 480}) {
            SCOPED_TRACE(QString::number(breite).toStdString() + (dunkel ? " dunkel" : " hell"));
            u.fenster.windowHandle()->resize(breite, 900);
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            QWidget *seite = u.stapel->currentWidget();
            EXPECT_EQ(gestalt::seitwaerts(seite), QStringList {});
            auto *liste = erFeld<QAbstractItemView>(u, u"eingangListe"_s);
            ASSERT_NE(liste, nullptr);
            EXPECT_EQ(liste->horizontalScrollBar()->maximum(), 0);
            EXPECT_LE(liste->mapTo(&u.fenster, QPoint(liste->width(), 0)).x(), u.fenster.width());
            ASSERT_EQ(liste->model()->rowCount(), 2);
            for (int z = 0; z < 2; ++z)
                EXPECT_LE(liste->visualRect(liste->model()->index(z, 0)).right(),
                          liste->viewport()->width() - 1);
        }
    }
    testthema::anwenden();
}
