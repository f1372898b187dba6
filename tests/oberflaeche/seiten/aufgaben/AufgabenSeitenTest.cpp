#include "oberflaeche/seiten/aufgaben/AufgabenSeiten.h"

#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "../ProbeAufnahme.h"
#include "../daten/FakeDateiWahl.h"
#include "AufgabeSeitenHilfen.h"
#include "AufgabenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "logik/aufgaben/Wiederholung.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/seiten/aufgaben/AufgabeDetailSeite.h"
#include "oberflaeche/seiten/aufgaben/AufgabenSeitenDienste.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/NeuesKonto.h"
#include "provider/aufgaben/AufgabenBereich.h"
#include "provider/aufgaben/AufgabenSammelAktionen.h"
#include "provider/aufgaben/AufgabenStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/start/StartNachbarn.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace aufgabenseitentest {

// Chooses a row by keyboard as a user does who must not open it: a press on the list's empty
// room below its rows gives it the focus, then the arrow keys walk down to the row.
void waehleZeile(QListView *liste, int zeile)
{
    const QPoint leer(liste->viewport()->width() / 2, liste->viewport()->height() - 4);
    ASSERT_FALSE(liste->indexAt(leer).isValid()) << "kein Platz unter den Zeilen";
    QWidget *fenster = liste->window();
    QTest::mouseClick(fenster->windowHandle(),
                      Qt::LeftButton,
                      {},
                      liste->viewport()->mapTo(fenster, leer),
                      QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QApplication::processEvents();
    for (int i = 0; i <= zeile; ++i)
        fensterdruck::taste(liste, Qt::Key_Down);
    ASSERT_EQ(liste->currentIndex().row(), zeile);
}

// A user makes a monthly task with two sub-items and a file, completes it on the list, the
// next one appears and the start screen counts it.
TEST(AufgabenSeiten, WiederkehrendeAufgabeAnlegenUndErledigen)
{
    AufgabenUmgebung w;
    QImage foto(64, 48, QImage::Format_RGB32);
    foto.fill(Qt::gray);
    ASSERT_TRUE(foto.save(w.u.tmp.filePath(u"zaehler.jpg"_s), "JPEG"));
    w.wahl->oeffnenAntwort = w.u.tmp.filePath(u"zaehler.jpg"_s);

    QWidget *seite = w.oeffne(u"/todo/neu"_s);
    // no title: nothing is stored
    fensterdruck::druecke(teil<QPushButton>(seite, u"aufgabeSpeichern"_s));
    EXPECT_TRUE(w.store->liste().isEmpty());
    fensterdruck::tippe(teil<QLineEdit>(seite, u"aufgabeTitel"_s), u"Zähler ablesen"_s);
    // "Morgen früh"
    fensterdruck::druecke(teil<QPushButton>(seite, u"schnellErinnerung_3"_s));
    fensterdruck::waehle(teil<QComboBox>(seite, u"aufgabeWiederholung"_s), u"Monatlich"_s);
    fensterdruck::druecke(teil<QPushButton>(seite, u"prioritaet_hoch"_s));
    fensterdruck::druecke(teil<QPushButton>(seite, u"aufgabeSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return w.store->liste().size() == 1; }));
    const QString id = w.store->liste().first().id;
    EXPECT_EQ(w.store->liste().first().wiederholungsTyp, WiederholungsTyp::monatlich);
    EXPECT_EQ(w.store->liste().first().prioritaet, TodoPrioritaet::hoch);
    EXPECT_TRUE(w.store->liste().first().faelligkeitDatum);
    // the save closed the editor; the stored task is opened again for its sub-items
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return w.u.router->aktuelleSeite() != seite; }));
    seite = w.oeffne(u"/todo/"_s + id);

    for (const QString &titel : {u"Foto machen"_s, u"Stand eintragen"_s}) {
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return seite->findChild<QLineEdit *>(u"neuerUnterpunkt"_s) != nullptr; }));
        fensterdruck::tippe(teil<QLineEdit>(seite, u"neuerUnterpunkt"_s), titel);
        fensterdruck::druecke(teil<QPushButton>(seite, u"unterpunktHinzufuegen"_s));
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return w.store->finde(id)->unterpunkte.last().titel == titel; }));
    }
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QCheckBox *>(u"unterpunkt_0"_s) != nullptr; }));
    fensterdruck::druecke(teil<QCheckBox>(seite, u"unterpunkt_0"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return w.store->finde(id)->unterpunkte.first().erledigt; }));
    // a photo from the pictures, stored with the save
    fensterdruck::druecke(teil<QPushButton>(seite, u"anhangFoto"_s));
    fensterdruck::druecke(imDialog<QPushButton>(u"todoFotoGalerie"_s));
    w.u.foto(u"aufgabe_detail"_s);
    fensterdruck::druecke(teil<QPushButton>(seite, u"aufgabeUntenSpeichern"_s));
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return w.store->finde(id)->anhaenge.size() == 1; }));
    EXPECT_TRUE(w.store->finde(id)->anhaenge.first().storagePfad);
    EXPECT_EQ(w.offeneAmStart(), 1);

    QWidget *liste = w.oeffne(u"/todo"_s);
    auto *ansicht = liste->findChild<ListenAnsicht *>();
    ASSERT_TRUE(ansicht);
    // a press opens the task; the keyboard chooses it for the action buttons
    waehleZeile(ansicht->liste(), 0);
    fensterdruck::druecke(teil<QPushButton>(liste, u"aufgabeErledigt"_s));
    const QString folge = wiederholung::folgeId(id);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return w.store->finde(folge).has_value(); }));
    EXPECT_TRUE(w.store->finde(id)->erledigt);
    // the done one and the next one; the start screen counts the open one
    EXPECT_EQ(w.store->liste().size(), 2);
    EXPECT_EQ(w.offeneAmStart(), 1);
    // the "Offen" chip shows only the next one
    fensterdruck::druecke(teil<QWidget>(liste, u"filter_offen"_s));
    ASSERT_EQ(ansicht->liste()->model()->rowCount(), 1);
    EXPECT_TRUE(
        ansicht->liste()->model()->index(0, 0).data().toString().startsWith(u"Zähler ablesen, "_s));
    w.u.foto(u"aufgaben_liste"_s);
}

// The action buttons act on the task chosen in the list as it is narrowed, not on the one at
// that place of the whole list; the history tab hides the tasks' controls and counts.
TEST(AufgabenSeiten, AktionenFolgenDerGewaehltenZeile)
{
    AufgabenUmgebung w;
    AufgabeModel niedrig = aufgabe::neu(u"Kabel bestellen"_s, w.store->jetzt());
    niedrig.prioritaet = TodoPrioritaet::niedrig;
    AufgabeModel hoch = aufgabe::neu(u"Zähler tauschen"_s, w.store->jetzt());
    hoch.prioritaet = TodoPrioritaet::hoch;
    cloudtest::warte(w.store->hinzufuegen(niedrig));
    cloudtest::warte(w.store->hinzufuegen(hoch));
    // the cloud's late echo of the writes would read the list again and lose the chosen row
    cloudtest::warte(w.store->synchronisiere());

    QWidget *liste = w.oeffne(u"/todo"_s);
    auto *ansicht = liste->findChild<ListenAnsicht *>();
    ASSERT_TRUE(ansicht);
    EXPECT_EQ(ansicht->liste()->model()->rowCount(), 2);
    EXPECT_EQ(teil<QLabel>(liste, u"aufgabenZahlen"_s)->text(),
              u"2 offen · 0 überfällig · 0 heute fällig"_s);
    // nothing chosen: nothing to act on
    EXPECT_FALSE(teil<QPushButton>(liste, u"aufgabeErledigt"_s)->isEnabled());
    fensterdruck::druecke(teil<QPushButton>(liste, u"aufgabenPrioritaet_hoch"_s));
    ASSERT_EQ(ansicht->liste()->model()->rowCount(), 1);
    waehleZeile(ansicht->liste(), 0);
    fensterdruck::druecke(teil<QPushButton>(liste, u"aufgabeErledigt"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return w.store->finde(hoch.id)->erledigt; }));
    EXPECT_FALSE(w.store->finde(niedrig.id)->erledigt);
    // the row reads the store again; chosen anew, the button offers the way back
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return ansicht->liste()->model()->index(0, 0).data().toString().contains(u"erledigt"_s);
    }));
    cloudtest::warte(w.store->synchronisiere());
    waehleZeile(ansicht->liste(), 0);
    EXPECT_EQ(teil<QPushButton>(liste, u"aufgabeErledigt"_s)->text(), u"Wieder öffnen"_s);
    EXPECT_TRUE(teil<QPushButton>(liste, u"aufgabeErledigt"_s)->isEnabled());

    auto *neu = teil<QPushButton>(liste, u"neueAufgabe"_s);
    EXPECT_TRUE(neu->isVisible());
    fensterdruck::drueckeReiter(teil<QTabBar>(liste, u"aufgabenTabs"_s), 1);
    EXPECT_FALSE(neu->isVisible());
    EXPECT_FALSE(ansicht->isVisible());
    EXPECT_FALSE(teil<QLabel>(liste, u"aufgabenZahlen"_s)->isVisible());
    EXPECT_FALSE(teil<QComboBox>(liste, u"aufgabenSortierung"_s)->isVisible());
    EXPECT_TRUE(teil<QWidget>(liste, u"aufgabenArchiv"_s)->isVisible());
    fensterdruck::drueckeReiter(teil<QTabBar>(liste, u"aufgabenTabs"_s), 0);
    EXPECT_TRUE(neu->isVisible());
    EXPECT_TRUE(ansicht->isVisible());
    EXPECT_EQ(teil<QLabel>(liste, u"aufgabenZahlen"_s)->text(),
              u"1 offen · 0 überfällig · 0 heute fällig"_s);
}

// The order follows the chosen sorting; a search that hides every task says so rather than
// asking for the first one, and "Löschen" removes the chosen task after asking.
TEST(AufgabenSeiten, SortierungLeereSucheUndLoeschen)
{
    AufgabenUmgebung w;
    const QList<std::pair<QString, TodoPrioritaet>> daten {
        {u"Montage"_s, TodoPrioritaet::niedrig},
        {u"Zähler"_s, TodoPrioritaet::hoch},
        {u"Abdeckung"_s, TodoPrioritaet::mittel}};
    for (const auto &[titel, prioritaet] : daten) {
        AufgabeModel a = aufgabe::neu(titel, w.store->jetzt());
        a.prioritaet = prioritaet;
        cloudtest::warte(w.store->hinzufuegen(a));
    }
    cloudtest::warte(w.store->synchronisiere());
    QWidget *liste = w.oeffne(u"/todo"_s);
    auto *ansicht = liste->findChild<ListenAnsicht *>();
    ASSERT_TRUE(ansicht);
    const auto titel = [&] {
        QStringList l;
        const QAbstractItemModel *m = ansicht->liste()->model();
        for (int i = 0; i < m->rowCount(); ++i)
            l << m->index(i, 0).data().toString().section(u", "_s, 0, 0);
        return l;
    };
    auto *sortierung = teil<QComboBox>(liste, u"aufgabenSortierung"_s);
    fensterdruck::waehle(sortierung, u"Alphabetisch"_s);
    EXPECT_EQ(titel(), (QStringList {u"Abdeckung"_s, u"Montage"_s, u"Zähler"_s}));
    fensterdruck::waehle(sortierung, u"Priorität"_s);
    EXPECT_EQ(titel(), (QStringList {u"Zähler"_s, u"Abdeckung"_s, u"Montage"_s}));

    const auto leerTitel = [&] {
        QStringList l;
        for (const QLabel *t : teil<QWidget>(liste, u"aufgabenLeer"_s)->findChildren<QLabel *>())
            l << t->text();
        return l;
    };
    fensterdruck::tippe(teil<QLineEdit>(liste, u"aufgabenSuche"_s), u"Dach"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return titel().isEmpty(); }));
    EXPECT_TRUE(leerTitel().contains(u"Keine Aufgaben gefunden."_s))
        << leerTitel().join(u'|').toStdString();
    fensterdruck::leere(teil<QLineEdit>(liste, u"aufgabenSuche"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return titel().size() == 3; }));

    // the second row as sorted, not the second task added
    waehleZeile(ansicht->liste(), 1);
    fensterdruck::druecke(teil<QPushButton>(liste, u"aufgabeLoeschen"_s));
    auto *frage = liste->findChild<QMessageBox *>(u"aufgabeLoeschenFrage"_s);
    ASSERT_TRUE(frage);
    EXPECT_TRUE(frage->text().contains(u"Abdeckung"_s)) << frage->text().toStdString();
    fensterdruck::druecke(teil<QPushButton>(frage, u"aufgabeLoeschenJa"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return titel().size() == 2; }));
    EXPECT_EQ(titel(), (QStringList {u"Zähler"_s, u"Montage"_s}));

    // the last task gone, the list asks for the first one again
    for (const AufgabeModel &a : QList<AufgabeModel>(w.store->liste()))
        cloudtest::warte(w.store->loeschen(a.id));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return titel().isEmpty(); }));
    EXPECT_TRUE(leerTitel().contains(u"Keine Aufgaben."_s)) << leerTitel().join(u'|').toStdString();
}

// A voice memo: with the microphone refused the red notice and no attachment; granted, the
// dialog "Aufnahme läuft" records with the voice settings into the memo folder until "Stopp",
// and the memo is attached to the task with its file uploaded.
TEST(AufgabenSeiten, SprachmemoAufnehmen)
{
    AufgabenUmgebung w;
    AufgabeModel t = aufgabe::neu(u"Zählerschrank prüfen"_s, w.store->jetzt());
    cloudtest::warte(w.store->hinzufuegen(t));
    QWidget *seite = w.oeffne(u"/todo/"_s + t.id);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QPushButton *>(u"anhangSprachmemo"_s) != nullptr; }));

    w.aufnahme->berechtigung = false;
    fensterdruck::druecke(teil<QPushButton>(seite, u"anhangSprachmemo"_s));
    EXPECT_EQ(w.u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)->text(),
              u"Mikrofon-Zugriff verweigert – bitte in den Einstellungen aktivieren."_s);
    EXPECT_FALSE(w.u.fenster.findChild<QDialog *>(u"todoAufnahmeDialog"_s));
    EXPECT_TRUE(w.aufnahme->ziel.isEmpty());

    w.aufnahme->berechtigung = true;
    fensterdruck::druecke(teil<QPushButton>(seite, u"anhangSprachmemo"_s));
    auto *dialog = w.u.fenster.findChild<QDialog *>(u"todoAufnahmeDialog"_s);
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), u"Aufnahme läuft"_s);
    EXPECT_EQ(w.aufnahme->konfiguration, aufnahmeart::sprachnachricht);
    const QFileInfo ziel(w.aufnahme->ziel);
    EXPECT_EQ(ziel.absolutePath(),
              QDir(w.u.kontext->pfade().dokumente)
                  .absoluteFilePath(u"torvalumen_pro/anhaenge/sprachmemos"_s));
    EXPECT_TRUE(ziel.fileName().startsWith(u"memo_"_s) && ziel.fileName().endsWith(u".m4a"_s));
    w.u.foto(u"aufgabe_sprachmemo"_s);
    QPointer<QDialog> offen(dialog);
    fensterdruck::druecke(teil<QPushButton>(dialog, u"todoAufnahmeStopp"_s));
    EXPECT_EQ(w.aufnahme->stopps, 1);
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !offen || !offen->isVisible(); }));
    // the memo is the page's until the save
    EXPECT_TRUE(w.store->finde(t.id)->anhaenge.isEmpty());
    fensterdruck::druecke(teil<QPushButton>(seite, u"aufgabeUntenSpeichern"_s));
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return w.store->finde(t.id)->anhaenge.size() == 1; }));
    const AufgabenAnhangModel memo = w.store->finde(t.id)->anhaenge.first();
    EXPECT_EQ(memo.typ, TodoAnhangTyp::sprachmemo);
    EXPECT_EQ(memo.bezeichnung, u"Sprachmemo"_s);
    EXPECT_EQ(memo.pfadOderUrl, w.aufnahme->ziel);
    EXPECT_TRUE(memo.storagePfad);
}

// A task opened before the list has loaded is shown once it is there, never saved as new.
TEST(AufgabenSeiten, UnbekannteAufgabe)
{
    AufgabenUmgebung w;
    QWidget *seite = w.oeffne(u"/todo/gibtsnicht"_s);
    EXPECT_EQ(teil<QLabel>(seite, u"aufgabeLaden"_s)->text(),
              u"Diese Aufgabe gibt es nicht mehr."_s);
    EXPECT_FALSE(seite->findChild<QLineEdit *>(u"aufgabeTitel"_s));
}

// One tap sets the due moment relative to now; the customer is chosen among those not
// archived, shown with its number, and the task then names it.
TEST(AufgabenSeiten, SchnellErinnerungUndKunde)
{
    AufgabenUmgebung w;
    KundeModel muster = KundeModel::neu(u"K-1001"_s, u"Elektro Muster"_s, w.store->jetzt());
    KundeModel alt = KundeModel::neu(u"K-0001"_s, u"Alt GmbH"_s, w.store->jetzt());
    alt.archiviert = true;
    // a customer is written once the account's rights are known
    cloudtest::warteAufRechte(*w.u.kontext);
    cloudtest::warte(w.u.kontext->kunden().liste().kundeHinzufuegen(muster));
    cloudtest::warte(w.u.kontext->kunden().liste().kundeHinzufuegen(alt));

    QWidget *seite = w.oeffne(u"/todo/neu"_s);
    fensterdruck::tippe(teil<QLineEdit>(seite, u"aufgabeTitel"_s), u"Kunde anrufen"_s);
    const QDateTime vorher = w.store->jetzt();
    // "Morgen früh"
    fensterdruck::druecke(teil<QPushButton>(seite, u"schnellErinnerung_3"_s));
    auto *kunde = teil<QComboBox>(seite, u"aufgabeKunde"_s);
    ASSERT_EQ(kunde->count(), 2);
    EXPECT_EQ(kunde->itemText(1), u"Elektro Muster · K-1001"_s);
    EXPECT_FALSE(teil<QLabel>(seite, u"aufgabeKundeHinweis"_s)->isVisible());
    fensterdruck::waehle(kunde, u"Elektro Muster · K-1001"_s);
    EXPECT_EQ(teil<QLabel>(seite, u"aufgabeKundeHinweis"_s)->text(),
              u"Aufgabe erscheint im Kunden-Tab von Elektro Muster."_s);
    fensterdruck::druecke(teil<QPushButton>(seite, u"aufgabeSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return w.store->liste().size() == 1; }));
    const AufgabeModel a = w.store->liste().first();
    EXPECT_EQ(a.faelligkeitDatum, QDateTime(vorher.date().addDays(1), QTime(8, 0)));
    EXPECT_EQ(a.kundeId, muster.id);

    // a link to a customer archived since reads "Kein Kunde" and stays until one is chosen
    AufgabeModel mitAltem = aufgabe::neu(u"Alte Sache"_s, w.store->jetzt());
    mitAltem.kundeId = alt.id;
    cloudtest::warte(w.store->hinzufuegen(mitAltem));
    QWidget *detail = w.oeffne(u"/todo/"_s + mitAltem.id);
    EXPECT_EQ(teil<QComboBox>(detail, u"aufgabeKunde"_s)->currentText(), u"Kein Kunde"_s);
    fensterdruck::ersetze(teil<QLineEdit>(detail, u"aufgabeTitel"_s), u"Alte Sache neu"_s);
    fensterdruck::druecke(teil<QPushButton>(detail, u"aufgabeSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return w.store->finde(mitAltem.id)->titel == u"Alte Sache neu"_s; }));
    EXPECT_EQ(w.store->finde(mitAltem.id)->kundeId, alt.id);
    w.u.foto(u"aufgabe_schnellerinnerung"_s);
}

// The history tab lists what was done by day and exports it; the list clears its free tasks
// after asking, and leaves the project's.
TEST(AufgabenSeiten, ArchivCsvUndFreieLoeschen)
{
    AufgabenUmgebung w;
    AufgabeModel frei = aufgabe::neu(u"Werkzeug \"Bosch\" holen"_s, w.store->jetzt());
    AufgabeModel projekt = aufgabe::neu(u"Abnahme"_s, w.store->jetzt());
    projekt.projektId = u"P1"_s;
    cloudtest::warte(w.store->hinzufuegen(frei));
    cloudtest::warte(w.store->hinzufuegen(projekt));
    cloudtest::warte(w.store->erledigenUmschalten(frei.id));

    QWidget *liste = w.oeffne(u"/todo"_s);
    auto *csv = teil<QPushButton>(liste, u"aufgabenCsv"_s);
    EXPECT_FALSE(csv->isVisible());
    fensterdruck::drueckeReiter(teil<QTabBar>(liste, u"aufgabenTabs"_s), 1);
    EXPECT_TRUE(csv->isVisible());
    EXPECT_TRUE(liste->findChild<QLabel *>(u"archivTag_0"_s));
    // the tab may have been built once more on a late signal of the store: the rows of the
    // first build go with the next deferred deletion
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return liste->findChildren<QLabel *>(u"ereignisTitel"_s).size() == 3;
    })) << liste->findChildren<QLabel *>(u"ereignisTitel"_s).size();
    fensterdruck::tippe(teil<QLineEdit>(liste, u"archivSuche"_s), u"ABNAHME"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return liste->findChildren<QLabel *>(u"ereignisTitel"_s).size() == 1; }));
    fensterdruck::druecke(csv);
    QFile datei(w.u.kontext->pfade().dokumente + u"/aufgaben_archiv.csv"_s);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(datei.readAll());
    EXPECT_TRUE(inhalt.startsWith(u"Zeitpunkt;Typ;Aufgabe;Nutzer;Details;ProjektId\n"_s));
    // the export holds every event, whatever the search
    EXPECT_EQ(inhalt.count(u'\n'), 4);
    EXPECT_TRUE(inhalt.contains(u"\"Werkzeug \"\"Bosch\"\" holen\""_s));
    w.u.foto(u"aufgaben_archiv"_s);

    fensterdruck::drueckeReiter(teil<QTabBar>(liste, u"aufgabenTabs"_s), 0);
    // the red button's symbol is drawn in the colour of its label, not in the accent colour
    auto *alle = teil<QPushButton>(liste, u"alleLoeschen"_s);
    const QColor beschriftung = alle->palette().color(alle->foregroundRole());
    const QImage symbol = alle->icon().pixmap(alle->iconSize()).toImage();
    int deckend = 0;
    for (int y = 0; y < symbol.height(); ++y)
        for (int x = 0; x < symbol.width(); ++x)
            if (const QColor c = symbol.pixelColor(x, y); c.alpha() > 200) {
                ++deckend;
                EXPECT_LT(std::abs(qGray(c.rgb()) - qGray(beschriftung.rgb())), 30)
                    << x << ',' << y;
            }
    EXPECT_GT(deckend, 0);
    w.u.fotoInBeidenThemen(u"aufgaben-alle-loeschen"_s);
    fensterdruck::druecke(alle);
    auto *frage = liste->findChild<QMessageBox *>(u"freieLoeschenFrage"_s);
    ASSERT_TRUE(frage);
    EXPECT_EQ(frage->windowTitle(), u"Alle löschen?"_s);
    fensterdruck::druecke(teil<QPushButton>(frage, u"freieLoeschenJa"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !w.store->finde(frei.id); }));
    EXPECT_TRUE(w.store->finde(projekt.id));
}

} // namespace aufgabenseitentest

namespace aufgabenseitentest {

// A sub-item through its dialog: empty it is refused and the dialog stays; a voice memo
// recorded in the dialog makes it "Sprachmemo" with the memo's file uploaded to the sub-item;
// editing it empties the remark, and "Abbrechen" changes nothing.
TEST(AufgabenSeiten, UnterpunktMitSprachmemo)
{
    AufgabenUmgebung w;
    AufgabeModel t = aufgabe::neu(u"Verteiler umbauen"_s, w.store->jetzt());
    cloudtest::warte(w.store->hinzufuegen(t));
    QWidget *seite = w.oeffne(u"/todo/"_s + t.id);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QPushButton *>(u"unterpunktDialog"_s) != nullptr; }));

    fensterdruck::druecke(teil<QPushButton>(seite, u"unterpunktDialog"_s));
    auto *dialog = w.u.fenster.findChild<QDialog *>(u"todoUnterpunktDialog"_s);
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), u"Unterpunkt hinzufügen"_s);
    fensterdruck::druecke(teil<QPushButton>(dialog, u"unterpunktDialogSpeichern"_s));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(w.store->finde(t.id)->unterpunkte.isEmpty());

    fensterdruck::tippe(teil<QWidget>(dialog, u"unterpunktBemerkung"_s), u"Sicherungen 3-polig"_s);
    fensterdruck::druecke(teil<QPushButton>(dialog, u"unterpunktSprachmemo"_s));
    auto *aufnahme = w.u.fenster.findChild<QDialog *>(u"todoAufnahmeDialog"_s);
    ASSERT_TRUE(aufnahme && aufnahme->isVisible());
    EXPECT_EQ(w.aufnahme->konfiguration, aufnahmeart::sprachnachricht);
    fensterdruck::druecke(teil<QPushButton>(aufnahme, u"todoAufnahmeStopp"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return teil<QLabel>(dialog, u"unterpunktAnhaengeKopf"_s)->text() == u"Anhänge (1)"_s;
    }));
    w.u.foto(u"unterpunkt_dialog"_s);
    QPointer<QDialog> offen(dialog);
    fensterdruck::druecke(teil<QPushButton>(dialog, u"unterpunktDialogSpeichern"_s));
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !offen || !offen->isVisible(); }));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        const auto a = w.store->finde(t.id);
        return a->unterpunkte.size() == 1 && a->unterpunkte.first().anhaenge.size() == 1;
    }));
    const UnterpunktModel u = w.store->finde(t.id)->unterpunkte.first();
    EXPECT_EQ(u.titel, u"Sprachmemo"_s);
    EXPECT_EQ(u.bemerkung, u"Sicherungen 3-polig"_s);
    EXPECT_EQ(u.anhaenge.first().typ, TodoAnhangTyp::sprachmemo);
    EXPECT_EQ(u.anhaenge.first().pfadOderUrl, w.aufnahme->ziel);
    EXPECT_TRUE(u.anhaenge.first().storagePfad) << "the memo's file is in cloud storage";

    // "Abbrechen" leaves the stored sub-item as it was
    const auto bearbeite = [&] {
        // the section is built again on every change: the button of the card now shown, laid out
        const QString name = u"unterpunktBearbeiten_"_s + QString::number(u.sortierung);
        QPushButton *knopf = nullptr;
        // the upload and the sync after a save each redraw it once more
        QTest::qWait(500);
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
            knopf = seite->findChild<QPushButton *>(name);
            if (!knopf || !knopf->isVisible())
                return false;
            QWidget *fenster = knopf->window();
            QWidget *getroffen = fenster->childAt(knopf->mapTo(fenster, knopf->rect().center()));
            return getroffen == knopf || knopf->isAncestorOf(getroffen);
        }));
        if (!knopf)
            return static_cast<QDialog *>(nullptr);
        fensterdruck::druecke(knopf);
        // a dialog closed before may still wait for its deletion
        QDialog *d = nullptr;
        for (QDialog *x : w.u.fenster.findChildren<QDialog *>(u"todoUnterpunktDialog"_s))
            if (x->isVisible())
                d = x;
        EXPECT_TRUE(d && d->windowTitle() == u"Unterpunkt bearbeiten"_s);
        return d;
    };
    QDialog *zwei = bearbeite();
    ASSERT_TRUE(zwei);
    fensterdruck::leere(teil<QWidget>(zwei, u"unterpunktBemerkung"_s));
    QPointer<QDialog> zweiOffen(zwei);
    fensterdruck::druecke(teil<QPushButton>(zwei, u"unterpunktAbbrechen"_s));
    EXPECT_TRUE(
        cloudtest::warteBisHoechstens([&] { return !zweiOffen || !zweiOffen->isVisible(); }));
    EXPECT_EQ(w.store->finde(t.id)->unterpunkte.first(), u);

    // an emptied remark is removed; the memo stays with the sub-item
    QDialog *drei = bearbeite();
    ASSERT_TRUE(drei);
    fensterdruck::leere(teil<QWidget>(drei, u"unterpunktBemerkung"_s));
    fensterdruck::druecke(teil<QPushButton>(drei, u"unterpunktDialogSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return !w.store->finde(t.id)->unterpunkte.first().bemerkung; }));
    EXPECT_EQ(w.store->finde(t.id)->unterpunkte.first().anhaenge, u.anhaenge);
    EXPECT_EQ(w.store->finde(t.id)->unterpunkte.first().titel, u"Sprachmemo"_s);
}

} // namespace aufgabenseitentest

namespace aufgabenseitentest {

// Where the reminder chips wrap, the rows below move down with them: no chip lies under the
// "Priorität" row or outside its own row, at every width from narrow to wide, in both themes,
// for an editor opened at that width and one resized to it, for a new task and for a stored one,
// whose sections below make the page scroll.
TEST(AufgabenSeiten, SchnellErinnerungenUeberdeckenKeineZeile)
{
    AufgabenUmgebung w;
    const AufgabeModel gespeichert = aufgabe::neu(u"Zählerstand ablesen"_s, w.store->jetzt());
    cloudtest::warte(w.store->hinzufuegen(gespeichert));
    const QPalette altePalette = QApplication::palette();
    const QString altesBlatt = qApp->styleSheet();
    const auto befunde = [](QWidget *seite) {
        QStringList b;
        auto *chips = seite->findChild<QWidget *>(u"aufgabeSchnellErinnerungen"_s);
        auto *prioritaet = seite->findChild<QWidget *>(u"aufgabePrioritaet"_s);
        if (!chips || !prioritaet)
            return QStringList {u"Editor fehlt"_s};
        // the form is a column of sections, each a heading over its parts
        QWidget *formular = seite->findChild<QWidget *>(u"aufgabeFormular"_s);
        auto *form = formular ? qobject_cast<QVBoxLayout *>(formular->layout()) : nullptr;
        if (!form)
            return QStringList {u"kein Formular"_s};
        const auto feld = [&](QWidget *x) {
            return QRect(x->mapTo(formular, QPoint()), x->size());
        };
        QRect unterste;
        for (QPushButton *chip : chips->findChildren<QPushButton *>()) {
            if (!chip->isVisible())
                continue;
            const QRect r = feld(chip);
            unterste = unterste.united(r);
            if (!feld(chips).contains(r))
                b << u"außerhalb der Zeile: "_s + chip->text();
        }
        // the "Priorität" section with its heading
        QRect prio = feld(prioritaet->parentWidget());
        if (unterste.bottom() >= prio.top())
            b << u"unter „Priorität“: "_s + QString::number(unterste.bottom()) + u" ≥ "_s
                    + QString::number(prio.top());
        // and the sections stay in order, each below the one before
        int unten = -1;
        for (int zeile = 0; zeile < form->count(); ++zeile) {
            QWidget *teil = form->itemAt(zeile)->widget();
            if (!teil || !teil->isVisible())
                continue;
            const QRect r = feld(teil);
            if (r.top() <= unten)
                b << u"Zeile "_s + QString::number(zeile) + u" überdeckt die vorige"_s;
            unten = std::max(unten, r.bottom());
        }
        return b;
    };
    for (const QString &ort : {u"/todo/neu"_s, u"/todo/"_s + gespeichert.id})
        for (const bool dunkel : {false, true}) {
            SCOPED_TRACE(ort.toStdString());
            SCOPED_TRACE(dunkel);
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QWidget *geoeffnet = w.oeffne(ort);
            for (int breite = 480; breite <= 1400; breite += 20) {
                SCOPED_TRACE(breite);
                w.u.fenster.resize(breite, 900);
                for (int i = 0; i < 3; ++i)
                    QApplication::processEvents();
                EXPECT_EQ(befunde(geoeffnet), QStringList {}) << "vergrößert/verkleinert";
                if (breite == 480 || breite == 1000 || breite == 1400) {
                    w.u.router->push(ort);
                    QWidget *neu = w.u.router->aktuelleSeite();
                    for (int i = 0; i < 3; ++i)
                        QApplication::processEvents();
                    EXPECT_EQ(befunde(neu), QStringList {}) << "bei dieser Breite geöffnet";
                    if (breite == 1000)
                        w.u.foto(u"aufgabe_editor_1000_"_s
                                 + (ort.endsWith(u"neu"_s) ? u"neu_"_s : u"gespeichert_"_s)
                                 + (dunkel ? u"dunkel"_s : u"hell"_s));
                    w.u.router->pop();
                }
            }
        }
    // as the user comes there: a new task saved at 1000 px, whose page then shows the stored
    // task's sections below and scrolls
    for (const bool dunkel : {false, true}) {
        SCOPED_TRACE(dunkel);
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        QWidget *neu = w.oeffne(u"/todo/neu"_s);
        w.u.fenster.resize(1000, 900);
        const QString titel = dunkel ? u"Notlicht prüfen"_s : u"Verteiler beschriften"_s;
        fensterdruck::tippe(teil<QLineEdit>(neu, u"aufgabeTitel"_s), titel);
        fensterdruck::druecke(teil<QPushButton>(neu, u"aufgabeSpeichern"_s));
        ASSERT_TRUE(
            cloudtest::warteBisHoechstens([&] { return w.u.router->aktuelleSeite() != neu; }));
        std::optional<QString> id;
        for (const AufgabeModel &a : w.store->liste())
            if (a.titel == titel)
                id = a.id;
        ASSERT_TRUE(id);
        // the save closed the editor: opened again, the stored task shows its sections
        QWidget *gespeichert = w.oeffne(u"/todo/"_s + *id);
        w.u.fenster.resize(1000, 900);
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return gespeichert->findChild<QWidget *>(u"aufgabeTeilenKarte"_s) != nullptr; }));
        QTest::qWait(300);
        EXPECT_EQ(befunde(gespeichert), QStringList {});
        w.u.foto(u"aufgabe_nach_speichern_1000_"_s + (dunkel ? u"dunkel"_s : u"hell"_s));
    }
    QApplication::setPalette(altePalette);
    qApp->setStyleSheet(altesBlatt);
}

} // namespace aufgabenseitentest
