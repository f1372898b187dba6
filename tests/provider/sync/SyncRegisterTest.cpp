#include "provider/sync/SyncRegister.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/Log.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct SyncAnmeldung
{
    int rang;
    QString name;
};

struct SyncRangFall
{
    const char *titel;
    QList<SyncAnmeldung> anmeldungen;
    QStringList folge;
};

} // namespace

// Whatever order the areas are built in, a trigger starts the syncs by rank; equal ranks keep
// the order in which they were registered. The short and the sign-in list are apart.
TEST(SyncRegister, StartetNachRangUndBeiGleichemRangNachAnmeldung)
{
    const SyncRangFall faelle[] = {
        {"schon sortiert",
         {{syncRang::projekte, u"Projekte"_s}, {syncRang::profil, u"Profil"_s}},
         {u"Projekte"_s, u"Profil"_s}},
        {"umgekehrt angemeldet",
         {{syncRang::planerDoku, u"Doku"_s},
          {syncRang::aufgaben, u"Aufgaben"_s},
          {syncRang::projekte, u"Projekte"_s}},
         {u"Projekte"_s, u"Aufgaben"_s, u"Doku"_s}},
        {"gleicher Rang",
         {{syncRang::kunden, u"Kunden A"_s},
          {syncRang::projekte, u"Projekte"_s},
          {syncRang::kunden, u"Kunden B"_s},
          {syncRang::kunden, u"Kunden C"_s}},
         {u"Projekte"_s, u"Kunden A"_s, u"Kunden B"_s, u"Kunden C"_s}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.titel);
        SyncRegister syncs([] { return u"K7"_s; });
        QStringList kurz;
        QStringList anmelde;
        for (const SyncAnmeldung &a : fall.anmeldungen) {
            syncs.registriereKurzSync(
                a.rang, a.name, [&kurz, a](const QString &k) { kurz << a.name + u' ' + k; });
            syncs.registriereAnmeldeSync(
                a.rang, a.name, [&anmelde, a](const QString &k) { anmelde << a.name + u' ' + k; });
        }
        QStringList erwartet;
        for (const QString &name : fall.folge)
            erwartet << name + u" K7"_s;

        syncs.kurzSyncAusfuehren();
        EXPECT_EQ(kurz, erwartet);
        EXPECT_TRUE(anmelde.isEmpty());
        syncs.anmeldeSyncAusfuehren();
        EXPECT_EQ(anmelde, erwartet);
        EXPECT_EQ(kurz.size(), erwartet.size()) << "der Anmelde-Sync startet keinen kurzen";
    }
}

// The company key is read when a trigger fires, not when a sync is registered.
TEST(SyncRegister, LiestDenFirmenschluesselBeimStart)
{
    QString schluessel;
    SyncRegister syncs([&] { return schluessel; });
    QStringList gesehen;
    syncs.registriereKurzSync(
        syncRang::projekte, u"Projekte"_s, [&](const QString &k) { gesehen << k; });
    syncs.kurzSyncAusfuehren();
    schluessel = u"K1"_s;
    syncs.kurzSyncAusfuehren();
    EXPECT_EQ(gesehen, (QStringList {QString(), u"K1"_s}));
}

// One area failing to clear its data must not leave another area's data of the earlier account
// on the device.
TEST(SyncRegister, KontoLeerenLaeuftTrotzFehlerWeiter)
{
    SyncRegister syncs([] { return QString(); });
    QStringList geleert;
    syncs.registriereKontoLeeren(u"Profil"_s, [&] { geleert << u"Profil"_s; });
    syncs.registriereKontoLeeren(u"Kunden"_s, [] { throw Fehler(u"gesperrt"_s); });
    syncs.registriereKontoLeeren(u"Aufgaben"_s, [&] { geleert << u"Aufgaben"_s; });

    logbuch::Mitschnitt log;
    syncs.kontoDatenLeeren();
    EXPECT_EQ(geleert, (QStringList {u"Profil"_s, u"Aufgaben"_s}));
    EXPECT_TRUE(log.enthaelt(u"[Konto] Kunden nicht geleert: gesperrt"_s));
}
