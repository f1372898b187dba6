#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/seiten/belege/BelegListenModell.h"
#include "oberflaeche/seiten/wartung/WartungsSeiten.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/wartung/WartungBereich.h"
#include "provider/wartung/WartungsvertragNotifier.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The menu open now, its entries' texts.
QStringList wlEintraege(QMenu *menue)
{
    QStringList texte;
    for (QAction *a : menue->actions())
        texte << a->text();
    return texte;
}

} // namespace

// The contract list as its user sees it: the title where a document has its partner, the
// customer and interval below, the amount per period with a decimal comma, the next due date;
// the right button's menu pauses a contract and the stored record says so.
TEST(WartungsvertraegeSeite, KachelnUndMenue)
{
    SeitenUmgebung u;
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return u.kontext->firma().rechte().darf(Modul::wartungsvertraege, Recht::bearbeiten);
    }));
    WartungsvertragNotifier &vertraege = u.kontext->wartung().vertraege();
    wartungsseiten::registriereSeiten(*u.router,
                                      {vertraege,
                                       u.kontext->firma().rechte(),
                                       u.kontext->uhr(),
                                       &u.kontext->kunden().liste(),
                                       &u.kontext->projekte().liste()});
    const auto v = cloudtest::warte(vertraege.vertragSpeichern(
        WartungsvertragModel::neu(u"Wartung Halle Nord"_s,
                                  VertragsIntervall::jaehrlich,
                                  {},
                                  u"Huber GmbH"_s,
                                  {RechnungPosition::neu(u"Pauschale"_s, 1, u"Stk"_s, 12345)},
                                  u.kontext->uhr().jetzt())));

    u.router->gehe(u"/wartungsvertraege"_s);
    QWidget *seite = u.router->aktuelleSeite();
    ASSERT_EQ(seite->objectName(), u"wartungsvertraegeSeite"_s);
    u.zeige(seite, 1000, 800);
    auto *liste = seite->findChild<QListView *>(u"vertragsListe"_s);
    ASSERT_TRUE(liste);
    ASSERT_EQ(liste->model()->rowCount(), 1);
    EXPECT_FALSE(seite->findChild<QLabel *>(u"vertraegeUntertitel"_s)->text().isEmpty());
    const auto *modell = dynamic_cast<const BelegListenModell *>(liste->model());
    ASSERT_TRUE(modell);
    const BelegListenModell::Kachel k = modell->kachel(0);
    EXPECT_EQ(k.partner, u"Wartung Halle Nord"_s);
    EXPECT_EQ(k.betrag, u"123,45 €"_s);
    EXPECT_EQ(k.betragZusatz, u"pro Periode"_s);
    EXPECT_EQ(k.angaben.value(0), u"Huber GmbH"_s);
    EXPECT_EQ(k.angaben.value(1), bezeichnung(VertragsIntervall::jaehrlich));
    EXPECT_TRUE(k.warnung.isEmpty()) << k.warnung.toStdString();
    ASSERT_EQ(k.hinweise.size(), 1);
    EXPECT_TRUE(k.hinweise[0].text.startsWith(u"Nächste Fälligkeit: "_s));

    // the right button on the tile, through the window system
    const QPoint mitte = liste->visualRect(liste->model()->index(0, 0)).center();
    QTest::mouseClick(
        u.fenster.windowHandle(), Qt::RightButton, {}, liste->viewport()->mapTo(&u.fenster, mitte));
    QMenu *menue = nullptr;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        menue = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menue != nullptr;
    }));
    ASSERT_EQ(wlEintraege(menue), (QStringList {u"Öffnen"_s, u"Pausieren"_s, u"Löschen …"_s}));
    QTest::mouseClick(menue->windowHandle(),
                      Qt::LeftButton,
                      {},
                      menue->actionGeometry(menue->actions().value(1)).center());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return vertraege.vertrag(v.id)->status == VertragsStatus::pausiert; }));
    EXPECT_EQ(modell->kachel(0).status, bezeichnung(VertragsStatus::pausiert));
}
