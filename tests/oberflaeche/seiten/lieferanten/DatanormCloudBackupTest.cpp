#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "../daten/FakeDateiWahl.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/lieferanten/DatanormBackupAuswahl.h"
#include "oberflaeche/seiten/lieferanten/GrosshandelZugangDialog.h"
#include "plattform/TestUhr.h"
#include "provider/NeuesKonto.h"
#include "provider/datanorm/DatanormBereich.h"
#include "provider/datanorm/DatanormKatalog.h"
#include "provider/datanorm/DatanormSicherung.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"
#include "provider/lieferanten/LieferantenBereich.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace datanormcloudtest {

// One device: its context on its own folder, the cloud home shared, and a window to open the
// access dialog over.
struct Geraet
{
    AppKontext &kontext;
    FakeDateiWahl wahl;
    QMainWindow fenster;
    QPointer<GrosshandelZugangDialog> dialog;

    explicit Geraet(AppKontext &k)
        : kontext(k)
    {
        fenster.resize(900, 700);
        new Hinweisleiste(&fenster);
        fenster.show();
    }
    ~Geraet() { delete dialog; }

    void oeffne(const GrosshandelZugang &z)
    {
        delete dialog;
        dialog = new GrosshandelZugangDialog({kontext.lieferanten().zugaenge(),
                                              nullptr,
                                              nullptr,
                                              &kontext.datanorm().katalog(),
                                              &wahl},
                                             z,
                                             &fenster);
        dialog->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    }
    template <typename T = QWidget> T *teil(const QString &name) const
    {
        T *w = dialog->findChild<T *>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }
    QString hinweis() const
    {
        const auto leiste = [&] { return dialog->findChild<Hinweisleiste *>(u"hinweisleiste"_s); };
        (void)cloudtest::warteBisHoechstens([&] { return leiste() && leiste()->isVisible(); });
        return leiste() && leiste()->isVisible() ? leiste()->text() : QString();
    }
    QString status() const { return teil<QLabel>(u"importStatus"_s)->text(); }
};

QStringList restOrdner()
{
    return QDir(QDir::tempPath())
        .entryList({u"datanorm_restore_*"_s}, QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace datanormcloudtest

// An import on one computer leaves its files in the user's cloud backup; on a second computer
// of the same user the restore lists them, imports only the ticked ones in the order they were
// ticked, records the import on the access and leaves no working folder. Before any import the
// restore says there is no backup and asks nothing.
TEST(DatanormCloudBackup, ImportAufAWiederherstellenAufB)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    GrosshandelZugang z;
    z.id = u"Z1"_s;
    z.anzeigename = u"Nord"_s;
    ASSERT_FALSE(u.kontext->lieferanten().zugaenge().speichere(z));

    datanormcloudtest::Geraet a(*u.kontext);
    a.oeffne(z);
    fensterdruck::druecke(a.teil<QPushButton>(u"importAusCloud"_s));
    EXPECT_EQ(a.hinweis(),
              u"Kein Cloud-Backup vorhanden. Beim nächsten lokalen Import wird automatisch eines "
              "angelegt."_s);
    EXPECT_FALSE(a.dialog->findChild<DatanormBackupAuswahl *>());
    EXPECT_TRUE(a.teil<QPushButton>(u"importStammdaten"_s)->isVisible());

    QStringList pfade;
    for (const auto &[quelle, name] :
         {std::pair {u"datanorm/v4_with_texts.001"_s, u"datanorm.001"_s},
          {u"datanorm/v4_datpreis.001"_s, u"datpreis.001"_s}}) {
        pfade << u.tmp.filePath(name);
        ASSERT_TRUE(QFile::copy(testDatei(quelle), pfade.last()));
    }
    a.wahl.mehrereAntwort = pfade;
    fensterdruck::druecke(a.teil<QPushButton>(u"importStammdaten"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return a.status().startsWith(u"2 Artikel importiert"_s); }));

    // the second computer: the same cloud home, a folder of its own, the access known there
    auto optionen = AppKontextOptionen::unter(
        u.tmp.filePath(u"b"_s), std::make_unique<TestUhr>(), u.tmp.filePath(u"heim"_s));
    auto kb = std::make_unique<AppKontext>(std::move(optionen));
    bool bereit = false;
    kb->starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit; });
    cloudtest::warte(kb->anmeldung().anmelden(u"anna@licht.de"_s, u"geheim123"_s));
    cloudtest::warteAufRechte(*kb);
    ASSERT_FALSE(kb->lieferanten().zugaenge().speichere(z));
    DatanormSicherung *sicherung = kb->datanorm().katalog().sicherung();
    ASSERT_TRUE(sicherung);
    // the backup runs on its own after the import
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return cloudtest::warte(sicherung->listeBackupDateien(z.id))
            == QStringList({u"datanorm.001"_s, u"datpreis.001"_s});
    }));

    const QStringList ordnerVorher = datanormcloudtest::restOrdner();
    datanormcloudtest::Geraet b(*kb);
    b.oeffne(z);
    EXPECT_TRUE(b.status().startsWith(u"Noch kein Import."_s));
    fensterdruck::druecke(b.teil<QPushButton>(u"importAusCloud"_s));
    QPointer<DatanormBackupAuswahl> auswahl;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        auswahl = b.dialog->findChild<DatanormBackupAuswahl *>();
        return auswahl && auswahl->isVisible();
    }));
    EXPECT_EQ(auswahl->windowTitle(), u"Aus Cloud-Backup wiederherstellen"_s);
    const auto boxen = auswahl->findChildren<QCheckBox *>(u"backupDatei"_s);
    ASSERT_EQ(boxen.size(), 2);
    EXPECT_EQ(boxen[0]->text(), u"datanorm.001"_s);
    EXPECT_EQ(boxen[1]->text(), u"datpreis.001"_s);
    EXPECT_TRUE(boxen[0]->isChecked() && boxen[1]->isChecked());
    EXPECT_EQ(auswahl->auswahl(), QStringList({u"datanorm.001"_s, u"datpreis.001"_s}));
    // cleared and ticked again, a file goes to the end of the order
    fensterdruck::druecke(boxen[0]);
    fensterdruck::druecke(boxen[0]);
    EXPECT_EQ(auswahl->auswahl(), QStringList({u"datpreis.001"_s, u"datanorm.001"_s}));
    fensterdruck::druecke(boxen[1]);
    fensterdruck::druecke(boxen[0]);
    EXPECT_FALSE(auswahl->primaerKnopf()->isEnabled());
    fensterdruck::druecke(boxen[0]);
    EXPECT_TRUE(auswahl->primaerKnopf()->isEnabled());
    EXPECT_EQ(auswahl->auswahl(), QStringList({u"datanorm.001"_s}));
    fensterdruck::druecke(auswahl->primaerKnopf());

    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return b.status().startsWith(u"2 Artikel importiert"_s); }));
    EXPECT_TRUE(b.hinweis().startsWith(u"✓ Aus Cloud wiederhergestellt: 2 Artikel ("_s))
        << b.hinweis().toStdString();
    EXPECT_EQ(cloudtest::warte(kb->datanorm().katalog().anzahlArtikel(z.id)), 2);
    EXPECT_EQ(kb->lieferanten().zugaenge().finde(z.id)->letzterImportArtikelAnzahl, 2);
    // the articles as the second computer's file holds them
    QStringList nummern;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"datanormcloudtest"_s);
        db.setDatabaseName(kb->datanorm().katalog().pfad());
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(u"SELECT artikelNummer FROM datanorm_artikel WHERE zugangId = 'Z1' "
                           "ORDER BY artikelNummer"_s));
        while (q.next())
            nummern << q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(u"datanormcloudtest"_s);
    EXPECT_EQ(nummern, QStringList({u"100033152"_s, u"100033162"_s}));
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return datanormcloudtest::restOrdner() == ordnerVorher; }));
}
