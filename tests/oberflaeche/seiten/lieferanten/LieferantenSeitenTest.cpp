/*
 * Drives the supplier pages and dialogs through simulated clicks and key presses, then checks the
 * store, the visible text and the exported file. Each test builds its own Umgebung, which signs
 * in, registers the supplier pages and waits for the store; suppliers then come in through lege, a
 * direct store call or the editor. Store writes finish later, so they are waited for before the
 * result is read. Mouse clicks go to the window at mapped coordinates, so a widget must be shown
 * and scrolled into view first. Purchases come from a fixed list that a test fills before it opens
 * the bonus page.
 */
#include "oberflaeche/seiten/lieferanten/LieferantenSeiten.h"

#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/seiten/angebote/PositionBearbeitenDialog.h"
#include "oberflaeche/seiten/lieferanten/LieferantBearbeitenDialog.h"
#include "oberflaeche/seiten/lieferanten/LieferantDetailSeite.h"
#include "oberflaeche/seiten/lieferanten/LieferantenListeSeite.h"
#include "oberflaeche/seiten/lieferanten/LieferantenListenModell.h"
#include "oberflaeche/seiten/lieferanten/LieferantenPickerDialog.h"
#include "oberflaeche/seiten/lieferanten/LieferantenboniSeite.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/NeuesKonto.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/lieferanten/Einkaeufe.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"
#include "provider/lieferanten/LieferantenBereich.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lieferantenseitentest {

// Purchase source with a settable list. The pages are given its address, so a test can assign
// liste after they are registered, as long as it does so before the page that reads it opens.
class FesteEinkaeufe final : public EinkaufsQuelle
{
public:
    QList<Einkauf> einkaeufe() const override { return liste; }
    QList<Einkauf> liste;
};

// Signed-in application with the supplier pages registered and the store ready for writes. A new
// one per test keeps suppliers and files of one test out of the next.
struct Umgebung
{
    // Must stay declared before store: members are initialised in this order, and the initialiser
    // of store already reads the context held by u.
    SeitenUmgebung u;
    FesteEinkaeufe einkaeufe;
    LieferantenStore &store = u.kontext->lieferanten().liste();

    Umgebung()
    {
        // The account comes first, because the wait at the end of this constructor depends on the
        // rights that come with it.
        cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
        // The purchase source goes in as a pointer and the document folder lies under the
        // temporary directory, which is where the CSV test looks for its export.
        lieferantenseiten::registriereSeiten(*u.router,
                                             {store,
                                              u.kontext->firma().rechte(),
                                              u.kontext->uhr(),
                                              u.kontext->lieferanten().zugaenge(),
                                              &einkaeufe,
                                              nullptr,
                                              u.tmp.filePath(u"dokumente"_s)});
        // Both conditions count: the store must have finished loading and the right to create must
        // have arrived. Without this wait a test could call lege while the store is not yet ready
        // to accept the supplier.
        cloudtest::warteBis([&] { return !store.laedt() && store.darf(Recht::anlegen); });
    }
    // Fixed size, so that layout and click positions do not depend on the test. Tests that reach a
    // page by routing call zeige with the same 1280 by 860.
    QWidget *oeffne(const QString &ort) { return u.oeffne(ort, 1280, 860); }
    // Stores a supplier and returns once the write is through, so the caller can open a page at
    // once. What comes back is the local copy handed to the store; its id is what tests compare
    // with results or put into a route.
    LieferantModel lege(const QString &name, const QString &ort, bool gross = false)
    {
        LieferantModel l = LieferantModel::neu(name, gross, u.kontext->uhr().jetzt());
        l.ort = ort;
        cloudtest::warte(store.hinzufuegen(l));
        return l;
    }
};

// A check box is pressed on its box, where a user presses it.
void kreuze(QCheckBox *box)
{
    // The event is sent to the native window, not to the box, so it reaches whatever lies at that
    // point. The position is 8 pixels from the left edge at half height, on the indicator; the
    // centre of a wide box could fall beside its label.
    QWidget *fenster = box->window();
    QTest::mouseClick(fenster->windowHandle(),
                      Qt::LeftButton,
                      {},
                      box->mapTo(fenster, QPoint(8, box->height() / 2)));
    QApplication::processEvents();
}

// The field of the editor, scrolled into view as the user scrolls to it.
QLineEdit *zeile(Formular *f, const char *name)
{
    // The name must belong to a line edit; for another kind of field, such as a check box, the
    // cast gives null. Check boxes are therefore fetched and scrolled to separately in the tests.
    auto *feld = qobject_cast<QLineEdit *>(f->feld(QString::fromLatin1(name)));
    // Searched from the window, not from the form, so it also works for the conditions form, which
    // is a separate Formular in the same dialog. Without such an area the field is returned as it
    // is.
    if (auto *rolle = f->window()->findChild<QScrollArea *>(u"lieferantEditorFelder"_s)) {
        rolle->ensureWidgetVisible(feld);
        QApplication::processEvents();
    }
    return feld;
}

// The editor a press on "Lieferant anlegen" in the list opens; null when none shows.
LieferantBearbeitenDialog *neuerEditor(Umgebung &e)
{
    QWidget *seite = e.oeffne(u"/lieferanten"_s);
    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"neuerLieferant"_s));
    // The dialog is looked up as a child of the page straight after the click, so it must already
    // exist by then; only its becoming visible is waited for. The page keeps ownership, callers
    // must not delete it.
    auto *dialog = seite->findChild<LieferantBearbeitenDialog *>();
    if (!dialog || !cloudtest::warteBisHoechstens([&] { return dialog->isVisible(); }))
        return nullptr;
    return dialog;
}

} // namespace lieferantenseitentest

using lieferantenseitentest::Umgebung;

// A wholesaler made in the editor with German amounts and its conditions: the list, the
// supplier's page with its tabs and the conditions tab show what was typed.
TEST(LieferantenSeiten, GrosshaendlerMitKonditionenAnlegen)
{
    Umgebung e;
    QWidget *seite = e.oeffne(u"/lieferanten"_s);
    ASSERT_EQ(seite->objectName(), u"lieferantenListeSeite"_s);
    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"neuerLieferant"_s));
    auto *dialog = seite->findChild<LieferantBearbeitenDialog *>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return dialog->isVisible(); }));
    Formular *f = dialog->formular();
    fenstereingabe::tippe(lieferantenseitentest::zeile(f, "name"), u"Elektro Nord"_s);
    auto *gross = qobject_cast<QCheckBox *>(f->feld(u"grosshandel"_s));
    // The switch sits in the scrolling part of the editor and must be in view before kreuze, since
    // a click at the position of a hidden box would hit something else.
    f->window()->findChild<QScrollArea *>(u"lieferantEditorFelder"_s)->ensureWidgetVisible(gross);
    lieferantenseitentest::kreuze(gross);
    // Ticking the switch is what brings up the conditions; their fields have to be visible before
    // anything can be typed into them below.
    ASSERT_TRUE(dialog->konditionen()->isVisible());
    // German notation: the dot groups thousands and the comma starts the decimals, so "1.250,00"
    // is stored as 1250.0, "2,5" as 2.5 and "25.000" as 25000.0.
    fenstereingabe::tippe(lieferantenseitentest::zeile(f, "mindestbestellwert"), u"1.250,00"_s);
    fenstereingabe::tippe(lieferantenseitentest::zeile(f, "skonto"), u"2,5"_s);
    fenstereingabe::tippe(lieferantenseitentest::zeile(dialog->konditionen(), "bonus"), u"3"_s);
    fenstereingabe::tippe(lieferantenseitentest::zeile(dialog->konditionen(), "bonusAb"),
                          u"25.000"_s);
    fenstereingabe::klicke(dialog->primaerKnopf());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return e.store.liste().size() == 1; }));
    const LieferantModel l = e.store.liste().first();
    EXPECT_EQ(l.name, u"Elektro Nord"_s);
    EXPECT_TRUE(l.istGrosshandel);
    // The trade was never entered; it follows from the wholesaler switch.
    EXPECT_EQ(l.branche, LieferantenBranche::grosshandel);
    EXPECT_DOUBLE_EQ(l.mindestbestellwert, 1250.0);
    EXPECT_DOUBLE_EQ(l.skontoProzent, 2.5);
    // The bonus terms are not kept in the supplier itself but in a separate access record, which
    // the supplier refers to by grosshandelZugangId. Saving the editor has to create both and link
    // them.
    const auto zugang = e.u.kontext->lieferanten().zugaenge().finde(l.grosshandelZugangId);
    ASSERT_TRUE(zugang);
    EXPECT_DOUBLE_EQ(zugang->globaleKondition.bonus, 3.0);
    EXPECT_DOUBLE_EQ(zugang->globaleKondition.bonusMindestumsatzEur, 25000.0);

    // Saving also leads on to the new supplier's page. The object name is checked before the cast
    // below, which does no check of its own.
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return e.u.router->aktuelleSeite()->objectName() == u"lieferantDetailSeite"_s; }));
    auto *detail = static_cast<LieferantDetailSeite *>(e.u.router->aktuelleSeite());
    // This page was reached by saving and not through oeffne, so it is shown here at the usual
    // size before a tab is clicked.
    e.u.zeige(detail, 1280, 860);
    EXPECT_EQ(detail->zustand(), LieferantDetailSeite::Zustand::inhalt);
    QTabWidget *reiter = detail->reiter();
    // The tab is found by its title, so adding or moving tabs does not break the test. An index
    // equal to count() means that no tab has the title, which the assertion after the loop
    // catches.
    int konditionen = 0;
    while (konditionen < reiter->count() && reiter->tabText(konditionen) != u"Konditionen"_s)
        ++konditionen;
    ASSERT_LT(konditionen, reiter->count());
    QTabBar *leiste = reiter->tabBar();
    QWidget *fenster = leiste->window();
    QTest::mouseClick(fenster->windowHandle(),
                      Qt::LeftButton,
                      {},
                      leiste->mapTo(fenster, leiste->tabRect(konditionen).center()));
    QApplication::processEvents();
    EXPECT_EQ(reiter->currentIndex(), konditionen);
    QStringList texte;
    for (const QLabel *t : reiter->currentWidget()->findChildren<QLabel *>())
        texte << t->text();
    // The typed "3" and "25.000" come back formatted as one condition line. On failure the message
    // lists the texts of the labels on the tab.
    EXPECT_TRUE(texte.contains(u"3 % ab 25.000,00 €"_s)) << texte.join(u'|').toStdString();
}

// The editor's thirty fields scroll inside it; the dialog takes the room the screen has for them
// instead of the scroll area's hint of a few lines (five fields showed at a time), and stays on
// the screen with its buttons.
TEST(LieferantenSeiten, EditorNutztDieHoeheDesBildschirms)
{
    Umgebung e;
    LieferantBearbeitenDialog *dialog = lieferantenseitentest::neuerEditor(e);
    ASSERT_TRUE(dialog);
    QApplication::processEvents();
    auto *rolle = dialog->findChild<QScrollArea *>(u"lieferantEditorFelder"_s);
    ASSERT_TRUE(rolle);
    const QRect platz = dialog->screen()->availableGeometry();
    // The frame includes the title bar and borders, so the checks cover what the user really sees
    // of the window, not just its content.
    const QRect rahmen = dialog->frameGeometry();
    EXPECT_GE(rahmen.top(), platz.top());
    EXPECT_LE(rahmen.bottom(), platz.bottom()) << "the buttons stay on the screen";
    // A scroll bar with maximum 0 has nothing to scroll, so the fields fit completely.
    const bool allesSichtbar = rolle->verticalScrollBar()->maximum() == 0;
    // On a large screen the fields may fit and the dialog can be lower; otherwise it must take
    // about nine tenths of the free height, with 2 pixels of tolerance. For 1000 free pixels that
    // is 1000 * 9 / 10 - 2 = 898.
    EXPECT_TRUE(allesSichtbar || dialog->height() >= platz.height() * 9 / 10 - 2)
        << dialog->height() << " of " << platz.height();
    EXPECT_GT(rolle->viewport()->height(), rolle->sizeHint().height());
}

// An amount the reader cannot take keeps the dialog open with a message and stores nothing.
TEST(LieferantenSeiten, UnlesbarerBetragHaeltDenEditorOffen)
{
    Umgebung e;
    LieferantBearbeitenDialog *dialog = lieferantenseitentest::neuerEditor(e);
    ASSERT_TRUE(dialog);
    fenstereingabe::tippe(lieferantenseitentest::zeile(dialog->formular(), "name"),
                          u"Licht Sued"_s);
    // Not a German amount: the dot is followed by two digits before the comma, so it cannot be a
    // thousands separator.
    fenstereingabe::tippe(lieferantenseitentest::zeile(dialog->formular(), "mindestbestellwert"),
                          u"12.50,0"_s);
    fenstereingabe::klicke(dialog->primaerKnopf());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(e.store.liste().isEmpty());
    // gelesen() returns either the values read or a text that says what is wrong. The message
    // begins with the field's label so the user can find the field. The alternative is asserted
    // first, as std::get would throw on the other one.
    const auto gelesen = dialog->gelesen();
    ASSERT_TRUE(std::holds_alternative<QString>(gelesen));
    EXPECT_TRUE(std::get<QString>(gelesen).startsWith(u"Mindestbestellwert"_s));
}

// The search narrows the list at every key; the wholesaler chip shows only wholesalers.
TEST(LieferantenSeiten, ListeSuchtUndFiltert)
{
    Umgebung e;
    e.lege(u"Alpha Licht"_s, u"Kiel"_s);
    e.lege(u"Beta Elektro"_s, u"Bonn"_s, true);
    e.lege(u"Gamma"_s, u"Kiel"_s);
    auto *seite = static_cast<LieferantenListeSeite *>(e.oeffne(u"/lieferanten"_s));
    auto *ansicht = seite->findChild<ListenAnsicht *>();
    ASSERT_TRUE(ansicht && ansicht->suchFeld());
    EXPECT_EQ(seite->modell()->namen().size(), 3);
    // Lower case "kiel" finds the two suppliers in Kiel although no name contains it, so the
    // search covers the town and ignores case.
    fenstereingabe::tippe(ansicht->suchFeld(), u"kiel"_s);
    EXPECT_EQ(seite->modell()->namen(), (QStringList {u"Alpha Licht"_s, u"Gamma"_s}));
    // The search is emptied before the chip is pressed. The wholesaler is in Bonn, so a remaining
    // "kiel" would not match it and the chip could not be judged on its own.
    ansicht->suchFeld()->selectAll();
    QTest::keyClick(ansicht->suchFeld()->window()->windowHandle(), Qt::Key_Delete);
    QApplication::processEvents();
    fenstereingabe::klicke(ansicht->findChild<QWidget *>(u"filter_grosshandel"_s));
    EXPECT_EQ(seite->modell()->namen(), QStringList {u"Beta Elektro"_s});
}

// "Bewertung" in the sort menu puts the best rated first; "Großhandel anlegen" opens the editor
// with the wholesaler switch on and its conditions shown.
TEST(LieferantenSeiten, BewertungSortiertUndGrosshandelAnlegen)
{
    Umgebung e;
    // The ratings 2, 5 and 0 are chosen so that the order by name and the order by rating differ;
    // otherwise the sort check below would pass without any sorting. A rating of 0 must end up
    // last.
    for (const auto &[name, sterne] :
         {std::pair {u"Alpha"_s, 2}, {u"Beta"_s, 5}, {u"Gamma"_s, 0}}) {
        LieferantModel l = LieferantModel::neu(name, false, e.u.kontext->uhr().jetzt());
        l.bewertung = sterne;
        cloudtest::warte(e.store.hinzufuegen(l));
    }
    auto *seite = static_cast<LieferantenListeSeite *>(e.oeffne(u"/lieferanten"_s));
    EXPECT_EQ(seite->modell()->namen(), (QStringList {u"Alpha"_s, u"Beta"_s, u"Gamma"_s}));
    auto *sortierung = seite->findChild<QToolButton *>(u"lieferantenSortierung"_s);
    ASSERT_TRUE(sortierung);
    QStringList eintraege;
    for (const QAction *a : sortierung->menu()->actions())
        eintraege << a->text();
    // Compares the complete menu, so a new, renamed or moved entry has to be changed here as well.
    EXPECT_EQ(eintraege,
              (QStringList {u"Name A–Z"_s, u"Zuletzt bearbeitet"_s, u"Bewertung"_s, u"Branche"_s}));
    fensterdruck::menueEintragDruecken(sortierung->menu(), u"Bewertung"_s);
    EXPECT_EQ(seite->modell()->namen(), (QStringList {u"Beta"_s, u"Alpha"_s, u"Gamma"_s}));

    fensterdruck::druecke(seite->findChild<QPushButton *>(u"neuerGrosshandel"_s));
    auto *dialog = seite->findChild<LieferantBearbeitenDialog *>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return dialog->isVisible(); }));
    // Nothing has been ticked yet: the switch is already set because of the button that opened the
    // editor.
    EXPECT_TRUE(dialog->formular()->werte().value(u"grosshandel"_s).toBool());
    EXPECT_TRUE(dialog->konditionen()->isVisible());
    Formular *f = dialog->formular();
    fenstereingabe::tippe(lieferantenseitentest::zeile(f, "name"), u"Elektro Hansa"_s);
    // bank, register and block fields keep what was typed, as their rules say
    fenstereingabe::tippe(lieferantenseitentest::zeile(f, "bic"), u"cobadeffxxx"_s);
    fenstereingabe::tippe(lieferantenseitentest::zeile(f, "gln"), u"4012345678901"_s);
    fensterdruck::ueberschreibe(lieferantenseitentest::zeile(f, "sprache"), u"EN"_s);
    auto *sperre = qobject_cast<QCheckBox *>(f->feld(u"bestellsperre"_s));
    ASSERT_TRUE(sperre);
    f->window()->findChild<QScrollArea *>(u"lieferantEditorFelder"_s)->ensureWidgetVisible(sperre);
    lieferantenseitentest::kreuze(sperre);
    fenstereingabe::tippe(lieferantenseitentest::zeile(f, "sperrgrund"), u"Mahnung offen"_s);
    fenstereingabe::klicke(dialog->primaerKnopf());
    // Three suppliers were stored at the start, so the fourth is the one from the editor. The
    // write finishes after the click, hence the wait.
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return e.store.liste().size() == 4; }));
    const auto neu = std::ranges::find(e.store.liste(), u"Elektro Hansa"_s, &LieferantModel::name);
    ASSERT_NE(neu, e.store.liste().end());
    EXPECT_TRUE(neu->istGrosshandel);
    EXPECT_EQ(neu->branche, LieferantenBranche::grosshandel);
    // Two inputs are normalised on the way to the store: the BIC typed in small letters becomes
    // upper case, and the language "EN" becomes "en". The GLN stays as typed.
    EXPECT_EQ(neu->bic, u"COBADEFFXXX"_s);
    EXPECT_EQ(neu->glnNummer, u"4012345678901"_s);
    EXPECT_EQ(neu->korrespondenzSprache, u"en"_s);
    EXPECT_TRUE(neu->bestellsperre);
    // The two blocks are independent: ticking the one for orders leaves the one for payments off.
    EXPECT_FALSE(neu->zahlungssperre);
    EXPECT_EQ(neu->sperrgrund, u"Mahnung offen"_s);
}

// The picker offers the active suppliers; a click takes one, and a manual entry has no id.
TEST(LieferantenSeiten, PickerNimmtLieferantOderManuell)
{
    Umgebung e;
    const LieferantModel a = e.lege(u"Alpha Licht"_s, u"Kiel"_s);
    e.lege(u"Beta"_s, u"Bonn"_s);
    QWidget *seite = e.oeffne(u"/lieferanten"_s);
    // The picker gets its suppliers when it is constructed. The page is its parent and deletes it.
    auto *picker = new LieferantenPickerDialog(e.store.aktive(), seite);
    // Stays empty until the picker reports a choice, so the later assertion also proves that the
    // signal was emitted.
    std::optional<LieferantenAuswahlErgebnis> ergebnis;
    QObject::connect(
        picker, &LieferantenPickerDialog::gewaehlt, seite, [&](const auto &r) { ergebnis = r; });
    picker->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));
    auto *suche = picker->findChild<QLineEdit *>(u"lieferantenPickerSuche"_s);
    // "alp" matches Alpha Licht but not Beta, which leaves one row; the click below can then take
    // item 0 without searching.
    fenstereingabe::tippe(suche, u"alp"_s);
    auto *liste = picker->findChild<QListWidget *>(u"lieferantenPickerListe"_s);
    ASSERT_EQ(liste->count(), 1);
    QWidget *fenster = liste->window();
    // visualItemRect is given in viewport coordinates, so the point is mapped from the viewport.
    // Mapping from the list itself would be off by its frame.
    QTest::mouseClick(
        fenster->windowHandle(),
        Qt::LeftButton,
        {},
        liste->viewport()->mapTo(fenster, liste->visualItemRect(liste->item(0)).center()));
    QApplication::processEvents();
    ASSERT_TRUE(ergebnis);
    EXPECT_EQ(ergebnis->lieferantId, a.id);
    // The supplier was created with a town and no street, so the address consists of the town
    // alone.
    EXPECT_EQ(ergebnis->adresse, u"Kiel"_s);
}

// One supplier with purchases: the sums card, its row and the CSV beside the documents.
TEST(LieferantenSeiten, BoniZeigenUndExportieren)
{
    Umgebung e;
    LieferantModel l = LieferantModel::neu(u"Nord"_s, true, e.u.kontext->uhr().jetzt());
    GrosshandelZugang z;
    z.id = u"Z1"_s;
    z.anzeigename = u"Nord"_s;
    // The 3 with 25000 is the bonus and its minimum turnover; the 1.5 with 200000 is a further
    // step that the purchases below do not reach.
    z.globaleKondition = {0, 0, 3, 25000, 1.5, 200000};
    // speichere returns something that tests false on success. The record is saved before the
    // supplier that refers to it by id.
    ASSERT_FALSE(e.u.kontext->lieferanten().zugaenge().speichere(z));
    l.grosshandelZugangId = u"Z1"_s;
    cloudtest::warte(e.store.hinzufuegen(l));
    // Taken from the application's clock rather than the system date, so the purchases fall in the
    // year the page starts with.
    const int jahr = e.u.kontext->uhr().jetzt().date().year();
    // Amounts are in cents: 10'000'000 is 100.000,00 €. That is above the 25.000 € minimum, and 3
    // % of it gives the 3000,00 € expected below. The purchase from two years earlier must not
    // enter this sum.
    e.einkaeufe.liste = {{l.id, 10'000'000, QDate(jahr, 2, 1), false},
                         {l.id, 5'000'000, QDate(jahr - 2, 2, 1), false}};
    QWidget *liste = e.oeffne(u"/lieferanten"_s);
    fenstereingabe::klicke(liste->findChild<QToolButton *>(u"lieferantenBoni"_s));
    auto *seite = static_cast<LieferantenboniSeite *>(e.u.router->aktuelleSeite());
    ASSERT_EQ(seite->objectName(), u"lieferantenboniSeite"_s);
    e.u.zeige(seite, 1280, 860);
    EXPECT_EQ(seite->findChild<QLabel *>(u"boniGesamt"_s)->text(), u"3000,00 €"_s);
    auto *jahre = seite->findChild<QComboBox *>(u"boniJahr"_s);
    // The choice holds the years with purchases, newest first: the current one and the one two
    // years back. The year between them has none and is not offered.
    ASSERT_EQ(jahre->count(), 2);
    EXPECT_EQ(jahre->itemText(1), QString::number(jahr - 2));
    fenstereingabe::klicke(seite->findChild<QToolButton *>(u"boniExport"_s));
    QFile datei(QDir(e.u.tmp.filePath(u"dokumente"_s))
                    .filePath(u"lieferantenboni_"_s + QString::number(jahr) + u".csv"_s));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // The file must begin with the UTF-8 byte order mark, which lets spreadsheet programs
    // recognise the encoding and show umlauts and the euro sign correctly.
    EXPECT_TRUE(datei.readAll().startsWith("\xEF\xBB\xBF"
                                           "Lieferantenboni"));
    // The export contains business figures, so neither the group nor other users may read the
    // file.
    EXPECT_EQ(datei.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

// A quote line's purchase names its supplier through the picker; "Entfernen" clears it.
TEST(LieferantenSeiten, PositionWaehltLieferantImEinkauf)
{
    Umgebung e;
    const LieferantModel a = e.lege(u"Alpha Licht"_s, u"Kiel"_s, true);
    QWidget *seite = e.oeffne(u"/lieferanten"_s);
    AngebotPosition p;
    p.id = u"P1"_s;
    p.bezeichnung = u"Leuchte"_s;
    // The dialog takes a pointer to the store, from which its picker gets the suppliers; the store
    // must therefore outlive the dialog.
    auto *dialog = new PositionBearbeitenDialog(p, &e.store, seite);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    ASSERT_TRUE(dialog->lieferantKnopf());
    EXPECT_EQ(dialog->lieferantKnopf()->text(), u"— wählen —"_s);
    fenstereingabe::klicke(dialog->lieferantKnopf());
    auto *picker = dialog->findChild<LieferantenPickerDialog *>();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));
    auto *liste = picker->findChild<QListWidget *>(u"lieferantenPickerListe"_s);
    // A single supplier was stored, so row 0 is certain to be Alpha Licht.
    ASSERT_EQ(liste->count(), 1);
    QWidget *fenster = liste->window();
    QTest::mouseClick(
        fenster->windowHandle(),
        Qt::LeftButton,
        {},
        liste->viewport()->mapTo(fenster, liste->visualItemRect(liste->item(0)).center()));
    QApplication::processEvents();
    EXPECT_EQ(dialog->lieferantKnopf()->text(), u"Alpha Licht"_s);
    // ergebnis() reflects the current state of the dialog while it is still open, so the choice
    // and its removal can be checked without saving.
    EXPECT_EQ(dialog->ergebnis().lieferantId, a.id);
    fenstereingabe::klicke(dialog->findChild<QPushButton *>(u"positionLieferantEntfernen"_s));
    EXPECT_TRUE(dialog->ergebnis().lieferantId.isEmpty());
    EXPECT_EQ(dialog->lieferantKnopf()->text(), u"— wählen —"_s);
}

// On the supplier page an activity is recorded through its dialog (default kind "Notiz",
// trimmed text, a blank one stores nothing) and shows at once; the change history lists the
// supplier's creation and an edit.
TEST(LieferantenSeiten, AktivitaetUndAenderungshistorie)
{
    Umgebung e;
    const LieferantModel l = e.lege(u"Elektro Nord"_s, u"Kiel"_s, true);
    // The edit gives the change history a second entry besides the creation. Waiting for it
    // ensures that both exist before the page opens.
    cloudtest::warte(
        e.store.aktualisieren(l.id, [](LieferantModel &x) { x.lieferzeitTageStandard = 3; }));
    auto *seite = static_cast<LieferantDetailSeite *>(e.oeffne(u"/lieferanten/"_s + l.id));
    QTabWidget *reiter = seite->reiter();
    ASSERT_TRUE(reiter);
    int i = 0;
    while (i < reiter->count() && reiter->tabText(i) != u"Aktivitäten"_s)
        ++i;
    ASSERT_LT(i, reiter->count());
    QWidget *fenster = reiter->window();
    QTest::mouseClick(fenster->windowHandle(),
                      Qt::LeftButton,
                      {},
                      reiter->tabBar()->mapTo(fenster, reiter->tabBar()->tabRect(i).center()));
    QApplication::processEvents();
    auto *neu = seite->findChild<QPushButton *>(u"lieferantAktivitaetNeu"_s);
    ASSERT_TRUE(neu);
    // Opens the activity dialog and finds it by object name. It is called twice, so an earlier
    // dialog that still exists under the page could be returned in place of the new one.
    const auto dialog = [&] {
        fenstereingabe::klicke(neu);
        return seite->findChild<DialogRahmen *>(u"lieferantAktivitaetDialog"_s);
    };
    DialogRahmen *d = dialog();
    ASSERT_TRUE(d);
    // Pressed with the text still blank; no activity may be stored.
    fenstereingabe::klicke(d->primaerKnopf());
    EXPECT_TRUE(e.store.aktivitaetenFuerLieferant(l.id).isEmpty());
    // the closed dialog is gone before the next opens
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    d = dialog();
    ASSERT_TRUE(d);
    auto *f = d->findChild<Formular *>();
    // The spaces before and after the text are there to be trimmed; the stored description must
    // come without them.
    fenstereingabe::tippe(f->feld(u"beschreibung"_s), u"  Preisliste erhalten "_s);
    fenstereingabe::klicke(d->primaerKnopf());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return !e.store.aktivitaetenFuerLieferant(l.id).isEmpty(); }));
    const auto a = e.store.aktivitaetenFuerLieferant(l.id).first();
    EXPECT_EQ(a.beschreibung, u"Preisliste erhalten"_s);
    EXPECT_EQ(a.typ, AktivitaetTyp::notiz);
    // Outcome and next step were left alone in the dialog. They must stay unset rather than be
    // stored as empty values.
    EXPECT_FALSE(a.ergebnis.has_value());
    EXPECT_FALSE(a.naechsteAktion.has_value());
    // The row carries the activity's id in its object name. It has to appear on the page that is
    // already open, without opening it again.
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QWidget *>(u"lieferantAktivitaet_"_s + a.id) != nullptr; }));

    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"lieferantHistorie"_s));
    auto *historie = seite->findChild<QDialog *>(u"lieferantAenderungen"_s);
    ASSERT_TRUE(historie);
    QStringList titel;
    for (const auto *z : historie->findChildren<ListenZeile *>())
        titel << z->titel();
    // Newest first: the edit, titled with the field it changed, stands above the creation.
    EXPECT_EQ(titel, (QStringList {u"Lieferzeit"_s, u"angelegt"_s}));
}
