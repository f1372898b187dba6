#include "VersetzteUhr.h"
#include "kern/Log.h"
#include "kern/json/Schema.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/ZweiGeraete.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/firma/FakeAnmeldung.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/kollaboration/CloudUhr.h"
#include "provider/kollaboration/DokumentSperre.h"
#include "provider/kollaboration/EtagenSperre.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/kollaboration/KollaborationsNotifier.h"
#include "provider/kollaboration/KollaborationsService.h"
#include "provider/kollaboration/ProjektLiveSync.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/sync/ProjektSyncService.h"

#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <source_location>

using namespace Qt::StringLiterals;

namespace {

// Two machines on one cloud home. The cloud keeps its own time; each machine's clock may be off
// by a given amount. Moving the cloud's clock on moves every timer.
struct ZweiRechner
{
    QTemporaryDir tmp;
    std::shared_ptr<TestUhr> cloudZeit = std::make_shared<TestUhr>();
    std::unique_ptr<AppKontext> a;
    std::unique_ptr<AppKontext> b;
    QString uidA;
    QString uidB;

    explicit ZweiRechner(qint64 versatzAMs = 0)
    {
        a = rechner(u"a"_s, versatzAMs);
        b = rechner(u"b"_s, 0);
        uidA = zweigeraete::anmelden(*a, u"anna@licht.de"_s);
        uidB = zweigeraete::anmelden(*b, u"bernd@licht.de"_s);
    }

    std::unique_ptr<AppKontext> rechner(const QString &name, qint64 versatzMs)
    {
        return zweigeraete::gestartet(
            tmp, name, std::make_unique<VersetzteUhr>(cloudZeit, versatzMs), cloudZeit);
    }

    // moves the cloud's clock on until `bedingung` holds
    void bis(const std::function<bool()> &bedingung,
             std::source_location ort = std::source_location::current())
    {
        zweigeraete::bisVorgespult(*cloudZeit, 200, bedingung, ort);
    }
};

DokumentSperre &
oeffne(AppKontext &k, std::vector<std::unique_ptr<OeffnungsHalt>> &halte, const QString &id)
{
    halte.push_back(k.kollaboration().dokumentOeffnen(DokumentArt::angebot, id));
    return *k.kollaboration().dokumentSperre(DokumentArt::angebot, id);
}

QString angebotsPfad(const QString &id)
{
    return kollaboration::dokumentLockPfad(DokumentArt::angebot, id);
}

} // namespace

TEST(Kollaboration, VorgehendeUhrNimmtKeineFremdeSperre)
{
    // A's clock runs ten minutes ahead: by it, B's fresh lock looks long expired.
    ZweiRechner r(10 * 60 * 1000);
    std::vector<std::unique_ptr<OeffnungsHalt>> halte;
    DokumentSperre &sb = oeffne(*r.b, halte, u"Q2"_s);
    cloudtest::warteBis([&] { return sb.zustand().hatLock; });

    KollaborationsService &serviceA = r.a->kollaboration().service();
    EXPECT_EQ(cloudtest::warte(
                  serviceA.dokumentLockAnfordern(DokumentArt::angebot, u"Q2"_s, u"Anna"_s, r.uidA)),
              LockAntwort::abgelehnt);
    EXPECT_EQ(
        zweigeraete::dokument(*r.a, angebotsPfad(u"Q2"_s))->value(u"gehaltenVonUid"_s).textOder(),
        r.uidB);

    DokumentSperre &sa = oeffne(*r.a, halte, u"Q2"_s);
    r.bis([&] { return sa.ownerInfo().gehaltenVonUid == r.uidB; });
    EXPECT_FALSE(sa.darfBearbeiten());

    // A free lock A takes, valid by the cloud's time, not by A's clock.
    EXPECT_TRUE(cloudtest::warte(serviceA.etageLockAnfordern(u"Anna"_s, u"E1"_s, u"P2"_s, r.uidA)));
    DokumentSperre &frei = oeffne(*r.a, halte, u"Q3"_s);
    cloudtest::warteBis([&] { return frei.zustand().hatLock; });
    const auto daten = zweigeraete::dokument(*r.a, angebotsPfad(u"Q3"_s));
    const Zeitstempel bis = *daten->value(u"heartbeatBis"_s).zeit();
    const Zeitstempel cloudJetzt = Zeitstempel::aus(r.cloudZeit->jetzt());
    EXPECT_LE(bis, kollaboration::plusSek(cloudJetzt, 60));
    EXPECT_GT(bis, kollaboration::plusSek(cloudJetzt, 50));
}

TEST(Kollaboration, SperreEinesBeendetenProzessesWirdFrei)
{
    ZweiRechner r;
    // Taken, then the program was killed: nobody renews or releases it.
    EXPECT_EQ(cloudtest::warte(r.a->kollaboration().service().dokumentLockAnfordern(
                  DokumentArt::angebot, u"Q4"_s, u"Anna"_s, r.uidA)),
              LockAntwort::gewaehrt);

    std::vector<std::unique_ptr<OeffnungsHalt>> halte;
    DokumentSperre &sb = oeffne(*r.b, halte, u"Q4"_s);
    r.bis([&] { return sb.ownerInfo().gehaltenVonUid == r.uidA; });
    EXPECT_FALSE(sb.darfBearbeiten());

    // No further write: the lapse alone frees it for the page already watching.
    int geaendert = 0;
    QObject::connect(&sb, &DokumentSperre::geaendert, [&] { ++geaendert; });
    r.cloudZeit->vorspulen(61'000);
    QCoreApplication::processEvents();
    EXPECT_GE(geaendert, 1);
    EXPECT_TRUE(zweigeraete::dokument(*r.b, angebotsPfad(u"Q4"_s)).has_value())
        << "das Dokument bleibt";
    // B was refused; the lapse makes him ask again at once, and he edits only once it is his.
    r.bis([&] { return sb.zustand().hatLock; });
    EXPECT_TRUE(sb.ownerInfo().istEigen || sb.ownerInfo().istFrei);
    EXPECT_TRUE(sb.darfBearbeiten());
    EXPECT_EQ(
        zweigeraete::dokument(*r.b, angebotsPfad(u"Q4"_s))->value(u"gehaltenVonUid"_s).textOder(),
        r.uidB);
    EXPECT_EQ(cloudtest::warte(r.b->kollaboration().service().dokumentLockAnfordern(
                  DokumentArt::angebot, u"Q4"_s, u"Bernd"_s, r.uidB)),
              LockAntwort::gewaehrt);
}

TEST(Kollaboration, AnwesenheitLaeuftFuerBeobachterAb)
{
    ZweiRechner r;
    KollaborationsNotifier *b = &r.b->kollaboration().projektOeffnen(u"P6"_s);
    // A entered once and then stopped beating. B's own entry is in too before the time jumps, so
    // his beat runs through the window.
    EXPECT_TRUE(cloudtest::warte(
        r.a->kollaboration().service().presenceEintragen(u"Anna"_s, 0xFFFF9800, u"P6"_s, r.uidA)));
    r.bis([&] {
        bool anna = false;
        bool bernd = false;
        for (const ProjektPresence &p : b->anwesende()) {
            anna = anna || p.uid == r.uidA;
            bernd = bernd || p.uid == r.uidB;
        }
        return anna && bernd;
    });
    r.cloudZeit->vorspulen(65'000);
    QCoreApplication::processEvents();
    for (const ProjektPresence &p : b->anwesende())
        EXPECT_NE(p.uid, r.uidA) << "nach dem Fenster nicht mehr anwesend";

    // B's own entry beats on and stays.
    r.bis([&] {
        for (const ProjektPresence &p : b->anwesende())
            if (p.uid == r.uidB)
                return true;
        return false;
    });
    // Alone in the project, B has the first colour.
    EXPECT_EQ(b->zustand().eigeneKollaborationsFarbe, KollaborationsNotifier::palette().first());
}

TEST(Kollaboration, OhneVerbindung)
{
    logbuch::Mitschnitt mitschnitt;
    ProtokollDokumente dokumente;
    dokumente.stoerung = [](const QString &) {
        return std::optional(CloudFehler(u"unavailable"_s, u"offline"_s));
    };
    FakeAnmeldung anmeldung;
    anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"U1"_s, u"u1@licht.de"_s));
    TestUhr uhr;
    CloudUhr cloudUhr(dokumente, anmeldung, uhr);
    KollaborationsService service(dokumente, cloudUhr, uhr);

    EXPECT_EQ(cloudtest::warte(
                  service.dokumentLockAnfordern(DokumentArt::rechnung, u"R1"_s, u"U"_s, u"U1"_s)),
              LockAntwort::ohneServer)
        << "ein Beleg bleibt offline bearbeitbar";
    EXPECT_FALSE(cloudtest::warte(service.etageLockAnfordern(u"U"_s, u"E1"_s, u"P1"_s, u"U1"_s)))
        << "eine Etage nicht";
    EXPECT_FALSE(
        cloudtest::warte(service.dokumentLockHeartbeat(DokumentArt::rechnung, u"R1"_s, u"U1"_s)));
    const QStringList zeilen = mitschnitt.zeilen();
    EXPECT_TRUE(zeilen.filter(u"[Kollaboration] dokumentLockAnfordern Fehler: "_s).size() == 1);
    EXPECT_TRUE(zeilen.filter(u"[Kollaboration] etageLockAnfordern Fehler: "_s).size() == 1);

    // Every answer of a reachable server that is not a grant is a refusal: it never counts as
    // granted, whatever its code.
    for (const QString &code :
         {u"permission-denied"_s, u"aborted"_s, u"failed-precondition"_s, u"internal"_s}) {
        SCOPED_TRACE(code.toStdString());
        dokumente.stoerung = [code](const QString &zeile) -> std::optional<CloudFehler> {
            if (zeile.startsWith(u"transaktion"_s))
                return CloudFehler(code);
            return std::nullopt;
        };
        EXPECT_EQ(cloudtest::warte(service.dokumentLockAnfordern(
                      DokumentArt::rechnung, u"R2"_s, u"U"_s, u"U1"_s)),
                  LockAntwort::abgelehnt);
    }
}

// The page's view of the lock: offline it stays editable and asks again until the server
// answers; a refused request leaves it read-only, also when no holder is in sight.
TEST(Kollaboration, DokumentSperreOfflineUndAbgelehnt)
{
    ProtokollDokumente dokumente;
    FakeAnmeldung anmeldung;
    anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"U1"_s, u"u1@licht.de"_s));
    TestUhr uhr;
    CloudUhr cloudUhr(dokumente, anmeldung, uhr);
    KollaborationsService service(dokumente, cloudUhr, uhr);
    const QString pfad = kollaboration::dokumentLockPfad(DokumentArt::auftrag, u"A1"_s);
    const auto gehaltenVon = [&]() -> QString {
        const auto d = dokumente.daten(pfad);
        return d ? d->value(u"gehaltenVonUid"_s).textOder() : QString();
    };

    dokumente.stoerung = [](const QString &) {
        return std::optional(CloudFehler(u"unavailable"_s));
    };
    DokumentSperre offline(DokumentArt::auftrag, u"A1"_s, {service, anmeldung, cloudUhr, uhr});
    cloudtest::warte(offline.seiteOeffnen());
    EXPECT_EQ(offline.antwort(), LockAntwort::ohneServer);
    EXPECT_EQ(offline.zustand(), (ProjektLockZustand {true, false}));
    EXPECT_TRUE(offline.darfBearbeiten());
    // Still offline after a round: still editable, nothing lost.
    uhr.vorspulen(kollaboration::lockErneuerungMs);
    QCoreApplication::processEvents();
    EXPECT_EQ(offline.zustand(), (ProjektLockZustand {true, false}));
    EXPECT_TRUE(offline.darfBearbeiten());
    // The server is back: the next round takes the lock for real.
    dokumente.stoerung = nullptr;
    uhr.vorspulen(kollaboration::lockErneuerungMs);
    cloudtest::warteBis([&] { return offline.antwort() == LockAntwort::gewaehrt; });
    EXPECT_EQ(gehaltenVon(), u"U1"_s);
    EXPECT_EQ(offline.zustand(), (ProjektLockZustand {true, false}));
    cloudtest::warte(offline.freigeben());

    // The server refuses without a holder the user may see: read-only all the same.
    dokumente.stoerung = [](const QString &zeile) -> std::optional<CloudFehler> {
        if (zeile.startsWith(u"transaktion"_s))
            return CloudFehler(u"aborted"_s);
        return std::nullopt;
    };
    DokumentSperre abgelehnt(DokumentArt::auftrag, u"A2"_s, {service, anmeldung, cloudUhr, uhr});
    cloudtest::warte(abgelehnt.seiteOeffnen());
    EXPECT_EQ(abgelehnt.antwort(), LockAntwort::abgelehnt);
    EXPECT_EQ(abgelehnt.zustand(), (ProjektLockZustand {}));
    EXPECT_TRUE(abgelehnt.ownerInfo().istFrei);
    EXPECT_TRUE(abgelehnt.ownerInfo().abgelehnt);
    EXPECT_FALSE(abgelehnt.darfBearbeiten());
    // Once the server grants it on a later round, the page may edit.
    dokumente.stoerung = nullptr;
    uhr.vorspulen(kollaboration::lockErneuerungMs);
    cloudtest::warteBis([&] { return abgelehnt.antwort() == LockAntwort::gewaehrt; });
    EXPECT_TRUE(abgelehnt.darfBearbeiten());
    EXPECT_EQ(abgelehnt.zustand(), (ProjektLockZustand {true, false}));
}

namespace {

ProjektModel liveTestProjekt()
{
    RaumModel r1;
    r1.id = u"R1"_s;
    RaumModel r2;
    r2.id = u"R2"_s;
    EtageModel e1;
    e1.id = u"E1"_s;
    e1.raeume = {r1, r2};
    EtageModel e2;
    e2.id = u"E2"_s;
    GebaeudeModel g;
    g.id = u"G1"_s;
    g.etagen = {e1, e2};
    GrundstueckModel gs;
    gs.id = u"GS1"_s;
    gs.gebaeude = {g};
    ProjektModel p;
    p.id = u"P9"_s;
    p.name = u"Halle"_s;
    p.grundstuecke = {gs};
    p.geaendertAm = Zeitpunkt(QDateTime(QDate(2026, 1, 15), QTime(8, 0), Qt::UTC));
    p.erstelltAm = p.geaendertAm.alsDatumZeit();
    return p;
}

const ProjektModel *liveLokal(AppKontext &k)
{
    for (const ProjektModel &p : k.projekte().liste().liste())
        if (p.id == u"P9"_s)
            return &p;
    return nullptr;
}

} // namespace

TEST(Kollaboration, LiveSyncVerliertKeineLokaleArbeit)
{
    ZweiRechner r;
    AppKontext &a = *r.a;
    ProjektListeNotifier &liste = a.projekte().liste();
    cloudtest::warteBis([&] { return liste.listeGehalten(); });
    ProjektModel neu = liveTestProjekt();
    neu.eigentuemerId = r.uidA;
    cloudtest::warte(liste.projektHinzufuegen(neu));
    // In step with the cloud once the upload is through. The upload's own record goes again and
    // the project counts as in step at version 0, so that the versions below count from the
    // test's first write.
    cloudtest::warteBis([&] { return liveLokal(a)->serverVersion == 1; });
    cloudtest::warte(a.dokumente().loesche(u"projekte/P9"_s));
    ProjektModel ohneVersion = *liveLokal(a);
    ohneVersion.serverVersion = 0;
    cloudtest::warte(liste.serverVersionLaden(ohneVersion));

    KollaborationsNotifier &kollab = a.kollaboration().projektOeffnen(u"P9"_s);
    ProjektLiveSync &live = *a.kollaboration().liveSync(u"P9"_s);

    // Through the stream: the project's document names the file; the cloud raises its version.
    const ProjektModel lokal = *liveLokal(a);
    cloudtest::warte(
        a.dokumente().setze(u"projekte/P9"_s,
                            ProjektSyncService::projektDokument(
                                lokal, ProjektSyncService::storagePfad(r.uidA, u"P9"_s)),
                            Schreibart::zusammenfuehren));
    r.bis([&] { return liveLokal(a)->serverVersion == 1; });
    EXPECT_FALSE(kollab.zustand().konflikt.has_value());

    // Nothing here that the cloud lacks: a newer copy replaces the local one.
    ProjektModel server = *liveLokal(a);
    server.name = u"Halle (Server)"_s;
    server.serverVersion = 2;
    live.serverProjektVerarbeiten(server);
    EXPECT_EQ(liveLokal(a)->name, u"Halle (Server)"_s);
    // Older, equal and unknown copies change nothing.
    ProjektModel alt = server;
    alt.name = u"alt"_s;
    live.serverProjektVerarbeiten(alt);
    ProjektModel fremd = server;
    fremd.id = u"X1"_s;
    fremd.serverVersion = 99;
    live.serverProjektVerarbeiten(fremd);
    EXPECT_EQ(liveLokal(a)->name, u"Halle (Server)"_s);
    EXPECT_EQ(a.projekte().liste().liste().size(), 1);

    // An edit that has not reached the cloud: the newer copy waits beside it.
    ASSERT_EQ(cloudtest::warte(a.projekte().operationen().aendereProjekt(
                                   u"P9"_s, {}, [](ProjektModel &p) { p.name = u"Lokal"_s; }))
                  .ausgang,
              Ausgang::angewendet);
    ProjektModel neuer = server;
    neuer.name = u"Halle v3"_s;
    neuer.serverVersion = 3;
    live.serverProjektVerarbeiten(neuer);
    EXPECT_EQ(liveLokal(a)->name, u"Lokal"_s);
    ASSERT_TRUE(kollab.zustand().konflikt.has_value());
    EXPECT_EQ(kollab.zustand().konflikt->serverProjekt, neuer);
    EXPECT_TRUE(kollab.zustand().konflikt->raumIds.isEmpty());

    // "Meine Version durchsetzen": the local version stays and now counts as based on v3.
    cloudtest::warte(a.kollaboration().konfliktLoesen(u"P9"_s, false));
    EXPECT_FALSE(kollab.zustand().konflikt.has_value());
    EXPECT_EQ(liveLokal(a)->name, u"Lokal"_s);
    EXPECT_EQ(liveLokal(a)->serverVersion, 3);
    live.serverProjektVerarbeiten(neuer);
    EXPECT_FALSE(kollab.zustand().konflikt.has_value());

    // While the user holds a floor lock every newer copy is a conflict naming its rooms.
    ASSERT_TRUE(cloudtest::warte(kollab.etageLockErwerben(u"E1"_s)));
    ProjektModel v4 = neuer;
    v4.name = u"Halle v4"_s;
    v4.serverVersion = 4;
    live.serverProjektVerarbeiten(v4);
    ASSERT_TRUE(kollab.zustand().konflikt.has_value());
    EXPECT_EQ(kollab.zustand().konflikt->raumIds, (QStringList {u"R1"_s, u"R2"_s}));
    EXPECT_EQ(kollab.zustand().konflikt->hinweis,
              u"Server-Version 4 > lokale Version 3. Eigener Lock auf Etage \"E1\" aktiv."_s);
    EXPECT_EQ(liveLokal(a)->name, u"Lokal"_s);

    // "Server-Version laden".
    cloudtest::warte(a.kollaboration().konfliktLoesen(u"P9"_s, true));
    EXPECT_EQ(liveLokal(a)->name, u"Halle v4"_s);
    EXPECT_EQ(liveLokal(a)->serverVersion, 4);
    EXPECT_FALSE(kollab.zustand().konflikt.has_value());
}

// The owner's upload writes the project's record, so another machine of his follows through the
// live stream; the uploader takes the version his write got, so neither the server check nor his
// own open project (a floor lock held) takes his write for another's. Unsynced edits on the
// other machine are kept and the newer copy waits as a conflict.
TEST(Kollaboration, LiveSyncFolgtDemUploadEinesAnderenRechners)
{
    ZweiRechner r;
    AppKontext &a = *r.a;
    const std::unique_ptr<AppKontext> zweiter = r.rechner(u"a2"_s, 0);
    AppKontext &b = *zweiter;
    ASSERT_EQ(zweigeraete::anmelden(b, u"anna@licht.de"_s), r.uidA);
    cloudtest::warteBis([&] { return a.projekte().liste().listeGehalten(); });
    cloudtest::warteBis([&] { return b.projekte().liste().listeGehalten(); });
    const auto version = [&] {
        return zweigeraete::dokument(a, u"projekte/P9"_s)
            ->value(u"serverVersion"_s)
            .ganz()
            .value_or(0);
    };

    ProjektModel neu = liveTestProjekt();
    neu.eigentuemerId = r.uidA;
    cloudtest::warte(a.projekte().liste().projektHinzufuegen(neu));
    cloudtest::warteBis([&] { return zweigeraete::dokument(a, u"projekte/P9"_s).has_value(); });
    // The record holds what a document may: the listing fields and the file's path.
    const CloudMap satz = *zweigeraete::dokument(a, u"projekte/P9"_s);
    EXPECT_EQ(satz.value(u"storagePfad"_s).textOder(),
              ProjektSyncService::storagePfad(r.uidA, u"P9"_s));
    EXPECT_FALSE(satz.contains(u"grundstuecke"_s));
    const qint64 erste = version();
    EXPECT_GE(erste, 1);
    r.bis([&] { return liveLokal(a)->serverVersion == erste; });
    EXPECT_FALSE(cloudtest::warte(a.projekte().liste().konfliktPruefen({}, u"P9"_s)));
    cloudtest::warte(b.projekte().liste().firestoreSyncAusfuehren());
    ASSERT_NE(liveLokal(b), nullptr);

    KollaborationsNotifier &kollabA = a.kollaboration().projektOeffnen(u"P9"_s);
    ASSERT_TRUE(cloudtest::warte(kollabA.etageLockErwerben(u"E1"_s)));
    KollaborationsNotifier &kollabB = b.kollaboration().projektOeffnen(u"P9"_s);
    r.bis([&] { return liveLokal(b)->serverVersion == erste; });
    EXPECT_EQ(liveLokal(b)->name, u"Halle"_s);
    EXPECT_FALSE(kollabB.zustand().konflikt.has_value());

    const auto aendern = [](AppKontext &k, const QString &name) {
        return cloudtest::warte(k.projekte().operationen().aendereProjekt(
                                    u"P9"_s, {}, [name](ProjektModel &p) { p.name = name; }))
            .ausgang;
    };
    ASSERT_EQ(aendern(a, u"Halle, Umbau"_s), Ausgang::angewendet);
    cloudtest::warte(a.projekte().liste().firestoreSyncAusfuehren());
    r.bis([&] { return liveLokal(b)->name == u"Halle, Umbau"_s; });
    EXPECT_GT(version(), erste);
    EXPECT_EQ(liveLokal(b)->serverVersion, version());
    EXPECT_FALSE(kollabB.zustand().konflikt.has_value());
    r.bis([&] { return liveLokal(a)->serverVersion == version(); });
    EXPECT_EQ(liveLokal(a)->name, u"Halle, Umbau"_s);
    EXPECT_FALSE(kollabA.zustand().konflikt.has_value());
    EXPECT_FALSE(cloudtest::warte(a.projekte().liste().konfliktPruefen(u"E1"_s, u"P9"_s)));

    // B edits without syncing; A's next upload must not replace that edit.
    ASSERT_EQ(aendern(b, u"Halle (B)"_s), Ausgang::angewendet);
    const qint64 vorB = liveLokal(b)->serverVersion;
    ASSERT_EQ(aendern(a, u"Halle (A)"_s), Ausgang::angewendet);
    cloudtest::warte(a.projekte().liste().firestoreSyncAusfuehren());
    r.bis([&] { return kollabB.zustand().konflikt.has_value(); });
    ASSERT_TRUE(kollabB.zustand().konflikt.has_value());
    ASSERT_TRUE(kollabB.zustand().konflikt->serverProjekt.has_value());
    EXPECT_EQ(kollabB.zustand().konflikt->serverProjekt->name, u"Halle (A)"_s);
    EXPECT_EQ(liveLokal(b)->name, u"Halle (B)"_s);
    EXPECT_EQ(liveLokal(b)->serverVersion, vorB);
    EXPECT_FALSE(kollabA.zustand().konflikt.has_value());
}
