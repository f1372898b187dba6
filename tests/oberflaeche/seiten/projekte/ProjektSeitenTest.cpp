// The project pages in a window with a signed-in user: reachable through the router, the list
// filtering, the form saving through the operations, the map against a loopback tile server.
// With QV_BILDSCHIRMFOTOS set, pictures of each page in both themes land in that folder.

#include "oberflaeche/seiten/projekte/ProjektSeiten.h"

#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "../daten/FakeDateiWahl.h"
#include "ProjektUmgebung.h"
#include "hilfen/LoopbackHttp.h"
#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"
#include "logik/austausch/ProjektMappe.h"
#include "logik/eulumdat/LdtParser.h"
#include "models/elemente/AkzentflaecheInstanz.h"
#include "models/elemente/WandauslassFeldTyp.h"
#include "models/projekt/WandauslassInstanz.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/seiten/projekte/AnlageSheet.h"
#include "oberflaeche/seiten/projekte/KartenAnsicht.h"
#include "oberflaeche/seiten/projekte/LageplanSeite.h"
#include "oberflaeche/seiten/projekte/ProjektAnlageSeite.h"
#include "oberflaeche/seiten/projekte/ProjektDetailSeite.h"
#include "oberflaeche/seiten/projekte/ProjektExport.h"
#include "oberflaeche/seiten/projekte/ProjektListeSeite.h"
#include "oberflaeche/seiten/projekte/ProjektListenModell.h"
#include "oberflaeche/seiten/projekte/ProjektSpeedDial.h"
#include "oberflaeche/seiten/projekte/RaumBearbeitenSheet.h"
#include "oberflaeche/seiten/projekte/RaumDetailSeite.h"
#include "oberflaeche/seiten/projekte/RaumErgebnisZeile.h"
#include "oberflaeche/seiten/projekte/StuecklistePanel.h"
#include "oberflaeche/seiten/wartung/WartungsSeiten.h"
#include "plattform/Einstellungen.h"
#include "plattform/UrlOeffner.h"
#include "plattform/Warten.h"
#include "plattform/archiv/ZipPaket.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/projekte/RaumOperationen.h"
#include "provider/projekte/StrukturOperationen.h"
#include "provider/wartung/WartungBereich.h"
#include "provider/wartung/WartungsvertragNotifier.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"
#include "provider/zeichnen/ZeichenZustandRegister.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <gtest/gtest.h>
#include <numbers>

using namespace Qt::StringLiterals;

using projektumgebung::projektFotoRuhe;
using projektumgebung::ProjektUmgebung;

// Walks five routes and compares the object name of the page that gehe returns with the expected
// one. The project's id goes into two of the routes, so the project has to exist before the table
// of cases is built.
TEST(ProjektSeiten, VonDerStartseiteErreichbar)
{
    ProjektUmgebung u;
    const QString id = u.projekt(u"Halle"_s);
    u.zeigeSeite(u"/"_s);
    // Pairs a route with the object name its page must carry, so that a route leading to the wrong
    // page fails although some page did open.
    struct Fall
    {
        QString ort;
        QString seite;
    };
    const Fall faelle[] = {
        {u"/projekt-liste"_s, u"projektListeSeite"_s},
        {u"/projekt/"_s + id, u"projektDetailSeite"_s},
        {u"/projekt-anlage"_s, u"projektAnlageSeite"_s},
        {u"/lageplan"_s, u"lageplanSeite"_s},
        {u"/projekt/"_s + id + u"/plan-archiv"_s, u"planArchivSeite"_s},
    };
    for (const Fall &f : faelle) {
        // The cases share the same assertion lines below; the trace adds the route to a failure
        // message, which would otherwise not tell which of them broke.
        SCOPED_TRACE(f.ort.toStdString());
        // Each case starts from the start page again, so the page checked is the one this route
        // opened and not what the previous case left in the window.
        u.router->gehe(u"/"_s);
        QWidget *seite = u.gehe(f.ort);
        ASSERT_TRUE(seite);
        EXPECT_EQ(seite->objectName(), f.seite);
    }
}

// Drives the list model through the filter buttons and the search field and counts rows after each
// step. The steps build on one another: the filter chosen last still applies while the search text
// changes.
TEST(ProjektSeiten, ListeFiltertSuchtUndZeigtSichInBeidenThemen)
{
    ProjektUmgebung u;
    u.projekt(u"Logistikzentrum Süd"_s);
    u.projekt(u"Grundschule am Park"_s);
    u.projekt(u"Rathaus Altbau"_s, ProjektStatus::archiviert);
    u.projekt(u"Klinik Nord"_s, ProjektStatus::abgeschlossen);
    u.zeigeSeite(u"/projekt-liste"_s);
    auto *seite = qobject_cast<ProjektListeSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    ProjektListenModell &m = seite->modell();
    // Of the four projects, the archived and the completed one are held back by the filter the
    // page opens with, which leaves two rows.
    EXPECT_EQ(m.rowCount(), 2);
    // The primary school was added second and is expected first, so the list does not simply keep
    // the order in which projects were added.
    EXPECT_EQ(m.index(0).data().toString(), u"Grundschule am Park"_s);
    u.inBeidenThemen(u"projekt_liste"_s, [&] {});

    // One project is completed, so one row is left. Nothing waits between the press and the count,
    // which means the model has to refilter while the press is being handled.
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"filter_abgeschlossen"_s));
    EXPECT_EQ(m.rowCount(), 1);
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"filter_alle"_s));
    EXPECT_EQ(m.rowCount(), 4);
    // The lower-case text has to find "Klinik Nord", so the search ignores case. That project is
    // completed and shows up here because the filter "alle" from the step before is still on;
    // under the opening filter it would be missing whatever the text.
    seite->findChild<QLineEdit *>(u"field_suche"_s)->setText(u"nord"_s);
    EXPECT_EQ(m.rowCount(), 1);
    seite->findChild<QLineEdit *>(u"field_suche"_s)->setText(u"zzz"_s);
    EXPECT_EQ(m.rowCount(), 0);
    // Asks for visibility and not just for existence, since the empty notice could be present but
    // hidden while the list has rows.
    EXPECT_TRUE(seite->findChild<QWidget *>(u"projektListeLeer"_s)->isVisible());
    u.inBeidenThemen(u"projekt_liste_leer"_s, [&] {});
}

// Without any project the list offers the first one; a search without hits offers none.
TEST(ProjektSeiten, LeereListeFuehrtZurAnlage)
{
    ProjektUmgebung u;
    u.zeigeSeite(u"/projekt-liste"_s);
    auto *seite = qobject_cast<ProjektListeSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    // This pointer is good for the checks up to the first search. The page takes the button away
    // as soon as a search text is set, so later steps look it up again by name.
    auto *knopf = seite->findChild<QPushButton *>(u"projektListeLeerKnopf"_s);
    ASSERT_TRUE(knopf);
    EXPECT_TRUE(knopf->isVisible());
    u.inBeidenThemen(u"projekt_liste_ohne_projekte"_s, [&] {});
    // There is no project at all, so the list is empty before and after this text. What changes is
    // the reason: with a text in the field the list counts as a search without hits, and the offer
    // to create a project must go.
    seite->findChild<QLineEdit *>(u"field_suche"_s)->setText(u"zzz"_s);
    // findChild also finds hidden widgets, so this demands that the button is gone from the page
    // and not merely invisible.
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"projektListeLeerKnopf"_s));
    seite->findChild<QLineEdit *>(u"field_suche"_s)->clear();
    // Clearing the field brings the offer back as a new button, found by its name once more.
    // Pressing the earlier pointer here would reach a widget that no longer belongs to the page.
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"projektListeLeerKnopf"_s));
    EXPECT_EQ(u.router->ort(), u"/projekt-anlage"_s);
}

// The notice is expected to follow the write, not the press. The last two lines prove that order:
// once the notice has appeared, the stored status is read without any further wait, so a notice
// shown too early would meet the old status.
TEST(ProjektSeiten, ReaktivierenMeldetErstNachDemSpeichern)
{
    ProjektUmgebung u;
    const QString id = u.projekt(u"Altbau"_s, ProjektStatus::archiviert);
    u.zeigeSeite(u"/projekt-liste"_s);
    auto *seite = qobject_cast<ProjektListeSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    // The call has to return while its question is still open, because the test answers the dialog
    // in the lines that follow. A call that blocked until the answer would leave nobody to press
    // the button.
    seite->archivierenOderReaktivieren(id);
    auto *dialog = seite->findChild<QMessageBox *>(u"archivDialog"_s);
    ASSERT_TRUE(dialog);
    fensterdruck::druecke(fensterdruck::knopfMitText(dialog, u"Aktivieren"_s));
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    // Saving finishes later than the press, so the test lets events run until the notice bar has a
    // text. The bar starts empty here, as nothing else has reported before.
    cloudtest::warteBis([&] { return !leiste->text().isEmpty(); });
    EXPECT_EQ(leiste->text(), u"\"Altbau\" wieder aktiv"_s);
    // A reactivated project goes back to work in progress, whatever it was before it was archived.
    // There is a single project, so index 0 is the one that was changed.
    EXPECT_EQ(u.liste().liste()[0].status, ProjektStatus::inBearbeitung);
}

// The project has no rooms, which is what dims the step for hooks. The test presses a dimmed step
// first and an available one afterwards, because the second closes the menu and leaves the page.
TEST(ProjektSeiten, DetailMitSpeedDial)
{
    ProjektUmgebung u;
    const QString id = u.projekt(u"Logistikzentrum Süd"_s);
    u.zeigeSeite(u"/projekt/"_s + id);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    u.inBeidenThemen(u"projekt_detail"_s, [&] {});
    fensterdruck::druecke(seite->findChild<QAbstractButton *>(u"fab_speed_dial"_s));
    EXPECT_TRUE(seite->speedDial().offen());
    auto *hak = seite->findChild<QAbstractButton *>(u"fab_sd_hak"_s);
    ASSERT_TRUE(hak);
    // A dimmed step carries its reason as a tooltip: rooms have to be drawn first. The text
    // doubles as proof that the step is dimmed in this project.
    EXPECT_EQ(hak->toolTip(), u"Zuerst Räume zeichnen"_s);
    // a dimmed step does nothing and leaves the menu open
    fensterdruck::druecke(hak);
    EXPECT_TRUE(seite->speedDial().offen());
    u.inBeidenThemen(u"projekt_detail_speed_dial"_s, [&] {});
    fensterdruck::druecke(seite->findChild<QAbstractButton *>(u"fab_sd_raumplanung"_s));
    // Read through the old page pointer after the route has changed, so the project page must
    // still exist beneath the page that was opened on top of it.
    EXPECT_FALSE(seite->speedDial().offen());
    EXPECT_EQ(u.router->ort(), u"/projekt/"_s + id + u"/schnell-raumplanung"_s);
}

// The output sheet offers the files whose writers are built; the others are dimmed and say
// why, and the sheet's background reaches below its last row, in both themes.
TEST(ProjektSeiten, AusgabeBietetGebauteDateienAn)
{
    ProjektUmgebung u;
    const QString id = u.projekt(u"Logistikzentrum Süd"_s);
    u.zeigeSeite(u"/projekt/"_s + id);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    // Object names of the rows that must be enabled. The loop below treats a row not named here as
    // dimmed, so a newly offered format needs its name added here as well as a changed row count.
    const QStringList angeboten {u"ausgabe_projektTvpro"_s,
                                 u"ausgabe_projektmappe"_s,
                                 u"ausgabe_dxf"_s,
                                 u"ausgabe_ifc"_s,
                                 u"ausgabe_pdf"_s};
    // The sheet is opened anew in each pass, under the theme set just before, so its size and
    // background are worked out for that theme.
    for (const bool dunkel : {true, false}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        fensterdruck::druecke(seite->findChild<QAbstractButton *>(u"btn_ausgabe"_s));
        // A few rounds of the event loop let the sheet open and lay out its rows. The geometry
        // compared further down is meaningful only after that.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        auto *sheet = seite->findChild<QDialog *>(u"ausgabeSheet"_s);
        ASSERT_TRUE(sheet);
        const QList<ListenZeile *> zeilen = sheet->findChildren<ListenZeile *>();
        // Six rows against five offered names: with all of the offered ones present, exactly one
        // row takes the dimmed branch. The fixed count also keeps the loop from passing on an
        // empty list.
        ASSERT_EQ(zeilen.size(), 6);
        for (ListenZeile *z : zeilen) {
            SCOPED_TRACE(z->objectName().toStdString());
            // The expected state comes from the name alone, so the same loop checks both
            // directions: an offered row must be enabled and any other must not be.
            const bool an = angeboten.contains(z->objectName());
            EXPECT_EQ(z->isEnabled(), an);
            if (!an) {
                EXPECT_EQ(z->toolTip(), u"In dieser Version noch nicht verfügbar"_s);
            }
            EXPECT_TRUE(sheet->rect().contains(z->geometry())) << "unter dem Hintergrund";
        }
        // a dimmed row does nothing when tapped
        QTest::mouseClick(zeilen.last(), Qt::LeftButton);
        // Gives the click a chance to take effect before the sheet is checked; a row that reacted
        // would have had its event handled in this round.
        QApplication::processEvents();
        EXPECT_TRUE(sheet->isVisible());
        if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty())
            sheet->grab().save(QDir(ordner).filePath(
                u"ausgabe_"_s + (dunkel ? u"dunkel"_s : u"hell"_s) + u".png"_s));
        sheet->close();
        // Objects marked with deleteLater stay alive through plain processEvents calls in a test
        // without a running event loop. Sending the deferred deletes by hand clears a closed sheet
        // away, so the next pass does not find the old one under the same name.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// "Projekt exportieren" writes the project file where the save dialog says and names it in the
// notice; a dismissed dialog writes nothing and stays silent; a failed write names the export
// once, not twice.
TEST(ProjektSeiten, AusgabeSchreibtProjektdatei)
{
    // Runs four exports against one page and one notice bar, and their order matters: the
    // dismissed dialog is checked by the notice of the successful export before it still standing
    // unchanged.
    ProjektUmgebung u;
    // The slash in the project's name cannot be part of a file name, so this name also exercises
    // the step that turns a project name into a suggested file name.
    const QString id = u.projekt(u"Büro 2/OG"_s);
    u.zeigeSeite(u"/projekt/"_s + id);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    // Opens the output sheet, clicks one row by its object name and clears the sheet away again,
    // so the next call finds a fresh one. ASSERT_TRUE inside returns from this lambda only: a
    // missing sheet is reported as a failure, but the test body carries on.
    const auto waehle = [&](const QString &zeile) {
        fensterdruck::druecke(seite->findChild<QAbstractButton *>(u"btn_ausgabe"_s));
        QApplication::processEvents();
        auto *sheet = seite->findChild<QDialog *>(u"ausgabeSheet"_s);
        ASSERT_TRUE(sheet);
        QTest::mouseClick(sheet->findChild<ListenZeile *>(zeile), Qt::LeftButton);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    const QString pfad = u.tmp.filePath(u"p.qvz"_s);
    // The fake file choice answers with this path in place of a dialog. Because the answer is set
    // beforehand, the export runs to its end inside the click and can be checked right after it.
    u.dateiWahl.speichernAntwort = pfad;
    waehle(u"ausgabe_projektTvpro"_s);
    EXPECT_EQ(u.dateiWahl.letzterTitel, u"Export speichern"_s);
    EXPECT_EQ(leiste->text(), u"Gespeichert: "_s + pfad);
    QFile datei(pfad);
    // Reads the file back from disk, so the test covers what was written and not just the notice
    // that claims it.
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const json::Json dok = json::lies(datei.readAll());
    EXPECT_EQ(dok["typ"], "einzelprojekt");
    // The id in the document is UTF-8 while the test holds a QString, hence the conversion before
    // the comparison.
    EXPECT_EQ(dok["projekt"]["id"], json::utf8(id));

    const QString mappe = u.tmp.filePath(u"m.zip"_s);
    u.dateiWahl.speichernAntwort = mappe;
    waehle(u"ausgabe_projektmappe"_s);
    EXPECT_EQ(u.dateiWahl.letzterTitel, u"Projektmappe speichern"_s);
    EXPECT_TRUE(QFile::exists(mappe));

    // An answer without a value stands for a dialog the user dismissed.
    u.dateiWahl.speichernAntwort.reset();
    // Both folder exports use the same dialog title. Clearing the recorded one makes the check
    // after the next call prove that the dialog was asked again, instead of reading the title left
    // by the export before.
    u.dateiWahl.letzterTitel.clear();
    waehle(u"ausgabe_projektmappe"_s);
    EXPECT_EQ(u.dateiWahl.letzterTitel, u"Projektmappe speichern"_s);
    EXPECT_EQ(leiste->text(), u"Gespeichert: "_s + mappe) << "ein Abbruch zeigt nichts Neues";
    // Looks in the documents folder for the name the export would suggest on this date. A
    // dismissed dialog must not fall back to writing there under that name.
    EXPECT_FALSE(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                     .exists(projektexport::dateiName(ExportArt::projektMappe,
                                                      u"Büro 2/OG"_s,
                                                      u.kontext->uhr().jetzt().date())));

    // The folder in this path does not exist, and opening a file for writing does not create
    // folders, so the write fails after the dialog has given a valid answer.
    u.dateiWahl.speichernAntwort = u.tmp.filePath(u"fehlt/p.qvz"_s);
    waehle(u"ausgabe_projektTvpro"_s);
    EXPECT_TRUE(leiste->text().startsWith(u"JSON-Export fehlgeschlagen: "_s))
        << qPrintable(leiste->text());
    // Guards against nested messages: the outer prefix followed by an inner error that starts with
    // the export's name again would read as the same failure told twice.
    EXPECT_FALSE(leiste->text().contains(u"Export fehlgeschlagen: JSON"_s));
}

// The project folder carries the manufacturer's photometry file as it was imported, byte for
// byte (its type line, symmetry and flux fractions as the maker wrote them), not one written
// anew from the stored type.
TEST(ProjektSeiten, ProjektmappeTraegtDieHerstellerdatei)
{
    // Follows one photometry file through its whole way: read from disk, parsed to a type, stored
    // with its bytes, used by a placed luminaire, packed into the folder and unpacked again. The
    // comparison at the end is between the first and the last bytes.
    ProjektUmgebung u;
    QFile ldt(testDatei(u"eulumdat/symmetrie_isym1.ldt"_s));
    ASSERT_TRUE(ldt.open(QIODevice::ReadOnly));
    const QByteArray original = ldt.readAll();
    // Parsing gives the type that the luminaire refers to by id. The bytes are kept beside it,
    // because the test is about them and not about what the parser made of them.
    const LdtParseErgebnis gelesen =
        eulumdat::parse(original, u"hersteller_typ"_s, u"symmetrie_isym1.ldt"_s);
    ASSERT_TRUE(gelesen.ok());
    const LeuchteModel typ = *gelesen.leuchte;
    // The second argument hands over the file as it was read. Without it the store would know only
    // the parsed type, and there would be nothing to compare the packed file with.
    ASSERT_TRUE(u.kontext->leuchten().store().hinzufuegen(typ, original));

    // The tree is put together from the inside out. Each assignment copies the finished part into
    // its parent, so a change to l after it went into r, or to r after it went into e, would not
    // reach the project.
    ProjektModel p = neuesProjekt(u"Halle Süd"_s, u.kontext->uhr().jetzt());
    RaumModel r;
    r.id = u"halle"_s;
    r.bezeichnung = u"Halle"_s;
    // Outlines count 50 units to the metre while luminaire positions are in metres. 500 by 400 is
    // therefore a hall of 10 by 8 m, and the luminaire at (5, 4) hangs in its middle.
    r.polygon = {{0, 0}, {500, 0}, {500, 400}, {0, 400}};
    LeuchtenInstanz l;
    l.id = u"l1"_s;
    l.leuchtenId = typ.id;
    l.position = {5, 4};
    l.montagehoeheM = 2.8;
    r.leuchten = {l};
    EtageModel e;
    e.id = u"eg"_s;
    e.deckenhoehe = 2.8;
    e.raeume = {r};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    // Sends the click to the native window at the widget's place instead of to the widget itself.
    // Qt then finds the receiver by position, so a widget that is covered or lies outside the
    // window would not get it. The window must already have a native handle.
    const auto druecke = [](QWidget *w) {
        ASSERT_TRUE(w);
        QWidget *fenster = w->window();
        QTest::mouseClick(
            fenster->windowHandle(), Qt::LeftButton, {}, w->mapTo(fenster, w->rect().center()));
        QApplication::processEvents();
    };
    const QString mappe = u.tmp.filePath(u"halle.zip"_s);
    u.dateiWahl.speichernAntwort = mappe;
    druecke(seite->findChild<QAbstractButton *>(u"btn_ausgabe"_s));
    QDialog *sheet = nullptr;
    // Being found is not enough here: the click helper goes through windowHandle(), which is null
    // until the sheet has its native window. Clicking one step earlier would use a null window.
    cloudtest::warteBis([&] {
        sheet = seite->findChild<QDialog *>(u"ausgabeSheet"_s);
        return sheet && sheet->isVisible() && sheet->windowHandle();
    });
    ASSERT_TRUE(sheet);
    druecke(sheet->findChild<ListenZeile *>(u"ausgabe_projektmappe"_s));
    // Waits for the file itself rather than for a notice, as the following lines need nothing but
    // the archive.
    cloudtest::warteBis([&] { return QFile::exists(mappe); });
    QFile zip(mappe);
    ASSERT_TRUE(zip.open(QIODevice::ReadOnly));
    // The filter unpacks just the entries whose name ends in ".ldt"; the archive's other contents
    // do not matter here.
    const QList<archiv::PaketEintrag> ldtDateien = archiv::entpackePaket(
        zip.readAll(), [](const QString &name) { return name.endsWith(u".ldt"_s); });
    // One type is used in the project, so one photometry file is expected. The assertion also
    // protects the index access in the next line.
    ASSERT_EQ(ldtDateien.size(), 1);
    EXPECT_EQ(ldtDateien[0].daten, original);
}

// Damaged and foreign project files handed to "Projekt importieren", pressed through the window
// system: each ends in a German notice, and neither a project nor a luminaire type is added.
TEST(ProjektSeiten, DefekteProjektdateienMeldenUndSpeichernNichts)
{
    // Takes seven bad files through the same path a user takes: button, menu, entry, file choice,
    // notice. After each one the counts of projects and luminaire types must be what they were
    // before the first.
    ProjektUmgebung u;
    const QString id = u.projekt(u"Bestand"_s);
    const ProjektModel bestand = u.liste().liste()[projekte::finde(u.liste().liste(), id)];
    // A copy of the stored project that gets one room far outside any building. Its file is well
    // formed and has the right type, so it can be refused only by looking at the coordinates.
    ProjektModel weit = bestand;
    RaumModel r;
    r.id = u"r"_s;
    // 1e300 is still a finite double and can be written as an ordinary JSON number, unlike
    // infinity. It gets past a reader that checks just the syntax and the kind of value.
    r.polygon = {{0, 0}, {1e300, 0}, {1e300, 100}};
    EtageModel e;
    e.id = u"e"_s;
    e.raeume = {r};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    weit.grundstuecke = {g};
    // A valid file of the existing project, needed to make the truncated case: its first half
    // starts like a real project file and breaks off in the middle of the document.
    const QByteArray gut = austausch::projektDatei(bestand, {}, u.kontext->uhr().jetzt());
    // Each entry names its case for the failure trace and holds the file's bytes. The archive
    // entry gives its length explicitly, since the text contains zero bytes and a plain C string
    // would end at the first of them.
    const struct
    {
        const char *fall;
        QByteArray inhalt;
    } faelle[] = {
        {"leer", ""},
        {"kein JSON", "das ist keine Projektdatei"},
        {"fremdes JSON", R"({"hallo":"welt"})"},
        {"abgeschnitten", gut.left(gut.size() / 2)},
        {"Projekt unlesbar", R"({"version":2,"typ":"einzelprojekt","projekt":{"id":5}})"},
        {"Koordinate außerhalb jeder Gebäudegröße",
         austausch::projektDatei(weit, {}, u.kontext->uhr().jetzt())},
        {"ein ZIP-Archiv", QByteArray("PK\x03\x04\x14\x00\x00\x00", 8) + QByteArray(64, '\0')},
    };
    u.zeigeSeite(u"/projekt-liste"_s);
    auto *seite = qobject_cast<ProjektListeSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    ASSERT_TRUE(leiste);
    // Taken before the loop, so every case is compared with the same starting point and an
    // addition in an early case shows up in the later ones too.
    const qsizetype projekteVorher = u.liste().liste().size();
    const qsizetype leuchtenVorher = u.kontext->leuchten().store().liste().size();
    // The last argument is a delay before the click, a little longer than the system's
    // double-click time. The loop presses the same button at the same place again and again;
    // without the pause two presses could be taken for one double click. With an interval of 400
    // ms the wait is 450 ms.
    const auto druecke = [](QWidget *w, QPoint punkt) {
        QTest::mouseClick(w->window()->windowHandle(),
                          Qt::LeftButton,
                          {},
                          w->mapTo(w->window(), punkt),
                          QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QApplication::processEvents();
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // All cases share one path. The file is truncated and closed before the import reads it,
        // so no bytes of a longer predecessor remain and nothing is left in the write buffer.
        const QString pfad = u.tmp.filePath(u"defekt.qvz"_s);
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(fall.inhalt);
        d.close();
        u.dateiWahl.oeffnenAntwort = pfad;
        // Puts a known placeholder into the notice bar. Several cases may end in the same message,
        // so waiting for a change would otherwise not tell a new notice from the one left by the
        // case before.
        Hinweisleiste::zeigeIn(seite, u"–"_s, Hinweisleiste::Art::info);
        auto *verwaltung = seite->findChild<QWidget *>(u"btn_verwaltung"_s);
        ASSERT_TRUE(verwaltung);
        druecke(verwaltung, verwaltung->rect().center());
        QMenu *menue = nullptr;
        // The menu opens in its own window. The test needs it visible and with a native handle,
        // because the entry is clicked through that window and located by its geometry in it.
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            menue = seite->findChild<QMenu *>(u"verwaltungsMenue"_s);
            return menue && menue->isVisible() && menue->windowHandle();
        }));
        QAction *import = menue->findChild<QAction *>(u"projektImportieren"_s);
        ASSERT_TRUE(import);
        // A click on a disabled entry would do nothing, and the wait below would then fail without
        // showing the reason.
        ASSERT_TRUE(import->isEnabled());
        QTest::mouseClick(
            menue->windowHandle(), Qt::LeftButton, {}, menue->actionGeometry(import).center());
        // The placeholder set above must be replaced. The wait is bounded and asserted, so an
        // import that reports nothing fails here.
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return leiste->text() != u"–"_s; }));
        EXPECT_TRUE(leiste->text().startsWith(u"Import fehlgeschlagen: "_s))
            << qPrintable(leiste->text());
        // The prefix is 23 characters long. More than 24 therefore means that at least two
        // characters follow it, so the bare prefix without a cause does not pass.
        EXPECT_GT(leiste->text().size(), 24) << "die Meldung sagt, warum";
        // Clears away menus marked for deletion, so the search by name in the next round does not
        // come across an old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(u.liste().liste().size(), projekteVorher);
        EXPECT_EQ(u.kontext->leuchten().store().liste().size(), leuchtenVorher);
    }
    // Lets outstanding writes finish before the environment and its temporary folder are taken
    // down at the end of the scope.
    u.liste().schreibenAbwarten();
}

// The list's export writes one project file per selected project, one dialog each, and ends the
// selection only when all were written.
TEST(ProjektSeiten, ListeExportiertAusgewaehlteProjekte)
{
    ProjektUmgebung u;
    const QString a = u.projekt(u"Anbau"_s);
    const QString b = u.projekt(u"Bestand"_s);
    u.zeigeSeite(u"/projekt-liste"_s);
    auto *seite = qobject_cast<ProjektListeSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    // Selects through the model, as a tap on the row's mark would, so the test does not depend on
    // where the rows are drawn.
    seite->modell().umschalten(a);
    seite->modell().umschalten(b);

    // Without an answer the first dialog counts as dismissed. The whole export then stops, and the
    // selection of two must survive so the user can start again without choosing anew.
    u.dateiWahl.speichernAntwort.reset();
    seite->ausgewaehlteProjekteExportieren();
    EXPECT_EQ(leiste->text(), u"Abgebrochen"_s);
    EXPECT_EQ(seite->modell().auswahl().size(), 2);

    // The fake gives the same path to both dialogs, so the second project overwrites the first
    // one's file. That is why the notice counts two projects while a single file is looked for.
    u.dateiWahl.speichernAntwort = u.tmp.filePath(u"x.qvz"_s);
    seite->ausgewaehlteProjekteExportieren();
    EXPECT_EQ(leiste->text(), u"2 Projekte exportiert"_s);
    EXPECT_TRUE(seite->modell().auswahl().isEmpty());
    EXPECT_TRUE(QFile::exists(u.tmp.filePath(u"x.qvz"_s)));
}

// The speed dial's "Wartungsvertrag" stores a yearly proposal named after the project through
// the contract store and opens the new contract's page.
TEST(ProjektSeiten, WartungsvertragAusDemSpeedDial)
{
    ProjektUmgebung u;
    // The maintenance pages are registered by the test itself, with the same project list the
    // environment uses. This has to happen before the speed dial is used, since the step ends on
    // one of these routes.
    wartungsseiten::registriereSeiten(*u.router,
                                      {u.kontext->wartung().vertraege(),
                                       u.kontext->firma().rechte(),
                                       u.kontext->uhr(),
                                       nullptr,
                                       &u.liste()});
    ProjektModel p = neuesProjekt(u"Halle Nord"_s, u.kontext->uhr().jetzt());
    p.kundenname = u"Stadtwerke Ulm"_s;
    GrundstueckModel g;
    g.id = u"g"_s;
    GebaeudeModel b;
    b.id = u"b"_s;
    EtageModel e;
    e.id = u"e"_s;
    RaumModel r;
    r.id = u"r"_s;
    r.bezeichnung = u"Lager"_s;
    // A luminaire with default values is enough: the room then counts as lit and gives the
    // proposal something to clean and to replace.
    r.leuchten.append(LeuchtenInstanz {});
    e.raeume.append(r);
    b.etagen.append(e);
    g.gebaeude.append(b);
    p.grundstuecke.append(g);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    fensterdruck::druecke(seite->findChild<QAbstractButton *>(u"fab_speed_dial"_s));
    auto *wartung = seite->findChild<QAbstractButton *>(u"fab_sd_wartung"_s);
    ASSERT_TRUE(wartung);
    fensterdruck::druecke(wartung);
    // The contract is stored first and its page opened afterwards. Waiting for the route therefore
    // covers both, and the store can be read right away.
    cloudtest::warteBis([&] { return u.router->ort().startsWith(u"/wartungsvertrag/"_s); });
    const QList<WartungsvertragModel> &vertraege = u.kontext->wartung().vertraege().liste();
    // Exactly one contract: a step that stored twice would be noticed, and first() below has an
    // element to return.
    ASSERT_EQ(vertraege.size(), 1);
    const WartungsvertragModel &v = vertraege.first();
    EXPECT_EQ(u.router->ort(), u"/wartungsvertrag/"_s + v.id);
    EXPECT_EQ(v.bezeichnung, u"Wartung Beleuchtung - Halle Nord"_s);
    EXPECT_EQ(v.kundenname, u"Stadtwerke Ulm"_s);
    // The contract keeps the project's id, which links it back to the project it was proposed for.
    // Name and customer are copies of the project's texts.
    EXPECT_EQ(v.projektId, p.id);
    EXPECT_EQ(v.intervall, VertragsIntervall::jaehrlich);
    // the inspection, the room's cleaning and one replacement group, all still unpriced
    EXPECT_EQ(v.vorlagePositionen.size(), 3);
    EXPECT_EQ(v.nettoSummeInCent(), 0);
}

// First creates a project through the form, then edits it while other changes arrive. The second
// half checks that saving the form changes what the form edits and leaves alone what it does not
// show.
TEST(ProjektSeiten, AnlegenUndBearbeitenUeberDieOperationen)
{
    ProjektUmgebung u;
    u.zeigeSeite(u"/projekt-anlage"_s);
    auto *seite = qobject_cast<ProjektAnlageSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    u.inBeidenThemen(u"projekt_anlage"_s, [&] {});
    // an empty name stops at the field
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"btn_projekt_speichern"_s));
    QApplication::processEvents();
    // Still empty after events have run: the form refused the blank name before anything reached
    // the operations.
    EXPECT_TRUE(u.liste().liste().isEmpty());

    seite->findChild<QLineEdit *>(u"field_projektname"_s)->setText(u"Neubau Kita"_s);
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"btn_projekt_speichern"_s));
    // A successful save replaces the form by another page, so the change of page is the signal.
    // The old pointer is used only as an address to compare with and is not dereferenced again.
    cloudtest::warteBis([&] { return u.router->aktuelleSeite() != seite; });
    ASSERT_EQ(u.liste().liste().size(), 1);
    const QString id = u.liste().liste()[0].id;
    EXPECT_EQ(u.router->ort(), u"/projekt/"_s + id);

    // edit: a date beyond the picker's range is kept, the tree added meanwhile stays
    ProjektModel mitDatum = u.liste().liste()[0];
    mitDatum.vergabeDatum = QDateTime(QDate(2041, 5, 1), QTime(7, 0));
    cloudtest::warte(u.liste().projektAktualisieren(mitDatum));
    // The id passed along with the same route makes the form open for editing that project;
    // without it the form starts a new one.
    u.router->push(u"/projekt-anlage"_s, id);
    QApplication::processEvents();
    auto *bearbeiten = qobject_cast<ProjektAnlageSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(bearbeiten);
    // The form must carry the date it was given, even though its date picker cannot show the year
    // 2041. Were it cut to the picker's range, saving an unrelated field would change the date
    // silently.
    EXPECT_EQ(bearbeiten->stammdaten().vergabeDatum, mitDatum.vergabeDatum);
    // Changes the stored project behind the open form. The form read the project before this site
    // was added, so writing its own copy back would drop the site.
    cloudtest::warte(u.kontext->projekte().operationen().aendereProjekt(
        id, {}, [](ProjektModel &p) { p.grundstuecke.append(GrundstueckModel {}); }));
    bearbeiten->findChild<QLineEdit *>(u"field_kundenname"_s)->setText(u"Stadt Ulm"_s);
    bearbeiten->speichern();
    cloudtest::warteBis([&] { return u.router->aktuelleSeite() != bearbeiten; });
    const ProjektModel &p = u.liste().liste()[0];
    EXPECT_EQ(p.kundenname, u"Stadt Ulm"_s);
    EXPECT_EQ(p.vergabeDatum, mitDatum.vergabeDatum);
    // The site added while the form was open is still there, next to the new customer name. So the
    // save applied its fields to the project as stored at that moment.
    EXPECT_EQ(p.grundstuecke.size(), 1);
}

// Counts the requests at a loopback tile server. The first map page has to load its tiles, the
// second must get by without a single new request, and a change of zoom afterwards asks for other
// tiles again.
TEST(ProjektSeiten, KarteHoltKachelnEinmalDannAusDemCache)
{
    ProjektUmgebung u;
    const QString muenster =
        u.projekt(u"Münster"_s, ProjektStatus::inBearbeitung, GeoPosition {48.3984, 9.9916});
    u.projekt(u"Bahnhof"_s, ProjektStatus::inBearbeitung, GeoPosition {48.3994, 9.9830});
    u.projekt(u"Ohne Ort"_s);
    u.zeigeSeite(u"/lageplan"_s);
    auto *seite = qobject_cast<LageplanSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    // Three projects exist, but one has no position; the counter covers those that can be drawn on
    // the map.
    EXPECT_EQ(seite->findChild<QLabel *>(u"lageplanZaehler"_s)->text(), u"2 Projekte"_s);
    EXPECT_EQ(seite->karte().zoom(), 11);
    // every tile in sight is asked for once and drawn when it arrives
    const auto ruhig = [&] {
        qsizetype n = -1;
        while (n != u.kachelServer.anfragen().size()) {
            // The condition is never true, so the call uses up its full 300 ms while events, and
            // with them the tile requests, go on.
            n = u.kachelServer.anfragen().size();
            // 300 ms without a new request count as quiet
            (void)warten::bis([] { return false; }, 300);
        }
    };
    seite->karte().repaint();
    ruhig();
    // The number to hold the second page against. It is taken after the quiet period, since a
    // request still on its way would later look like a repeated fetch.
    const qsizetype geholt = u.kachelServer.anfragen().size();
    EXPECT_GE(geholt, 6);
    // Tile servers tell their clients apart by this header, so requests have to carry the
    // application's name and not the network library's default.
    EXPECT_EQ(u.kachelServer.anfragen()[0].kopf.value("user-agent"), "Quorvane/1.0");
    // A set drops repeated paths. If one tile had been requested twice, the set would be smaller
    // than the number of requests.
    QSet<QByteArray> pfade;
    for (const auto &a : u.kachelServer.anfragen())
        pfade.insert(a.pfad);
    EXPECT_EQ(pfade.size(), geholt) << "no tile is fetched twice";

    // a new map page finds every tile on disk
    u.router->gehe(u"/"_s);
    u.gehe(u"/lageplan"_s);
    auto *wieder = qobject_cast<LageplanSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(wieder);
    wieder->karte().repaint();
    ruhig();
    EXPECT_EQ(u.kachelServer.anfragen().size(), geholt);

    // Tapping a marker moves the map closer, to zoom 15. Tiles at that level differ from those
    // loaded at 11, so this step comes after the comparison of the counts.
    wieder->markerGetippt(muenster);
    EXPECT_EQ(wieder->karte().zoom(), 15);
    wieder->karte().repaint();
    ruhig();
    // The callback repaints the map, so the picture shows tiles and not a map that has yet to be
    // drawn.
    u.inBeidenThemen(u"lageplan"_s, [&] { wieder->karte().repaint(); });
}

// Starting the installation planning anew discards what was planned, so it asks twice and keeps a
// way back. The project holds one sub-distribution, one wall outlet and one luminaire, so a loss
// of any of them shows in a count of 0 or 1.
TEST(ProjektSeiten, NeuStartenFragtZweimalUndLaesstSichZurueckholen)
{
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Werk"_s, u.kontext->uhr().jetzt());
    GrundstueckModel g;
    g.id = u"g"_s;
    GebaeudeModel b;
    b.id = u"b"_s;
    EtageModel e;
    e.id = u"e"_s;
    RaumModel r;
    r.id = u"r"_s;
    r.leuchten.append(LeuchtenInstanz {});
    r.wandauslaesse.append(WandauslassInstanz {});
    e.raeume.append(r);
    e.unterverteilungen.append(UnterverteilungInstanz {});
    b.etagen.append(e);
    g.gebaeude.append(b);
    p.grundstuecke.append(g);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    // Both questions use the same object name and the answered one may still exist as a hidden
    // child, so the button is looked for in visible dialogs only. Returning whether it was found
    // lets the caller assert in the test body, where an assertion really ends the test.
    const auto klicke = [&](const QString &text) {
        QApplication::processEvents();
        for (auto *d : seite->findChildren<QMessageBox *>(u"ePlanungDialog"_s))
            for (QAbstractButton *k : d->buttons())
                if (k->text() == text && d->isVisible()) {
                    fensterdruck::druecke(k);
                    return true;
                }
        return false;
    };
    // Reads the floor from the list at each call and returns a copy. A floor held once at the
    // start would keep showing the state before the discard.
    const auto etage = [&] { return u.liste().liste()[0].grundstuecke[0].gebaeude[0].etagen[0]; };

    seite->ePlanungStarten();
    ASSERT_TRUE(klicke(u"Neu starten"_s));
    // the first answer removes nothing yet
    EXPECT_EQ(etage().unterverteilungen.size(), 1);
    ASSERT_TRUE(klicke(u"Verwerfen und neu starten"_s));
    cloudtest::warteBis([&] { return etage().unterverteilungen.isEmpty(); });
    EXPECT_TRUE(etage().raeume[0].wandauslaesse.isEmpty());
    QApplication::processEvents();
    auto *zurueck = seite->findChild<ListenZeile *>(u"installationWiederherstellen"_s);
    ASSERT_TRUE(zurueck);
    // Sends the row's signal directly instead of clicking, so the undo entry works here wherever
    // it happens to lie on the page.
    emit zurueck->geklickt();
    cloudtest::warteBis([&] { return !etage().unterverteilungen.isEmpty(); });
    // The outlet comes back together with the sub-distribution, and the luminaire is there as
    // well: after the way back the floor is as it was before the restart.
    EXPECT_EQ(etage().raeume[0].wandauslaesse.size(), 1);
    EXPECT_EQ(etage().raeume[0].leuchten.size(), 1);
}

// "Starten" of the guided planning opens the chosen floor's drawing in installation mode over its
// rooms with luminaires.
TEST(ProjektSeiten, EPlanungOeffnetDieZeichnung)
{
    // The floor gets an empty room and a lit one. Starting from the project page must create the
    // drawing for this floor and switch it to installation mode in one go.
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Werk"_s, u.kontext->uhr().jetzt());
    GrundstueckModel g;
    g.id = u"g"_s;
    GebaeudeModel b;
    b.id = u"b"_s;
    EtageModel e;
    e.id = u"e"_s;
    RaumModel r;
    r.id = u"r"_s;
    r.leuchten.append(LeuchtenInstanz {});
    RaumModel leer;
    leer.id = u"leer"_s;
    // The empty room stands first, so a start that simply took the floor's first room would land
    // on the one without luminaires.
    e.raeume = {leer, r};
    b.etagen.append(e);
    g.gebaeude.append(b);
    p.grundstuecke.append(g);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    seite->ePlanungStarten();
    QApplication::processEvents();
    QAbstractButton *starten = nullptr;
    // Takes the button from the first visible dialog of that name; hidden ones left from earlier
    // questions are passed over.
    for (auto *d : seite->findChildren<QMessageBox *>(u"ePlanungDialog"_s))
        if (d->isVisible() && !starten)
            starten = fensterdruck::knopfMitText(d, u"Starten"_s);
    ASSERT_TRUE(starten);
    fensterdruck::druecke(starten);
    QApplication::processEvents();
    // The route names the floor by its id in the query, which is how the page that opens learns
    // which of the project's floors to draw.
    EXPECT_EQ(u.router->ort(), u"/projekt/%1?etage=e"_s.arg(p.id));
    // The register returns null for a project without an open drawing, so a notifier here means
    // that the start really opened one.
    const ZeichenZustandNotifier *n = u.kontext->projekte().zeichnungen().notifier(p.id);
    ASSERT_TRUE(n);
    EXPECT_TRUE(n->zustand().installationsModus);
}

// The floors of the project page list their rooms with their results against the task's
// targets; a result marked stale shows the notice instead of old values, also once the mark
// arrives after the page was built, and a room without luminaires says it cannot be calculated.
TEST(ProjektSeiten, RaumZeilenMitErgebnisUndVeraltetMarke)
{
    // Three rooms stand for three outcomes: just below the target, above it, and without
    // luminaires. The second is then marked stale, to see the values disappear from a page that is
    // already showing.
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Verwaltung"_s, u.kontext->uhr().jetzt());
    GrundstueckModel g;
    g.id = u"g"_s;
    g.bezeichnung = u"Grundstück"_s;
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus A"_s;
    EtageModel e;
    e.id = u"e"_s;
    e.bezeichnung = u"EG"_s;
    // Uniformity and glare are the same for all rooms, so whether a lit room meets the norm
    // depends on its mean illuminance alone. An empty optional stands for a room that was not
    // calculated.
    const auto raum = [](const QString &id, std::optional<double> em, bool leuchte) {
        RaumModel r;
        r.id = id;
        r.bezeichnung = id;
        r.flaeche = 24;
        r.normBereich = u"Bürogebäude – Schreiben, Lesen, Datenverarbeitung"_s;
        r.emMittelwert = em;
        r.uniformitaet = 0.62;
        r.ugr = 18.2;
        if (leuchte)
            r.leuchten.append(LeuchtenInstanz {});
        return r;
    };
    // 499.6 rounds to 500 for display but lies below 500. The room is therefore expected to read
    // "500 lx" and still fail, which works only if the comparison uses the unrounded value.
    RaumModel knapp = raum(u"Büro 1"_s, 499.6, true);
    RaumModel gut = raum(u"Büro 2"_s, 540, true);
    // a band of two 1.5 m modules 1.5 m apart: 3 m on one rail
    for (const double x : {1.0, 2.5}) {
        LeuchtenInstanz modul;
        modul.id = u"m"_s + QString::number(x);
        modul.lichtbandGruppenId = u"band"_s;
        modul.position = QPointF(x, 2);
        gut.leuchten.append(modul);
    }
    RaumModel leer = raum(u"Lager"_s, std::nullopt, false);
    leer.wandauslaesse.resize(2);
    e.raeume = {knapp, gut, leer};
    b.etagen.append(e);
    g.gebaeude.append(b);
    p.grundstuecke.append(g);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 1000, 1400);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    // Looks the row up again at each use. The page rebuilds its rows when the project changes, so
    // a row pointer kept across an update could point to a deleted widget.
    const auto zeile = [&](const QString &id) {
        return seite->findChild<RaumErgebnisZeile *>(u"raumZeile_"_s + id);
    };
    ASSERT_TRUE(zeile(u"Büro 1"_s) && zeile(u"Büro 2"_s) && zeile(u"Lager"_s));
    const auto texte = [](QWidget *w, const QString &name) {
        QStringList t;
        for (auto *l : w->findChildren<QLabel *>(name))
            t << l->text();
        return t;
    };
    // The order is mean, uniformity and glare, with a comma as the decimal sign; the first value
    // is the rounded 499.6.
    EXPECT_EQ(texte(zeile(u"Büro 1"_s), u"raumZeileIst"_s),
              (QStringList {u"500 lx"_s, u"0,62"_s, u"18,2"_s}));
    EXPECT_EQ(texte(zeile(u"Büro 1"_s), u"raumZeileNorm"_s), QStringList {u"Norm ✗"_s});
    EXPECT_EQ(texte(zeile(u"Büro 2"_s), u"raumZeileNorm"_s), QStringList {u"Norm OK"_s});
    EXPECT_TRUE(zeile(u"Lager"_s)->findChild<QWidget *>(u"raumZeileKeineLeuchten"_s));
    EXPECT_EQ(texte(zeile(u"Lager"_s), u"raumZeileEPlanung"_s), QStringList {u"2 Wandauslass…"_s});
    auto *stueckliste = seite->findChild<StuecklistePanel *>(u"stuecklistePanel"_s);
    ASSERT_TRUE(stueckliste);
    // the bill of materials: the two single luminaires, the band apart and not in the total
    using Art = StuecklistePanel::Zeile::Art;
    // One single luminaire in each of the two offices gives 2. The two modules in the second
    // office belong to a band and are listed as one 3 m band instead.
    EXPECT_EQ(stueckliste->texte(Art::summe), QStringList {u"2 Stk."_s});
    EXPECT_TRUE(stueckliste->texte(Art::position).contains(u"Lichtband 3 m"_s));
    EXPECT_TRUE(stueckliste->texte(Art::teil).contains(u"  1×  Schiene 3 m"_s));
    u.inBeidenThemen(u"projekt_raumzeilen"_s, [] {});
    if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty())
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            // the page builds its content anew on a theme change
            seite->findChild<QWidget *>(u"stuecklistePanel"_s)
                ->grab()
                .save(QDir(ordner).filePath(dunkel ? u"projekt_stueckliste_dunkel.png"_s
                                                   : u"projekt_stueckliste_hell.png"_s));
        }

    // Index 1 is the second office, after the order in which the rooms were put into the floor.
    // Its old 540 lx stays stored; the mark alone has to make the page hide it.
    p.grundstuecke[0].gebaeude[0].etagen[0].raeume[1].ergebnisVeraltet = true;
    cloudtest::warte(u.liste().projektAktualisieren(p));
    // The row is tested for null first, since it may be missing for a moment while the page
    // rebuilds its rows.
    cloudtest::warteBis([&] {
        return zeile(u"Büro 2"_s)
            && zeile(u"Büro 2"_s)->findChild<QWidget *>(u"raumZeileVeraltet"_s);
    });
    ASSERT_TRUE(zeile(u"Büro 2"_s));
    EXPECT_TRUE(texte(zeile(u"Büro 2"_s), u"raumZeileIst"_s).isEmpty());
    EXPECT_TRUE(texte(zeile(u"Büro 2"_s), u"raumZeileNorm"_s).isEmpty());
}

// The bill's lines are painted in one widget in the order of the kinds: luminaires, emergency
// luminaires, the band with its parts, the total, then sensors and cable; its height is the lines'
// own, so the page's column scrolls over it. A project with nothing to list says so.
TEST(ProjektSeiten, StuecklisteAlsGemalteZeilen)
{
    // Builds the panel directly from a project that was not stored and without opening a page. The
    // project mixes the kinds, so the order of the sections can be read from the list of lines.
    ProjektUmgebung u;
    RaumModel r;
    r.id = u"r"_s;
    // Three different types: two general ones give two lines in the first section, the emergency
    // one a section of its own. Had two of them shared a type, they could be counted in one line.
    for (const auto &[id, kontext] : {std::pair {u"a"_s, LeuchtenKontext::allgemein},
                                      std::pair {u"b"_s, LeuchtenKontext::allgemein},
                                      std::pair {u"n"_s, LeuchtenKontext::notbeleuchtung}}) {
        LeuchtenInstanz l;
        l.id = id;
        l.leuchtenId = u"typ-"_s + id;
        l.kontext = kontext;
        r.leuchten.append(l);
    }
    for (const double x : {1.0, 2.5}) {
        LeuchtenInstanz modul;
        modul.id = u"m"_s + QString::number(x);
        modul.lichtbandGruppenId = u"band"_s;
        modul.position = QPointF(x, 2);
        r.leuchten.append(modul);
    }
    r.sensoren.resize(2);
    EtageModel e;
    e.raeume = {r};
    GebaeudeModel b;
    b.etagen = {e};
    GrundstueckModel g;
    g.gebaeude = {b};
    ProjektModel p;
    p.grundstuecke = {g};

    StuecklistePanel panel(p, {});
    using Art = StuecklistePanel::Zeile::Art;
    QList<Art> arten;
    QStringList titel;
    for (const auto &z : panel.zeilen()) {
        arten << z.art;
        titel << z.titel + u"|"_s + z.wert;
    }
    // Nineteen lines: luminaires with two entries, emergency luminaires with one, the band with
    // its entry and six parts, the total, then sensors with one entry and cable with two. The
    // indices used below count through this list from 0.
    EXPECT_EQ(arten,
              (QList<Art> {Art::abschnitt,
                           Art::position,
                           Art::position,
                           Art::abschnitt,
                           Art::position,
                           Art::abschnitt,
                           Art::position,
                           Art::teil,
                           Art::teil,
                           Art::teil,
                           Art::teil,
                           Art::teil,
                           Art::teil,
                           Art::summe,
                           Art::abschnitt,
                           Art::position,
                           Art::abschnitt,
                           Art::position,
                           Art::position}));
    EXPECT_EQ(titel.first(), u"Leuchten|2 Pos."_s);
    EXPECT_EQ(titel[3], u"Notleuchten|1 Pos."_s);
    EXPECT_EQ(titel[6], u"Lichtband 3 m|1×"_s);
    // Two general luminaires and one emergency luminaire make 3. The band at index 6 stands before
    // the total but does not count into it.
    EXPECT_EQ(titel[13], u"Gesamt Leuchten|3 Stk."_s);
    EXPECT_EQ(titel[15], u"Deckensensoren|2×"_s);
    // the floor's estimated luminaire cable and its conduit last
    EXPECT_EQ(titel[16], u"Kabel und Verlegematerial (gesamt)|2 Pos."_s);
    EXPECT_TRUE(titel[17].startsWith(u"Leerrohr M25|"_s)) << titel[17].toStdString();
    EXPECT_TRUE(titel.last().startsWith(u"Leuchtenkreis (NYM-J 5×1,5)|"_s))
        << titel.last().toStdString();
    // one painted widget for all lines, as high as they are at any width
    auto *liste = panel.findChild<QWidget *>(u"stuecklisteZeilen"_s);
    ASSERT_TRUE(liste);
    // No child widgets means the lines really are painted and not made of labels. A large bill
    // then costs one widget, however many lines it has.
    EXPECT_TRUE(liste->findChildren<QWidget *>().isEmpty());
    EXPECT_TRUE(panel.findChildren<QLabel *>(u"stuecklisteUnterzeile"_s).isEmpty());
    const int hoehe = liste->sizeHint().height();
    // A lower bound for nineteen lines: 16 lines of 12 px make 192. It catches a list that reports
    // no height, which the column around it could not scroll.
    EXPECT_GT(hoehe, 16 * 12);
    panel.resize(300, panel.sizeHint().height());
    panel.show();
    QApplication::processEvents();
    // The height must equal the one measured before the panel was shown, at 300 px here and at 600
    // px below. A line that wrapped on a narrow panel would make the two differ.
    EXPECT_EQ(liste->height(), hoehe);
    panel.resize(600, panel.sizeHint().height());
    QApplication::processEvents();
    EXPECT_EQ(liste->height(), hoehe);

    // A project without any content: no headings without entries, just the sentence that says
    // nothing has been recorded.
    StuecklistePanel leer(ProjektModel {}, {});
    EXPECT_TRUE(leer.zeilen().isEmpty());
    ASSERT_TRUE(leer.findChild<QLabel *>(u"stuecklisteLeer"_s));
    EXPECT_EQ(leer.findChild<QLabel *>(u"stuecklisteLeer"_s)->text(),
              u"Noch keine Materialien erfasst."_s);
}

// The project page by the window's width: one column on a narrow window, the results beside
// the building tree from 700 px of content, the bill of materials in a third column from 1000.
// Made narrower again, it goes back to one column.
TEST(ProjektSeiten, SpaltenNachFensterbreite)
{
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Schule"_s, u.kontext->uhr().jetzt());
    GrundstueckModel g;
    g.id = u"g"_s;
    g.bezeichnung = u"Campus"_s;
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus B"_s;
    EtageModel e;
    e.id = u"e"_s;
    e.bezeichnung = u"EG"_s;
    for (const QString &name : {u"Klasse 1"_s, u"Klasse 2"_s}) {
        RaumModel r;
        r.id = name;
        r.bezeichnung = name;
        r.flaeche = 60;
        r.normBereich = u"Bürogebäude – Schreiben, Lesen, Datenverarbeitung"_s;
        r.emMittelwert = 512;
        r.uniformitaet = 0.64;
        r.ugr = 17.5;
        r.leuchten.append(LeuchtenInstanz {});
        e.raeume.append(r);
    }
    b.etagen.append(e);
    g.gebaeude.append(b);
    p.grundstuecke.append(g);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 600, 900);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    using projektseiten::SeitenSpalten;
    // Returns the name of the widget's direct parent, which is the column it sits in. A missing
    // widget gives an empty name, so the comparison fails with a readable message instead of
    // crashing.
    const auto spalteVon = [&](const QString &name) {
        auto *w = seite->findChild<QWidget *>(name);
        return w && w->parentWidget() ? w->parentWidget()->objectName() : QString();
    };
    EXPECT_EQ(seite->spalten(), SeitenSpalten::eine);
    EXPECT_EQ(spalteVon(u"stuecklistePanel"_s), u"projektSpalteGebaeude"_s);

    // Holds for a window width the expected number of columns and, by object name, the column that
    // must hold the results and the bill of materials.
    struct Fall
    {
        int fensterBreite;
        SeitenSpalten spalten;
        const char *ergebnisse;
        const char *stueckliste;
    };
    // One page goes through the widths in this order, so the last case is a real step back from
    // three columns to one. A window of 1000 px gives two columns, not three, because the limits
    // apply to the content, which is narrower than the window.
    const Fall faelle[] = {
        {1000, SeitenSpalten::zwei, "projektSpalteErgebnisse", "projektSpalteErgebnisse"},
        {1440, SeitenSpalten::drei, "projektSpalteErgebnisse", "projektSpalteStueckliste"},
        {640, SeitenSpalten::eine, "projektSpalteGebaeude", "projektSpalteGebaeude"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.fensterBreite);
        u.fenster.resize(f.fensterBreite, 900);
        // The page rearranges itself some time after the resize. The wait bridges that; the
        // comparison after it repeats the condition so that a timeout shows up as a failure with
        // both values.
        cloudtest::warteBis([&] { return seite->spalten() == f.spalten; });
        EXPECT_EQ(seite->spalten(), f.spalten);
        EXPECT_EQ(spalteVon(u"ergebnisUebersicht"_s), QString::fromLatin1(f.ergebnisse));
        EXPECT_EQ(spalteVon(u"stuecklistePanel"_s), QString::fromLatin1(f.stueckliste));
        // Rearranging moves or rebuilds the parts of the page, and the building tree must still be
        // there in each layout.
        EXPECT_TRUE(seite->findChild<QWidget *>(u"gebaeude_b"_s));
        if (f.spalten == SeitenSpalten::drei)
            u.inBeidenThemen(u"projekt_drei_spalten"_s, [] {});
        if (f.spalten == SeitenSpalten::zwei)
            u.inBeidenThemen(u"projekt_zwei_spalten"_s, [] {});
    }
}

// A project of 150 rooms opens with its floors closed and the results in batches of 100: the
// page stays quick however large the project is, and everything is a tap away.
TEST(ProjektSeiten, GrossesProjektOeffnetGeschlossenUndSchubweise)
{
    // The number of widgets is what is measured here. Rows that are not needed yet must not exist
    // at all, since hidden ones would cost nearly as much to build.
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Klinik"_s, u.kontext->uhr().jetzt());
    EtageModel e;
    e.id = u"e"_s;
    e.bezeichnung = u"EG"_s;
    for (int i = 0; i < 150; ++i) {
        RaumModel r;
        r.id = u"r%1"_s.arg(i);
        r.bezeichnung = u"Zimmer %1"_s.arg(i);
        r.emMittelwert = 520;
        r.uniformitaet = 0.7;
        r.ugr = 17;
        r.leuchten.append(LeuchtenInstanz {});
        e.raeume.append(r);
    }
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus C"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 1000, 900);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    // Counts by the beginning of the object name and includes hidden widgets, so rows that were
    // built but not shown would be noticed. The underscore in the prefix keeps names such as
    // "ergebnisWeitere" out of the count.
    const auto zeilen = [&](const QString &praefix) {
        qsizetype n = 0;
        for (QWidget *w : seite->findChildren<QWidget *>())
            if (w->objectName().startsWith(praefix))
                ++n;
        return n;
    };
    EXPECT_EQ(zeilen(u"raumZeile_"_s), 0);
    EXPECT_EQ(zeilen(u"ergebnis_r"_s), 100);
    // the result panel is built once more from the loaded project before anyone could tap it
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(zeilen(u"ergebnis_r"_s), 100);
    auto *weitere = seite->findChild<QPushButton *>(u"ergebnisWeitere"_s);
    ASSERT_TRUE(weitere && weitere->isVisible());
    // 150 rooms less the 100 shown leave 50. The next batch could take 100 but has only 50 to
    // show, hence 50 of 50.
    EXPECT_EQ(weitere->text(), u"Weitere 50 von 50 anzeigen"_s);
    fensterdruck::druecke(weitere);
    EXPECT_EQ(zeilen(u"ergebnis_r"_s), 150);
    // The button is hidden when nothing is left rather than deleted, so the pointer from above can
    // still be asked.
    EXPECT_FALSE(weitere->isVisible());

    auto *klappe = seite->findChild<QToolButton *>(u"etageKlappe_e"_s);
    ASSERT_TRUE(klappe);
    EXPECT_EQ(klappe->toolTip(), u"Räume zeigen"_s);
    fensterdruck::druecke(klappe);
    cloudtest::warteBis([&] { return zeilen(u"raumZeile_"_s) == 150; });
    EXPECT_EQ(zeilen(u"raumZeile_"_s), 150);
    // Opening the floor rebuilds its row, and the old chevron may be gone with it. The new one is
    // looked up by name and must now offer the opposite action.
    klappe = seite->findChild<QToolButton *>(u"etageKlappe_e"_s);
    ASSERT_TRUE(klappe);
    EXPECT_EQ(klappe->toolTip(), u"Räume ausblenden"_s);
    u.inBeidenThemen(u"projekt_etage_offen"_s, [] {});
}

// A room's emergency lighting on its row: the route's luminaires against 1 lx in red at 0.8 lx,
// the anti-panic area without luminaires and not calculated, the exit signs by pictogram.
TEST(ProjektSeiten, RaumZeileMitNotbeleuchtung)
{
    // The room combines three kinds of emergency lighting: a route with results, an area marked as
    // needing light but without any, and exit signs. The row has to keep them apart although all
    // the luminaires lie in one list of the room.
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Halle"_s, u.kontext->uhr().jetzt());
    RettungswegModel weg;
    weg.id = u"w1"_s;
    weg.bezeichnung = u"Flur Nord"_s;
    // Mean and minimum both lie below 1 lx, so both values of the route must carry the error tone.
    weg.emMittelwert = 0.8;
    weg.emMinimum = 0.3;
    RaumModel r;
    r.id = u"lager"_s;
    r.bezeichnung = u"Lager"_s;
    r.flaeche = 120;
    // The mark alone makes the area appear on the row. No luminaire and no result belong to it, so
    // it must say so and show no values.
    r.hatAntipanikBereich = true;
    for (const QString &id : {u"n1"_s, u"n2"_s}) {
        LeuchtenInstanz l;
        l.id = id;
        l.kontext = LeuchtenKontext::notbeleuchtung;
        // The route's id ties the luminaire to the escape route, which belongs to the floor and
        // not to the room. The row counts the route's luminaires through this link.
        l.rettungswegId = u"w1"_s;
        r.leuchten.append(l);
    }
    // Two different pictograms, so the row must list them as two groups of one sign each. The
    // enum's number goes into the id just to keep the two ids apart.
    for (const auto bild :
         {RettungszeichenPiktogramm::fluchtLinks, RettungszeichenPiktogramm::notausgang}) {
        LeuchtenInstanz l;
        l.id = u"z%1"_s.arg(int(bild));
        l.kontext = LeuchtenKontext::rettungszeichen;
        l.piktogramm = bild;
        l.betriebsdauer = RzlBetriebsdauer::h3;
        r.leuchten.append(l);
    }
    EtageModel e;
    e.id = u"e"_s;
    e.bezeichnung = u"EG"_s;
    e.rettungswege = {weg};
    e.raeume = {r};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Halle 1"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 600, 1200);
    auto *zeile = u.router->aktuelleSeite()->findChild<RaumErgebnisZeile *>(u"raumZeile_lager"_s);
    ASSERT_TRUE(zeile);
    const auto texte = [&](const QString &name) {
        QStringList t;
        for (auto *l : zeile->findChildren<QLabel *>(name))
            t << l->text();
        return t;
    };
    // The route comes first and the area second; the following lists of counts rely on the same
    // order, with 2 for the route and 0 for the area.
    EXPECT_EQ(texte(u"raumZeileNotTitel"_s),
              (QStringList {u"Flur Nord"_s, u"Antipanik-Bereich"_s}));
    EXPECT_EQ(texte(u"raumZeileNotAnzahl"_s),
              (QStringList {u"2 Notleuchten"_s, u"0 Notleuchten"_s}));
    EXPECT_EQ(texte(u"raumZeileNotIst"_s), (QStringList {u"0,8 lx"_s, u"0,3 lx"_s}));
    // The tone is read from a property of the label. It is a name and not a colour, so the check
    // holds in either theme.
    for (auto *l : zeile->findChildren<QLabel *>(u"raumZeileNotIst"_s))
        EXPECT_EQ(l->property("ton").toString(), AppDesign::name(Ton::fehler));
    EXPECT_EQ(texte(u"raumZeileNotOffen"_s), QStringList {u"Keine Leuchten"_s});
    EXPECT_EQ(texte(u"raumZeileNotLeer"_s), QStringList {u"Keine Notleuchten platziert"_s});
    EXPECT_EQ(texte(u"raumZeileRzlAnzahl"_s), QStringList {u"2 Stück"_s});
    EXPECT_EQ(texte(u"raumZeileRzl"_s),
              (QStringList {u"<b>1 × </b>Flucht ←"_s, u"<b>1 × </b>Notausgang"_s}));
    EXPECT_EQ(texte(u"raumZeileRzlDetails"_s),
              (QStringList {u"Erkennungsweite 20 m  ·  3 h"_s, u"Erkennungsweite 20 m  ·  3 h"_s}));
    u.inBeidenThemen(u"projekt_notbeleuchtung"_s, [] {});
}

// The project's header: status and date, address and customer with telephone and e-mail as
// links the desktop opens; a person in charge without name shows nothing of theirs; notes in
// full.
TEST(ProjektSeiten, KopfMitKontaktLinks)
{
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Rathaus"_s, u.kontext->uhr().jetzt());
    p.kundenname = u"Stadt Ulm"_s;
    p.kundenAnsprechpartner = u"Frau Berg"_s;
    p.kundenTelefon = u"+49 731 161-0"_s;
    p.kundenEmail = u"bau@ulm.de"_s;
    // A telephone number without a name: the page must not show a number that belongs to nobody.
    // Neither label exists until the name is filled in at the end of the test.
    p.bearbeiterTelefon = u"0731 555"_s;
    p.notizen = u"Zugang über den Hof.\nSchlüssel beim Hausmeister."_s;
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 1000, 900);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const auto label = [&](const QString &name) { return seite->findChild<QLabel *>(name); };
    ASSERT_TRUE(label(u"projektAngelegt"_s));
    EXPECT_TRUE(label(u"projektAngelegt"_s)->text().startsWith(u"Angelegt am "_s));
    ASSERT_TRUE(label(u"projektKunde"_s) && label(u"projektKundeTelefon"_s));
    EXPECT_EQ(label(u"projektKunde"_s)->text(), u"Stadt Ulm"_s);
    EXPECT_EQ(label(u"projektAnsprechpartner"_s)->text(), u"Frau Berg"_s);
    EXPECT_FALSE(label(u"projektBearbeiter"_s));
    EXPECT_FALSE(label(u"projektBearbeiterTelefon"_s));
    EXPECT_EQ(label(u"projektNotizen"_s)->text(), p.notizen);
    u.inBeidenThemen(u"projekt_kopf"_s, [] {});
    // Emits the link's signal as a click on it would. The opener in the environment records the
    // addresses instead of starting a program, so they can be counted and compared.
    emit label(u"projektKundeTelefon"_s)->linkActivated(u"tel:+49 731 161-0"_s);
    emit label(u"projektKundeEmail"_s)->linkActivated(u"mailto:bau@ulm.de"_s);
    ASSERT_EQ(u.oeffner.geoeffnet.size(), 2);
    // Only the scheme is compared for the telephone link, because the number contains blanks,
    // which a URL may hold in another form than the text does.
    EXPECT_EQ(u.oeffner.geoeffnet[0].scheme(), u"tel"_s);
    EXPECT_EQ(u.oeffner.geoeffnet[1], QUrl(u"mailto:bau@ulm.de"_s));
    EXPECT_TRUE(label(u"projektKundeEmail"_s)->text().contains(u"href=\"mailto:bau@ulm.de\""_s));

    // a name without company stands alone
    p.bearbeiterName = u"Jan Roth"_s;
    cloudtest::warte(u.liste().projektAktualisieren(p));
    // The label did not exist before, so its appearance shows that the open page has taken over
    // the stored change.
    cloudtest::warteBis([&] { return label(u"projektBearbeiter"_s) != nullptr; });
    EXPECT_EQ(label(u"projektBearbeiter"_s)->text(), u"Jan Roth"_s);
    // The number has been in the project from the start; the name was all that kept it from being
    // shown.
    ASSERT_TRUE(label(u"projektBearbeiterTelefon"_s));
}

// The room page, opened from the room's row: targets from the task, the luminaires by their
// library names, and "Berechnen" storing the room's values; a room nothing can light stores
// nothing.
TEST(ProjektSeiten, RaumDetailSeiteZeigtUndBerechnetDenRaum)
{
    // Four rooms cover the ways a calculation can go: a complete one, one with neither outline nor
    // luminaires, one whose luminaire has no light data, and one whose luminaire is left out for
    // its height.
    ProjektUmgebung u;
    // A luminaire that shines equally in all directions, built by hand so that the test needs no
    // photometry file.
    LeuchteModel kugel;
    kugel.id = u"kugel-test"_s;
    kugel.modellName = u"Kugel 1000"_s;
    kugel.lichtstromLm = 1000;
    kugel.lorl = 1;
    kugel.isym = 1;
    kugel.lichtaustrittLaengeM = 0.1;
    kugel.lichtaustrittBreiteM = 0.1;
    // Angles around the axis go from 0 to 360 in steps of 90, which is 5 planes; those from
    // straight down to straight up go in steps of 5, which is 37 angles. The matrix needs one row
    // per plane and one value per angle, here 5 rows of 37.
    for (int c = 0; c <= 360; c += 90)
        kugel.cAngles.append(c);
    for (double g = 0; g <= 180; g += 5)
        kugel.gAngles.append(g);
    // 1000 lm spread evenly over the full sphere of 4π give about 79.6 cd in every direction,
    // which fits the flux set above.
    for (qsizetype i = 0; i < kugel.cAngles.size(); ++i)
        kugel.candelaMatrix.append(
            QList<double>(kugel.gAngles.size(), 1000.0 / (4 * std::numbers::pi)));
    ASSERT_TRUE(u.kontext->leuchten().store().hinzufuegen(kugel));

    ProjektModel p = neuesProjekt(u"Schule"_s, u.kontext->uhr().jetzt());
    RaumModel zeichnen;
    zeichnen.id = u"r-zeichnen"_s;
    zeichnen.bezeichnung = u"Zeichensaal"_s;
    zeichnen.normBereich = u"Bürogebäude – Technisches Zeichnen"_s;
    // The area matches the outline: 200 by 150 units at 50 to the metre are 4 by 3 m, so 12 m².
    // The luminaire at (2, 1.5) hangs in the middle, 0.2 m below the ceiling.
    zeichnen.flaeche = 12;
    zeichnen.deckenhoehe = 3;
    zeichnen.reflexionsgradWand = 0.7;
    zeichnen.polygon = {{0, 0}, {200, 0}, {200, 150}, {0, 150}};
    zeichnen.emMittelwert = 600;
    zeichnen.uniformitaet = 0.65;
    zeichnen.ugr = 17.2;
    LeuchtenInstanz l;
    l.id = u"l1"_s;
    l.leuchtenId = kugel.id;
    l.position = {2, 1.5};
    l.montagehoeheM = 2.8;
    // The same luminaire with a type the library does not know. It must still be listed in the
    // room, with a dash in place of its lumens.
    LeuchtenInstanz fremd = l;
    fremd.id = u"l2"_s;
    fremd.leuchtenId = u"nicht-in-der-bibliothek"_s;
    zeichnen.leuchten = {l, fremd};
    RaumModel leer;
    leer.id = u"r-leer"_s;
    leer.bezeichnung = u"Abstellraum"_s;
    RaumModel dunkel = leer;
    dunkel.id = u"r-dunkel"_s;
    dunkel.bezeichnung = u"Dunkelkammer"_s;
    dunkel.polygon = zeichnen.polygon;
    dunkel.leuchten = {fremd};
    // its only luminaire hangs above the ceiling
    RaumModel oben = dunkel;
    oben.id = u"r-oben"_s;
    oben.bezeichnung = u"Lager"_s;
    oben.deckenhoehe = 3;
    LeuchtenInstanz darueber = l;
    // 3.4 m against a ceiling at 3 m. The type is known and has light data, so its height is the
    // one thing that keeps it out of the calculation.
    darueber.montagehoeheM = 3.4;
    oben.leuchten = {darueber};
    EtageModel e;
    e.id = u"e"_s;
    e.bezeichnung = u"EG"_s;
    e.raeume = {zeichnen, leer, dunkel, oben};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus A"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(p));

    u.zeigeSeite(u"/projekt/"_s + p.id, 1000, 1400);
    auto *zeile =
        u.router->aktuelleSeite()->findChild<RaumErgebnisZeile *>(u"raumZeile_r-zeichnen"_s);
    ASSERT_TRUE(zeile);
    QTest::mouseClick(zeile, Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    auto *seite = qobject_cast<RaumDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    // Captures the page pointer by reference. The pointer is set to another page several times
    // below, and the helper then reads from whichever page is current.
    const auto texte = [&](const QString &name) {
        QStringList t;
        for (auto *w : seite->findChildren<QLabel *>(name))
            t << w->text();
        return t;
    };
    EXPECT_EQ(texte(u"raumDetailPfad"_s),
              QStringList {u"Schule  ›  Haus A  ›  EG  ›  Zeichensaal"_s});
    // 600 of 750 lx is 80 %: just below the target
    EXPECT_EQ(texte(u"raumDetailEm"_s), QStringList {u"600 / 750 lx"_s});
    EXPECT_EQ(texte(u"raumDetailStatus"_s), QStringList {u"Unterwertig"_s});
    // One entry per luminaire in the room's order: the library knows the first, the second has no
    // known flux.
    EXPECT_EQ(texte(u"raumDetailLm"_s), (QStringList {u"1000 lm"_s, u"—"_s}));
    EXPECT_EQ(texte(u"raumDetailUgr"_s), QStringList {u"17,2"_s});
    EXPECT_EQ(seite->findChild<QLabel *>(u"raumDetailUgr"_s)->property("ton").toString(),
              AppDesign::name(Ton::warnung));
    EXPECT_EQ(seite->findChild<QLabel *>(u"raumDetailEmMittel"_s)->property("ton").toString(),
              AppDesign::name(Ton::warnung));
    EXPECT_TRUE(texte(u"raumDetailReflexionText"_s).contains(u"70 %"_s));
    EXPECT_TRUE(seite->findChild<QWidget *>(u"raumDetailWartung"_s));
    // the handover checklist opens closed; a tap shows its points with what is left to do
    EXPECT_EQ(texte(u"checklisteStand"_s), QStringList {u"7 / 8 Punkte vollständig"_s});
    // The points already exist but are hidden. After the tap the same name is looked up again, so
    // the test does not care whether they were shown or built anew.
    EXPECT_FALSE(seite->findChild<QWidget *>(u"checklistePunkte"_s)->isVisible());
    u.inBeidenThemen(u"raum_detail"_s, [] {});
    fensterdruck::druecke(seite->findChild<QToolButton *>(u"checklisteKopf"_s));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    ASSERT_TRUE(seite->findChild<QWidget *>(u"checklistePunkte"_s));
    EXPECT_TRUE(seite->findChild<QWidget *>(u"checklistePunkte"_s)->isVisible());
    EXPECT_EQ(texte(u"checklistePunktTitel"_s).size(), 8);
    EXPECT_EQ(texte(u"checklistePunktHinweis"_s),
              QStringList {u"Ziel: 750 lx – mehr/hellere Leuchten nötig"_s});
    u.inBeidenThemen(u"raum_checkliste"_s, [] {});

    seite->berechnen();
    // The room had 600 stored, so a different value is the sign of a new result. 1000 lm on 12 m²
    // give about 83 lx before reflections, far from 600, so the new mean is not mistaken for the
    // old one. The room is looked up at each call, as the write may replace the list's contents.
    const auto gespeichert = [&] {
        const RaumModel *r =
            projekte::findeRaum(u.liste().liste(), {p.id, u"g"_s, u"b"_s, u"e"_s, u"r-zeichnen"_s});
        return r && r->emMittelwert && *r->emMittelwert != 600;
    };
    // Waits for the end of the run as well as for the value, since the page still has work to do
    // after the result has reached the list.
    cloudtest::warteBis([&] { return gespeichert() && !seite->rechnet(); });
    ASSERT_TRUE(gespeichert());
    const RaumModel *r =
        projekte::findeRaum(u.liste().liste(), {p.id, u"g"_s, u"b"_s, u"e"_s, u"r-zeichnen"_s});
    EXPECT_GT(*r->emMittelwert, 0);
    // The grid of single values is stored along with the mean; a mean alone would leave a drawing
    // of the distribution without data.
    EXPECT_TRUE(r->luxGitterDaten && !r->luxGitterDaten->isEmpty());
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    // the page shows the stored values
    EXPECT_EQ(texte(u"raumDetailEm"_s),
              QStringList {QString::number(*r->emMittelwert, 'f', 0) + u" / 750 lx"_s});

    // nothing to show and nothing to calculate
    u.gehe(u"/projekt/"_s + p.id + u"/raum/r-leer"_s);
    seite = qobject_cast<RaumDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    EXPECT_EQ(texte(u"raumDetailLeuchtenAnzahl"_s), QStringList {u"0 gesetzt"_s});
    // No button, as opposed to a disabled one: with neither outline nor luminaires there is
    // nothing a calculation could start from.
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"raumDetailBerechnen"_s));
    EXPECT_FALSE(seite->findChild<QWidget *>(u"raumDetailWartung"_s));
    EXPECT_FALSE(seite->findChild<QWidget *>(u"raumDetailNorm"_s));
    EXPECT_EQ(texte(u"raumDetailLeer"_s).size(), 2);

    // a luminaire without light data: a notice, and the room stays without values
    u.gehe(u"/projekt/"_s + p.id + u"/raum/r-dunkel"_s);
    seite = qobject_cast<RaumDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    // Called directly, because the point is what happens afterwards: the run has to end by itself
    // and must not store a zero or a half result.
    seite->berechnen();
    cloudtest::warteBis([&] { return !seite->rechnet(); });
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    const RaumModel *d =
        projekte::findeRaum(u.liste().liste(), {p.id, u"g"_s, u"b"_s, u"e"_s, u"r-dunkel"_s});
    ASSERT_TRUE(d);
    // An absent value, not 0: a stored zero would look like a calculated dark room.
    EXPECT_FALSE(d->emMittelwert);

    // every luminaire left out: the notice names them as the cause, not the room or light data
    u.gehe(u"/projekt/"_s + p.id + u"/raum/r-oben"_s);
    seite = qobject_cast<RaumDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    auto *berechnen = seite->findChild<QPushButton *>(u"raumDetailBerechnen"_s);
    ASSERT_TRUE(berechnen);
    // Pressed through the native window at the button's place, which also shows that the button is
    // in sight and not covered on this page.
    QTest::mouseClick(u.fenster.windowHandle(),
                      Qt::LeftButton,
                      {},
                      berechnen->mapTo(&u.fenster, berechnen->rect().center()));
    cloudtest::warteBis([&] { return !seite->rechnet(); });
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    ASSERT_TRUE(leiste);
    // The notice counts the luminaires left out and uses the singular for one. The number comes
    // from this room's single luminaire that hangs too high.
    EXPECT_EQ(leiste->text(),
              u"Berechnung nicht möglich: 1 Leuchte liegt außerhalb des Raums. Sie wurde nicht "
              u"berechnet – bitte Montagehöhe und Position prüfen."_s);
}

// The building tree: levels open and close, "Abbrechen" keeps a node, "Löschen" takes a floor
// out of the open drawing, empties its undo history and deletes it from the project, a room goes
// alone and leaves its floor's escape routes; in the wide layout a floor's or a site's results
// show beside the tree.
TEST(ProjektSeiten, BaumOeffnetLoeschtUndWaehlt)
{
    // One floor of the project is open in a drawing while nodes are deleted on the project page.
    // The test follows both the stored project and the open drawing, since each deletion has to
    // reach the second just when it concerns the open floor.
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Schule"_s, u.kontext->uhr().jetzt());
    const auto raum = [](const QString &id, double em) {
        RaumModel r;
        r.id = id;
        r.bezeichnung = id;
        r.flaeche = 20;
        r.emMittelwert = em;
        r.polygon = {{0, 0}, {4, 0}, {4, 5}, {0, 5}};
        return r;
    };
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"EG"_s;
    eg.deckenhoehe = 3;
    eg.raeume = {raum(u"Aula"_s, 310), raum(u"Flur"_s, 120)};
    // A copy of the ground floor that keeps its height and gets its own rooms, so the rooms of the
    // two floors have different names and their rows can be told apart.
    EtageModel og = eg;
    og.id = u"og"_s;
    og.bezeichnung = u"OG"_s;
    og.raeume = {raum(u"Klasse"_s, 480)};
    og.raeume[0].hatAntipanikBereich = true;
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus A"_s;
    b.nutzungstyp = GebaeudeNutzungstyp::buero;
    b.etagen = {eg, og};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.bezeichnung = u"Campus"_s;
    g.gebaeude = {b};
    GrundstueckModel leer;
    leer.id = u"leer"_s;
    leer.bezeichnung = u"Parkplatz"_s;
    p.grundstuecke = {g, leer};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    // Opens the upper floor in the drawing before the page is shown. The notifier is held by
    // reference for the rest of the test and must go on describing the same drawing.
    ZeichenZustandNotifier &n =
        u.kontext->projekte().zeichnungen().etageOeffnen({p.id, g.id, b.id, og.id});
    // The floor reaches the drawing some time after the call. Its one room's outline is the sign
    // that it has been loaded; changing the state earlier could be overwritten by the loading.
    cloudtest::warteBis([&] { return n.zustand().raumPolygone.size() == 1; });
    // the open floor's escape route, as the canvas holds it
    n.aendere([](ZeichenZustand &z) {
        CadPolyline weg;
        weg.id = u"weg"_s;
        weg.aeste = {{{0, 0}, {4, 0}}};
        z.rettungswegPolylines = {weg};
        // the last run's anti-panic result, which only the open drawing holds
        z.antipanikErgebnisse.insert(u"Klasse"_s, {0.8, 0.5, 1.1});
    });

    u.zeigeSeite(u"/projekt/"_s + p.id, 1300, 1100);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const auto texte = [&](const QString &name) {
        QStringList t;
        if (auto *zeile = seite->findChild<ListenZeile *>(name))
            for (auto *l : zeile->findChildren<QLabel *>())
                t << l->text();
        return t;
    };
    // Uses EXPECT and then tests the pointer: a missing button is reported by name, and the test
    // goes on without pressing null. The rounds after the press let the page rebuild before
    // anything is looked up.
    const auto klick = [&](const QString &name) {
        auto *k = seite->findChild<QToolButton *>(name);
        EXPECT_TRUE(k) << name.toStdString();
        if (k)
            fensterdruck::druecke(k);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    EXPECT_TRUE(texte(u"gebaeude_b"_s).contains(u"Büro  ·  2 Etagen"_s));
    EXPECT_TRUE(texte(u"etage_eg"_s).contains(u"3,0 m  ·  2 Räume"_s));
    QStringList notIst;
    // The room's row shows a result that its project never stored: the mean 0.8 and the minimum
    // 0.5 come from the drawing's state set above.
    for (auto *l : seite->findChild<RaumErgebnisZeile *>(u"raumZeile_Klasse"_s)
                       ->findChildren<QLabel *>(u"raumZeileNotIst"_s))
        notIst << l->text();
    // the anti-panic area is judged by its minimum, which the row shows beside the mean
    EXPECT_EQ(notIst, (QStringList {u"0,8 lx"_s, u"0,5 lx"_s}));
    // the empty site starts closed; opened it says how to go on
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"gebaeudeAnlegen_leer"_s));
    klick(u"grundstueckKlappe_leer"_s);
    EXPECT_TRUE(seite->findChild<QPushButton *>(u"gebaeudeAnlegen_leer"_s));

    // the wide layout: a floor's chevron and a site's "Ergebnisse" choose what shows beside
    ASSERT_NE(seite->spalten(), projektseiten::SeitenSpalten::eine);
    // The floor starts open, so this press closes it, which takes its room rows away, and at the
    // same time chooses the floor for the results column.
    klick(u"etageKlappe_eg"_s);
    EXPECT_FALSE(seite->findChild<RaumErgebnisZeile *>(u"raumZeile_Aula"_s));
    auto *auswahl = seite->findChild<QWidget *>(u"ergebnisAuswahl_et_eg"_s);
    ASSERT_TRUE(auswahl);
    klick(u"ergebnisse_g"_s);
    EXPECT_TRUE(seite->findChild<QWidget *>(u"ergebnisAuswahl_gs_g"_s));
    // One choice at a time: the site's results replace the floor's in the middle column.
    EXPECT_FALSE(seite->findChild<QWidget *>(u"ergebnisAuswahl_et_eg"_s));
    u.inBeidenThemen(u"projekt_baum"_s, [] {});

    // Several confirmations are opened one after the other under the same name, so the visible one
    // is the current one. The cast gives both returns the same type, which the lambda needs for
    // its deduced return type.
    const auto frage = [&] {
        for (auto *d : seite->findChildren<QDialog *>(u"bestaetigungsDialog"_s))
            if (d->isVisible())
                return d;
        return static_cast<QDialog *>(nullptr);
    };
    // Returns a copy of the project as it is stored at this moment. It must not be called once the
    // project is gone, since the pointer is dereferenced without a test.
    const auto stand = [&] { return *projekte::findeProjekt(u.liste().liste(), p.id); };
    // "Abbrechen" keeps everything, and Enter does not delete
    klick(u"loeschen_etage_og"_s);
    ASSERT_TRUE(frage());
    // Enter usually presses the default button. The dialog being still open afterwards shows that
    // a stray Enter neither deletes nor closes it.
    QTest::keyClick(frage(), Qt::Key_Return);
    ASSERT_TRUE(frage());
    fensterdruck::druecke(frage()->findChild<QPushButton *>(u"bestaetigungAbbrechen"_s));
    QApplication::processEvents();
    EXPECT_EQ(stand().grundstuecke[0].gebaeude[0].etagen.size(), 2);
    EXPECT_EQ(n.zustand().raumPolygone.size(), 1);

    // a room of the open floor goes from canvas and project; the floor's escape route stays
    LeuchtenOperationen {n}.leuchteSetzen(u"Klasse"_s, {1, 1}, u"typ"_s, 2.5);
    ASSERT_TRUE(n.kannUndo());
    klick(u"loeschen_raum_Klasse"_s);
    ASSERT_TRUE(frage());
    fensterdruck::druecke(frage()->findChild<QPushButton *>(u"bestaetigungLoeschen"_s));
    // Index 1 is the upper floor; the ground floor is still in the project at this point.
    cloudtest::warteBis(
        [&] { return stand().grundstuecke[0].gebaeude[0].etagen[1].raeume.isEmpty(); });
    EXPECT_TRUE(n.zustand().raumPolygone.isEmpty());
    EXPECT_FALSE(n.zustand().leuchtenProRaum.contains(u"Klasse"_s));
    EXPECT_EQ(n.zustand().rettungswegPolylines.size(), 1);
    // The history goes with the room. Undoing the placement from before would otherwise bring back
    // a state in which the deleted room is still drawn.
    EXPECT_FALSE(n.kannUndo());

    // a floor that is not open leaves the open drawing as it is
    klick(u"loeschen_etage_eg"_s);
    ASSERT_TRUE(frage());
    fensterdruck::druecke(frage()->findChild<QPushButton *>(u"bestaetigungLoeschen"_s));
    cloudtest::warteBis([&] { return stand().grundstuecke[0].gebaeude[0].etagen.size() == 1; });
    // With the ground floor gone, the open floor has moved from index 1 to 0. Comparing the id
    // makes sure the right one was taken out.
    EXPECT_EQ(stand().grundstuecke[0].gebaeude[0].etagen[0].id, u"og"_s);
    // The drawing belongs to the upper floor, so its escape route must survive the deletion of its
    // neighbour.
    EXPECT_EQ(n.zustand().rettungswegPolylines.size(), 1);
    cloudtest::warteBis([&] { return !seite->findChild<ListenZeile *>(u"etage_eg"_s); });

    // the open floor's building: its drawing goes with it
    klick(u"loeschen_gebaeude_b"_s);
    ASSERT_TRUE(frage());
    fensterdruck::druecke(frage()->findChild<QPushButton *>(u"bestaetigungLoeschen"_s));
    cloudtest::warteBis([&] { return stand().grundstuecke[0].gebaeude.isEmpty(); });
    EXPECT_TRUE(n.zustand().rettungswegPolylines.isEmpty());
    EXPECT_FALSE(n.kannUndo());
}

// Beside the tree a room's "Ergebnisse" shows its row with the results in the middle column,
// marked in the tree; a floor's chevron then shows the floor's results, a building's chevron
// the building's; a room deleted meanwhile falls back to the whole project's results. A tap on
// the room's row still opens its page.
TEST(ProjektSeiten, RaumPanelNebenDemBaum)
{
    // Steps through what the middle column can show: the whole project, a room, a floor, a
    // building. Each choice has to replace the one before it, and the room's choice must also
    // follow later changes of the project.
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Schule"_s, u.kontext->uhr().jetzt());
    const auto raum = [](const QString &id, double em) {
        RaumModel r;
        r.id = id;
        r.bezeichnung = id;
        r.flaeche = 60;
        r.normBereich = u"Bürogebäude – Schreiben, Lesen, Datenverarbeitung"_s;
        r.emMittelwert = em;
        r.uniformitaet = 0.64;
        r.ugr = 17.5;
        r.leuchten.append(LeuchtenInstanz {});
        return r;
    };
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"EG"_s;
    eg.raeume = {raum(u"Aula"_s, 512.4), raum(u"Flur"_s, 180)};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus A"_s;
    b.etagen = {eg};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.bezeichnung = u"Campus"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 1000, 1000);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    // Everything below needs the middle column, so the test stops here if this width does not give
    // two columns.
    ASSERT_EQ(seite->spalten(), projektseiten::SeitenSpalten::zwei);
    const auto klick = [&](const QString &name) {
        auto *k = seite->findChild<QToolButton *>(name);
        EXPECT_TRUE(k) << name.toStdString();
        if (k)
            fensterdruck::druecke(k);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    const auto panel = [&] { return seite->findChild<QWidget *>(u"raumDetailPanel"_s); };
    const auto panelIst = [&] {
        QStringList t;
        if (panel())
            for (auto *l : panel()->findChildren<QLabel *>(u"raumZeileIst"_s))
                t << l->text();
        return t;
    };
    // Climbs the parents until it meets a column, as the panel may be nested several levels deep
    // inside it. Without a column on the way it returns an empty name.
    const auto spalteVon = [](QWidget *w) {
        while (w && !w->objectName().startsWith(u"projektSpalte"_s))
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    };
    EXPECT_FALSE(panel());
    EXPECT_TRUE(seite->findChild<QWidget *>(u"ergebnisUebersicht"_s));

    klick(u"ergebnisse_raum_Aula"_s);
    ASSERT_TRUE(panel());
    EXPECT_EQ(spalteVon(panel()), u"projektSpalteErgebnisse"_s);
    EXPECT_EQ(panelIst(), (QStringList {u"512 lx"_s, u"0,64"_s, u"17,5"_s}));
    EXPECT_TRUE(seite->findChild<QToolButton *>(u"ergebnisse_raum_Aula"_s)->isChecked());
    EXPECT_FALSE(seite->findChild<QToolButton *>(u"ergebnisse_raum_Flur"_s)->isChecked());
    EXPECT_FALSE(seite->findChild<QWidget *>(u"ergebnisUebersicht"_s));
    u.inBeidenThemen(u"projekt_raum_panel"_s, [] {});

    // another room builds its own panel
    klick(u"ergebnisse_raum_Flur"_s);
    // The values have to be those of the second room. A panel that was kept and not rebuilt would
    // still read 512 lx.
    EXPECT_EQ(panelIst(), (QStringList {u"180 lx"_s, u"0,64"_s, u"17,5"_s}));
    // the floor's chevron shows the floor, the building's the building, a room the room again
    klick(u"etageKlappe_eg"_s);
    EXPECT_FALSE(panel());
    EXPECT_TRUE(seite->findChild<QWidget *>(u"ergebnisAuswahl_et_eg"_s));
    // The chevron's first press closed the floor and with it its rooms' buttons. The second opens
    // it again so that the next line has a button to press.
    klick(u"etageKlappe_eg"_s);
    klick(u"ergebnisse_raum_Aula"_s);
    EXPECT_TRUE(panel());
    EXPECT_FALSE(seite->findChild<QWidget *>(u"ergebnisAuswahl_et_eg"_s));
    klick(u"gebaeudeKlappe_b"_s);
    EXPECT_FALSE(panel());
    EXPECT_TRUE(seite->findChild<QWidget *>(u"ergebnisAuswahl_geb_b"_s));
    // Opens the building again for the same reason: closed, it would hide the room that is chosen
    // next.
    klick(u"gebaeudeKlappe_b"_s);

    // the stored change reaches the panel; a room gone leaves the whole project's results
    klick(u"ergebnisse_raum_Aula"_s);
    p.grundstuecke[0].gebaeude[0].etagen[0].raeume[0].emMittelwert = 530;
    cloudtest::warte(u.liste().projektAktualisieren(p));
    // value(0) gives an empty text when the list is empty, so the condition holds up while the
    // panel is being rebuilt and has no labels.
    cloudtest::warteBis([&] { return panelIst().value(0) == u"530 lx"_s; });
    EXPECT_EQ(panelIst().value(0), u"530 lx"_s);
    // Takes out the room whose panel is showing. The panel must not outlive it, and since the
    // choice no longer leads anywhere, the overview comes back.
    p.grundstuecke[0].gebaeude[0].etagen[0].raeume.removeFirst();
    cloudtest::warte(u.liste().projektAktualisieren(p));
    cloudtest::warteBis([&] { return !panel(); });
    EXPECT_FALSE(panel());
    EXPECT_TRUE(seite->findChild<QWidget *>(u"ergebnisUebersicht"_s));

    // the row itself opens the room's page, as in every layout
    klick(u"ergebnisse_raum_Flur"_s);
    auto *zeile = seite->findChild<QWidget *>(u"bimBaum"_s)
                      ->findChild<RaumErgebnisZeile *>(u"raumZeile_Flur"_s);
    ASSERT_TRUE(zeile);
    QTest::mouseClick(zeile, Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(qobject_cast<RaumDetailSeite *>(u.router->aktuelleSeite()));
}

// Below the tree: the accent areas and the rooms captured on the go, each section only with
// entries and opened by its head; the quick access's tiles compute only while open, and pages
// not built yet are dimmed.
TEST(ProjektSeiten, SchnellzugriffUndAbschnitteUnterDemBaum)
{
    // The shop has a light band, single luminaires and two accent areas; the only room of the
    // basement was captured on the go. Together they fill each section below the tree with a known
    // count.
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Laden"_s, u.kontext->uhr().jetzt());
    RaumModel verkauf;
    verkauf.id = u"verkauf"_s;
    verkauf.bezeichnung = u"Verkauf"_s;
    // Six modules share one group and so form one band, while the two luminaires after them have
    // no group. All eight are of the same type.
    for (int i = 0; i < 6; ++i) {
        LeuchtenInstanz l;
        l.id = u"band"_s + QString::number(i);
        l.leuchtenId = u"downlight-xyz"_s;
        l.lichtbandGruppenId = u"band"_s;
        verkauf.leuchten.append(l);
    }
    for (int i = 0; i < 2; ++i) {
        LeuchtenInstanz l;
        l.id = u"einzeln"_s + QString::number(i);
        l.leuchtenId = u"downlight-xyz"_s;
        verkauf.leuchten.append(l);
    }
    AkzentflaecheInstanz regal;
    regal.bezeichnung = u"Regalwand"_s;
    // An accent area without a name, to see what its line shows instead.
    AkzentflaecheInstanz ohneName;
    ohneName.bezeichnung.clear();
    // Accent areas are kept in the room as JSON, so the typed list is converted before it is
    // assigned.
    verkauf.akzentflaechen = elemente::alsJson(QList<AkzentflaecheInstanz> {regal, ohneName});
    RaumModel lager;
    lager.id = u"lager"_s;
    lager.bezeichnung = u"Lager"_s;
    lager.schnellErfasst = true;
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"EG"_s;
    eg.raeume = {verkauf};
    EtageModel ug;
    ug.id = u"ug"_s;
    ug.bezeichnung = u"UG"_s;
    ug.raeume = {lager};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.etagen = {eg, ug};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 600, 2400);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const auto klick = [&](const QString &name) {
        auto *k = seite->findChild<QToolButton *>(name);
        EXPECT_TRUE(k) << name.toStdString();
        if (k)
            fensterdruck::druecke(k);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    // Collects the texts of the labels below the widgets of that name, in the order Qt finds them,
    // so the comparisons with whole lists also fix the order of a tile's parts.
    const auto texte = [&](const QString &name) {
        QStringList t;
        for (auto *w : seite->findChildren<QWidget *>(name))
            for (auto *l : w->findChildren<QLabel *>())
                t << l->text();
        return t;
    };
    // the floor whose only room was captured on the go lists none in the tree
    EXPECT_FALSE(seite->findChild<RaumErgebnisZeile *>(u"raumZeile_lager"_s));
    // The hint is found by its text, as it is a plain label; one match anywhere on the page is
    // enough.
    bool hinweis = false;
    for (auto *l : seite->findChildren<QLabel *>())
        hinweis |= l->text() == u"Noch keine Räume – Editor öffnen und zeichnen."_s;
    EXPECT_TRUE(hinweis);

    // sections start closed, with their count
    EXPECT_TRUE(texte(u"kopf___akzentflaechen__"_s).contains(u"2"_s));
    EXPECT_TRUE(texte(u"kopf___schnellerfasst__"_s).contains(u"1"_s));
    EXPECT_FALSE(seite->findChild<QWidget *>(u"schnell_raum_lager"_s));
    klick(u"klappe___akzentflaechen__"_s);
    klick(u"klappe___schnellerfasst__"_s);
    // The area without a name falls back to the general word, and its line names the room it
    // belongs to.
    EXPECT_TRUE(texte(u"akzent_1"_s).contains(u"Akzentfläche"_s));
    EXPECT_TRUE(texte(u"akzent_1"_s).contains(u"Verkauf"_s));
    ASSERT_TRUE(seite->findChild<QWidget *>(u"schnell_raum_lager"_s));

    // tiles compute only while open: the band counts once beside the two single placements
    EXPECT_TRUE(seite->findChildren<QWidget *>(u"kachelLeuchte"_s).isEmpty());
    klick(u"klappe_stueckliste"_s);
    // The band counts as 1 and the two single luminaires as 2, which makes 3 and not 8. The type
    // is not in the library, so the tile shows the first eight characters of its id. The first
    // label carries no text.
    EXPECT_EQ(texte(u"kachelLeuchte"_s), (QStringList {{}, u"downligh"_s, u"3×"_s}));
    klick(u"klappe_energie"_s);
    // Nothing has been calculated for energy: the class is a dash, while the yearly figure reads
    // zero.
    EXPECT_EQ(texte(u"energieKlasse"_s), (QStringList {u"Energieklasse"_s, u"–"_s}));
    EXPECT_EQ(texte(u"energieLeni"_s), (QStringList {u"LENI"_s, u"0,0 kWh/m²a"_s}));
    // the bill of materials' own page is built, so its tile leads there
    EXPECT_TRUE(seite->findChild<QPushButton *>(u"kachelSeite_stueckliste"_s)->isEnabled());
    // the pages this test registers: the project pages, not the planning pages
    EXPECT_EQ(seite->findChild<QPushButton *>(u"kachelSeite_energie"_s)->isEnabled(),
              u.router->fuehrtZuSeite(u"/projekt/"_s + p.id + u"/energie"_s));
    // A counter-check for the line before: the router does say yes for a route that has a page, so
    // the comparison is not one between two constant answers.
    EXPECT_TRUE(u.router->fuehrtZuSeite(u"/projekt/"_s + p.id + u"/raum/verkauf"_s));
    EXPECT_FALSE(seite->findChild<ListenZeile *>(u"schnellzugriff_gaeb"_s)->isEnabled());
    EXPECT_FALSE(seite->findChild<ListenZeile *>(u"schnellzugriff_heizlast"_s)->isEnabled());
    u.inBeidenThemen(u"projekt_schnellzugriff"_s, [] {});

    // a captured room deleted from its section goes from the project
    klick(u"loeschen_schnell_raum_lager"_s);
    QDialog *frage = nullptr;
    for (auto *d : seite->findChildren<QDialog *>(u"bestaetigungsDialog"_s))
        if (d->isVisible())
            frage = d;
    ASSERT_TRUE(frage);
    fensterdruck::druecke(frage->findChild<QPushButton *>(u"bestaetigungLoeschen"_s));
    cloudtest::warteBis([&] {
        return projekte::findeProjekt(u.liste().liste(), p.id)
            ->grundstuecke[0]
            .gebaeude[0]
            .etagen[1]
            .raeume.isEmpty();
    });
    // With its last entry gone, the section disappears as a whole and does not stay behind with a
    // count of 0.
    cloudtest::warteBis(
        [&] { return !seite->findChild<QWidget *>(u"abschnitt__schnellerfasst__"_s); });

    // an accent line opens the project's area lighting
    emit seite->findChild<ListenZeile *>(u"akzent_0"_s)->geklickt();
    EXPECT_EQ(u.router->ort(), u"/projekt/"_s + p.id + u"/flaechen-beleuchtung"_s);
}

// 499.6 lx in an office whose task was chosen in the room sheet (its plain label): the project
// page shows "500 lx" in the error tone in the room row and in the results overview, 540 lx in
// the success tone.
TEST(ProjektSeiten, KnappUnterDemZielInRot)
{
    // Both rooms are alike except for the mean, so the two tones can come only from comparing
    // 499.6 and 540 with the target.
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Kanzlei"_s, u.kontext->uhr().jetzt());
    const auto raum = [](const QString &id, double em) {
        RaumModel r;
        r.id = id;
        r.bezeichnung = id;
        r.flaeche = 20;
        r.normBereich = u"Bürogebäude – Schreiben, Lesen, Datenverarbeitung"_s;
        r.emMittelwert = em;
        r.uniformitaet = 0.65;
        r.ugr = 18.0;
        r.leuchten.append(LeuchtenInstanz {});
        return r;
    };
    EtageModel e;
    e.id = u"e"_s;
    e.bezeichnung = u"EG"_s;
    e.raeume = {raum(u"knapp"_s, 499.6), raum(u"gut"_s, 540)};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 1000, 1400);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const QString fehler = AppDesign::name(Ton::fehler);
    const QString erfolg = AppDesign::name(Ton::erfolg);
    // Returns the tone of the label that has both the name and the text. If either differs, the
    // result is an empty string, which matches no tone, so a changed text fails the check as well.
    const auto ton = [](QWidget *in, const QString &name, const QString &text) {
        if (in)
            for (const QLabel *l : in->findChildren<QLabel *>(name))
                if (l->text() == text)
                    return l->property("ton").toString();
        return QString();
    };
    EXPECT_EQ(ton(seite->findChild<RaumErgebnisZeile *>(u"raumZeile_knapp"_s),
                  u"raumZeileIst"_s,
                  u"500 lx"_s),
              fehler);
    EXPECT_EQ(ton(seite->findChild<RaumErgebnisZeile *>(u"raumZeile_gut"_s),
                  u"raumZeileIst"_s,
                  u"540 lx"_s),
              erfolg);
    auto *uebersicht = seite->findChild<QWidget *>(u"ergebnisUebersicht"_s);
    ASSERT_TRUE(uebersicht);
    // The overview words the same value differently, with "Em" in front, but has to reach the same
    // verdict as the room row.
    EXPECT_EQ(ton(uebersicht->findChild<QWidget *>(u"ergebnis_knapp"_s),
                  u"ergebnisChip"_s,
                  u"Em  500 lx"_s),
              fehler);
    EXPECT_EQ(ton(uebersicht->findChild<QWidget *>(u"ergebnis_gut"_s),
                  u"ergebnisChip"_s,
                  u"Em  540 lx"_s),
              erfolg);
}

namespace {

// A floor of 2.75 m with an office and a store room captured on the go, both with outlines.
ProjektModel kanzlei(const ProjektUmgebung &u)
{
    ProjektModel p = neuesProjekt(u"Kanzlei"_s, u.kontext->uhr().jetzt());
    // An outline of 250 by 200 units is 5 by 4 m, which agrees with the 20 m². The one luminaire
    // keeps its default values, so it lies at the corner of the outline and refers to no type.
    const auto raum = [](const QString &id, const QString &name, bool schnell, double em) {
        RaumModel r;
        r.id = id;
        r.bezeichnung = name;
        r.flaeche = 20;
        // Lower than the floor's 2.75 m. A test that raises the room above the floor's height can
        // thus count on the question that follows.
        r.deckenhoehe = 2.5;
        r.schnellErfasst = schnell;
        r.polygon = {{0, 0}, {250, 0}, {250, 200}, {0, 200}};
        r.emMittelwert = em;
        r.uniformitaet = 0.7;
        r.leuchten.append(LeuchtenInstanz {});
        return r;
    };
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"EG"_s;
    eg.deckenhoehe = 2.75;
    eg.raeume = {raum(u"buero"_s, u"Büro"_s, false, 510), raum(u"lager"_s, u"Lager"_s, true, 212)};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus"_s;
    b.etagen = {eg};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.bezeichnung = u"Hof"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    return p;
}

} // namespace

// Beside the tree a room captured on the go shows its row in the middle column by its
// "Ergebnisse" pill, marked while it shows, as the tree's rooms do; its row still opens its page.
// In one column there is no middle column and so no pill.
TEST(ProjektSeiten, SchnellerfassterRaumNebenDemBaum)
{
    // The captured room is not part of the tree but competes with the tree's rooms for the same
    // middle column. Marks and panel must therefore agree across the section and the tree.
    ProjektUmgebung u;
    const ProjektModel p = kanzlei(u);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 1000, 1400);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    ASSERT_EQ(seite->spalten(), projektseiten::SeitenSpalten::zwei);
    const auto klick = [&](const QString &name) {
        auto *k = seite->findChild<QToolButton *>(name);
        EXPECT_TRUE(k) << name.toStdString();
        if (k)
            fensterdruck::druecke(k);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    const auto panelIst = [&] {
        QStringList t;
        if (auto *panel = seite->findChild<QWidget *>(u"raumDetailPanel"_s))
            for (auto *l : panel->findChildren<QLabel *>(u"raumZeileIst"_s))
                t << l->text();
        return t;
    };
    klick(u"klappe___schnellerfasst__"_s);
    ASSERT_TRUE(seite->findChild<QWidget *>(u"schnell_raum_lager"_s));
    // The button is named after the room in the same way as those in the tree, so one helper
    // presses both kinds.
    klick(u"ergebnisse_raum_lager"_s);
    EXPECT_EQ(panelIst().value(0), u"212 lx"_s);
    EXPECT_TRUE(seite->findChild<QToolButton *>(u"ergebnisse_raum_lager"_s)->isChecked());
    EXPECT_FALSE(seite->findChild<QToolButton *>(u"ergebnisse_raum_buero"_s)->isChecked());
    // the section stays open while the room shows
    EXPECT_TRUE(seite->findChild<QWidget *>(u"schnell_raum_lager"_s));
    u.inBeidenThemen(u"projekt_schnellerfasst_panel"_s, [] { projektFotoRuhe(300); });

    // a room of the tree takes its place, and the captured one's pill is no longer marked
    klick(u"ergebnisse_raum_buero"_s);
    EXPECT_EQ(panelIst().value(0), u"510 lx"_s);
    // Only one room can show in the column, so choosing one in the tree has to take the mark from
    // a button that lies outside the tree.
    EXPECT_FALSE(seite->findChild<QToolButton *>(u"ergebnisse_raum_lager"_s)->isChecked());
    klick(u"ergebnisse_raum_lager"_s);
    EXPECT_EQ(panelIst().value(0), u"212 lx"_s);

    auto *zeile = seite->findChild<RaumErgebnisZeile *>(u"schnell_raum_lager"_s);
    ASSERT_TRUE(zeile);
    QTest::mouseClick(zeile, Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(qobject_cast<RaumDetailSeite *>(u.router->aktuelleSeite()));
    // Returns to the project page, which was kept under the room's page; the pointer to it is used
    // again for the resize below.
    u.router->pop();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();

    u.fenster.resize(600, 1400);
    cloudtest::warteBis([&] { return seite->spalten() == projektseiten::SeitenSpalten::eine; });
    // The absence of the button means something only once the section has been rebuilt for one
    // column. The first wait sees the new layout, this one the captured room's row in it.
    cloudtest::warteBis([&] { return seite->findChild<QWidget *>(u"schnell_raum_lager"_s); });
    EXPECT_FALSE(seite->findChild<QToolButton *>(u"ergebnisse_raum_lager"_s));
}

// "Raum bearbeiten" on the project page's room rows, with no drawing open: the sheet writes the
// room through the project's operations, raising the floor first when asked. With the floor open
// in the drawing the room's outline takes the new name at once. A captured room has the same
// symbol.
TEST(ProjektSeiten, RaumBearbeitenVonDerProjektseite)
{
    // Two ways of writing a room are compared: with no drawing open the project's operations do
    // the work alone, with the floor open the drawing has to follow as well.
    ProjektUmgebung u;
    const ProjektModel p = kanzlei(u);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 600, 1600);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    // The name ends in an underscore because "register" is a reserved word in C++. It is the same
    // register that the page uses, so a drawing opened by either side is seen by both.
    ZeichenZustandRegister *register_ = u.modul->dienste().zeichnungen;
    ASSERT_TRUE(register_);
    // The starting point of the first half: no drawing exists for this project, and editing must
    // not need one.
    ASSERT_FALSE(register_->notifier(p.id));
    const auto gespeichert = [&](const QString &raumId) {
        return projekte::findeRaum(u.liste().liste(), {p.id, u"g"_s, u"b"_s, u"eg"_s, raumId});
    };
    // The return type is spelled out because the lambda returns both nullptr and a sheet pointer.
    // Earlier sheets may still exist as hidden children, hence the search for a visible one.
    const auto oeffneSheet = [&](const QString &raumId) -> RaumBearbeitenSheet * {
        auto *k = seite->findChild<QToolButton *>(u"raumBearbeiten_"_s + raumId);
        EXPECT_TRUE(k) << raumId.toStdString();
        if (!k)
            return nullptr;
        EXPECT_EQ(k->toolTip(), u"Raum bearbeiten"_s);
        fensterdruck::druecke(k);
        RaumBearbeitenSheet *sheet = nullptr;
        cloudtest::warteBis([&] {
            for (auto *s : seite->findChildren<RaumBearbeitenSheet *>())
                if (s->isVisible())
                    sheet = s;
            return sheet != nullptr;
        });
        return sheet;
    };

    RaumBearbeitenSheet *sheet = oeffneSheet(u"buero"_s);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->findChild<FormularTextfeld *>(u"raumName"_s)->text(), u"Büro"_s);
    sheet->findChild<FormularTextfeld *>(u"raumName"_s)->setzeText(u"Chefbüro"_s);
    // 2.8 m is above the floor's 2.75 m, so saving cannot go through directly: the sheet first has
    // to ask whether the floor should be raised.
    sheet->findChild<FormularTextfeld *>(u"raumHoehe"_s)->setzeText(u"2,8"_s);
    // the sheet is a window of its own
    if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty())
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QTest::qWait(200);
            sheet->grab().save(QDir(ordner).filePath(
                u"projekt_raum_bearbeiten_"_s + (dunkel ? u"dunkel"_s : u"hell"_s) + u".png"_s));
        }
    fensterdruck::druecke(sheet->findChild<QPushButton *>(u"raumSpeichern"_s));
    QMessageBox *frage = nullptr;
    cloudtest::warteBis([&] {
        frage = sheet->findChild<QMessageBox *>(u"etagenhoeheFrage"_s);
        return frage && frage->isVisible();
    });
    ASSERT_TRUE(frage);
    // The question has to name both heights, the wanted one and the floor's present one, written
    // with two decimals.
    EXPECT_TRUE(frage->informativeText().contains(u"(2,80 m)"_s));
    EXPECT_TRUE(frage->informativeText().contains(u"(2,75 m)"_s));
    fensterdruck::druecke(fensterdruck::knopfMitText(frage, u"OK, anpassen"_s));
    cloudtest::warteBis([&] { return gespeichert(u"buero"_s)->bezeichnung == u"Chefbüro"_s; });
    EXPECT_DOUBLE_EQ(gespeichert(u"buero"_s)->deckenhoehe, 2.8);
    // Floor and room both end at 2.8 m. Had only the room been written, it would now be higher
    // than the floor it lies in.
    EXPECT_DOUBLE_EQ(
        projekte::findeEtage(u.liste().liste(), {p.id, u"g"_s, u"b"_s, u"eg"_s})->deckenhoehe, 2.8);
    // what the sheet does not edit stays as stored
    EXPECT_DOUBLE_EQ(*gespeichert(u"buero"_s)->emMittelwert, 510);
    // the page shows the stored name
    cloudtest::warteBis([&] {
        for (auto *l : seite->findChildren<QLabel *>())
            if (l->text() == u"Chefbüro"_s)
                return true;
        return false;
    });
    // Saving from the project page must not have opened a drawing on the side.
    EXPECT_FALSE(register_->notifier(p.id));

    // with the floor open in the drawing, the captured room's outline is renamed at once
    ZeichenZustandNotifier &n = register_->etageOeffnen({p.id, u"g"_s, u"b"_s, u"eg"_s});
    // Returns the outline's name as the drawing holds it. An outline may have no name at all, in
    // which case the result is empty, just as for an unknown id.
    const auto umrissName = [&n](const QString &id) -> QString {
        for (const CadPolygon &poly : n.zustand().raumPolygone)
            if (poly.id == id)
                return poly.bezeichnung.value_or(QString {});
        return {};
    };
    // Waits until the floor has been loaded under its old name. The rename checked later is then a
    // change of a loaded outline and not simply the stored name arriving with the load.
    cloudtest::warteBis([&] { return umrissName(u"lager"_s) == u"Lager"_s; });
    ASSERT_EQ(umrissName(u"lager"_s), u"Lager"_s);
    fensterdruck::druecke(seite->findChild<QToolButton *>(u"klappe___schnellerfasst__"_s));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    sheet = oeffneSheet(u"lager"_s);
    ASSERT_TRUE(sheet);
    sheet->findChild<FormularTextfeld *>(u"raumName"_s)->setzeText(u"Archiv"_s);
    fensterdruck::druecke(sheet->findChild<QPushButton *>(u"raumSpeichern"_s));
    cloudtest::warteBis([&] { return gespeichert(u"lager"_s)->bezeichnung == u"Archiv"_s; });
    // renamed once the write has answered
    cloudtest::warteBis([&] { return umrissName(u"lager"_s) == u"Archiv"_s; });
    EXPECT_EQ(umrissName(u"lager"_s), u"Archiv"_s);
    // Editing a captured room does not turn it into an ordinary one; it stays in its own section.
    EXPECT_TRUE(gespeichert(u"lager"_s)->schnellErfasst);
    u.liste().schreibenAbwarten();
}

// The cable tile estimates from the devices placed in the rooms: nothing planned says so; a
// luminaire gives the NYM line, a network outlet beside it the CAT 6 line and the total.
TEST(ProjektSeiten, KabelKachelAusDenGeraeten)
{
    // Goes through three states of the same project: one luminaire in the store room, no device at
    // all, then a luminaire and a network outlet in the office. Each is stored as a whole project,
    // and the open tile has to recompute on its own.
    ProjektUmgebung u;
    ProjektModel p = kanzlei(u);
    // a 10 × 6 m office without luminaires yet
    RaumModel &buero = p.grundstuecke[0].gebaeude[0].etagen[0].raeume[0];
    buero.polygon = {{0, 0}, {500, 0}, {500, 300}, {0, 300}};
    buero.leuchten.clear();
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 600, 2400);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const auto texte = [&](const QString &name) {
        QStringList t;
        for (auto *w : seite->findChildren<QWidget *>(name))
            for (auto *l : w->findChildren<QLabel *>())
                t << l->text();
        return t;
    };
    const auto kachelText = [&] {
        QStringList t;
        if (auto *k = seite->findChild<QWidget *>(u"kachel_kabel"_s))
            for (auto *l : k->findChildren<QLabel *>())
                t << l->text();
        return t;
    };
    // The tile is closed at first and has computed nothing, although the store room already has a
    // luminaire to estimate from.
    EXPECT_FALSE(seite->findChild<QWidget *>(u"kabelZeile"_s));
    fensterdruck::druecke(seite->findChild<QToolButton *>(u"klappe_kabel"_s));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    // the store room captured on the go counts too: its luminaire at the corner of a 5 × 4 m
    // outline, (1.0 riser + 4.5 run + 4.5 + 2.0 feed) × 1.15
    EXPECT_EQ(texte(u"kabelZeile"_s), (QStringList {u"NYM-J 5×1,5"_s, u"13,8 m"_s}));
    // With a single kind of cable the total would repeat the line above it, so it is left out.
    EXPECT_FALSE(seite->findChild<QWidget *>(u"kabelGesamt"_s));

    // Works on a copy, with index 1 being the store room. After its luminaire is gone the project
    // has no device left, and the tile must switch from figures to the hint.
    ProjektModel leer = p;
    leer.grundstuecke[0].gebaeude[0].etagen[0].raeume[1].leuchten.clear();
    cloudtest::warte(u.liste().projektAktualisieren(leer));
    cloudtest::warteBis(
        [&] { return kachelText().contains(u"Noch keine Installationen geplant."_s); });
    EXPECT_TRUE(seite->findChildren<QWidget *>(u"kabelZeile"_s).isEmpty());

    ProjektModel geplant = leer;
    RaumModel &r = geplant.grundstuecke[0].gebaeude[0].etagen[0].raeume[0];
    LeuchtenInstanz l;
    l.position = {8, 7};
    l.montagehoeheM = 2.5;
    r.leuchten = {l};
    WandauslassInstanz netz;
    netz.position = {5, 3};
    // A network socket in the upper row of fields is what makes the outlet ask for data cable; it
    // is the sole source of the CAT 6 line.
    netz.felderOben = {WandauslassFeldTyp::netzwerkdoseRj45};
    r.wandauslaesse = {netz};
    cloudtest::warte(u.liste().projektAktualisieren(geplant));
    cloudtest::warteBis([&] { return !texte(u"kabelGesamt"_s).isEmpty(); });
    EXPECT_EQ(texte(u"kabelZeile"_s),
              (QStringList {u"NYM-J 5×1,5"_s, u"19,0 m"_s, u"CAT 6"_s, u"12,9 m"_s}));
    // The total adds both kinds: 19.0 and 12.9 make 31.9 m. It appears now because there are two
    // lines to add.
    EXPECT_EQ(texte(u"kabelGesamt"_s), (QStringList {u"Gesamt"_s, u"31,9 m"_s}));
    u.inBeidenThemen(u"projekt_kabel_kachel"_s, [] { projektFotoRuhe(300); });
}

// The tree's site, building and floor rows open their edit sheets: the floor keeps its rooms and
// takes 2.8 m for a height it cannot read; the building offers its special kind only as a
// "Sonderbau" and sets every floor's height; the site takes its name and description.
TEST(ProjektSeiten, GrundstueckGebaeudeUndEtageBearbeiten)
{
    // The three sheets are opened in turn, and each waits for the one before to disappear or to
    // store. Later checks build on earlier ones: the floor's new height of 2.8 m is what the
    // building's sheet then shows.
    ProjektUmgebung u;
    const ProjektModel p = kanzlei(u);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 600, 1600);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const auto oeffne = [&](const QString &knopf, const QString &name) -> AnlageSheet * {
        auto *k = seite->findChild<QToolButton *>(knopf);
        EXPECT_TRUE(k) << knopf.toStdString();
        if (!k)
            return nullptr;
        fensterdruck::druecke(k);
        AnlageSheet *s = nullptr;
        cloudtest::warteBis([&] {
            s = seite->findChild<AnlageSheet *>(name);
            return s && s->isVisible();
        });
        return s;
    };
    const auto feld = [](AnlageSheet *s, const QString &name) {
        return s->findChild<FormularTextfeld *>(name);
    };
    // Returns a reference on purpose. The floor and the building below are bound to parts of the
    // result; with a copy they would refer into a temporary that is gone at the end of the line.
    const auto gespeichert = [&]() -> const ProjektModel & {
        return *projekte::findeProjekt(u.liste().liste(), p.id);
    };
    EXPECT_EQ(seite->findChild<QToolButton *>(u"bearbeiten_etage_eg"_s)->toolTip(),
              u"Etage bearbeiten"_s);

    AnlageSheet *etage = oeffne(u"bearbeiten_etage_eg"_s, u"etageBearbeitenSheet"_s);
    ASSERT_TRUE(etage);
    // The sheet opens with the stored values in the order of its fields: name, height with a
    // decimal comma, floor number.
    EXPECT_EQ(etage->texte(), (QStringList {u"EG"_s, u"2,75"_s, u"0"_s}));
    feld(etage, u"anlageBezeichnung"_s)->setzeText(u"Erdgeschoss"_s);
    // Text that is not a number. The sheet accepts it and stores the default height of 2.8 m, so
    // an unreadable entry does not block saving.
    feld(etage, u"anlageDeckenhoehe"_s)->setzeText(u"hoch"_s);
    feld(etage, u"anlageEtagenNummer"_s)->setzeText(u"-1"_s);
    fensterdruck::druecke(etage->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    cloudtest::warteBis([&] {
        return gespeichert().grundstuecke[0].gebaeude[0].etagen[0].bezeichnung == u"Erdgeschoss"_s;
    });
    const EtageModel &eg = gespeichert().grundstuecke[0].gebaeude[0].etagen[0];
    EXPECT_DOUBLE_EQ(eg.deckenhoehe, 2.8);
    EXPECT_EQ(eg.etageNummer, -1);
    // The sheet edits name, height and number; both rooms must still be on the floor after it has
    // been written.
    EXPECT_EQ(eg.raeume.size(), 2);
    cloudtest::warteBis(
        [&] { return !seite->findChild<AnlageSheet *>(u"etageBearbeitenSheet"_s); });

    // a sheet takes its size under the theme it opens in, as in the app
    if (!qEnvironmentVariable("QV_BILDSCHIRMFOTOS").isEmpty())
        AppDesign::anwenden(*qApp, AppDesign::dunkelTheme());
    AnlageSheet *haus = oeffne(u"bearbeiten_gebaeude_b"_s, u"gebaeudeBearbeitenSheet"_s);
    ASSERT_TRUE(haus);
    // The building has no height of its own in this test data. The sheet shows the floor's, which
    // the step before has set to 2.8 m.
    EXPECT_EQ(haus->texte().value(1), u"2,80"_s);
    auto *nutzung = haus->findChild<QComboBox *>(u"anlageNutzungstyp"_s);
    auto *sonderbau = haus->findChild<QComboBox *>(u"anlageSonderbau"_s);
    ASSERT_TRUE(nutzung && sonderbau);
    EXPECT_FALSE(sonderbau->isVisible());
    // The second box appears only through this choice and starts with a prompt instead of a preset
    // kind, so nothing is stored that the user did not pick.
    nutzung->setCurrentIndex(nutzung->findText(u"Sonderbau"_s));
    EXPECT_TRUE(sonderbau->isVisible());
    EXPECT_EQ(sonderbau->currentText(), u"— bitte wählen —"_s);
    sonderbau->setCurrentIndex(sonderbau->findText(u"Kindergarten / Kita / Hort"_s));
    feld(haus, u"anlageDeckenhoehe"_s)->setzeText(u"3,1"_s);
    feld(haus, u"anlageBaujahr"_s)->setzeText(u"1998"_s);
    // Switches the box through the helper to a given state, so the result does not depend on how
    // it stood before.
    fensterdruck::schalte(haus->findChild<QCheckBox *>(u"anlageBarrierefrei"_s), true);
    if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty())
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QTest::qWait(200);
            haus->grab().save(QDir(ordner).filePath(u"projekt_gebaeude_bearbeiten_"_s
                                                    + (dunkel ? u"dunkel"_s : u"hell"_s)
                                                    + u".png"_s));
        }
    fensterdruck::druecke(haus->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    cloudtest::warteBis([&] { return gespeichert().grundstuecke[0].gebaeude[0].baujahr == 1998; });
    const GebaeudeModel &b = gespeichert().grundstuecke[0].gebaeude[0];
    EXPECT_EQ(b.nutzungstyp, GebaeudeNutzungstyp::sonderbau);
    EXPECT_EQ(b.sonderbauTyp, GebaeudeSonderbauTyp::kita);
    EXPECT_TRUE(b.istBarrierefrei);
    // The height typed for the building has been handed down to its floor, overwriting the 2.8 m
    // from before.
    EXPECT_DOUBLE_EQ(b.etagen[0].deckenhoehe, 3.1);
    cloudtest::warteBis(
        [&] { return !seite->findChild<AnlageSheet *>(u"gebaeudeBearbeitenSheet"_s); });

    // another use type takes the special kind with it
    haus = oeffne(u"bearbeiten_gebaeude_b"_s, u"gebaeudeBearbeitenSheet"_s);
    ASSERT_TRUE(haus);
    nutzung = haus->findChild<QComboBox *>(u"anlageNutzungstyp"_s);
    nutzung->setCurrentIndex(nutzung->findText(u"Büro"_s));
    // Leaving the special use hides the second box at once. The kind stored earlier must be
    // cleared as well when the sheet is saved, or the office would still count as a kindergarten.
    EXPECT_FALSE(haus->findChild<QComboBox *>(u"anlageSonderbau"_s)->isVisible());
    feld(haus, u"anlageBaujahr"_s)->setzeText({});
    fensterdruck::druecke(haus->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    cloudtest::warteBis([&] {
        return gespeichert().grundstuecke[0].gebaeude[0].nutzungstyp == GebaeudeNutzungstyp::buero;
    });
    EXPECT_FALSE(gespeichert().grundstuecke[0].gebaeude[0].sonderbauTyp);
    // The year's field was emptied, yet 1998 stays: an empty entry leaves the stored year as it
    // was and does not clear it.
    EXPECT_EQ(gespeichert().grundstuecke[0].gebaeude[0].baujahr, 1998);

    AnlageSheet *hof = oeffne(u"bearbeiten_grundstueck_g"_s, u"grundstueckBearbeitenSheet"_s);
    ASSERT_TRUE(hof);
    // A single blank counts as no name. The sheet must stay open, and the same sheet is then
    // filled in properly and saved.
    feld(hof, u"anlageBezeichnung"_s)->setzeText(u" "_s);
    fensterdruck::druecke(hof->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    QApplication::processEvents();
    EXPECT_TRUE(hof->isVisible());
    feld(hof, u"anlageBezeichnung"_s)->setzeText(u"Campus"_s);
    feld(hof, u"anlageBeschreibung"_s)->setzeText(u"Nordflügel"_s);
    fensterdruck::druecke(hof->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    cloudtest::warteBis([&] { return gespeichert().grundstuecke[0].bezeichnung == u"Campus"_s; });
    EXPECT_EQ(gespeichert().grundstuecke[0].beschreibung, u"Nordflügel"_s);
    EXPECT_EQ(gespeichert().grundstuecke[0].gebaeude.size(), 1);
    u.liste().schreibenAbwarten();
}

// The edit sheets write their fields onto the node as it is when the write runs and close only
// once it is stored: a room that reached the floor, or a luminaire that reached the room, after
// the sheet opened stays; a sheet whose node went meanwhile stays open and says so. The room page
// reports a result it could not store as not stored, not with its values.
TEST(ProjektSeiten, BlaetterSchliessenErstNachDemSpeichernUndBehaltenWasInzwischenKam)
{
    // In each part a sheet is opened first, the stored node is changed behind it, and the sheet is
    // saved last. A sheet that wrote back the copy it was opened with would undo the change in
    // between.
    ProjektUmgebung u;
    const ProjektModel p = kanzlei(u);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 600, 1600);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    ProjektOperationen &operationen = u.kontext->projekte().operationen();
    const projekte::KnotenPfad egPfad {p.id, u"g"_s, u"b"_s, u"eg"_s};
    const projekte::KnotenPfad bueroPfad {p.id, u"g"_s, u"b"_s, u"eg"_s, u"buero"_s};
    // Gives null once the floor is gone, which the last part uses to confirm the deletion. Before
    // that the pointer is fetched anew at each use, since a write may replace what it points to.
    const auto etage = [&] { return projekte::findeEtage(u.liste().liste(), egPfad); };
    const auto buero = [&] { return projekte::findeRaum(u.liste().liste(), bueroPfad); };
    const auto oeffneEtage = [&]() -> AnlageSheet * {
        fensterdruck::druecke(seite->findChild<QToolButton *>(u"bearbeiten_etage_eg"_s));
        AnlageSheet *s = nullptr;
        cloudtest::warteBis([&] {
            for (auto *k : seite->findChildren<AnlageSheet *>(u"etageBearbeitenSheet"_s))
                if (k->isVisible())
                    s = k;
            return s != nullptr;
        });
        return s;
    };

    AnlageSheet *blatt = oeffneEtage();
    ASSERT_TRUE(blatt);
    RaumModel teekueche;
    teekueche.id = u"tee"_s;
    teekueche.bezeichnung = u"Teeküche"_s;
    // The outcome is asserted, so the tea kitchen is known to be on the stored floor before the
    // sheet is saved. Without that certainty a count of 3 below could depend on timing.
    ASSERT_EQ(cloudtest::warte(
                  operationen.aendereEtage(
                      egPfad, {}, [teekueche](EtageModel &e) { e.raeume.append(teekueche); }))
                  .ausgang,
              Ausgang::angewendet);
    blatt->findChild<FormularTextfeld *>(u"anlageBezeichnung"_s)->setzeText(u"Erdgeschoss"_s);
    fensterdruck::druecke(blatt->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    cloudtest::warteBis([&] { return etage()->bezeichnung == u"Erdgeschoss"_s; });
    // Office, store room and the tea kitchen that arrived while the sheet was open.
    EXPECT_EQ(etage()->raeume.size(), 3);
    // Looks at all sheets of that name and asks that none is visible, because a closed one may
    // still exist for a moment until it is deleted.
    cloudtest::warteBis([&] {
        const auto offen = seite->findChildren<AnlageSheet *>(u"etageBearbeitenSheet"_s);
        return std::ranges::none_of(offen, [](const AnlageSheet *s) { return s->isVisible(); });
    });

    // the room's sheet, then a luminaire stored in the room
    auto *knopf = seite->findChild<QToolButton *>(u"raumBearbeiten_buero"_s);
    ASSERT_TRUE(knopf);
    fensterdruck::druecke(knopf);
    RaumBearbeitenSheet *raumBlatt = nullptr;
    cloudtest::warteBis([&] {
        for (auto *s : seite->findChildren<RaumBearbeitenSheet *>())
            if (s->isVisible())
                raumBlatt = s;
        return raumBlatt != nullptr;
    });
    ASSERT_TRUE(raumBlatt);
    LeuchtenInstanz dazu;
    dazu.id = u"dazu"_s;
    ASSERT_EQ(
        cloudtest::warte(operationen.aendereRaum(
                             bueroPfad, {}, [dazu](RaumModel &r) { r.leuchten.append(dazu); }))
            .ausgang,
        Ausgang::angewendet);
    raumBlatt->findChild<FormularTextfeld *>(u"raumName"_s)->setzeText(u"Chefbüro"_s);
    fensterdruck::druecke(raumBlatt->findChild<QPushButton *>(u"raumSpeichern"_s));
    cloudtest::warteBis([&] { return buero()->bezeichnung == u"Chefbüro"_s; });
    // The luminaire from the start and the one added behind the open sheet, together with the new
    // name from the sheet.
    EXPECT_EQ(buero()->leuchten.size(), 2);

    // the floor goes while its sheet is open: nothing is stored, the sheet stays and says why
    blatt = oeffneEtage();
    ASSERT_TRUE(blatt);
    // Removes the floor that the open sheet is about. The write has to find out by itself that its
    // target is missing, as the sheet is not told beforehand.
    ASSERT_EQ(cloudtest::warte(StrukturOperationen(operationen).etageLoeschen(egPfad)).ausgang,
              Ausgang::angewendet);
    blatt->findChild<FormularTextfeld *>(u"anlageBezeichnung"_s)->setzeText(u"Keller"_s);
    fensterdruck::druecke(blatt->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    auto *fehler = blatt->findChild<QLabel *>(u"anlageSheetFehler"_s);
    ASSERT_TRUE(fehler);
    // The message comes with the answer to the failed write, so it is awaited. Staying open keeps
    // what the user typed on screen beside the reason.
    cloudtest::warteBis([&] { return !fehler->text().isEmpty(); });
    EXPECT_EQ(fehler->text(), u"Nicht gespeichert: Die Etage gibt es im Projekt nicht mehr."_s);
    EXPECT_TRUE(blatt->isVisible());
    EXPECT_FALSE(etage());
    // A sheet that could not be saved does not close by itself, so the test dismisses it before
    // the page is taken down.
    blatt->reject();
    u.liste().schreibenAbwarten();
}

// A room calculated on its page whose room leaves the project before the result is written: the
// notice says it was not stored, and no "Em = …" claims otherwise.
TEST(ProjektSeiten, RaumErgebnisOhneSpeicherMeldetKeineWerte)
{
    // Brings about one order of events: the calculation is started, the room's removal is queued,
    // and the result arrives after both. The page has to judge by the outcome of its write and not
    // by having computed values.
    ProjektUmgebung u;
    LeuchteModel kugel;
    kugel.id = u"kugel-test"_s;
    kugel.lichtstromLm = 1000;
    kugel.lorl = 1;
    kugel.isym = 1;
    kugel.lichtaustrittLaengeM = 0.1;
    kugel.lichtaustrittBreiteM = 0.1;
    for (int c = 0; c <= 360; c += 90)
        kugel.cAngles.append(c);
    for (double g = 0; g <= 180; g += 5)
        kugel.gAngles.append(g);
    for (qsizetype i = 0; i < kugel.cAngles.size(); ++i)
        kugel.candelaMatrix.append(
            QList<double>(kugel.gAngles.size(), 1000.0 / (4 * std::numbers::pi)));
    ASSERT_TRUE(u.kontext->leuchten().store().hinzufuegen(kugel));
    ProjektModel p = kanzlei(u);
    RaumModel &buero = p.grundstuecke[0].gebaeude[0].etagen[0].raeume[0];
    // Gives the default luminaire a known type and a place in the middle of the 5 by 4 m room, 0.1
    // m below its ceiling. The calculation then succeeds, and failing to store is the one thing
    // that can go wrong.
    buero.leuchten[0].id = u"l1"_s;
    buero.leuchten[0].leuchtenId = kugel.id;
    buero.leuchten[0].position = {2.5, 2};
    buero.leuchten[0].montagehoeheM = 2.4;
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id + u"/raum/buero"_s, 1000, 1400);
    auto *seite = qobject_cast<RaumDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    ASSERT_TRUE(leiste);

    seite->berechnen();
    // nothing reported yet: the worker may be done already on a small room, but its answer waits
    // in the event loop, so the result's write queues behind the removal
    ASSERT_TRUE(leiste->text().isEmpty());
    // The removal is started but not awaited here, because waiting would let events run before the
    // scene is set. Its future is kept and checked after the calculation has ended.
    const QFuture<Aenderung> weg = RaumOperationen(u.kontext->projekte().operationen())
                                       .raumLoeschen({p.id, u"g"_s, u"b"_s, u"eg"_s, u"buero"_s});
    // Both conditions are needed: the run must be over and its notice shown. The bar was empty
    // when the calculation began, so any text in it now comes from this run.
    cloudtest::warteBis([&] { return !seite->rechnet() && !leiste->text().isEmpty(); });
    // Confirms that the removal itself went through; otherwise the notice below might have some
    // other cause.
    EXPECT_EQ(cloudtest::warte(weg).ausgang, Ausgang::angewendet);
    EXPECT_EQ(leiste->text(), u"Nicht gespeichert – der Raum ist nicht mehr im Projekt."_s);
    EXPECT_FALSE(leiste->text().contains(u"Em = "_s));
    EXPECT_FALSE(
        projekte::findeRaum(u.liste().liste(), {p.id, u"g"_s, u"b"_s, u"eg"_s, u"buero"_s}));
    u.liste().schreibenAbwarten();
}
