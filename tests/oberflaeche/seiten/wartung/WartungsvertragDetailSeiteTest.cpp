#include "oberflaeche/seiten/wartung/WartungsvertragDetailSeite.h"

#include "../../FensterBlaettern.h"
#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/seiten/belege/PositionsModell.h"
#include "oberflaeche/seiten/belege/PositionsTabelle.h"
#include "oberflaeche/seiten/wartung/WartungsSeiten.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/wartung/WartungBereich.h"
#include "provider/wartung/WartungsvertragNotifier.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString detailHinweis(SeitenUmgebung &u)
{
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    return leiste ? leiste->text() : QString();
}

// Types as a user does, so the field reports the edit.
void detailTippe(FormularTextfeld *feld, const QString &text)
{
    QLineEdit *e = feld->eingabe();
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

QList<qint64> detailNummern(const WartungsvertragModel &v)
{
    QList<qint64> nummern;
    for (const auto &p : v.vorlagePositionen)
        nummern << p.positionsNummer;
    return nummern;
}

// The question the back arrow asks before it drops unsaved work; none when it left at once.
QWidget *detailZurueckFrage()
{
    QApplication::processEvents();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == u"ungespeichertFrage"_s && w->isVisible())
            return w;
    return nullptr;
}

template <typename T> T *detailTeil(QWidget *seite, const QString &name)
{
    auto *t = seite->findChild<T *>(name);
    EXPECT_TRUE(t) << qPrintable(name);
    return t;
}

} // namespace

// Edits of one visit stay together in the working copy; the required fields are checked before
// anything is stored; a removed line renumbers the rest.
TEST(WartungsvertragDetailSeite, ArbeitskopieSpeichern)
{
    SeitenUmgebung u;
    // signed in, the account holds the right to edit, so the page offers "Speichern"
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
    auto v = WartungsvertragModel::neu(u"Wartung"_s,
                                       VertragsIntervall::jaehrlich,
                                       {},
                                       u"Huber"_s,
                                       {RechnungPosition::neu(u"A"_s, 1, u"Stk"_s, 100),
                                        RechnungPosition::neu(u"B"_s, 1, u"Stk"_s, 200),
                                        RechnungPosition::neu(u"C"_s, 1, u"Stk"_s, 300)},
                                       u.kontext->uhr().jetzt());
    rechnungsposition::nummeriere(v.vorlagePositionen);
    cloudtest::warte(vertraege.vertragSpeichern(v));

    u.router->gehe(u"/wartungsvertrag/"_s + v.id);
    QWidget *seite = u.router->aktuelleSeite();
    ASSERT_EQ(seite->objectName(), u"wartungsvertragDetailSeite"_s);
    u.zeige(seite, 1280, 800);

    auto *tabelle = seite->findChild<PositionsTabelle *>();
    ASSERT_TRUE(tabelle);
    const QRect loeschen =
        tabelle->visualRect(tabelle->model()->index(1, PositionsModell::loeschen));
    QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, loeschen.center());
    EXPECT_EQ(tabelle->model()->rowCount(), 2);

    auto *bezeichnung = seite->findChild<FormularTextfeld *>(u"detailBezeichnung"_s);
    auto *speichern = seite->findChild<QPushButton *>(u"vertragSpeichern"_s);
    ASSERT_TRUE(bezeichnung && speichern);
    detailTippe(bezeichnung, u"   "_s);
    fenstereingabe::blaettereUndKlicke(speichern);
    EXPECT_EQ(detailHinweis(u), u"Bezeichnung und Kunde sind Pflicht."_s);
    EXPECT_EQ(vertraege.vertrag(v.id)->vorlagePositionen.size(), 3);

    detailTippe(bezeichnung, u"Wartung Halle Nord"_s);
    fenstereingabe::blaettereUndKlicke(seite->findChild<QCheckBox *>(u"detailKleinunternehmer"_s));
    fenstereingabe::blaettereUndKlicke(speichern);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return vertraege.vertrag(v.id)->bezeichnung == u"Wartung Halle Nord"_s; }));
    const auto gespeichert = *vertraege.vertrag(v.id);
    EXPECT_TRUE(gespeichert.kleinunternehmer);
    EXPECT_EQ(detailNummern(gespeichert), (QList<qint64> {10, 20}));
    EXPECT_EQ(gespeichert.vorlagePositionen.value(1).bezeichnung, u"C"_s);
    EXPECT_EQ(detailHinweis(u), u"Vertrag gespeichert"_s);
}

// A contract opened and left untouched leaves at once: filling the cards marks nothing. An edit
// marks it: the back arrow asks, "Bleiben" keeps what was typed, and "Speichern" stores it and
// leaves without asking.
TEST(WartungsvertragDetailSeite, ZurueckFragtVorUngespeichertem)
{
    SeitenUmgebung u;
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return u.kontext->firma().rechte().darf(Modul::wartungsvertraege, Recht::bearbeiten);
    }));
    WartungsvertragNotifier &vertraege = u.kontext->wartung().vertraege();
    wartungsseiten::registriereSeiten(*u.router,
                                      {vertraege, u.kontext->firma().rechte(), u.kontext->uhr()});
    const auto v = cloudtest::warte(vertraege.vertragSpeichern(WartungsvertragModel::neu(
        u"Wartung"_s, VertragsIntervall::jaehrlich, {}, u"Huber"_s, {}, u.kontext->uhr().jetzt())));
    u.router->gehe(u"/wartungsvertraege"_s);
    QWidget *liste = u.router->aktuelleSeite();
    u.zeige(liste, 1280, 800);
    const auto oeffne = [&] {
        u.router->push(u"/wartungsvertrag/"_s + v.id);
        QApplication::processEvents();
        return u.router->aktuelleSeite();
    };

    QWidget *seite = oeffne();
    ASSERT_EQ(seite->objectName(), u"wartungsvertragDetailSeite"_s);
    fensterdruck::druecke(detailTeil<QWidget>(seite, u"zurueckKnopf"_s));
    EXPECT_FALSE(detailZurueckFrage());
    EXPECT_EQ(u.router->aktuelleSeite(), liste);

    seite = oeffne();
    auto *bezeichnung = detailTeil<FormularTextfeld>(seite, u"detailBezeichnung"_s);
    ASSERT_TRUE(bezeichnung);
    fensterdruck::ersetze(bezeichnung->eingabe(), u"Wartung Halle Nord"_s);
    fensterdruck::druecke(detailTeil<QWidget>(seite, u"zurueckKnopf"_s));
    QWidget *frage = detailZurueckFrage();
    ASSERT_TRUE(frage);
    fensterdruck::druecke(detailTeil<QPushButton>(frage, u"frageBleiben"_s));
    EXPECT_FALSE(detailZurueckFrage());
    ASSERT_EQ(u.router->aktuelleSeite(), seite);
    EXPECT_EQ(bezeichnung->text(), u"Wartung Halle Nord"_s);
    EXPECT_EQ(vertraege.vertrag(v.id)->bezeichnung, u"Wartung"_s) << "nothing stored yet";

    fensterdruck::druecke(detailTeil<QPushButton>(seite, u"vertragSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return u.router->aktuelleSeite() == liste; }));
    EXPECT_FALSE(detailZurueckFrage()) << "saved: the page left without asking";
    EXPECT_EQ(vertraege.vertrag(v.id)->bezeichnung, u"Wartung Halle Nord"_s);
    EXPECT_EQ(detailHinweis(u), u"Vertrag gespeichert"_s);
}
