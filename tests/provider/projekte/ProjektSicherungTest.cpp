#include "provider/projekte/ProjektSicherung.h"

#include "GespeicherteListe.h"
#include "plattform/Einstellungen.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/backup/BackupBereich.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/sync/TestKontext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The device reset empties the signed-in user's projects in the store and in the stored rows
// and clears the preferences; the cloud keeps its copy, so a later sync brings it back.
TEST(ProjektSicherung, ZuruecksetzenLeertDieProjekteDesGeraets)
{
    QTemporaryDir tmp;
    auto kontext = gestarteterKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    const QString uid =
        cloudtest::warte(kontext->anmeldung().registrieren(u"planer@licht.de"_s, u"geheim123"_s))
            .uid;
    ProjektListeNotifier &liste = kontext->projekte().liste();
    cloudtest::warteBis([&] { return liste.listeGehalten() && !liste.zustand().laedt; });
    const ProjektModel p = neuesProjekt(u"Halle"_s, Zeitpunkt(kontext->uhr().jetzt()));
    cloudtest::warte(liste.projektHinzufuegen(p));
    cloudtest::warte(
        liste.projektHinzufuegen(neuesProjekt(u"Schule"_s, Zeitpunkt(kontext->uhr().jetzt()))));
    cloudtest::warteBis([&] {
        return cloudtest::warte(kontext->dokumente().lies(u"projekt_meta/"_s + p.id)).existiert;
    });
    kontext->einstellungen().setzeText(u"backup_intervall"_s, u"taeglich"_s);

    cloudtest::warte(kontext->backup().zuruecksetzen());
    EXPECT_TRUE(liste.liste().isEmpty());
    ASSERT_TRUE(liste.zustand().daten.has_value());
    EXPECT_TRUE(liste.zustand().daten->isEmpty());
    liste.schreibenAbwarten();
    EXPECT_EQ(gespeicherteListe(kontext->einstellungen(), uid), u"[]"_s);
    EXPECT_FALSE(kontext->einstellungen().enthaelt(u"backup_intervall"_s));
    EXPECT_TRUE(cloudtest::warte(kontext->dokumente().lies(u"projekt_meta/"_s + p.id)).existiert);

    cloudtest::warte(liste.firestoreSyncAusfuehren());
    EXPECT_EQ(liste.liste().size(), 2);
}

// While no list is loaded (signed out before any was read, or the file unreadable) the reset
// refuses before the preferences go.
TEST(ProjektSicherung, OhneGeladeneListeWirdNichtsEntfernt)
{
    QTemporaryDir tmp;
    Einstellungen einstellungen(tmp.filePath(u"e.db"_s));
    auto kontext = gestarteterKontext(tmp.filePath(u"a"_s));
    auto geheimnisse =
        AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()).geheimnisse;
    BackupBereich bereich(einstellungen, *geheimnisse, kontext->uhr(), tmp.path());
    // A store whose list was never read: built and queried before its load has run.
    ProjektListeNotifier liste(kontext->einstellungen(),
                               kontext->anmeldung(),
                               kontext->dokumente(),
                               kontext->dateien(),
                               kontext->uhr(),
                               kontext->pfade().dokumente);
    ASSERT_FALSE(liste.listeGehalten());
    projekte::registriereSicherung(bereich, liste);
    einstellungen.setzeText(u"backup_intervall"_s, u"taeglich"_s);

    EXPECT_ANY_THROW(cloudtest::warte(bereich.zuruecksetzen()));
    EXPECT_TRUE(einstellungen.enthaelt(u"backup_intervall"_s));
}
