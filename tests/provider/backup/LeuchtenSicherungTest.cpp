#include "provider/backup/LeuchtenSicherung.h"

#include "kern/Fehler.h"
#include "plattform/Datenbank.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/backup/BackupBereich.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/leuchten/LeuchtenTabelle.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

LeuchteModel sicherungsLeuchte(const QString &id)
{
    LeuchteModel l;
    l.id = id;
    l.hersteller = u"H"_s;
    l.modellName = u"M"_s;
    l.importiertAm = QDateTime(QDate(2025, 1, 1), QTime(0, 0));
    return l;
}

} // namespace

// Backups hold the user's own luminaires and never the built-in ones; a restore adds the ones
// the library lacks; the reset takes the own ones and leaves the standard ones.
TEST(LeuchtenSicherung, EigeneLeuchtenInBackupWiederherstellungUndReset)
{
    QTemporaryDir tmp;
    Einstellungen einstellungen(tmp.filePath(u"e.db"_s));
    TestUhr uhr;
    auto geheimnisse =
        AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()).geheimnisse;
    BackupBereich bereich(einstellungen, *geheimnisse, uhr, tmp.path());
    LeuchtenStore store(tmp.filePath(u"leuchten.db"_s), [] { return u"u1"_s; });
    cloudtest::warte(store.starten());
    const qsizetype standard = store.liste().size();
    ASSERT_GT(standard, 0);
    ASSERT_TRUE(store.hinzufuegen(sicherungsLeuchte(u"a.ldt"_s)));
    cloudtest::warteBis([&] { return !store.laedt(); });
    backup::registriereLeuchten(bereich, store);

    EXPECT_EQ(bereich.eigeneLeuchtenAnzahl(), 1);
    const BackupDaten daten = bereich.sammle();
    ASSERT_EQ(daten.leuchten.size(), 1);
    EXPECT_EQ(daten.leuchten.first().id, u"a.ldt"_s);

    BackupInhalt inhalt;
    inhalt.leuchten = {sicherungsLeuchte(u"a.ldt"_s), sicherungsLeuchte(u"b.ldt"_s)};
    const WiederherstellErgebnis e = cloudtest::warte(bereich.wiederherstellen(inhalt));
    EXPECT_FALSE(e.fehler);
    EXPECT_EQ(e.leuchten, 1);
    cloudtest::warteBis([&] { return !store.laedt(); });
    EXPECT_TRUE(store.finde(u"b.ldt"_s));

    bereich.registriereZuruecksetzer({u"Projekte"_s, [] { return QtFuture::makeReadyFuture(); }});
    cloudtest::warte(bereich.zuruecksetzen());
    cloudtest::warteBis([&] { return !store.laedt(); });
    EXPECT_EQ(store.liste().size(), standard);
    EXPECT_EQ(bereich.eigeneLeuchtenAnzahl(), 0);
}

// A library file that refuses the removal of the own types, or can no longer be read, fails the
// reset with its reason instead of reporting every record gone.
TEST(LeuchtenSicherung, ResetMeldetVerweigerteOderUnlesbareDatei)
{
    const struct
    {
        const char *name;
        const char16_t *sql;
        const char16_t *meldung;
    } faelle[] = {
        {"verweigert",
         u"CREATE TRIGGER behalten BEFORE DELETE ON leuchten BEGIN SELECT RAISE(ABORT, 'nein'); "
         u"END",
         u"Eigene Leuchten konnten nicht gelöscht werden."},
        {"unlesbar",
         u"UPDATE leuchten SET bauart = 'zeppelin' WHERE id = 'std_led_stripe_300'",
         u"Fehler beim Laden: "},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir tmp;
        Einstellungen einstellungen(tmp.filePath(u"e.db"_s));
        TestUhr uhr;
        auto geheimnisse =
            AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()).geheimnisse;
        BackupBereich bereich(einstellungen, *geheimnisse, uhr, tmp.path());
        const QString pfad = tmp.filePath(u"leuchten.db"_s);
        LeuchtenStore store(pfad, [] { return u"u1"_s; });
        cloudtest::warte(store.starten());
        ASSERT_TRUE(store.hinzufuegen(sicherungsLeuchte(u"a.ldt"_s)));
        cloudtest::warteBis([&] { return !store.laedt(); });
        backup::registriereLeuchten(bereich, store);
        bereich.registriereZuruecksetzer(
            {u"Projekte"_s, [] { return QtFuture::makeReadyFuture(); }});
        Datenbank::oeffne(pfad, leuchten::schema())->ausfuehren(QString::fromUtf16(fall.sql));

        QString fehler;
        try {
            cloudtest::warte(bereich.zuruecksetzen());
        } catch (const Fehler &e) {
            fehler = e.meldung();
        }
        EXPECT_TRUE(fehler.startsWith(QString::fromUtf16(fall.meldung))) << fehler.toStdString();
    }
}
