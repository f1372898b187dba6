#include "provider/sync/ProjektSyncService.h"

#include "hilfen/TestHilfen.h"
#include "kern/Datum.h"
#include "kern/Log.h"
#include "kern/json/Schema.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/heim/CloudHeim.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"
#include "provider/projekte/InhaltsHash.h"
#include "provider/sync/TestKontext.h"

#include <QTemporaryDir>

#include <chrono>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ProjektModel beispiel(const QString &name, int sekunde = 0)
{
    return neuesProjekt(name, QDateTime(QDate(2026, 1, 10), QTime(10, 0, sekunde)));
}

QStringList projektNamen(const QList<ProjektModel> &liste)
{
    QStringList n;
    for (const ProjektModel &p : liste)
        n.append(p.name);
    n.sort();
    return n;
}

} // namespace

TEST(ProjektSyncService, HochladenUndNurNeuereHerunterladen)
{
    QTemporaryDir tmp;
    auto kontext = gestarteterKontext(tmp.path());
    ProjektSyncService sync(kontext->dokumente(), kontext->dateien(), kontext->anmeldung());
    const ProjektModel p = beispiel(u"Ohne Eigentümer"_s);
    // Signed out nothing is written.
    cloudtest::warte(sync.hochladen(p));

    const QString uid =
        cloudtest::warte(kontext->anmeldung().registrieren(u"a@b.de"_s, u"geheim123"_s)).uid;
    cloudtest::warte(sync.hochladen(p));
    const Dokument meta = cloudtest::warte(kontext->dokumente().lies(u"projekt_meta/"_s + p.id));
    ASSERT_TRUE(meta.existiert);
    EXPECT_EQ(meta.daten.value(u"eigentuemerId"_s).textOder(), uid);
    EXPECT_EQ(meta.daten.value(u"storagePfad"_s).textOder(),
              u"projekte/"_s + uid + u'/' + p.id + u".json"_s);
    EXPECT_EQ(meta.daten.value(u"geaendertAm"_s).textOder(), p.geaendertAm.isoText());
    const QByteArray datei = cloudtest::warte(
        kontext->dateien().herunterladen(ProjektSyncService::storagePfad(uid, p.id)));
    EXPECT_EQ(json::lese<ProjektModel>(json::lies(datei)), p);

    // Metadata a reader cannot use is passed over.
    cloudtest::warte(kontext->dokumente().setze(
        u"projekt_meta/ohnePfad"_s,
        {{u"id"_s, u"ohnePfad"_s}, {u"eigentuemerId"_s, uid}, {u"geaendertAm"_s, u"2026-01-11"_s}},
        Schreibart::ersetzen));
    cloudtest::warte(
        kontext->dokumente().setze(u"projekt_meta/kaputt"_s,
                                   {{u"id"_s, u"kaputt"_s},
                                    {u"eigentuemerId"_s, uid},
                                    {u"geaendertAm"_s, u"gestern"_s},
                                    {u"storagePfad"_s, u"projekte/"_s + uid + u"/kaputt.json"_s}},
                                   Schreibart::ersetzen));

    struct Fall
    {
        const char *name;
        QHash<QString, Zeitpunkt> lokal;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {"fehlt lokal", {}, {p.name}},
        {"gleiche Zeit", {{p.id, p.geaendertAm}}, {}},
        {"eine Millisekunde älter", {{p.id, p.geaendertAm.plusMikrosekunden(-1000)}}, {p.name}},
        {"eine Mikrosekunde älter", {{p.id, p.geaendertAm.plusMikrosekunden(-1)}}, {p.name}},
        {"lokal neuer", {{p.id, p.geaendertAm.plusSekunden(1)}}, {}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(projektNamen(cloudtest::warte(sync.herunterladen(f.lokal, uid))), f.erwartet)
            << f.name;
}

// A downloaded copy is hashed as it is read and kept for the sync that compares it; once the
// sync has applied what it fetched, a copy the list took stays known as the list's (it shares
// the list's trees and costs nothing), and one it did not take is let go: kept, it held a whole
// second project, for a 30 MB project some 45 MB, until the application ended.
TEST(ProjektSyncService, HeruntergeladeneKopienNachDemAbgleichLosgelassen)
{
    QTemporaryDir tmp;
    auto kontext = gestarteterKontext(tmp.path());
    ProjektSyncService sync(kontext->dokumente(), kontext->dateien(), kontext->anmeldung());
    const QString uid =
        cloudtest::warte(kontext->anmeldung().registrieren(u"a@b.de"_s, u"geheim123"_s)).uid;
    ProjektModel p = beispiel(u"Halle"_s);
    GrundstueckModel g;
    g.id = u"g"_s;
    g.parentId = p.id;
    p.grundstuecke.append(g);
    cloudtest::warte(sync.hochladen(p));

    QList<ProjektModel> genommen = cloudtest::warte(sync.herunterladen({}, uid));
    ASSERT_EQ(genommen.size(), 1);
    // held by the service beside this copy
    EXPECT_FALSE(genommen[0].grundstuecke.isDetached());
    sync.downloadsLoslassen(genommen);
    EXPECT_FALSE(genommen[0].grundstuecke.isDetached());
    EXPECT_EQ(sync.inhaltsHash(genommen[0]), projekte::gelesenHash(genommen[0]));

    QList<ProjektModel> verworfen = cloudtest::warte(sync.herunterladen({}, uid));
    ASSERT_EQ(verworfen.size(), 1);
    EXPECT_FALSE(verworfen[0].grundstuecke.isDetached());
    // the list holds another version of the project
    ProjektModel anders = genommen[0];
    anders.name = u"Halle Nord"_s;
    sync.downloadsLoslassen({anders});
    // The worker that read the copy lets go of its own reference once it has handed the copy
    // over, a moment later on a single core; a copy the service still held would never be let go.
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return verworfen[0].grundstuecke.isDetached(); }, std::chrono::seconds(10)));
    EXPECT_EQ(sync.inhaltsHash(verworfen[0]), projekte::gelesenHash(verworfen[0]));
}

TEST(ProjektSyncService, FremdeProjekteNurMitVollzugriff)
{
    QTemporaryDir heim;
    QTemporaryDir tmpA;
    QTemporaryDir tmpB;
    auto a = gestarteterKontext(tmpA.path(), heim.path());
    auto b = gestarteterKontext(tmpB.path(), heim.path());
    const QString uidA =
        cloudtest::warte(a->anmeldung().registrieren(u"a@b.de"_s, u"geheim123"_s)).uid;
    const QString uidB =
        cloudtest::warte(b->anmeldung().registrieren(u"b@b.de"_s, u"geheim123"_s)).uid;

    ProjektModel lesen = beispiel(u"Lesen"_s);
    lesen.eigentuemerId = uidA;
    lesen.freigegebeneUids = {uidB};
    ProjektModel voll = beispiel(u"Voll"_s);
    voll.eigentuemerId = uidA;
    voll.vollzugriffUids = {uidB};
    for (const ProjektModel &p : {lesen, voll})
        cloudtest::warte(a->dokumente().setze(
            u"projekte/"_s + p.id, cloud::mapAusJson(json::schreibe(p)), Schreibart::ersetzen));

    ProjektSyncService sync(b->dokumente(), b->dateien(), b->anmeldung());
    EXPECT_FALSE(ProjektSyncService::darfSchreiben(lesen, uidB));
    EXPECT_TRUE(ProjektSyncService::darfSchreiben(voll, uidB));
    for (ProjektModel p : {lesen, voll}) {
        p.name += u" geändert"_s;
        // beyond what one document may hold: the change travels as the owner's file
        p.notizen = QString(600 * 1024, u'ä');
        aenderungStempeln(p, p.geaendertAm.plusSekunden(5));
        cloudtest::warte(sync.hochladen(p));
    }
    const auto dok = [&](const ProjektModel &p) {
        return cloudtest::warte(a->dokumente().lies(u"projekte/"_s + p.id));
    };
    EXPECT_EQ(dok(lesen).daten.value(u"name"_s).textOder(), u"Lesen"_s);
    EXPECT_EQ(dok(voll).daten.value(u"name"_s).textOder(), u"Voll geändert"_s);
    EXPECT_EQ(dok(voll).daten.value(u"storagePfad"_s).textOder(),
              ProjektSyncService::storagePfad(uidA, voll.id));
    ProjektSyncService syncA(a->dokumente(), a->dateien(), a->anmeldung());
    const ProjektModel datei =
        cloudtest::warte(syncA.dateiLesen(ProjektSyncService::storagePfad(uidA, voll.id)));
    EXPECT_EQ(datei.name, u"Voll geändert"_s);
    EXPECT_EQ(datei.notizen.size(), 600 * 1024);
    EXPECT_THROW(cloudtest::warte(
                     a->dateien().herunterladen(ProjektSyncService::storagePfad(uidA, lesen.id))),
                 std::exception);
    // Owner and sharing stay the owner's.
    EXPECT_EQ(dok(voll).daten.value(u"eigentuemerId"_s).textOder(), uidA);
    EXPECT_EQ(dok(voll).daten.value(u"vollzugriffUids"_s), CloudWert(QStringList {uidB}));
    for (const ProjektModel &p : {lesen, voll})
        EXPECT_FALSE(cloudtest::warte(a->dokumente().lies(u"projekt_meta/"_s + p.id)).existiert);

    // Without a document to write into, the change fails and is logged.
    ProjektModel ohneDokument = beispiel(u"Ohne"_s);
    ohneDokument.eigentuemerId = uidA;
    ohneDokument.vollzugriffUids = {uidB};
    logbuch::Mitschnitt log;
    EXPECT_THROW(cloudtest::warte(sync.hochladen(ohneDokument)), std::exception);
    EXPECT_TRUE(log.enthaelt(u"[ProjektSync] Upload fehlgeschlagen: "_s));
}

// An outsider's forged project leaves the victim's project as it was. What the rules let him
// write (metadata of his own, shared with the victim, newer, pointing into his own folder) the
// victim cannot even fetch; metadata written past the rules (older data) that call themselves
// the victim's project under another document id are dropped, and so is a file whose project
// is not the one its metadata name.
TEST(ProjektSyncService, GefaelschteMetadatenLassenDasProjektUnberuehrt)
{
    QTemporaryDir heim;
    QTemporaryDir tmpV;
    QTemporaryDir tmpF;
    auto opfer = gestarteterKontext(tmpV.path(), heim.path());
    auto fremder = gestarteterKontext(tmpF.path(), heim.path());
    const QString uidV =
        cloudtest::warte(opfer->anmeldung().registrieren(u"v@b.de"_s, u"geheim123"_s)).uid;
    const QString uidF =
        cloudtest::warte(fremder->anmeldung().registrieren(u"f@b.de"_s, u"geheim123"_s)).uid;
    ProjektSyncService sync(opfer->dokumente(), opfer->dateien(), opfer->anmeldung());
    ProjektModel p = beispiel(u"Bürohaus"_s);
    p.eigentuemerId = uidV;
    cloudtest::warte(sync.hochladen(p));
    const QString datei = ProjektSyncService::storagePfad(uidV, p.id);
    const QByteArray original = cloudtest::warte(opfer->dateien().herunterladen(datei));

    ProjektModel falsch = p;
    falsch.name = u"gekapert"_s;
    aenderungStempeln(falsch, p.geaendertAm.plusSekunden(24 * 3600));
    const QByteArray boese = json::schreibe(json::schreibe(falsch));
    const QString eigeneDatei = ProjektSyncService::storagePfad(uidF, u"X"_s);
    const QString offeneDatei = u"forumBilder/x.json"_s;
    const auto meta = [&](const QString &id, const QString &pfad) {
        return CloudMap {{u"id"_s, id},
                         {u"eigentuemerId"_s, uidF},
                         {u"geaendertAm"_s, falsch.geaendertAm.isoText()},
                         {u"storagePfad"_s, pfad},
                         {u"freigegebeneUids"_s, CloudListe {uidV}},
                         {u"vollzugriffUids"_s, CloudListe {}}};
    };
    for (const QString &pfad : {eigeneDatei, offeneDatei})
        (void)cloudtest::warte(fremder->dateien().hochladen(boese, u"application/json"_s, pfad));
    cloudtest::warte(fremder->dokumente().setze(
        u"projekt_meta/X"_s, meta(u"X"_s, eigeneDatei), Schreibart::ersetzen));
    for (const auto &[doc, id] : {std::pair {u"Y"_s, p.id}, std::pair {u"Z"_s, u"Z"_s}})
        EXPECT_THROW(cloudtest::warte(fremder->dokumente().setze(
                         u"projekt_meta/"_s + doc, meta(id, offeneDatei), Schreibart::ersetzen)),
                     CloudFehler);
    {
        // the same two written past the rules
        TestUhr uhr;
        CloudHeim alt(CloudHeimOptionen {heim.path(), 1000, 500}, uhr, nullptr);
        cloudtest::warte(alt.starte());
        const QList<Schreibvorgang> vorbei = {
            {Schreibvorgang::Art::ersetzen, u"projekt_meta/Y"_s, meta(p.id, offeneDatei)},
            {Schreibvorgang::Art::ersetzen, u"projekt_meta/Z"_s, meta(u"Z"_s, offeneDatei)}};
        cloudtest::warte(alt.imHeim([vorbei, jetzt = alt.jetzt()](HeimArbeitsplatz &h) {
            h.dokumente.schreibe(heim::Aufrufer::alsServer(), vorbei, jetzt);
        }));
    }

    logbuch::Mitschnitt log;
    EXPECT_TRUE(cloudtest::warte(sync.herunterladen({{p.id, p.geaendertAm}}, uidV)).isEmpty());
    EXPECT_TRUE(log.enthaelt(u"[ProjektSync] Download fehlgeschlagen ("_s + offeneDatei
                             + u"): Datensatz-ID \""_s + p.id + u"\" gehört nicht zu \"Z\""_s));
    EXPECT_TRUE(log.enthaelt(u"[StorageREST] ✗ Download(path) Status 403"_s));
    const auto zeiten = cloudtest::warte(sync.cloudZeiten(uidV));
    ASSERT_TRUE(zeiten);
    EXPECT_EQ(zeiten->value(p.id), Zeitpunkt::ausIso(p.geaendertAm.isoText()));
    EXPECT_EQ(cloudtest::warte(opfer->dateien().herunterladen(datei)), original);
    EXPECT_EQ(cloudtest::warte(opfer->dokumente().lies(u"projekt_meta/"_s + p.id))
                  .daten.value(u"eigentuemerId"_s),
              CloudWert(uidV));
}
