#include "oberflaeche/seiten/daten/DatenaustauschSeite.h"

#include "../../Bildschirmfotos.h"
#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../GestaltPruefung.h"
#include "../../SeitenUmgebung.h"
#include "FakeDateiWahl.h"
#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/json/Schema.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/FortschrittsKarte.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/daten/AktionsKachel.h"
#include "oberflaeche/seiten/daten/CloudBackupEditor.h"
#include "oberflaeche/seiten/daten/IfcVorschauDialog.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/NeuesKonto.h"
#include "provider/austausch/IfcImporter.h"
#include "provider/austausch/IfcLeser.h"
#include "provider/backup/BackupBereich.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektListeSpeicher.h"
#include "provider/projekte/ProjektListeTabelle.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QCheckBox>
#include <QChildEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSemaphore>
#include <QStyleHints>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString austauschHinweisText(SeitenUmgebung &u)
{
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    return leiste ? leiste->text() : QString();
}

// Maps every text that starts with "ISO-10303-21" to a hall with 4 doors, 6 windows, 11
// warnings and one luminaire type; anything else cannot be parsed.
class DatenFakeIfcImporter final : public IfcImporter
{
public:
    mutable QString gelesen;

    IfcImportErgebnis importiere(const QString &text) const override
    {
        gelesen = text;
        if (!text.startsWith(u"ISO-10303-21"_s))
            throw Fehler(u"Kein STEP-Text"_s);
        IfcImportErgebnis e;
        e.projekt =
            neuesProjekt(u"Halle Süd"_s, Zeitpunkt::ausIso(u"2026-01-15T09:00:00"_s).value());
        e.statistik = {{u"IfcSpace"_s, 3},
                       {u"IfcWall"_s, 14},
                       {u"IFCDOOR"_s, 4},
                       {u"IFCWINDOW"_s, 6},
                       {u"IfcLightFixture"_s, 2}};
        for (int i = 1; i <= 11; ++i)
            e.warnungen << u"Wand #%1 ohne Höhe, 2,80 m angenommen"_s.arg(i);
        LeuchteModel l;
        l.id = u"ifc_downlight"_s;
        l.hersteller = u"IFC"_s;
        l.modellName = u"Downlight"_s;
        l.importiertAm = QDateTime(QDate(2026, 1, 15), QTime(9, 0));
        e.leuchten = {l};
        return e;
    }
};

// A picture of a dialog, which is a window of its own, when the developer asks for pictures.
void datenFoto(QWidget *fenster, const QString &name)
{
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    fenster->grab().save(QDir(ordner).filePath(name + u".png"_s));
}

// Notes that a progress card was shown on the page it watches.
class DatenKartenZeuge final : public QObject
{
public:
    bool gezeigt = false;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::ChildPolished)
            if (auto *k = qobject_cast<FortschrittsKarte *>(
                    static_cast<QChildEvent *>(ereignis)->child()))
                gezeigt = gezeigt || k->objectName() == u"fortschrittsKarte"_s;
        return QObject::eventFilter(objekt, ereignis);
    }
};

QString datenSchreibeDatei(const QTemporaryDir &tmp, const QString &name, const QByteArray &inhalt)
{
    QFile f(tmp.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    return f.fileName();
}

} // namespace

// A building model is read as UTF-8 and previewed with its counts and the first eight warnings;
// "Importieren" adds its luminaire type and the new project and names what came; a cancelled
// preview adds nothing, and a text the importer refuses is reported.
TEST(DatenaustauschSeite, IfcImportMitVorschau)
{
    SeitenUmgebung u;
    BackupBereich &backup = u.kontext->backup();
    cloudtest::registriereMitRechten(*u.kontext, u"planer@licht.de"_s, u"geheim123"_s);
    ProjektListeNotifier &projekte = u.kontext->projekte().liste();
    cloudtest::warteBis([&] { return projekte.listeGehalten(); });
    const qsizetype vorher = projekte.liste().size();
    FakeDateiWahl wahl;
    DatenFakeIfcImporter importer;
    auto *seite = new DatenaustauschSeite({backup, wahl, &importer}, u.router.get());
    u.zeige(seite, 1280, 900);
    auto *kachel = seite->findChild<AktionsKachel *>(u"ifcImport"_s);

    wahl.oeffnenAntwort =
        datenSchreibeDatei(u.tmp, u"halle.ifc"_s, "ISO-10303-21;\nFILE_NAME('Größe');");
    // the file is read in a worker; the preview follows
    const auto vorschauDa = [seite] {
        return cloudtest::warteBisHoechstens(
            [seite] { return seite->findChild<IfcVorschauDialog *>(u"ifcVorschau"_s) != nullptr; });
    };
    seite->importiereIfc();
    EXPECT_EQ(wahl.letzterTitel, u"IFC-Datei wählen"_s);
    EXPECT_TRUE(vorschauDa());
    EXPECT_TRUE(importer.gelesen.contains(u"Größe"_s));
    auto *vorschau = seite->findChild<IfcVorschauDialog *>(u"ifcVorschau"_s);
    ASSERT_TRUE(vorschau);
    EXPECT_TRUE(kachel->beschaeftigt());
    EXPECT_EQ(vorschau->windowTitle(), u"IFC importieren: Halle Süd"_s);
    QStringList texte;
    for (const QLabel *l : vorschau->findChildren<QLabel *>())
        texte << l->text();
    for (const QString &zeile : {u"Räume: 3"_s,
                                 u"Wände: 14"_s,
                                 u"Türen: 4"_s,
                                 u"Fenster: 6"_s,
                                 u"Leuchten: 2"_s,
                                 u"Warnungen (11):"_s})
        EXPECT_TRUE(texte.contains(zeile)) << zeile.toStdString();
    EXPECT_EQ(vorschau->findChildren<QLabel *>(u"ifcWarnung"_s).size(), 8);
    EXPECT_TRUE(vorschau->findChild<QLabel *>(u"ifcWeitereWarnungen"_s)
                    ->text()
                    .contains(u"… und 3 weitere"_s));
    if (bildschirmfotos::gewuenscht())
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            const QString thema = dunkel ? u"_dunkel"_s : u"_hell"_s;
            u.foto(u"datenaustausch"_s + thema);
            datenFoto(vorschau, u"ifc_vorschau"_s + thema);
        }

    fenstereingabe::klicke(vorschau->findChild<QPushButton *>(u"ifcAbbrechen"_s));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(kachel->beschaeftigt());
    EXPECT_EQ(projekte.liste().size(), vorher);

    seite->importiereIfc();
    EXPECT_TRUE(vorschauDa());
    vorschau = seite->findChild<IfcVorschauDialog *>(u"ifcVorschau"_s);
    ASSERT_TRUE(vorschau);
    fenstereingabe::klicke(vorschau->findChild<QPushButton *>(u"ifcImportieren"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !kachel->beschaeftigt(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(austauschHinweisText(u),
              u"IFC importiert: Halle Süd (3 Räume, 14 Wände, 10 Öffnungen, 2 Leuchten)"_s);
    EXPECT_EQ(projekte.liste().size(), vorher + 1);
    // the luminaires' store takes the model's fittings in its own write after the project's
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return u.kontext->leuchten().store().finde(u"ifc_downlight"_s).has_value(); }));

    wahl.oeffnenAntwort = datenSchreibeDatei(u.tmp, u"kaputt.ifc"_s, "kein IFC");
    seite->importiereIfc();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !kachel->beschaeftigt(); }));
    EXPECT_FALSE(seite->findChild<IfcVorschauDialog *>(u"ifcVorschau"_s));
    EXPECT_EQ(austauschHinweisText(u), u"IFC-Import fehlgeschlagen: Kein STEP-Text"_s);
    EXPECT_FALSE(kachel->beschaeftigt());
    projekte.schreibenAbwarten();
}

// The page with the real reader, pressed through the window system: a model with a coordinate
// beyond any building is refused before a preview and leaves nothing; the small model is
// previewed, imported and stored so that the next start reads it, its wall with its GlobalId.
TEST(DatenaustauschSeite, IfcImportMitEchtemLeserUeberstehtDenNeustart)
{
    SeitenUmgebung u;
    BackupBereich &backup = u.kontext->backup();
    const QString uid =
        cloudtest::registriereMitRechten(*u.kontext, u"planer@licht.de"_s, u"geheim123"_s).uid;
    ProjektListeNotifier &projekte = u.kontext->projekte().liste();
    cloudtest::warteBis([&] { return projekte.listeGehalten(); });
    const qsizetype vorher = projekte.liste().size();
    FakeDateiWahl wahl;
    const IfcLeser leser(u.kontext->uhr());
    auto *seite = new DatenaustauschSeite({backup, wahl, &leser}, u.router.get());
    u.zeige(seite, 1280, 900);
    auto *kachel = seite->findChild<AktionsKachel *>(u"ifcImport"_s);
    ASSERT_TRUE(kachel);
    const auto druecke = [](QWidget *w) {
        QWidget *fenster = w->window();
        ASSERT_TRUE(fenster->windowHandle());
        // Where the user sees it: a notice laid over the window's foot may hide part of it.
        QPoint punkt = w->rect().center();
        for (const QPoint &p : {w->rect().center(),
                                QPoint(w->width() / 2, 8),
                                QPoint(8, 8),
                                QPoint(w->width() - 8, 8)}) {
            const QWidget *getroffen = fenster->childAt(w->mapTo(fenster, p));
            if (getroffen && (getroffen == w || w->isAncestorOf(getroffen))) {
                punkt = p;
                break;
            }
        }
        // Apart by more than a double click, as a user presses one tile after another.
        QTest::mouseClick(fenster->windowHandle(),
                          Qt::LeftButton,
                          {},
                          w->mapTo(fenster, punkt),
                          QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    };
    QFile f(testDatei(u"austausch/klein.ifc"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray klein = f.readAll();

    QByteArray weit = klein;
    weit.replace("IFCCARTESIANPOINT((10.,0.,0.))", "IFCCARTESIANPOINT((1e300,0.,0.))");
    ASSERT_NE(weit, klein);
    wahl.oeffnenAntwort = datenSchreibeDatei(u.tmp, u"weit.ifc"_s, weit);
    druecke(kachel);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return austauschHinweisText(u).startsWith(u"IFC-Import fehlgeschlagen: "_s);
    })) << qPrintable(austauschHinweisText(u));
    EXPECT_TRUE(austauschHinweisText(u).contains(u"Koordinate außerhalb jeder Gebäudegröße"_s))
        << qPrintable(austauschHinweisText(u));
    EXPECT_FALSE(seite->findChild<IfcVorschauDialog *>(u"ifcVorschau"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !kachel->beschaeftigt(); }));
    EXPECT_EQ(projekte.liste().size(), vorher);

    wahl.oeffnenAntwort = datenSchreibeDatei(u.tmp, u"klein.ifc"_s, klein);
    druecke(kachel);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<IfcVorschauDialog *>(u"ifcVorschau"_s) != nullptr; }));
    auto *vorschau = seite->findChild<IfcVorschauDialog *>(u"ifcVorschau"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return vorschau->isVisible(); }));
    druecke(vorschau->findChild<QPushButton *>(u"ifcImportieren"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !kachel->beschaeftigt(); }));
    EXPECT_EQ(austauschHinweisText(u),
              u"IFC importiert: Halle ü (1 Raum, 1 Wand, 1 Öffnung, 1 Leuchte)"_s);
    ASSERT_EQ(projekte.liste().size(), vorher + 1);
    projekte.schreibenAbwarten();

    // the stored rows, read as the next start reads them
    const ProjektListeTabelle tabelle(
        ProjektListeSpeicher::tabellenPfad(u.kontext->einstellungen()));
    int gefunden = 0;
    for (const ProjektListeTabelle::Zeile &z : tabelle.zeilen(uid)) {
        ProjektModel p;
        ASSERT_NO_THROW(p = json::leseText<ProjektModel>(z.json)) << z.json.toStdString();
        if (p.name != u"Halle ü"_s)
            continue;
        ++gefunden;
        bool wand = false;
        for (const WandModel &w : p.grundstuecke.value(0).gebaeude.value(0).etagen.value(0).waende)
            wand = wand || w.ifcGuid == u"w"_s;
        EXPECT_TRUE(wand);
    }
    EXPECT_EQ(gefunden, 1);
}

// Damaged and foreign files handed to the page's imports, pressed through the window system:
// each ends in a German notice, and neither a project nor a luminaire type is added.
TEST(DatenaustauschSeite, DefekteDateienMeldenUndSpeichernNichts)
{
    SeitenUmgebung u;
    BackupBereich &backup = u.kontext->backup();
    cloudtest::registriereMitRechten(*u.kontext, u"planer@licht.de"_s, u"geheim123"_s);
    ProjektListeNotifier &projekte = u.kontext->projekte().liste();
    cloudtest::warteBis([&] { return projekte.listeGehalten(); });
    FakeDateiWahl wahl;
    const IfcLeser leser(u.kontext->uhr());
    auto *seite = new DatenaustauschSeite({backup, wahl, &leser}, u.router.get());
    u.zeige(seite, 1280, 900);
    const auto druecke = [](QWidget *w) {
        QWidget *fenster = w->window();
        ASSERT_TRUE(fenster->windowHandle());
        // Where the user sees it: a notice laid over the window's foot may hide part of it.
        QPoint punkt = w->rect().center();
        for (const QPoint &p : {w->rect().center(),
                                QPoint(w->width() / 2, 8),
                                QPoint(8, 8),
                                QPoint(w->width() - 8, 8)}) {
            const QWidget *getroffen = fenster->childAt(w->mapTo(fenster, p));
            if (getroffen && (getroffen == w || w->isAncestorOf(getroffen))) {
                punkt = p;
                break;
            }
        }
        // Apart by more than a double click, as a user presses one tile after another.
        QTest::mouseClick(fenster->windowHandle(),
                          Qt::LeftButton,
                          {},
                          w->mapTo(fenster, punkt),
                          QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    };
    QFile f(testDatei(u"austausch/klein.ifc"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray klein = f.readAll();
    QByteArray mitNul = klein;
    mitNul.insert(mitNul.indexOf("#10="), QByteArray(1, '\0'));
    const qsizetype projekteVorher = projekte.liste().size();
    const qsizetype leuchtenVorher = u.kontext->leuchten().store().liste().size();

    const struct
    {
        const char *fall;
        const char *kachel;
        QByteArray inhalt;
        QString meldung;
    } faelle[] = {
        {"IFC ohne Kopf",
         "ifcImport",
         "kein IFC",
         u"IFC-Import fehlgeschlagen: Keine ISO-10303-21"_s},
        {"IFC abgeschnitten",
         "ifcImport",
         klein.left(klein.indexOf("#20=") + 12),
         u"IFC-Import fehlgeschlagen: Erwartet war"_s},
        {"IFC mit NUL",
         "ifcImport",
         mitNul,
         u"IFC-Import fehlgeschlagen: Unbekanntes Steuerzeichen (Code 0)"_s},
        {"fremdes JSON",
         "backupOeffnen",
         R"({"hallo":"welt"})",
         u"Die Datei ist keine Datensicherung"_s},
        {"abgeschnittenes Archiv",
         "backupOeffnen",
         QByteArray("PK\x03\x04\x14\x00\x00\x00", 8),
         u"Backup konnte nicht gelesen werden: "_s},
        {"Projekt unlesbar",
         "backupOeffnen",
         R"({"version":2,"projekte":[{"id":5}]})",
         u"Backup konnte nicht gelesen werden: "_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.fall);
        auto *kachel = seite->findChild<AktionsKachel *>(QString::fromLatin1(fall.kachel));
        ASSERT_TRUE(kachel);
        wahl.oeffnenAntwort = datenSchreibeDatei(u.tmp, u"defekt.qvz"_s, fall.inhalt);
        Hinweisleiste::zeigeIn(seite, u"–"_s, Hinweisleiste::Art::info);
        druecke(kachel);
        if (QString::fromLatin1(fall.kachel) == u"backupOeffnen"_s) {
            QMessageBox *box = nullptr;
            ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
                box = seite->findChild<QMessageBox *>(u"bestaetigung"_s);
                return box && box->isVisible();
            }));
            druecke(box->findChild<QPushButton *>(u"bestaetigen"_s));
        }
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            return austauschHinweisText(u).startsWith(fall.meldung);
        })) << qPrintable(austauschHinweisText(u));
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !kachel->beschaeftigt(); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(seite->findChild<IfcVorschauDialog *>(u"ifcVorschau"_s));
        EXPECT_EQ(projekte.liste().size(), projekteVorher);
        EXPECT_EQ(u.kontext->leuchten().store().liste().size(), leuchtenVorher);
    }
    projekte.schreibenAbwarten();
}

// An empty folder says so; a manual backup lands in the chosen file, is listed and reported;
// a cancelled save dialog reports nothing.
TEST(DatenaustauschSeite, SichernListeUndAbbruch)
{
    SeitenUmgebung u;
    BackupBereich &backup = u.kontext->backup();
    const QString ordner = u.tmp.filePath(u"sicherung"_s);
    QDir().mkpath(ordner);
    backup.dienst().speichereBackupOrdner(ordner);
    FakeDateiWahl wahl;
    auto *seite = new DatenaustauschSeite({backup, wahl, {}}, u.router.get());
    u.zeige(seite, 1280, 800);
    ASSERT_TRUE(seite->findChild<QLabel *>(u"keineBackups"_s));
    EXPECT_EQ(seite->findChild<QLabel *>(u"backupOrdner"_s)->text(), ordner);

    seite->sichern();
    EXPECT_EQ(wahl.letzterTitel, u"Backup speichern"_s);
    EXPECT_EQ(austauschHinweisText(u), QString());

    wahl.speichernAntwort = QDir(ordner).filePath(u"qv_backup_2026-01-15_090000"_s);
    seite->sichern();
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [seite] { return seite->findChildren<QWidget *>(u"backupEintrag"_s).size() == 1; }));
    EXPECT_EQ(austauschHinweisText(u),
              u"Backup gespeichert: "_s
                  + QDir(ordner).filePath(u"qv_backup_2026-01-15_090000.qvz"_s));
    EXPECT_FALSE(seite->findChild<QLabel *>(u"keineBackups"_s));
    EXPECT_TRUE(seite->findChild<QLabel *>(u"letztesBackup"_s)->isVisibleTo(seite));

    // The tiles take the texts a backup adds, after the first and after a second one, in both
    // themes: nothing laid over another, nothing cut.
    for (const QString &name :
         {u"qv_backup_2026-01-16_090000"_s, u"qv_backup_2026-01-17_090000"_s}) {
        wahl.speichernAntwort = QDir(ordner).filePath(name);
        const qsizetype vorher = seite->findChildren<QWidget *>(u"backupEintrag"_s).size();
        seite->sichern();
        ASSERT_TRUE(cloudtest::warteBisHoechstens([seite, vorher] {
            return seite->findChildren<QWidget *>(u"backupEintrag"_s).size() == vorher + 1;
        }));
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            SCOPED_TRACE((name + (dunkel ? u" dunkel"_s : u" hell"_s)).toStdString());
            EXPECT_EQ(gestalt::abgeschnitten(seite), QStringList {});
            EXPECT_EQ(gestalt::ueberlappend(seite), QStringList {});
            u.foto(u"datenaustausch_"_s + name.mid(10) + (dunkel ? u"_dunkel"_s : u"_hell"_s));
        }
    }
}

// "Jetzt sichern" proposes the backup folder, the documents folder until another is chosen: a
// backup saved as proposed is in the list below, and after a folder was chosen the next one
// goes there and is listed from there.
TEST(DatenaustauschSeite, JetztSichernSpeichertImBackupOrdner)
{
    SeitenUmgebung u;
    BackupBereich &backup = u.kontext->backup();
    ASSERT_FALSE(backup.dienst().ladeBackupOrdner());
    const QString dokumente = QDir(u.kontext->pfade().dokumente).absolutePath();
    QDir().mkpath(dokumente);
    FakeDateiWahl wahl;
    wahl.speichernWieVorgeschlagen = true;
    auto *seite = new DatenaustauschSeite({backup, wahl, {}}, u.router.get());
    u.zeige(seite, 1280, 900);
    ASSERT_TRUE(seite->findChild<QLabel *>(u"keineBackups"_s));
    EXPECT_EQ(seite->findChild<QLabel *>(u"backupOrdner"_s)->text(), u"Dokumente (Standard)"_s);

    fensterdruck::druecke(seite->findChild<AktionsKachel *>(u"jetztSichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([seite] {
        return seite->findChildren<QWidget *>(u"backupEintrag"_s).size() == 1;
    })) << qPrintable(austauschHinweisText(u));
    EXPECT_EQ(QFileInfo(wahl.letzterVorschlag).absolutePath(), dokumente);
    EXPECT_TRUE(QFileInfo(wahl.letzterVorschlag).isAbsolute());
    EXPECT_TRUE(QFileInfo::exists(wahl.letzterVorschlag));
    EXPECT_FALSE(seite->findChild<QLabel *>(u"keineBackups"_s));
    EXPECT_EQ(backup.dienst().ladeBackupListe().size(), 1);

    const QString eigener = u.tmp.filePath(u"nas"_s);
    QDir().mkpath(eigener);
    wahl.ordnerAntwort = eigener;
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"ordnerWaehlen"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [seite] { return seite->findChild<QLabel *>(u"keineBackups"_s) != nullptr; }));
    EXPECT_EQ(seite->findChild<QLabel *>(u"backupOrdner"_s)->text(), eigener);
    fensterdruck::druecke(seite->findChild<AktionsKachel *>(u"jetztSichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [seite] { return seite->findChildren<QWidget *>(u"backupEintrag"_s).size() == 1; }));
    EXPECT_EQ(QFileInfo(wahl.letzterVorschlag).absolutePath(), QDir(eigener).absolutePath());
    EXPECT_EQ(backup.dienst().ladeBackupListe(eigener).size(), 1);
}

// A restore from a backup file shows its steps on a card over the page, which goes when the
// restore has ended and its notice is shown.
TEST(DatenaustauschSeite, WiederherstellenZeigtFortschritt)
{
    SeitenUmgebung u;
    BackupBereich &backup = u.kontext->backup();
    const QString ordner = u.tmp.filePath(u"sicherung"_s);
    QDir().mkpath(ordner);
    backup.dienst().speichereBackupOrdner(ordner);
    FakeDateiWahl wahl;
    auto *seite = new DatenaustauschSeite({backup, wahl, {}}, u.router.get());
    u.zeige(seite, 1280, 800);
    wahl.speichernAntwort = QDir(ordner).filePath(u"qv_backup_2026-01-15_090000"_s);
    seite->sichern();
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [seite] { return seite->findChildren<QWidget *>(u"backupEintrag"_s).size() == 1; }));

    seite->wiederherstellenVon(QDir(ordner).filePath(u"qv_backup_2026-01-15_090000.qvz"_s));
    auto *box = seite->findChild<QMessageBox *>(u"bestaetigung"_s);
    ASSERT_TRUE(box);
    // The card comes once the worker has read the file; a small restore may be over before a
    // look finds it, so the page tells when it shows. The witness stands before the press, whose
    // events already run the restore.
    DatenKartenZeuge zeuge;
    seite->installEventFilter(&zeuge);
    fenstereingabe::klicke(box->findChild<QPushButton *>(u"bestaetigen"_s));
    bool fotografiert = false;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        if (auto *karte = seite->findChild<QWidget *>(u"fortschrittsKarte"_s);
            karte && !fotografiert) {
            fotografiert = true;
            if (bildschirmfotos::gewuenscht())
                for (const bool dunkel : {true, false}) {
                    AppDesign::anwenden(*qApp,
                                        dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
                    u.foto(u"datenaustausch_wiederherstellen_"_s
                           + (dunkel ? u"dunkel"_s : u"hell"_s));
                }
        }
        return zeuge.gezeigt && !seite->findChild<QWidget *>(u"fortschrittsKarte"_s);
    }));
    seite->removeEventFilter(&zeuge);
    EXPECT_FALSE(austauschHinweisText(u).isEmpty());
    EXPECT_FALSE(austauschHinweisText(u).startsWith(u"Wiederherstellen fehlgeschlagen"_s));
}

// A backup is read and parsed by a worker: while it reads, the page answers the mouse and the
// tile counts the records read; the restore follows once the read has ended. A part of the
// backup holds the read until the page has been used, and notes the thread it was read on.
TEST(DatenaustauschSeite, BackupWirdImHintergrundGelesen)
{
    SeitenUmgebung u;
    BackupBereich &backup = u.kontext->backup();
    cloudtest::registriereMitRechten(*u.kontext, u"planer@licht.de"_s, u"geheim123"_s);
    ProjektListeNotifier &projekte = u.kontext->projekte().liste();
    cloudtest::warteBis([&] { return projekte.listeGehalten(); });
    // the worker waits on the page's use, not on a clock
    auto freigabe = std::make_shared<QSemaphore>(0);
    auto gelesenAuf = std::make_shared<std::atomic<QThread *>>(nullptr);
    BackupTeil probe;
    probe.schluessel = u"probe"_s;
    probe.pruefen = [freigabe, gelesenAuf](const json::Json &) {
        gelesenAuf->store(QThread::currentThread());
        (void)freigabe->tryAcquire(1, 20000);
    };
    backup.dienst().registriere(probe);

    json::Json liste = json::Json::array();
    for (int i = 0; i < 40; ++i) {
        ProjektModel p = neuesProjekt(u"Sicherung %1"_s.arg(i), u.kontext->uhr().jetzt());
        p.id = u"gesichert_%1"_s.arg(i);
        liste.push_back(json::schreibe(p));
    }
    json::Json dok = json::Json::object();
    dok["version"] = 2;
    dok["projekte"] = std::move(liste);
    dok["probe"] = json::Json::array();
    FakeDateiWahl wahl;
    wahl.oeffnenAntwort = datenSchreibeDatei(u.tmp, u"gross.qvz"_s, json::schreibe(dok));
    auto *seite = new DatenaustauschSeite({backup, wahl, {}}, u.router.get());
    u.zeige(seite, 1280, 900);
    const auto druecke = [](QWidget *w) {
        ASSERT_TRUE(w);
        QWidget *fenster = w->window();
        ASSERT_TRUE(fenster->windowHandle());
        QTest::mouseClick(fenster->windowHandle(),
                          Qt::LeftButton,
                          {},
                          w->mapTo(fenster, w->rect().center()),
                          QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    };
    const qsizetype vorher = projekte.liste().size();
    auto *kachel = seite->findChild<AktionsKachel *>(u"backupOeffnen"_s);
    druecke(kachel);
    QMessageBox *box = nullptr;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        box = seite->findChild<QMessageBox *>(u"bestaetigung"_s);
        return box && box->isVisible();
    }));
    druecke(box->findChild<QPushButton *>(u"bestaetigen"_s));

    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return gelesenAuf->load() != nullptr; }));
    EXPECT_NE(gelesenAuf->load(), qApp->thread());
    const auto untertitel = [&]() -> QLabel * {
        for (QLabel *l : kachel->findChildren<QLabel *>())
            if (l->text().startsWith(u"Backup wird gelesen"_s))
                return l;
        return nullptr;
    };
    // the count follows the worker, which is held at the probe after the 40 projects: an earlier
    // count may still be on the way
    const QRegularExpression zaehler(u"^Backup wird gelesen … (\\d+) / (\\d+) Datensätze$"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        QLabel *l = untertitel();
        const auto treffer = l ? zaehler.match(l->text()) : QRegularExpressionMatch();
        return treffer.hasMatch() && treffer.captured(1).toInt() >= 40;
    })) << qPrintable(untertitel() ? untertitel()->text() : QString());
    EXPECT_TRUE(kachel->beschaeftigt());

    // the page answers meanwhile, and nothing is restored before the read has ended
    auto *ifc = seite->findChild<AktionsKachel *>(u"ifcImport"_s);
    druecke(ifc);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return austauschHinweisText(u)
            == u"Der IFC-Import ist in dieser Version noch nicht enthalten."_s;
    })) << qPrintable(austauschHinweisText(u));
    EXPECT_FALSE(seite->findChild<QWidget *>(u"fortschrittsKarte"_s));
    EXPECT_EQ(projekte.liste().size(), vorher);

    freigabe->release();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return austauschHinweisText(u).startsWith(u"40 Projekte"_s);
    })) << qPrintable(austauschHinweisText(u));
    EXPECT_EQ(projekte.liste().size(), vorher + 40);
    EXPECT_FALSE(kachel->beschaeftigt());
    EXPECT_FALSE(untertitel());
    projekte.schreibenAbwarten();
}

// Basic authentication over plain http would send the password readable: the editor says so
// and offers neither test nor upload; an incomplete setting offers nothing either.
TEST(DatenaustauschSeite, EditorLehntKlartextAb)
{
    SeitenUmgebung u;
    BackupBereich &backup = u.kontext->backup();
    CloudBackupEditor editor(backup.cloud(), &backup, {}, {}, {});
    editor.show();
    const auto feld = [&editor](const char *name) {
        return editor.findChild<FormularTextfeld *>(QString::fromLatin1(name))->eingabe();
    };
    auto *testen = editor.findChild<QPushButton *>(u"webdavTesten"_s);
    auto *hochladen = editor.findChild<QPushButton *>(u"webdavHochladen"_s);
    auto *unsicher = editor.findChild<QLabel *>(u"webdavUnsicher"_s);
    const struct
    {
        const char *url;
        const char *passwort;
        bool unsicher;
        bool bereit;
    } faelle[] = {
        {"http://cloud.example.de/dav", "geheim", true, false},
        {"https://cloud.example.de/dav", "geheim", false, true},
        {"https://cloud.example.de/dav", "", false, false},
        {"http://127.0.0.1:8080/dav", "geheim", false, true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.url);
        fensterdruck::ersetze(feld("webdavUrl"), QString::fromLatin1(f.url));
        fensterdruck::ersetze(feld("webdavBenutzer"), u"eva"_s);
        fensterdruck::ersetze(feld("webdavPasswort"), QString::fromLatin1(f.passwort));
        EXPECT_EQ(unsicher->isVisible(), f.unsicher);
        EXPECT_EQ(testen->isEnabled(), f.bereit);
        EXPECT_EQ(hochladen->isEnabled(), f.bereit);
        EXPECT_EQ(editor.findChild<QCheckBox *>(u"webdavAuto"_s)->isEnabled(), f.bereit);
    }
    fensterdruck::ersetze(feld("webdavUrl"), u"http://cloud.example.de/dav"_s);
    fensterdruck::ersetze(feld("webdavPasswort"), u"geheim"_s);
    fenstereingabe::klicke(editor.findChild<QPushButton *>(u"webdavSpeichern"_s));
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(cloudtest::warte(backup.cloud().ladeKonfig()).istAktiv());
}

namespace datenaustauschzurueck {

using namespace Qt::StringLiterals;

// "Datenpflege öffnen" keeps the way back: its "Zurück" leads to the exchange page again.
TEST(DatenaustauschSeite, DatenpflegeFuehrtZurueck)
{
    SeitenUmgebung u;
    FakeDateiWahl wahl;
    BackupBereich &backup = u.kontext->backup();
    u.router->registriere(Route {u"/datenaustausch"_s, u"DatenaustauschSeite"_s, {}, {}},
                          [&](const SeitenAufruf &a) {
                              return new DatenaustauschSeite({backup, wahl}, a.router);
                          });
    u.router->registriere(Route {u"/datenpflege"_s, u"DatenpflegeSeite"_s, {}, {}},
                          [](const SeitenAufruf &) {
                              auto *seite = new QLabel(u"Datenpflege"_s);
                              seite->setObjectName(u"datenpflegeSeite"_s);
                              return seite;
                          });
    u.router->gehe(u"/datenaustausch"_s);
    QWidget *austausch = u.router->aktuelleSeite();
    u.zeige(austausch, 1280, 900);
    auto *kachel = austausch->findChild<AktionsKachel *>(u"datenpflegeOeffnen"_s);
    ASSERT_TRUE(kachel);
    austausch->findChild<QScrollArea *>()->ensureWidgetVisible(kachel);
    QApplication::processEvents();
    QTest::mouseClick(u.fenster.windowHandle(),
                      Qt::LeftButton,
                      {},
                      kachel->mapTo(&u.fenster, kachel->rect().center()));
    QApplication::processEvents();
    ASSERT_EQ(u.router->ort(), u"/datenpflege"_s);
    EXPECT_TRUE(u.router->kannZurueck());
    u.router->pop();
    EXPECT_EQ(u.router->aktuelleSeite(), austausch);
}

} // namespace datenaustauschzurueck
