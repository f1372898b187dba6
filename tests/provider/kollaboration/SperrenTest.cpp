/*
 * Checks the kollaboration functions behind document and floor locks, with every time counted from
 * one fixed instant instead of the running clock. The first test maps a document key to its kind,
 * path and wording. The second reads locks from cloud maps, with gaps and with old text times, and
 * writes one out and back. The third works out what a given user sees of a lock at a given moment.
 * Nothing is shared between the tests but the constant instant, so they can run in any order.
 */
#include "provider/kollaboration/Sperren.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Fixed in UTC because the floor lock test compares it with a text time ending in Z; in local time
// the 90 second distance would depend on the machine's zone.
const Zeitstempel sperrTestJetzt =
    Zeitstempel::aus(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
} // namespace

TEST(Sperren, ArtenTabelle)
{
    struct Fall
    {
        QString schluessel;
        DokumentArt art;
        QString pfad;
        QString bezeichnung;
        QString akkusativ;
    };
    // The kind found from the key feeds the three other lookups, so a wrong mapping also shows up
    // in the path and the wording.
    const Fall faelle[] = {
        {u"angebot"_s,
         DokumentArt::angebot,
         u"angebote_locks/D1/global_lock/global"_s,
         u"Angebot"_s,
         u"das Angebot"_s},
        {u"ausgangslieferschein"_s,
         DokumentArt::ausgangslieferschein,
         u"ausgangslieferscheine_locks/D1/global_lock/global"_s,
         u"Lieferschein"_s,
         u"den Lieferschein"_s},
        {u"lieferant_angebot"_s,
         DokumentArt::lieferant_angebot,
         u"lieferant_angebote_locks/D1/global_lock/global"_s,
         u"Lieferant-Angebot"_s,
         u"das Lieferant-Angebot"_s},
        {u"projekt"_s,
         DokumentArt::projekt,
         u"projekte_locks/D1/global_lock/global"_s,
         u"Projekt"_s,
         u"das Projekt"_s},
        // an unknown key is the quote
        {u"gibtsnicht"_s,
         DokumentArt::angebot,
         u"angebote_locks/D1/global_lock/global"_s,
         u"Angebot"_s,
         u"das Angebot"_s},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.schluessel.toStdString());
        const DokumentArt art = kollaboration::artAus(f.schluessel);
        EXPECT_EQ(art, f.art);
        EXPECT_EQ(kollaboration::dokumentLockPfad(art, u"D1"_s), f.pfad);
        EXPECT_EQ(kollaboration::bezeichnung(art), f.bezeichnung);
        EXPECT_EQ(kollaboration::akkusativ(art), f.akkusativ);
    }
    // These two paths take their ids directly and involve no document kind.
    EXPECT_EQ(kollaboration::etagenLockPfad(u"P1"_s, u"E1"_s), u"projekte_locks/P1/etagen/E1"_s);
    EXPECT_EQ(kollaboration::presencePfad(u"P1"_s, u"U1"_s), u"projekte_presence/P1/users/U1"_s);
}

TEST(Sperren, LesenMitLueckenUndRueckweg)
{
    // Neither holder name nor validity: "Unbekannt", and expired at once.
    const DokumentLock leer = kollaboration::dokumentLockAus(
        {{u"gehaltenVonUid"_s, u"A"_s}}, DokumentArt::rechnung, u"R1"_s, sperrTestJetzt);
    EXPECT_EQ(leer.gehaltenVonName, u"Unbekannt"_s);
    // The type comes from the kind passed in, as the map holds nothing but the holder's uid.
    EXPECT_EQ(leer.ressourceTyp, u"rechnung"_s);
    EXPECT_EQ(leer.gehaltenSeit, sperrTestJetzt);
    // A heartbeat equal to now would still be valid, so a missing one has to read as earlier than
    // the time passed in.
    EXPECT_TRUE(leer.istAbgelaufen(sperrTestJetzt));
    EXPECT_FALSE(leer.uebernahmeAnforderungVon.has_value());

    DokumentLock voll;
    voll.ressourceTyp = u"angebot"_s;
    voll.ressourceId = u"A1"_s;
    voll.gehaltenVonUid = u"U1"_s;
    voll.gehaltenVonName = u"Anna"_s;
    voll.gehaltenSeit = sperrTestJetzt;
    voll.heartbeatBis = kollaboration::plusSek(sperrTestJetzt, 60);
    voll.uebernahmeAnforderungVon = u"U2"_s;
    voll.uebernahmeAnforderungName = u"Bernd"_s;
    voll.uebernahmeAnforderungZeitpunkt = sperrTestJetzt;
    const CloudMap daten = kollaboration::zuCloud(voll);
    // The fallback time is left empty on purpose: had zuCloud dropped gehaltenSeit, the gap would
    // be filled with a different time and the comparison would fail.
    EXPECT_EQ(kollaboration::dokumentLockAus(daten, DokumentArt::angebot, u"A1"_s, {}), voll);

    voll.uebernahmeAnforderungVon.reset();
    voll.uebernahmeAnforderungName.reset();
    voll.uebernahmeAnforderungZeitpunkt.reset();
    // Without a request the key is left out of the map altogether, not written as an empty value.
    EXPECT_FALSE(kollaboration::zuCloud(voll).contains(u"uebernahmeAnforderungVon"_s));

    // ISO text as older writers left it.
    const EtagenLock etage = kollaboration::etagenLockAus(
        {{u"gehaltenVonUid"_s, u"U1"_s}, {u"heartbeatBis"_s, u"2026-03-01T10:01:30.000Z"_s}},
        u"E1"_s,
        sperrTestJetzt);
    // 10:01:30 is 90 seconds after the fixed 10:00:00.
    EXPECT_EQ(etage.heartbeatBis, kollaboration::plusSek(sperrTestJetzt, 90));
    // The end is inclusive: at second 90 the lock still holds, at 91 it has expired.
    EXPECT_FALSE(etage.istAbgelaufen(kollaboration::plusSek(sperrTestJetzt, 90)));
    EXPECT_TRUE(etage.istAbgelaufen(kollaboration::plusSek(sperrTestJetzt, 91)));
}

TEST(Sperren, SichtDesNutzers)
{
    DokumentLock lock;
    lock.gehaltenVonUid = u"A"_s;
    lock.gehaltenVonName = u"Anna"_s;
    lock.gehaltenSeit = sperrTestJetzt;
    lock.heartbeatBis = kollaboration::plusSek(sperrTestJetzt, 60);
    DokumentLock mitAnfrage = lock;
    mitAnfrage.uebernahmeAnforderungVon = u"B"_s;
    mitAnfrage.uebernahmeAnforderungName = u"Bernd"_s;
    DokumentLock leereAnfrage = lock;
    // The optional is set but holds an empty string, which must count as no request, unlike a
    // plain has_value() check would have it.
    leereAnfrage.uebernahmeAnforderungVon = QString();

    struct Fall
    {
        const char *name;
        std::optional<DokumentLock> lock;
        QString uid;
        qint64 spaeterSek;
        LockOwnerInfo erwartet;
    };
    LockOwnerInfo fremd;
    fremd.istFrei = false;
    fremd.gehaltenVonName = u"Anna"_s;
    fremd.gehaltenVonUid = u"A"_s;
    fremd.gehaltenSeit = sperrTestJetzt;
    // Holder name, uid and start stay at their defaults, and since whole infos are compared, an
    // own lock must not report them.
    LockOwnerInfo eigen;
    eigen.istFrei = false;
    eigen.istEigen = true;
    LockOwnerInfo eigenAngefragt = eigen;
    eigenAngefragt.uebernahmeAngefordert = true;
    eigenAngefragt.uebernahmeAnforderungName = u"Bernd"_s;
    // The heartbeat ends at second 60, so 61 gives the same result as no lock, while the request
    // case at 60 is still held. An empty uid, as when signed out, sees the lock as someone else's.
    const Fall faelle[] = {
        {"kein Lock", std::nullopt, u"B"_s, 0, {}},
        {"abgelaufen", lock, u"B"_s, 61, {}},
        {"fremd", lock, u"B"_s, 0, fremd},
        {"fremd, abgemeldet", lock, QString(), 0, fremd},
        {"eigen", lock, u"A"_s, 0, eigen},
        {"eigen mit Anfrage", mitAnfrage, u"A"_s, 60, eigenAngefragt},
        {"eigen mit leerer Anfrage", leereAnfrage, u"A"_s, 0, eigen},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const LockOwnerInfo info = kollaboration::berechneLockOwnerInfo(
            f.lock, f.uid, kollaboration::plusSek(sperrTestJetzt, f.spaeterSek));
        EXPECT_EQ(info, f.erwartet);
        // A pending takeover request does not take away the holder's right to edit.
        EXPECT_EQ(info.darfBearbeiten(), f.erwartet.istEigen || f.erwartet.istFrei);
    }
}
