#include "oberflaeche/seiten/daten/DatenaustauschSeite.h"

#include "../../SeitenUmgebung.h"
#include "FakeDateiWahl.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/seiten/daten/CloudBackupEditor.h"
#include "provider/backup/BackupBereich.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString hinweisText(SeitenUmgebung &u)
{
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    return leiste ? leiste->text() : QString();
}

} // namespace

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
    EXPECT_EQ(hinweisText(u), QString());

    wahl.speichernAntwort = QDir(ordner).filePath(u"qv_backup_2026-01-15_090000"_s);
    seite->sichern();
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [seite] { return seite->findChildren<QWidget *>(u"backupEintrag"_s).size() == 1; }));
    EXPECT_EQ(hinweisText(u),
              u"Backup gespeichert: "_s
                  + QDir(ordner).filePath(u"qv_backup_2026-01-15_090000.qvz"_s));
    EXPECT_FALSE(seite->findChild<QLabel *>(u"keineBackups"_s));
    EXPECT_TRUE(seite->findChild<QLabel *>(u"letztesBackup"_s)->isVisibleTo(seite));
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
        feld("webdavUrl")->setText(QString::fromLatin1(f.url));
        feld("webdavBenutzer")->setText(u"eva"_s);
        feld("webdavPasswort")->setText(QString::fromLatin1(f.passwort));
        EXPECT_EQ(unsicher->isVisible(), f.unsicher);
        EXPECT_EQ(testen->isEnabled(), f.bereit);
        EXPECT_EQ(hochladen->isEnabled(), f.bereit);
        EXPECT_EQ(editor.findChild<QCheckBox *>(u"webdavAuto"_s)->isEnabled(), f.bereit);
    }
    feld("webdavUrl")->setText(u"http://cloud.example.de/dav"_s);
    feld("webdavPasswort")->setText(u"geheim"_s);
    editor.findChild<QPushButton *>(u"webdavSpeichern"_s)->click();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(cloudtest::warte(backup.cloud().ladeKonfig()).istAktiv());
}
