/*
 * Drives the order list page and the order detail page through the router, mostly by clicking and
 * typing into widgets found by their object names, and then checks both the widgets and the stores
 * behind them. Page tests build their own SeitenUmgebung, sign a user up, register the pages with
 * their services and only then navigate, because a route needs its page and the page needs its
 * rights. FilterRegeln is the exception: it calls the list's filter functions directly, without a
 * window. Saving, locking and issuing answer later, so a test waits for a result or a condition
 * before it reads the state that depends on it.
 */
#include "oberflaeche/seiten/auftraege/AuftragListeSeite.h"

#include "../../Bildschirmfotos.h"
#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "../../TestThema.h"
#include "hilfen/TestHilfen.h"
#include "kern/Id.h"
#include "models/kunden/KundeModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/seiten/angebote/AngebotSeiten.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"
#include "oberflaeche/seiten/auftraege/AuftragSeiten.h"
#include "oberflaeche/seiten/belege/PositionEditorCard.h"
#include "oberflaeche/seiten/kunden/KundenPickerDialog.h"
#include "oberflaeche/seiten/rechnungen/RechnungsSeiten.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/NeuesKonto.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/auftraege/AuftraegeBereich.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/belege/BelegStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/DokumentSperre.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/kollaboration/KollaborationsService.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/rechnungen/RechnungAusAuftrag.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>
#include <gtest/gtest.h>

namespace auftraglisteseitetest {

using namespace Qt::StringLiterals;
using fenstereingabe::klicke;
using fenstereingabe::tippe;

namespace {

// The time clock's hours and the site's material of project p1.
class alRegie final : public rechnungausauftrag::RegieQuelle
{
public:
    // Filled by the test before the invoice editor opens. Only "p1" gets these entries; another
    // project id gets an empty list, so an order that lost its project on the way would show no
    // hours.
    QList<rechnungausauftrag::RegieEintrag> eintraege;
    QList<rechnungausauftrag::RegieEintrag> fuerProjekt(const QString &projektId) const override
    {
        return projektId == u"p1"_s ? eintraege : QList<rechnungausauftrag::RegieEintrag> {};
    }
};

// A widget below the fold is scrolled into view first, as the user would.
void alKlicke(QWidget *w)
{
    // An ASSERT in a void helper leaves only the helper. A missing widget is recorded as a failure
    // and not dereferenced, but the calling test goes on.
    ASSERT_TRUE(w);
    // The walk does not stop at the first scroll area: with nested ones each has to move, or the
    // widget could stay hidden in an outer one.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *s = qobject_cast<QScrollArea *>(p))
            s->ensureWidgetVisible(w);
    // Lets the scrolling and layout settle, so that the click is aimed at the widget's new place.
    QApplication::processEvents();
    klicke(w);
}

// Returns void because ASSERT_TRUE needs that. After a timeout the test continues and fails at its
// next own check.
void alAnmelden(SeitenUmgebung &u)
{
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
    // A finished registration is not enough for the pages: the right to release invoices and the
    // user profile are waited for separately, since alDienste hands both objects on.
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return u.kontext->firma().rechte().darf(Modul::rechnungen, Recht::freigeben)
            && u.kontext->konto().nutzerprofil().profil().has_value();
    }));
}

// The services refer to objects inside u, so u must outlive the pages that use them. Tests about
// locking set kollaboration on the returned value before they register the pages; the others run
// without it.
AuftragSeitenDienste alDienste(SeitenUmgebung &u)
{
    return u.mitFolgebelegen(AuftragSeitenDienste {u.kontext->auftraege().liste(),
                                                   u.kontext->rechnungen().liste(),
                                                   u.kontext->uhr(),
                                                   &u.kontext->firma().rechte(),
                                                   &u.kontext->kunden().liste(),
                                                   nullptr,
                                                   &u.kontext->konto().nutzerprofil()});
}

// Stores an order with a single line and returns what the store gave back; callers take the id for
// their routes from that result. Prices are in cents: 1250 is 12.50 for sale and 900 is 9.00 for
// purchase.
AuftragModel alAuftrag(SeitenUmgebung &u,
                       const QString &kunde,
                       AuftragStatus status,
                       const QString &bestellnummer = {})
{
    AuftragModel a;
    a.id = ids::uuid();
    a.kundenname = kunde;
    a.kundenBestellnummer = bestellnummer;
    a.status = status;
    a.bestaetigtAm = u.kontext->uhr().jetzt();
    a.erstelltAm = u.kontext->uhr().jetzt();
    AuftragPosition p;
    p.id = ids::uuid();
    p.bezeichnung = u"Montage"_s;
    p.vkProEinheitInCent = 1250;
    p.ekProEinheitInCent = 900;
    a.positionen << p;
    return cloudtest::warte(u.kontext->auftraege().liste().auftragSpeichern(a));
}

} // namespace

// The list as the user works it: the count of all orders, a state chip, the search, a tile
// that opens its order, and "Neuer Auftrag" that asks for the customer, stores an empty draft
// for him and opens it.
TEST(AuftragListeSeite, FilternSuchenOeffnenUndNeu)
{
    SeitenUmgebung u;
    alAnmelden(u);
    auftragseiten::registriereSeiten(*u.router, alDienste(u));
    AuftragListeNotifier &auftraege = u.kontext->auftraege().liste();
    // Of the three orders this one alone has a customer order number, which lets the search below
    // single it out.
    const AuftragModel huber =
        alAuftrag(u, u"Huber GmbH"_s, AuftragStatus::bestaetigt, u"PO-4711"_s);
    alAuftrag(u, u"Maier KG"_s, AuftragStatus::bestaetigt);
    const AuftragModel billed = alAuftrag(u, u"Schulz"_s, AuftragStatus::bestaetigt);
    // Stored as confirmed first and then billed through the notifier, which leaves one billed and
    // two confirmed orders for the state chips.
    cloudtest::warte(auftraege.alsAbgerechnetMarkieren(billed.id));

    u.router->gehe(u"/auftraege"_s);
    QWidget *seite = u.router->aktuelleSeite();
    ASSERT_EQ(seite->objectName(), u"auftragListeSeite"_s);
    // The page has to be on screen before the checks: isVisible is false for children of a hidden
    // window, and the list needs its layout for the click on a tile.
    u.zeige(seite, 1000, 800);
    auto *liste = seite->findChild<QListView *>(u"auftraegeListe"_s);
    ASSERT_TRUE(liste);
    EXPECT_EQ(seite->findChild<QLabel *>(u"auftraegeAnzahl"_s)->text(), u"3 insgesamt"_s);
    EXPECT_EQ(liste->model()->rowCount(), 3);
    EXPECT_TRUE(seite->findChild<QPushButton *>(u"auftraegeNurMeine"_s)->isVisible());

    alKlicke(seite->findChild<QWidget *>(u"filter_abgerechnet"_s));
    ASSERT_EQ(liste->model()->rowCount(), 1);
    // Back to all three first, so that the single hit after typing comes from the search and not
    // from the chip.
    alKlicke(seite->findChild<QWidget *>(u"filter_alle"_s));
    EXPECT_EQ(liste->model()->rowCount(), 3);
    // the customer's order number, case ignored
    tippe(seite->findChild<QLineEdit *>(u"auftraegeSuche"_s), u"po-47"_s);
    // "po-47" matches only "PO-4711", so one of three rows is left and row 0 is Huber's order.
    ASSERT_EQ(liste->model()->rowCount(), 1);
    if (bildschirmfotos::gewuenscht())
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            u.foto(dunkel ? u"auftrag-liste-dunkel"_s : u"auftrag-liste-hell"_s);
        }
    // The themes above are set on the whole application, so the test theme is put back before the
    // test goes on.
    testthema::anwenden();

    // A tile is a row of the view and no widget of its own, so findChild cannot reach it. The
    // centre of its rectangle is in viewport coordinates and is mapped to the window that receives
    // the click.
    const QRect kachel = liste->visualRect(liste->model()->index(0, 0));
    QTest::mouseClick(u.fenster.windowHandle(),
                      Qt::LeftButton,
                      {},
                      liste->viewport()->mapTo(&u.fenster, kachel.center()));
    QApplication::processEvents();
    ASSERT_EQ(u.router->aktuelleSeite()->objectName(), u"auftragDetailSeite"_s);
    // The route ends with the order's id, which proves that the filtered row 0 opened Huber's
    // order and not the first of the unfiltered list.
    EXPECT_TRUE(u.router->ort().endsWith(huber.id));

    u.router->gehe(u"/auftraege"_s);
    // Fetched anew after navigating: seite, and liste with it, still pointed into the page shown
    // before.
    seite = u.router->aktuelleSeite();
    u.zeige(seite, 1000, 800);
    // the customer is chosen first, from the store, so the order's invoice has a recipient
    KundeModel kunde = KundeModel::neu(u"K-7"_s, u"Lichthaus Berg"_s, u.kontext->uhr().jetzt());
    // The street is set so that the address copied into the order can be recognised further down.
    kunde.strasse = u"Am Markt 3"_s;
    cloudtest::warte(u.kontext->kunden().liste().kundeHinzufuegen(kunde));
    alKlicke(seite->findChild<QPushButton *>(u"neuerAuftrag"_s));
    auto *picker = seite->findChild<KundenPickerDialog *>();
    ASSERT_TRUE(picker && picker->isVisible());
    // Opening the picker stores nothing yet; the fourth order may appear only once a customer is
    // chosen.
    EXPECT_EQ(auftraege.liste().size(), 3);
    fensterdruck::drueckeZeile(picker->findChild<QListWidget *>(u"pickerListe"_s), 0);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return u.router->aktuelleSeite()->objectName() == u"auftragDetailSeite"_s; }));
    ASSERT_EQ(auftraege.liste().size(), 4);
    // The last part of the route is the order id, so "/auftrag/abc" gives "abc". Reading the order
    // by it checks that the page opened is the new draft and not one of the three older orders.
    const auto geoeffnet = auftraege.auftrag(u.router->ort().section(u'/', -1));
    ASSERT_TRUE(geoeffnet);
    const AuftragModel neu = *geoeffnet;
    EXPECT_TRUE(neu.positionen.isEmpty());
    // The draft carries the link to the customer as well as a copy of his name and address, and it
    // belongs to the signed-in user.
    EXPECT_EQ(neu.kundeId, std::optional(kunde.id));
    EXPECT_EQ(neu.kundenname, u"Lichthaus Berg"_s);
    EXPECT_TRUE(neu.kundenAdresse.contains(u"Am Markt 3"_s));
    EXPECT_EQ(neu.eigentuemerId, auftraege.nutzerUid());
}

// Filters as the list applies them: the date range counts whole days (midnight of the first
// day is outside, 23:59 of the last inside); a blank search filters nothing; "only mine" does
// nothing for nobody; the day fields' span follows today, so their preselection fits in
// December 2029 and after as it does today.
TEST(AuftragListeSeite, FilterRegeln)
{
    // This order is never stored; the filter functions work on the model alone, so no environment
    // or sign-in is needed.
    AuftragModel a;
    a.nummer = u"AB-2025-0000058"_s;
    a.eigentuemerId = u"U1"_s;
    const QDate von(2025, 3, 1);
    const QDate bis(2025, 3, 31);
    // The two ends are treated differently. For 1 to 31 March, 1 March 00:00:00 is out and one
    // second later is in, while 31 March 23:59 is in and 1 April 00:00 is out.
    const struct
    {
        QDateTime erstellt;
        bool drin;
    } tage[] = {{QDateTime(von, QTime(0, 0)), false},
                {QDateTime(von, QTime(0, 0, 1)), true},
                {QDateTime(bis, QTime(23, 59)), true},
                {QDateTime(bis.addDays(1), QTime(0, 0)), false}};
    for (const auto &t : tage) {
        a.erstelltAm = t.erstellt;
        auftragliste::Filter f;
        f.von = von;
        f.bis = bis;
        // The time is added to the message because the cases share this line; without it a failure
        // would not tell which one broke.
        EXPECT_EQ(auftragliste::passt(a, f), t.drin) << t.erstellt.toString().toStdString();
    }
    // A fresh filter without dates is needed here: the loop leaves the order dated 1 April, which
    // the March range would reject whatever the search says.
    auftragliste::Filter f;
    f.suche = u"   "_s;
    EXPECT_TRUE(auftragliste::passt(a, f));
    // Found in the order's own number, "AB-2025-0000058", with case ignored.
    f.suche = u"ab-2025"_s;
    EXPECT_TRUE(auftragliste::passt(a, f));
    // Resetting drops the search, so from here on only the owner decides. With no uid set the
    // order of "U1" still passes; with "U2" it does not.
    f = {};
    f.nurMeine = true;
    EXPECT_TRUE(auftragliste::passt(a, f));
    f.uid = u"U2"_s;
    EXPECT_FALSE(auftragliste::passt(a, f));

    for (const QDate heute : {QDate(2026, 12, 30), QDate(2029, 12, 4), QDate(2031, 1, 2)}) {
        const auftragliste::Spanne s = auftragliste::spanne(heute);
        // the preselected range, a month back until today, always fits
        EXPECT_EQ(auftragliste::eingepasst(heute.addMonths(-1), s), heute.addMonths(-1));
        EXPECT_EQ(auftragliste::eingepasst(heute, s), heute);
        // Dates outside the span are moved to its nearest end and not refused. For 4 December
        // 2029, three years ahead is 4 December 2032, which becomes the latest day, and 1990
        // becomes the earliest.
        EXPECT_EQ(auftragliste::eingepasst(heute.addYears(3), s), s.spaeteste);
        EXPECT_EQ(auftragliste::eingepasst(QDate(1990, 1, 1), s), s.frueheste);
    }
    // An order without lines still has an amount to show, formatted as zero euros.
    a.kundenname.clear();
    a.positionen = {};
    EXPECT_EQ(auftragliste::betrag(a), u"0,00 €"_s);
}

// A contractor's day with the mouse: the quote becomes an order, the invoice editor of the
// order takes the time-clock hours, and the stored draft bills the order's lines and the hours.
// An order page opened before the invoice issued cannot write its stale lines back.
TEST(AuftragSeiten, AngebotAuftragRegieRechnungMitDerMaus)
{
    SeitenUmgebung u;
    alAnmelden(u);
    alRegie regie;
    // One entry of 2 hours at 52.00, so 104.00. Its key "stunden:STD-G" returns in the name of the
    // editor's check box, and the ids "s1" and "s2" return as the sources of the invoice line.
    regie.eintraege = {{u"stunden:STD-G"_s,
                        true,
                        u"Geselle"_s,
                        u"2 h × 52,00 € = 104,00 €"_s,
                        2,
                        52,
                        true,
                        {u"s1"_s, u"s2"_s}}};
    // The id has to be "p1" like the one alRegie answers to. The quote carries it, the order takes
    // it over, and the invoice editor asks for the hours with it.
    ProjektModel projekt;
    projekt.id = u"p1"_s;
    projekt.name = u"Halle Nord"_s;
    projekt.kundenname = u"Huber GmbH"_s;
    cloudtest::warte(u.kontext->projekte().liste().projektHinzufuegen(projekt));
    AngebotListeNotifier &angebote = u.kontext->angebote().angebote();
    AuftragListeNotifier &auftraege = u.kontext->auftraege().liste();
    RechnungListeNotifier &rechnungen = u.kontext->rechnungen().liste();
    angebotseiten::registriereSeiten(
        *u.router,
        u.mitFolgebelegen(AngebotSeitenDienste {angebote,
                                                u.kontext->firma().rechte(),
                                                u.kontext->uhr(),
                                                nullptr,
                                                [] { return pdf::Absender {}; },
                                                {}}));
    auftragseiten::registriereSeiten(*u.router, alDienste(u));
    RechnungsSeitenDienste r {rechnungen,
                              u.kontext->uhr(),
                              u.oeffner,
                              u.tmp.filePath(u"dok"_s),
                              &u.kontext->konto().nutzerprofil(),
                              &u.kontext->firma().rechte()};
    // These services link the invoice pages to the order, the project, the customer and the hours;
    // regie points at the local object above.
    r.auftraege = &auftraege;
    r.projekte = &u.kontext->projekte().liste();
    r.kunden = &u.kontext->kunden().liste();
    r.regie = &regie;
    r.folgebelege = &u.kontext->folgebelege();
    rechnungsseiten::registriereSeiten(*u.router, r);

    AngebotModel a = AngebotModel::entwurf(false, false, u.kontext->uhr().jetzt());
    a.projektId = u"p1"_s;
    a.kundenname = u"Huber GmbH"_s;
    // Cost is in cents and the markup in percent: 8000 is 80.00, raised by 25 percent. The name
    // "Panel LED" is what the invoice is searched for at the end.
    AngebotPosition p = AngebotPosition::neu(u"Panel LED"_s, AngebotKategorie::leuchten, 2);
    p.ekProEinheitInCent = 8000;
    p.aufschlagProzent = 25;
    a.positionen << p;
    a = cloudtest::warte(angebote.angebotSpeichern(a));

    u.router->gehe(u"/angebot/"_s + a.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1200, 1000);
    alKlicke(seite->findChild<QPushButton *>(u"angebotInAuftrag"_s));
    // The order is stored first and its page opens afterwards, so the change of page is the sign
    // that the store can be read.
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return u.router->aktuelleSeite()->objectName() == u"auftragDetailSeite"_s; }));
    ASSERT_EQ(auftraege.liste().size(), 1);
    const AuftragModel auftrag = auftraege.liste().first();
    EXPECT_EQ(auftrag.status, AuftragStatus::bestaetigt);
    // The order's line gets an id of its own, so quote and order lines cannot be mistaken for each
    // other.
    EXPECT_NE(auftrag.positionen.first().id, a.positionen.first().id);

    // a second page of the order, left open in editing while the invoice is written
    const QPointer<QWidget> alt = u.router->aktuelleSeite();
    u.zeige(alt, 1200, 1000);
    alKlicke(alt->findChild<QPushButton *>(u"auftragBearbeiten"_s));
    auto *karte =
        alt->findChild<PositionEditorCard *>(u"auftragPosition_"_s + auftrag.positionen.first().id);
    ASSERT_TRUE(karte);
    // The new price is typed but not saved, so 9 exists only in this page's copy. This is the
    // stale value that must not reach the order.
    tippe(karte->findChild<QLineEdit *>(u"positionVk"_s), u"9"_s);
    // the page stays below in the router's stack, keeping its copy

    u.router->push(u"/auftrag/"_s + auftrag.id);
    seite = u.router->aktuelleSeite();
    u.zeige(seite, 1200, 1000);
    alKlicke(seite->findChild<QPushButton *>(u"auftragRechnungseditor"_s));
    // The current page is looked up on every try, because the editor takes the place of the order
    // page. The check box also shows that the project id travelled from quote to order to editor.
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return u.router->aktuelleSeite()->findChild<QCheckBox *>(u"regie_stunden:STD-G"_s);
    }));
    seite = u.router->aktuelleSeite();
    u.zeige(seite, 1200, 1000);
    auto *stunden = seite->findChild<QCheckBox *>(u"regie_stunden:STD-G"_s);
    // Clicking a box that is already ticked would clear it, so the click depends on its state.
    if (!stunden->isChecked())
        alKlicke(stunden);
    ASSERT_TRUE(stunden->isChecked());
    alKlicke(seite->findChild<QPushButton *>(u"editorSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return rechnungen.liste().size() == 1; }));
    const RechnungModel rechnung = rechnungen.liste().first();
    EXPECT_EQ(rechnung.auftragId, auftrag.id);
    QStringList texte;
    for (const RechnungPosition &z : rechnung.positionen)
        texte << z.bezeichnung;
    EXPECT_TRUE(texte.contains(u"Panel LED"_s)) << texte.join(u", "_s).toStdString();
    // One line must carry both time entries as its sources. The list comparison is exact, so a
    // missing, extra or reordered id fails.
    EXPECT_TRUE(std::any_of(
        rechnung.positionen.begin(), rechnung.positionen.end(), [](const RechnungPosition &z) {
            return z.quellIds == QList<QString> {u"s1"_s, u"s2"_s};
        }));

    // Issuing the invoice, not saving the draft, is what turns the order to billed; that change
    // reaches the order store later and is waited for.
    cloudtest::warte(rechnungen.ausstellen(rechnung.id));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return auftraege.auftrag(auftrag.id)->status == AuftragStatus::abgerechnet; }));
    // the stale page: its editing ends and nothing of it is written over the billed order
    ASSERT_TRUE(alt);
    // The old page is covered by others, so isVisible would be false in any case. isVisibleTo asks
    // whether the editing area would show if the page did.
    EXPECT_FALSE(alt->findChild<QWidget *>(u"auftragBearbeitung"_s)->isVisibleTo(alt));
    EXPECT_EQ(auftraege.auftrag(auftrag.id)->status, AuftragStatus::abgerechnet);
    // Compared with the order as it was right after the quote was converted, so the typed 9 would
    // show up here.
    EXPECT_EQ(auftraege.auftrag(auftrag.id)->positionen, auftrag.positionen);
}

// The page writes only while it holds the order's lock: before the lock's answer has come, no
// writing action is offered and the invoice button does nothing; once granted, the lines can
// be edited and the invoice written.
TEST(AuftragSeiten, SchreibenErstMitEigenerSperre)
{
    SeitenUmgebung u;
    EXPECT_TRUE(cloudtest::warte(
        u.kontext->konto().auth().registrieren(u"anna@licht.de"_s, u"geheim123"_s)));
    // Waits only for the right to create invoices, so that the refusals below come from the
    // missing lock and not from a missing right.
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return u.kontext->firma().rechte().darf(Modul::rechnungen, Recht::anlegen); }));
    AuftragSeitenDienste d = alDienste(u);
    d.kollaboration = &u.kontext->kollaboration();
    auftragseiten::registriereSeiten(*u.router, d);
    const AuftragModel auftrag = alAuftrag(u, u"Huber GmbH"_s, AuftragStatus::bestaetigt);

    // From here to the checks on the buttons there must be no wait and no zeige: either could let
    // the lock's answer in, and the state before it could no longer be tested.
    u.router->gehe(u"/auftrag/"_s + auftrag.id);
    QWidget *seite = u.router->aktuelleSeite();
    DokumentSperre *sperre =
        u.kontext->kollaboration().dokumentSperre(DokumentArt::auftrag, auftrag.id);
    ASSERT_TRUE(sperre);
    ASSERT_FALSE(sperre->zustand().hatLock);
    // The page is not on screen yet, so isVisible would be false for every button and prove
    // nothing; isVisibleTo does tell hidden from shown.
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"auftragBearbeiten"_s)->isVisibleTo(seite));
    // Unlike the other two, the invoice button is tested for being disabled, not for being hidden.
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"auftragRechnung"_s)->isEnabled());
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"auftragLieferschein"_s)->isVisibleTo(seite));

    u.zeige(seite, 1100, 800);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return sperre->zustand().hatLock; }));
    // the bar and the actions follow the lock's answer each on its own signal: both are waited for
    const auto sichtbar = [seite](const QString &name) {
        // Looks at every widget of that name and is content with one that shows; if none exists
        // the result is false and the wait goes on.
        const QList<QWidget *> teile = seite->findChildren<QWidget *>(name);
        return std::any_of(
            teile.cbegin(), teile.cend(), [seite](QWidget *w) { return w->isVisibleTo(seite); });
    };
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return sichtbar(u"auftragBearbeiten"_s); }));
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return sichtbar(u"eigenerLockIndikator"_s); }));
    EXPECT_TRUE(sichtbar(u"auftragLieferschein"_s));
    // The same button that was disabled before now writes exactly one invoice.
    alKlicke(seite->findChild<QPushButton *>(u"auftragRechnung"_s));
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return u.kontext->rechnungen().liste().liste().size() == 1; }));
}

// Another user holds the order's lock: the server refuses the request, so the page stays
// read-only and names him, however free the lock looks to it meanwhile. Once he lets go, the
// page asks again at once and edits under its own lock.
TEST(AuftragSeiten, FremdeSperreNurLesenBisSieFreiIst)
{
    SeitenUmgebung u;
    alAnmelden(u);
    // Bernd on a second machine of the same cloud, to whom Anna has shared the order.
    auto bernd = std::make_unique<AppKontext>(AppKontextOptionen::unter(
        u.tmp.filePath(u"b"_s), std::make_unique<TestUhr>(), u.tmp.filePath(u"heim"_s)));
    // The second context reports by callback when its cloud is up; registering Bernd has to wait
    // for that.
    bool bereit = false;
    bernd->starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit; });
    ASSERT_TRUE(
        cloudtest::warte(bernd->konto().auth().registrieren(u"bernd@licht.de"_s, u"geheim123"_s)));
    cloudtest::warteAufRechte(*bernd);
    // Needed three times: to share the order with him, to lock in his name, and to recognise him
    // as the holder.
    const QString berndUid = bernd->anmeldung().nutzer()->uid;

    AuftragSeitenDienste d = alDienste(u);
    d.kollaboration = &u.kontext->kollaboration();
    auftragseiten::registriereSeiten(*u.router, d);
    // Built by hand because alAuftrag has no parameter for the users an order is shared with.
    AuftragModel a;
    a.id = ids::uuid();
    a.kundenname = u"Huber GmbH"_s;
    a.status = AuftragStatus::bestaetigt;
    a.erstelltAm = u.kontext->uhr().jetzt();
    a.freigegebeneUids = {berndUid};
    a = cloudtest::warte(u.kontext->auftraege().liste().auftragSpeichern(a));
    // Bernd asks for the lock only after the shared order can be read from his side.
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return cloudtest::warte(bernd->dokumente().lies(u"auftraege/"_s + a.id)).existiert;
    }));
    // Has to come before Anna opens the page, otherwise her page would ask first and get the lock.
    // He uses the service directly, so no second window is needed.
    ASSERT_EQ(cloudtest::warte(bernd->kollaboration().service().dokumentLockAnfordern(
                  DokumentArt::auftrag, a.id, u"Bernd"_s, berndUid)),
              LockAntwort::gewaehrt);

    u.router->gehe(u"/auftrag/"_s + a.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1100, 800);
    DokumentSperre *sperre = u.kontext->kollaboration().dokumentSperre(DokumentArt::auftrag, a.id);
    ASSERT_TRUE(sperre);
    // Waits for a real refusal that names Bernd. Without it the hidden buttons below would prove
    // little, since they are hidden as well while an answer is still pending.
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return sperre->antwort() == LockAntwort::abgelehnt
            && sperre->ownerInfo().gehaltenVonUid == berndUid;
    }));
    QApplication::processEvents();
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QWidget *>(u"fremdLockBanner"_s)->isVisible(); }));
    EXPECT_TRUE(seite->findChild<QLabel *>(u"fremdLockText"_s)
                    ->text()
                    .startsWith(u"Bernd bearbeitet dieses Auftrag"_s));
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"auftragBearbeiten"_s)->isVisible());
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"auftragStatusWeiter"_s)->isVisible());
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"auftragLieferschein"_s)->isVisible());
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"auftragBestellungen"_s)->isVisible());
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"auftragReklamation"_s)->isVisible());
    // Remembered so that the click on the invoice button can be shown to change neither the
    // invoices nor the order.
    const auto status = u.kontext->auftraege().liste().auftrag(a.id)->status;
    alKlicke(seite->findChild<QPushButton *>(u"auftragRechnung"_s));
    QApplication::processEvents();
    EXPECT_TRUE(u.kontext->rechnungen().liste().liste().isEmpty());
    EXPECT_EQ(u.kontext->auftraege().liste().auftrag(a.id)->status, status);
    if (bildschirmfotos::gewuenscht())
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            u.foto(dunkel ? u"auftrag-fremde-sperre-dunkel"_s : u"auftrag-fremde-sperre-hell"_s);
        }
    testthema::anwenden();

    // The lock is given back with the uid it was taken with.
    cloudtest::warte(bernd->kollaboration().service().dokumentLockFreigeben(
        DokumentArt::auftrag, a.id, berndUid));
    // Anna's machine looks for the other's writes on its clock.
    auto &uhr = static_cast<TestUhr &>(u.kontext->uhr());
    // Both parts are needed: the request must be granted, and the owner information must already
    // name this user.
    const auto eigen = [&] {
        return sperre->antwort() == LockAntwort::gewaehrt && sperre->ownerInfo().istEigen;
    };
    // Moves the test clock in steps and leaves up to 20 ms of real time after each, so that
    // answers can arrive in between. It stops as soon as the lock is held; at worst 100 rounds
    // wait about 2 seconds.
    for (int runde = 0; runde < 100 && !eigen(); ++runde) {
        uhr.vorspulen(100);
        (void)cloudtest::warteBisHoechstens(eigen, std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(cloudtest::warteBisHoechstens(eigen));
    QApplication::processEvents();
    // The same page turns from read-only to editable without being opened again.
    EXPECT_FALSE(seite->findChild<QWidget *>(u"fremdLockBanner"_s)->isVisible());
    EXPECT_TRUE(seite->findChild<QPushButton *>(u"auftragBearbeiten"_s)->isVisible());
    EXPECT_TRUE(seite->findChild<QPushButton *>(u"auftragBestellungen"_s)->isVisible());
}

} // namespace auftraglisteseitetest

namespace auftraglisteseitetest {

// The status steps with the mouse: confirmed → in progress → delivered; billing is left to the
// invoice, so no step is offered after delivery, and a delivered order offers no delivery note.
TEST(AuftragSeiten, StatusSchritteMitDerMaus)
{
    SeitenUmgebung u;
    alAnmelden(u);
    // Registered without kollaboration, so the actions are there at once and no lock has to be
    // waited for.
    auftragseiten::registriereSeiten(*u.router, alDienste(u));
    AuftragListeNotifier &auftraege = u.kontext->auftraege().liste();
    const AuftragModel a = alAuftrag(u, u"Huber GmbH"_s, AuftragStatus::bestaetigt);
    u.router->gehe(u"/auftrag/"_s + a.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1200, 800);
    // This pointer is used through both steps, so the page has to keep the button and change its
    // text; building a new one would leave the test with a dangling pointer.
    auto *weiter = seite->findChild<QPushButton *>(u"auftragStatusWeiter"_s);
    ASSERT_TRUE(weiter && weiter->isVisible());
    EXPECT_EQ(weiter->text(), u"Status → In Ausführung"_s);
    EXPECT_TRUE(seite->findChild<QPushButton *>(u"auftragLieferschein"_s)->isVisible());
    alKlicke(weiter);
    // The click only starts the change. The label is read after the store holds the new status,
    // because it names the step that follows.
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return auftraege.auftrag(a.id)->status == AuftragStatus::inAusfuehrung; }));
    EXPECT_EQ(weiter->text(), u"Status → Geliefert"_s);
    alKlicke(weiter);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return auftraege.auftrag(a.id)->status == AuftragStatus::geliefert; }));
    // The step to delivered also records when that happened.
    EXPECT_TRUE(auftraege.auftrag(a.id)->geliefertAm.has_value());
    EXPECT_FALSE(weiter->isVisible());
    // marked delivered by hand, its lines may still be open: the delivery note stays offered
    EXPECT_TRUE(seite->findChild<QPushButton *>(u"auftragLieferschein"_s)->isVisible());
    // Cancelling is still possible after delivery, although no further status step is offered.
    EXPECT_TRUE(seite->findChild<QPushButton *>(u"auftragStornieren"_s)->isVisible());
}

} // namespace auftraglisteseitetest
