#include "oberflaeche/seiten/bestellungen/BestellungSeiten.h"

#include "../../Bildschirmfotos.h"
#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "../../TestThema.h"
#include "hilfen/TestHilfen.h"
#include "logik/pdf/Absender.h"
#include "logik/reklamation/ReklamationRegeln.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/seiten/belege/BelegListenModell.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/lager/BestellungListeNotifier.h"
#include "provider/lager/LagerBereich.h"
#include "provider/reklamationen/ReklamationenBereich.h"
#include "provider/reklamationen/RetoureListeNotifier.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace bestellungseitentest {

QString beHinweis(SeitenUmgebung &u)
{
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    return leiste ? leiste->text() : QString();
}

DialogRahmen *offenerDialog(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return dynamic_cast<DialogRahmen *>(w);
    return nullptr;
}

DialogRahmen *warteAufDialog(const QString &name)
{
    DialogRahmen *d = nullptr;
    cloudtest::warteBis([&] { return (d = offenerDialog(name)) != nullptr; });
    return d;
}

QPushButton *beKnopf(SeitenUmgebung &u, const QString &name)
{
    QWidget *seite = u.stapel->currentWidget();
    return seite ? seite->findChild<QPushButton *>(name) : nullptr;
}

QMenu *beMenue(SeitenUmgebung &u)
{
    QWidget *seite = u.stapel->currentWidget();
    return seite ? seite->findChild<QMenu *>(u"bestellungMenue"_s) : nullptr;
}

bool beBereit(const AppKontext &k)
{
    const RechteStore &r = k.firma().rechte();
    return !k.lager().laedt() && !k.lager().bestellungen().laedt()
        && r.darf(Modul::lager, Recht::bearbeiten)
        && r.darf(Modul::bestellungen, Recht::bearbeiten);
}

double beBestand(const AppKontext &k, const QString &appArtikelId)
{
    for (const LagerArtikelModel &a : k.lager().artikel())
        if (a.appArtikelId == appArtikelId)
            return k.lager().bestand(a.id);
    return 0;
}

} // namespace bestellungseitentest

// A draft with 10 panels is ordered, confirmed with one changed price, receives 4 (the stock
// rises by exactly 4, the order is partly delivered) and then the 6 the sheet offers (stock 10,
// delivered), all by pressing and typing; the list shows the order and opens it.
TEST(BestellungSeiten, BestellenBestaetigenUndEmpfangen)
{
    using namespace bestellungseitentest;
    SeitenUmgebung u;
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"be@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis([&] { return beBereit(*u.kontext); });
    BestellungListeNotifier &l = u.kontext->lager().bestellungen();
    BestellungModel entwurf =
        BestellungModel::entwurf(u"L1"_s, u"Elektro Nord"_s, u.kontext->uhr().jetzt());
    // the address block as a supplier chosen for an inquiry leaves it: beginning with the name
    entwurf.lieferantenAdresse = u"Elektro Nord\nHafenstr. 1\n20457 Hamburg"_s;
    BestellPositionModel panel = BestellPositionModel::neu(u"Panel LED 60x60"_s, 10, 4990);
    panel.appArtikelId = u"QV-PANEL"_s;
    BestellPositionModel kabel = BestellPositionModel::neu(u"NYM-J 3x1,5"_s, 50, 89, u"m"_s);
    entwurf.positionen = {panel, kabel};
    const BestellungModel b = cloudtest::warte(l.bestellungAnlegen(entwurf));

    // the return as the main window makes it
    RetoureListeNotifier &retouren = u.kontext->reklamationen().retouren();
    bestellungseiten::registriereSeiten(*u.router,
                                        {l,
                                         u.kontext->uhr(),
                                         &u.kontext->firma().rechte(),
                                         {},
                                         {},
                                         {},
                                         [&retouren](const BestellungModel &o) {
                                             return fortsetzung::wennFertig(
                                                 retouren.erstellen(retoure::ausBestellung(o)),
                                                 &retouren,
                                                 [](const RetoureModel &r) { return r.id; });
                                         }});
    u.fenster.resize(1000, 1400);
    u.fenster.show();

    u.router->gehe(u"/bestellungen"_s);
    QApplication::processEvents();
    auto *liste = u.stapel->currentWidget()->findChild<QAbstractItemView *>();
    ASSERT_TRUE(liste);
    cloudtest::warteBis([&] { return liste->model()->rowCount() == 1; });
    fensterdruck::drueckeZeile(liste, 0);
    cloudtest::warteBis(
        [&] { return u.stapel->currentWidget()->objectName() == u"bestellungDetailSeite"_s; });

    QWidget *seite = u.stapel->currentWidget();
    EXPECT_EQ(seite->findChild<QLabel *>(u"bestellungLieferant"_s)->text(),
              u"Elektro Nord\nHafenstr. 1\n20457 Hamburg"_s);
    auto *symbol = seite->findChild<QLabel *>(u"belegStatusSymbol"_s);
    ASSERT_TRUE(symbol);
    EXPECT_TRUE(symbol->isVisible());
    const qint64 entwurfsBild = symbol->pixmap().cacheKey();

    // no receipt before it was ordered
    EXPECT_FALSE(beKnopf(u, u"bestellungWareneingang"_s)->isVisible());
    fensterdruck::menueEintragDruecken(beMenue(u), u"Als bestellt markieren"_s);
    cloudtest::warteBis([&] { return l.finde(b.id)->status == BestellungStatus::bestellt; });
    cloudtest::warteBis([&] {
        return seite->findChild<QLabel *>(u"belegStatus"_s)->text().trimmed() == u"Bestellt"_s;
    });
    EXPECT_FALSE(symbol->pixmap().isNull());
    EXPECT_NE(symbol->pixmap().cacheKey(), entwurfsBild) << "the icon follows the state";

    fensterdruck::druecke(beKnopf(u, u"bestellungAbKnopf"_s));
    DialogRahmen *ab = warteAufDialog(u"abDialog"_s);
    ASSERT_TRUE(ab);
    fensterdruck::tippe(ab->findChild<QLineEdit *>(u"abNummer"_s), u"AB-118"_s);
    fensterdruck::ersetze(ab->findChild<QLineEdit *>(u"preis_"_s + b.positionen[0].id), u"47,50"_s);
    fensterdruck::druecke(ab->primaerKnopf());
    cloudtest::warteBis([&] { return l.finde(b.id)->status == BestellungStatus::bestaetigt; });
    EXPECT_EQ(l.finde(b.id)->abNummerLieferant, u"AB-118"_s);
    cloudtest::warteBis([&] { return l.finde(b.id)->positionen[0].ekProEinheitInCent == 4750; });
    EXPECT_EQ(l.finde(b.id)->positionen[1].ekProEinheitInCent, 89);

    fensterdruck::druecke(beKnopf(u, u"bestellungWareneingang"_s));
    DialogRahmen *we = warteAufDialog(u"wareneingangDialog"_s);
    ASSERT_TRUE(we);
    auto *menge = we->findChild<QLineEdit *>(u"menge_"_s + b.positionen[0].id);
    ASSERT_TRUE(menge);
    EXPECT_EQ(menge->text(), u"10"_s);
    fensterdruck::ersetze(menge, u"4"_s);
    fensterdruck::leere(we->findChild<QLineEdit *>(u"menge_"_s + b.positionen[1].id));
    fensterdruck::tippe(we->findChild<QLineEdit *>(u"lieferschein"_s), u"4711"_s);
    fensterdruck::druecke(we->primaerKnopf());
    cloudtest::warteBis([&] { return l.finde(b.id)->lieferungen.size() == 1; });
    cloudtest::warteBis([&] { return beBestand(*u.kontext, u"QV-PANEL"_s) == 4; });
    EXPECT_EQ(l.finde(b.id)->status, BestellungStatus::teilgeliefert);
    EXPECT_EQ(beHinweis(u), u"Wareneingang gebucht: 1 Position ins Lager."_s);

    fensterdruck::druecke(beKnopf(u, u"bestellungWareneingang"_s));
    we = warteAufDialog(u"wareneingangDialog"_s);
    ASSERT_TRUE(we);
    EXPECT_EQ(we->findChild<QLineEdit *>(u"menge_"_s + b.positionen[0].id)->text(), u"6"_s);
    fensterdruck::druecke(we->primaerKnopf());
    cloudtest::warteBis([&] { return l.finde(b.id)->status == BestellungStatus::geliefert; });
    EXPECT_EQ(beBestand(*u.kontext, u"QV-PANEL"_s), 10);
    EXPECT_EQ(l.finde(b.id)->positionen[1].gelieferteMenge, 50);
    // nothing left to receive
    cloudtest::warteBis([&] { return !beKnopf(u, u"bestellungWareneingang"_s)->isVisible(); });

    // the delivered goods go back against the order: its supplier, the received quantities at
    // the confirmed prices, the order as reference; the return opens
    fensterdruck::menueEintragDruecken(beMenue(u), u"Retoure erstellen …"_s);
    cloudtest::warteBis([&] { return u.router->ort().startsWith(u"/retoure/"_s); });
    const auto retoure = retouren.finde(u.router->ort().mid(9));
    ASSERT_TRUE(retoure);
    EXPECT_EQ(retoure->bezugBestellungId, b.id);
    EXPECT_EQ(retoure->bezugBestellnummer, b.nummer);
    EXPECT_EQ(retoure->lieferantenname, u"Elektro Nord"_s);
    ASSERT_EQ(retoure->positionen.size(), 2);
    EXPECT_EQ(retoure->positionen[0].menge, 10);
    EXPECT_EQ(retoure->positionen[0].ekProEinheitInCent, 4750);
    EXPECT_EQ(retoure->positionen[1].menge, 50);
    EXPECT_EQ(retoure->positionen[1].einheit, u"m"_s);
    u.router->pop();

    if (bildschirmfotos::gewuenscht()) {
        for (const bool dunkel : {false, true})
            for (const int breite : {1000, 1400})
                for (const QString &ort : {u"/bestellung/"_s + b.id, u"/bestellungen"_s}) {
                    AppDesign::anwenden(*qApp,
                                        dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
                    u.fenster.resize(breite, 900);
                    u.router->gehe(ort);
                    for (int i = 0; i < 3; ++i)
                        QApplication::processEvents();
                    u.foto((ort == u"/bestellungen"_s ? u"bestellliste-"_s : u"bestellung-"_s)
                           + (dunkel ? u"dunkel-"_s : u"hell-"_s) + QString::number(breite));
                }
        testthema::anwenden();
    }
}

// An empty sheet is refused with its notice and books nothing.
TEST(BestellungSeiten, WareneingangOhneMengeAbgelehnt)
{
    using namespace bestellungseitentest;
    SeitenUmgebung u;
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"be@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis([&] { return beBereit(*u.kontext); });
    BestellungListeNotifier &l = u.kontext->lager().bestellungen();
    BestellungModel entwurf =
        BestellungModel::entwurf(u"L1"_s, u"Elektro Nord"_s, u.kontext->uhr().jetzt());
    entwurf.positionen = {BestellPositionModel::neu(u"Panel"_s, 3, 100)};
    const BestellungModel b = cloudtest::warte(l.bestellungAnlegen(entwurf));
    cloudtest::warte(l.alsBestelltMarkieren(b.id));
    bestellungseiten::registriereSeiten(
        *u.router, {l, u.kontext->uhr(), &u.kontext->firma().rechte(), {}, {}});
    u.fenster.resize(1000, 1200);
    u.fenster.show();
    u.router->gehe(u"/bestellung/"_s + b.id);
    QApplication::processEvents();
    fensterdruck::druecke(beKnopf(u, u"bestellungWareneingang"_s));
    DialogRahmen *we = warteAufDialog(u"wareneingangDialog"_s);
    ASSERT_TRUE(we);
    fensterdruck::ersetze(we->findChild<QLineEdit *>(u"menge_"_s + b.positionen[0].id), u"0"_s);
    fensterdruck::druecke(we->primaerKnopf());
    QApplication::processEvents();
    EXPECT_TRUE(we->isVisible());
    EXPECT_TRUE(we->findChild<QLabel *>(u"dialogFehler"_s)
                && we->findChild<QLabel *>(u"dialogFehler"_s)->text()
                    == u"Mindestens eine Menge eintragen."_s);
    EXPECT_TRUE(l.finde(b.id)->lieferungen.isEmpty());
    fensterdruck::abbrechen(we);
}

// The list's filters pressed and typed: a lower-case search finds the customer-order number, a
// blank one keeps all; "Storniert" keeps the cancelled one and a second press keeps it set,
// "Alle" brings all back; "Nur meine" is there for the signed-in user; a filter that leaves
// nothing says so, and closing the search returns the full list. Without any order the empty
// state leads to the order list.
TEST(BestellungSeiten, ListenFilter)
{
    using namespace bestellungseitentest;
    SeitenUmgebung u;
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"bl@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis([&] { return beBereit(*u.kontext); });
    BestellungListeNotifier &l = u.kontext->lager().bestellungen();
    const QString uid = u.kontext->anmeldung().nutzer()->uid;
    bestellungseiten::registriereSeiten(
        *u.router,
        {l, u.kontext->uhr(), &u.kontext->firma().rechte(), {}, {}, [uid] { return uid; }});
    u.fenster.resize(1000, 900);
    u.fenster.show();

    u.router->gehe(u"/bestellungen"_s);
    QApplication::processEvents();
    QWidget *seite = u.stapel->currentWidget();
    auto *leer = seite->findChild<QPushButton *>(u"bestellungLeerKnopf"_s);
    ASSERT_TRUE(leer);
    EXPECT_EQ(leer->text(), u"Zu den Aufträgen"_s);

    const QDateTime jetzt = u.kontext->uhr().jetzt();
    BestellungModel a = BestellungModel::entwurf(u"L1"_s, u"Elektro Nord"_s, jetzt);
    a.auftragNummer = u"AU-2026-0042"_s;
    a.positionen = {BestellPositionModel::neu(u"Panel"_s, 3, 100)};
    const BestellungModel ba = cloudtest::warte(l.bestellungAnlegen(a));
    BestellungModel b = BestellungModel::entwurf(u"L2"_s, u"Großhandel Süd"_s, jetzt);
    b.positionen = {BestellPositionModel::neu(u"Kabel"_s, 50, 89)};
    const BestellungModel bb = cloudtest::warte(l.bestellungAnlegen(b));
    cloudtest::warte(l.alsBestelltMarkieren(bb.id));
    cloudtest::warte(l.stornieren(bb.id, u"doppelt"_s));

    auto *liste = seite->findChild<QAbstractItemView *>(u"bestellungListe"_s);
    ASSERT_TRUE(liste);
    cloudtest::warteBis([&] { return liste->model()->rowCount() == 2; });
    // the tiles: the net sum with a decimal point, the supplier behind a warehouse symbol, and
    // only with a customer order its line behind a link symbol, that tile taller by that line;
    // the count before the date
    const auto *kacheln = dynamic_cast<const BelegListenModell *>(liste->model());
    ASSERT_TRUE(kacheln);
    QApplication::processEvents();
    QList<int> hoehen(2);
    for (int i = 0; i < 2; ++i) {
        const BelegListenModell::Kachel k = kacheln->kachel(i);
        const bool ausAuftrag = k.nummer == ba.nummer;
        hoehen[ausAuftrag ? 0 : 1] = liste->visualRect(liste->model()->index(i, 0)).height();
        EXPECT_EQ(k.partnerSymbol, u"warehouse"_s);
        EXPECT_TRUE(k.randImTon) << "border and badge in the state's colour";
        EXPECT_EQ(k.partner, ausAuftrag ? u"Elektro Nord"_s : u"Großhandel Süd"_s);
        EXPECT_EQ(k.betrag, ausAuftrag ? u"3,00 €"_s : u"44,50 €"_s);
        using Zeilen = QList<std::pair<QString, QString>>;
        const Zeilen auftrag {{u"link"_s, u"aus Auftrag AU-2026-0042"_s}};
        EXPECT_EQ(k.symbolZeilen, ausAuftrag ? auftrag : Zeilen {});
        EXPECT_EQ(k.angaben,
                  QStringList({u"1 Position"_s, jetzt.date().toString(u"dd.MM.yyyy"_s)}));
    }
    EXPECT_GT(hoehen[0], hoehen[1]);
    auto *suche = seite->findChild<QLineEdit *>(u"bestellungSuche"_s);
    ASSERT_TRUE(suche);
    fensterdruck::tippe(suche, u"au-2026"_s);
    EXPECT_EQ(liste->model()->rowCount(), 1);
    EXPECT_TRUE(
        liste->model()->index(0, 0).data(Qt::AccessibleTextRole).toString().startsWith(ba.nummer));
    fensterdruck::ersetze(suche, u"   "_s);
    EXPECT_EQ(liste->model()->rowCount(), 2);
    fensterdruck::leere(suche);

    auto *storniert = seite->findChild<QPushButton *>(u"filter_storniert"_s);
    ASSERT_TRUE(storniert);
    fensterdruck::druecke(storniert);
    EXPECT_EQ(liste->model()->rowCount(), 1);
    fensterdruck::druecke(storniert);
    EXPECT_EQ(liste->model()->rowCount(), 1);
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"filter_alle"_s));
    EXPECT_EQ(liste->model()->rowCount(), 2);

    auto *meine = seite->findChild<QPushButton *>(u"bestellungenNurMeine"_s);
    ASSERT_TRUE(meine && meine->isVisible());
    EXPECT_FALSE(meine->isChecked());
    fensterdruck::druecke(meine);
    EXPECT_TRUE(meine->isChecked());
    EXPECT_EQ(liste->model()->rowCount(), 2);

    fensterdruck::tippe(suche, u"gibt es nicht"_s);
    EXPECT_EQ(liste->model()->rowCount(), 0);
    QApplication::processEvents();
    auto *leerSeite = seite->findChild<QWidget *>(u"bestellungLeer"_s);
    ASSERT_TRUE(leerSeite);
    QStringList texte;
    for (QLabel *t : leerSeite->findChildren<QLabel *>())
        texte << t->text();
    EXPECT_TRUE(texte.contains(u"Keine Treffer mit aktuellem Filter."_s))
        << texte.join(u'|').toStdString();
    EXPECT_FALSE(leerSeite->findChild<QPushButton *>(u"bestellungLeerKnopf"_s));
    fensterdruck::leere(suche);
    EXPECT_EQ(liste->model()->rowCount(), 2);
    EXPECT_EQ(seite->findChild<QLabel *>(u"bestellungenUntertitel"_s)->text(), u"2 insgesamt"_s);
}
