#include "oberflaeche/seiten/lager/LagerSeite.h"

#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/seiten/lager/LagerSeiten.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/artikel/SqliteAppArtikelService.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/lager/LagerBereich.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lagerseitetest {

QString lagerHinweis(SeitenUmgebung &u)
{
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    return leiste ? leiste->text() : QString();
}

// Opens the combo box with a press and picks the entry `schritte` rows below the current one
// with the keyboard of its pop-up.
void waehle(QComboBox *box, int schritte)
{
    fenstereingabe::klicke(box);
    QWidget *popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < schritte; ++i)
        QTest::keyClick(popup->windowHandle(), Qt::Key_Down);
    QTest::keyClick(popup->windowHandle(), Qt::Key_Return);
    QApplication::processEvents();
}

} // namespace lagerseitetest

// A contractor takes an own article into stock with 10 pieces, books a goods receipt of 5 and
// a withdrawal of 3 by pressing and typing, and sees the stock and the bookings follow; a
// quantity the sheet cannot read is refused with the notice and books nothing.
TEST(LagerSeite, AufnehmenZugangUndAbgangBuchen)
{
    SeitenUmgebung u;
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"lager@licht.de"_s, u"geheim123"_s));
    LagerBereich &lager = u.kontext->lager();
    cloudtest::warteBis([&] {
        return !lager.laedt() && u.kontext->firma().rechte().darf(Modul::lager, Recht::bearbeiten);
    });
    NeuerAppArtikel eigen;
    eigen.bezeichnung = u"Abzweigdose AP 100"_s;
    const AppArtikel artikel = cloudtest::warte(u.kontext->artikel().erstelleManuell(eigen));
    lagerseiten::registriereSeiten(
        *u.router, lager, u.kontext->artikel(), u.kontext->firma().rechte(), {});
    u.router->gehe(u"/lager"_s);
    auto *seite = u.stapel->findChild<LagerSeite *>(u"lagerSeite"_s);
    ASSERT_NE(seite, nullptr);
    u.fenster.resize(1000, 800);
    u.fenster.show();
    QApplication::processEvents();

    fenstereingabe::tippe(seite->findChild<QLineEdit *>(u"lagerNeuArtikel"_s), u"Abzweigdose"_s);
    fenstereingabe::tippe(seite->findChild<QLineEdit *>(u"lagerNeuBestand"_s), u"10"_s);
    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"lagerNeuAnlegen"_s));
    cloudtest::warteBis(
        [&] { return lager.artikel().size() == 1 && lager.buchungen().size() == 1; });
    const QString id = lager.artikel().first().id;
    EXPECT_EQ(lager.artikel().first().appArtikelId, artikel.id);
    QLabel *bestand = nullptr;
    cloudtest::warteBis([&] {
        bestand = seite->findChild<QLabel *>(u"bestand_"_s + id);
        return bestand && bestand->text() == u"Bestand: 10 Stk"_s;
    });
    auto *menge = seite->findChild<QLineEdit *>(u"buchungsMenge_"_s + id);
    auto *buchen = seite->findChild<QPushButton *>(u"buchen_"_s + id);
    ASSERT_TRUE(menge && buchen);

    fenstereingabe::tippe(menge, u"1.000,5"_s);
    fenstereingabe::klicke(buchen);
    EXPECT_EQ(lagerseitetest::lagerHinweis(u), u"Bitte eine gültige Menge eingeben."_s);
    EXPECT_EQ(menge->text(), u"1.000,5"_s);
    EXPECT_EQ(lager.buchungen().size(), 1);

    fenstereingabe::klicke(menge);
    QTest::keyClick(menge->window()->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(menge->window()->windowHandle(), Qt::Key_Backspace);
    fenstereingabe::tippe(menge, u"5"_s);
    ASSERT_EQ(menge->text(), u"5"_s);
    fenstereingabe::klicke(buchen);
    cloudtest::warteBis([&] { return bestand->text() == u"Bestand: 15 Stk"_s; });
    EXPECT_EQ(lagerseitetest::lagerHinweis(u), u"✓ Zugang gebucht: 5 Stk"_s);

    lagerseitetest::waehle(seite->findChild<QComboBox *>(u"buchungsTyp_"_s + id), 1);
    fenstereingabe::tippe(menge, u"2,5"_s);
    fenstereingabe::klicke(buchen);
    cloudtest::warteBis([&] { return bestand->text() == u"Bestand: 12,50 Stk"_s; });
    EXPECT_EQ(lagerseitetest::lagerHinweis(u), u"✓ Abgang gebucht: 2,50 Stk"_s);
    const QString verlauf = seite->findChild<QLabel *>(u"verlauf_"_s + id)->text();
    EXPECT_TRUE(verlauf.startsWith(u"\u2212 2,50 Stk · Abgang · Manuell"_s))
        << verlauf.toStdString();
    EXPECT_TRUE(verlauf.contains(u"+ 5 Stk · Zugang"_s)) << verlauf.toStdString();
    EXPECT_TRUE(verlauf.contains(u"= 10 Stk · Inventur · Anfangsbestand"_s))
        << verlauf.toStdString();
}
