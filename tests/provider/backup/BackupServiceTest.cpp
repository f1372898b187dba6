#include "provider/backup/BackupService.h"

#include "hilfen/KindZeilen.h"
#include "kern/json/Schema.h"
#include "logik/austausch/ProjektMappe.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "plattform/archiv/ZipArchiv.h"
#include "plattform/cloud/CloudWarten.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <chrono>
#include <gtest/gtest.h>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

struct BackupUmgebung
{
    QTemporaryDir tmp;
    Einstellungen einstellungen {tmp.filePath(u"einstellungen.db"_s)};
    TestUhr uhr {QDateTime(QDate(2025, 3, 7), QTime(8, 15, 2))};
    QString dokumente = tmp.filePath(u"dokumente"_s);
    BackupService dienst {einstellungen, uhr, dokumente};

    BackupUmgebung() { QDir().mkpath(dokumente); }

    void datei(const QString &name, const QByteArray &inhalt, const QString &ordner = {})
    {
        QFile f(QDir(ordner.isEmpty() ? dokumente : ordner).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
};

BackupDaten beispielDaten()
{
    BackupDaten d;
    d.projekte = {
        neuesProjekt(u"Schule Süd"_s, Zeitpunkt::ausIso(u"2025-03-01T10:00:00"_s).value())};
    LeuchteModel l;
    l.id = u"l1"_s;
    l.modellName = u"Downlight"_s;
    l.isStandard = true;
    l.importiertAm = QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC);
    d.leuchten = {l};
    d.nutzerprofil.name = u"Eva Huber"_s;
    return d;
}

} // namespace

// Written, read back by libzip and by an independent reader: one stored entry "backup.json"
// with a correct checksum; the keys in their order; a luminaire comes back as the user's own;
// the areas' lists travel under their keys.
TEST(BackupService, SchreibenUndZuruecklesen)
{
    BackupUmgebung u;
    json::Json kunden = json::Json::array({{{"id", "k1"}, {"name", "Huber; Söhne"}}});
    u.dienst.registriere({u"kunden"_s, 2, [kunden] { return kunden; }, {}});
    const BackupDaten daten = beispielDaten();
    const BackupErgebnis e = cloudtest::warte(u.dienst.erstelleBackup(daten));
    ASSERT_TRUE(e.erfolg) << e.fehler.value_or(QString()).toStdString();
    const QString erwartet = QDir(u.dokumente).filePath(u"qv_backup_2025-03-07_081502.qvz"_s);
    EXPECT_EQ(e.pfad, erwartet);
    // customers' e-mails and the firm's IBAN: owner-only, mode 0600
    EXPECT_EQ(QFile::permissions(erwartet) & 0x0077, QFile::Permissions());
    EXPECT_TRUE(QFile::permissions(erwartet).testFlag(QFile::ReadOwner));
    EXPECT_FALSE(e.cloud);
    // the due check compares it with the clock: one instant in every zone, written in UTC
    const QString letzter = u.dienst.ladeLetztesBackupDatum().value_or(QString());
    EXPECT_TRUE(letzter.endsWith(u'Z')) << letzter.toStdString();
    EXPECT_EQ(QDateTime::fromString(letzter, Qt::ISODateWithMs), u.uhr.jetzt());

    int code = 0;
    zip_t *archiv =
        zip_open(QFile::encodeName(erwartet).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    ASSERT_TRUE(archiv);
    ASSERT_EQ(zip_get_num_entries(archiv, 0), 1);
    zip_stat_t info;
    ASSERT_EQ(zip_stat_index(archiv, 0, 0, &info), 0);
    EXPECT_STREQ(info.name, "backup.json");
    EXPECT_EQ(info.comp_method, ZIP_CM_STORE);
    zip_discard(archiv);
    if (const QString python = QStandardPaths::findExecutable(u"python3"_s); !python.isEmpty()) {
        QProcess p;
        p.start(python,
                {u"-c"_s,
                 u"import sys,zipfile,json;z=zipfile.ZipFile(sys.argv[1]);"
                 "assert z.testzip() is None;i=z.infolist();"
                 "assert [x.filename for x in i]==['backup.json'] and i[0].compress_type==0;"
                 "print(','.join(json.loads(z.read('backup.json')).keys()))"_s,
                 erwartet});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_EQ(p.readAllStandardOutput().trimmed(),
                  "version,erstelltAm,app,projekte,leuchten,nutzerprofil,kunden,todos");
    }

    const BackupInhalt inhalt = u.dienst.ladeBackupInhalt(erwartet);
    ASSERT_FALSE(inhalt.fehler) << inhalt.fehler->toStdString();
    ASSERT_EQ(inhalt.projekte.size(), 1);
    EXPECT_EQ(inhalt.projekte[0], daten.projekte[0]);
    ASSERT_EQ(inhalt.leuchten.size(), 1);
    EXPECT_EQ(inhalt.leuchten[0].modellName, u"Downlight"_s);
    EXPECT_FALSE(inhalt.leuchten[0].isStandard);
    ASSERT_TRUE(inhalt.nutzerprofil);
    EXPECT_EQ(inhalt.nutzerprofil->name, u"Eva Huber"_s);
    EXPECT_EQ(*inhalt.teil(u"kunden"_s), kunden);
    EXPECT_EQ(*inhalt.teil(u"todos"_s), json::Json::array());
}

// Seven backups before a new one: the five with the greatest names stay. A cancelled choice of
// the target writes, rotates and remembers nothing. The list is newest first; a name without a
// readable time is listed with the file's time.
TEST(BackupService, RotationAbbruchUndListe)
{
    BackupUmgebung u;
    for (int tag = 1; tag <= 7; ++tag)
        u.datei(u"qv_backup_2025-03-0%1_120000.qvz"_s.arg(tag), "x");
    u.datei(u"anderes.txt"_s, "y");

    const BackupErgebnis abgebrochen = cloudtest::warte(
        u.dienst.erstelleBackup(beispielDaten(), [](const QString &) { return std::nullopt; }));
    EXPECT_FALSE(abgebrochen.erfolg);
    EXPECT_EQ(abgebrochen.fehler, u"Abgebrochen"_s);
    EXPECT_EQ(QDir(u.dokumente).entryList(QDir::Files).size(), 8);
    EXPECT_FALSE(u.dienst.ladeLetztesBackupDatum());

    u.uhr.vorspulen(3LL * 24 * 3600 * 1000);
    ASSERT_TRUE(cloudtest::warte(u.dienst.erstelleBackup(beispielDaten())).erfolg);
    EXPECT_EQ(QDir(u.dokumente).entryList(QDir::Files, QDir::Name),
              (QStringList {u"anderes.txt"_s,
                            u"qv_backup_2025-03-04_120000.qvz"_s,
                            u"qv_backup_2025-03-05_120000.qvz"_s,
                            u"qv_backup_2025-03-06_120000.qvz"_s,
                            u"qv_backup_2025-03-07_120000.qvz"_s,
                            u"qv_backup_2025-03-10_081502.qvz"_s}));

    u.datei(u"qv_backup_ohne_zeit.qvz"_s, "z");
    const QList<BackupDateiInfo> liste = u.dienst.ladeBackupListe();
    ASSERT_EQ(liste.size(), 6);
    EXPECT_EQ(liste[0].name, u"qv_backup_ohne_zeit.qvz"_s);
    EXPECT_EQ(liste[0].datum, QFileInfo(liste[0].pfad).lastModified());
    EXPECT_EQ(liste[1].datum, QDateTime(QDate(2025, 3, 10), QTime(8, 15, 2)));
    EXPECT_EQ(liste[5].name, u"qv_backup_2025-03-04_120000.qvz"_s);
    EXPECT_TRUE(u.dienst.ladeBackupListe(u.tmp.filePath(u"fehlt"_s)).isEmpty());
}

// Older plain-JSON backups, newer versions and damaged files.
TEST(BackupService, AeltereFremdeUndBeschaedigteDateien)
{
    BackupUmgebung u;
    const json::Json projekt = json::schreibe(beispielDaten().projekte[0]);
    json::Json v1 = {{"projekte", json::Json::array({projekt})},
                     {"kunden", json::Json::array({{{"id", "k1"}}})}};
    u.datei(u"alt.json"_s, json::schreibe(v1));
    const BackupInhalt alt = u.dienst.ladeBackupInhalt(QDir(u.dokumente).filePath(u"alt.json"_s));
    ASSERT_FALSE(alt.fehler);
    EXPECT_EQ(alt.projekte.size(), 1);
    // version 1 knows no customers, whatever the file holds
    EXPECT_EQ(*alt.teil(u"kunden"_s), json::Json::array());
    EXPECT_FALSE(alt.nutzerprofil);

    const struct
    {
        const char *name;
        QByteArray inhalt;
        QString fehler;
    } faelle[] = {
        {"neuere Version",
         R"({"version":3,"projekte":[]})",
         u"Backup-Version 3 nicht unterstützt."_s},
        {"fremdes JSON",
         R"({"hallo":"welt"})",
         u"Die Datei ist keine Datensicherung von Quorvane."_s},
        {"fremdes JSON mit Version",
         R"({"version":2,"app":"andere"})",
         u"Die Datei ist keine Datensicherung"_s},
        {"kein JSON", "PK\x03\x04kaputt", u"Backup konnte nicht gelesen werden: "_s},
        {"Projekt unlesbar",
         R"({"version":2,"projekte":[{"id":5}]})",
         u"Backup konnte nicht gelesen werden: "_s},
        // what "Projekt exportieren (.qvz)" writes, with the same extension
        {"Projektdatei",
         austausch::projektDatei(beispielDaten().projekte[0], {}, u.uhr.jetzt()),
         u"Die Datei ist eine Projektdatei, keine Datensicherung. Projektdateien werden in der "
         u"Projektliste mit „Projekt importieren (.qvz)“ geöffnet."_s},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        u.datei(u"f.qvz"_s, f.inhalt);
        const BackupInhalt i = u.dienst.ladeBackupInhalt(QDir(u.dokumente).filePath(u"f.qvz"_s));
        ASSERT_TRUE(i.fehler);
        EXPECT_TRUE(i.fehler->startsWith(f.fehler)) << i.fehler->toStdString();
        EXPECT_TRUE(i.projekte.isEmpty());
    }
    EXPECT_TRUE(u.dienst.ladeBackupInhalt(u.tmp.filePath(u"fehlt.qvz"_s)).fehler);
}

TEST(BackupService, FaelligNachIntervall)
{
    BackupUmgebung u;
    EXPECT_EQ(u.dienst.ladeIntervall(), BackupIntervall::manuell);
    EXPECT_FALSE(u.dienst.pruefeObBackupFaellig());
    u.einstellungen.setzeText(u"backup_intervall"_s, u"stuendlich"_s);
    EXPECT_EQ(u.dienst.ladeIntervall(), BackupIntervall::manuell);

    const QDateTime jetzt = u.uhr.jetzt();
    const struct
    {
        BackupIntervall intervall;
        qint64 stundenHer;
        bool faellig;
    } faelle[] = {
        {BackupIntervall::taeglich, 23, false},
        {BackupIntervall::taeglich, 24, true},
        {BackupIntervall::woechentlich, 7 * 24 - 1, false},
        {BackupIntervall::woechentlich, 7 * 24, true},
        {BackupIntervall::monatlich, 30 * 24 - 1, false},
        {BackupIntervall::monatlich, 30 * 24, true},
    };
    for (const auto &f : faelle) {
        u.dienst.speichereIntervall(f.intervall);
        EXPECT_EQ(u.dienst.ladeIntervall(), f.intervall);
        u.einstellungen.setzeText(u"backup_letzter"_s,
                                  jetzt.addSecs(-f.stundenHer * 3600).toString(Qt::ISODateWithMs));
        EXPECT_EQ(u.dienst.pruefeObBackupFaellig(), f.faellig) << f.stundenHer;
    }
    u.einstellungen.entferne(u"backup_letzter"_s);
    EXPECT_TRUE(u.dienst.pruefeObBackupFaellig());
    u.einstellungen.setzeText(u"backup_letzter"_s, u"gestern"_s);
    EXPECT_ANY_THROW((void)u.dienst.pruefeObBackupFaellig());
}

// The remote copy is attempted after the file is written; its failure leaves the backup.
TEST(BackupService, KopieScheitertOhneDasBackup)
{
    BackupUmgebung u;
    u.dienst.setzeKopieAblage([](const QString &) -> QFuture<std::optional<BackupCloudErgebnis>> {
        throw std::runtime_error("Zeitüberschreitung");
    });
    const BackupErgebnis e = cloudtest::warte(u.dienst.erstelleBackup(beispielDaten()));
    EXPECT_TRUE(e.erfolg);
    ASSERT_TRUE(e.cloud);
    EXPECT_FALSE(e.cloud->erfolg);
    EXPECT_EQ(e.cloud->fehler, u"Cloud-Upload-Fehler: Zeitüberschreitung"_s);
    EXPECT_TRUE(QFile::exists(*e.pfad));
}

// The process killed while it writes a backup: under the final name lies a whole archive of
// one of its contents, never a torn one.
TEST(BackupService, AbbruchBeimSchreibenHinterlaesstGanzesArchiv)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(u"qv_backup_2026-01-15_090000.qvz"_s);
    for (int runde = 0; runde < 4; ++runde) {
        SCOPED_TRACE(runde);
        QProcess schreiber;
        schreiber.start(QStringLiteral(BACKUP_SCHREIBER), {pfad});
        ASSERT_TRUE(kindzeilen::warteAuf(schreiber, "bereit", 1));
        ASSERT_TRUE(kindzeilen::warteAuf(schreiber, "geschrieben", runde + 1));
        schreiber.kill();
        schreiber.waitForFinished();
        const std::optional<QByteArray> inhalt = archiv::leseErsten(pfad);
        ASSERT_TRUE(inhalt);
        const bool ganzA =
            inhalt->size() == 6 * 1024 * 1024 && inhalt->count('a') == inhalt->size();
        const bool ganzB =
            inhalt->size() == 5 * 1024 * 1024 && inhalt->count('b') == inhalt->size();
        EXPECT_TRUE(ganzA || ganzB) << "Länge " << inhalt->size();
    }
    // whatever the kills left beside it, the list holds the one complete archive
    Einstellungen einstellungen(tmp.filePath(u"einstellungen.db"_s));
    TestUhr uhr(QDateTime(QDate(2026, 1, 15), QTime(9, 0)));
    BackupService dienst(einstellungen, uhr, tmp.path());
    const QList<BackupDateiInfo> liste = dienst.ladeBackupListe();
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0].name, u"qv_backup_2026-01-15_090000.qvz"_s);
    archiv::entferneReste(tmp.path(), u"qv_backup_"_s, std::chrono::seconds(0));
    EXPECT_EQ(QDir(tmp.path()).entryList({u"qv_backup_*"_s}, QDir::Files | QDir::Hidden),
              QStringList {u"qv_backup_2026-01-15_090000.qvz"_s});
}

// Files an interrupted write left beside five backups: never listed, never counted in the
// rotation (which would delete a real backup early), and removed by the next backup once they
// are old enough that no write can still be going on.
TEST(BackupService, ResteAbgebrochenerSchreibvorgaenge)
{
    BackupUmgebung u;
    for (int tag = 1; tag <= 5; ++tag)
        u.datei(u"qv_backup_2025-03-0%1_120000.qvz"_s.arg(tag), "x");
    const QStringList alteReste = {u"qv_backup_2025-03-06_120000.qvz.schreibt.Ab3dE9"_s,
                                   u"qv_backup_2025-03-06_120000.qvz.schreibt"_s,
                                   u"qv_backup_2025-03-06_130000.qvz.schreibt.xY12zQ"_s};
    const QString jungerRest = u"qv_backup_2025-03-07_081000.qvz.schreibt.Qq9Rr8"_s;
    for (const QString &name : alteReste + QStringList {jungerRest}) {
        u.datei(name, "PK");
        QFile f(QDir(u.dokumente).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        if (name != jungerRest) {
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600),
                                      QFileDevice::FileModificationTime));
        }
    }

    QList<BackupDateiInfo> liste = u.dienst.ladeBackupListe();
    ASSERT_EQ(liste.size(), 5);
    for (const BackupDateiInfo &b : liste)
        EXPECT_TRUE(b.name.endsWith(u".qvz"_s)) << b.name.toStdString();

    ASSERT_TRUE(cloudtest::warte(u.dienst.erstelleBackup(beispielDaten())).erfolg);
    EXPECT_EQ(QDir(u.dokumente).entryList(QDir::Files, QDir::Name),
              (QStringList {u"qv_backup_2025-03-02_120000.qvz"_s,
                            u"qv_backup_2025-03-03_120000.qvz"_s,
                            u"qv_backup_2025-03-04_120000.qvz"_s,
                            u"qv_backup_2025-03-05_120000.qvz"_s,
                            u"qv_backup_2025-03-07_081000.qvz.schreibt.Qq9Rr8"_s,
                            u"qv_backup_2025-03-07_081502.qvz"_s}));
    liste = u.dienst.ladeBackupListe();
    ASSERT_EQ(liste.size(), 5);
    EXPECT_EQ(liste[0].name, u"qv_backup_2025-03-07_081502.qvz"_s);
}
