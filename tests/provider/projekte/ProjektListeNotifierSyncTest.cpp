#include "ProjektListeRechner.h"
#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "logik/austausch/ProjektDateiLeser.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/heim/CloudHeim.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/sync/ProjektSyncService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The project list between machines and the cloud: both directions, conflicts, files that
// travel with a project, and what the cloud's copy may not replace.
namespace projektlistenotifiersynctest {

using namespace projektlisterechner;

// Two machines of one user on one cloud: a project goes up from one and comes down on the
// other, and an edit there comes back.
TEST(ProjektListeNotifier, ZweiRechnerSynchronisierenBeideRichtungen)
{
    QTemporaryDir heim;
    Rechner eins(heim.path());
    Rechner zwei(heim.path());
    const QString uid = eins.registriere(u"a@b.de"_s);
    zwei.melde(u"a@b.de"_s);
    auto &l1 = eins.liste();
    auto &l2 = zwei.liste();

    ProjektModel p = eins.projekt(u"Schule"_s);
    cloudtest::warte(l1.projektHinzufuegen(p));
    const QString meta = u"projekt_meta/"_s + p.id;
    cloudtest::warteBis(
        [&] { return cloudtest::warte(eins.kontext->dokumente().lies(meta)).existiert; });

    cloudtest::warte(l2.firestoreSyncAusfuehren());
    ASSERT_EQ(namen(l2.liste()), QStringList {u"Schule"_s});
    EXPECT_EQ(l2.liste()[0].eigentuemerId, uid);
    zwei.uhr().vorspulen(300);
    EXPECT_EQ(zwei.gespeicherteNamen(uid), QStringList {u"Schule"_s});

    ProjektModel geaendert = l2.liste()[0];
    geaendert.name = u"Schule Nord"_s;
    aenderungStempeln(geaendert, geaendert.geaendertAm.plusSekunden(60));
    cloudtest::warte(l2.projektAktualisieren(geaendert));
    cloudtest::warteBis([&] {
        return cloudtest::warte(zwei.kontext->dokumente().lies(meta))
                   .daten.value(u"name"_s)
                   .textOder()
            == u"Schule Nord"_s;
    });

    cloudtest::warte(l1.firestoreSyncAusfuehren());
    EXPECT_EQ(namen(l1.liste()), QStringList {u"Schule Nord"_s});

    // Nothing newer: the state stays as it is.
    int meldungen = 0;
    QObject::connect(&l1, &ProjektListeNotifier::geaendert, [&] { ++meldungen; });
    cloudtest::warte(l1.firestoreSyncAusfuehren());
    EXPECT_EQ(meldungen, 0);
}

// An edit made while the sync waited for the cloud is newer than what the sync brings; it stays.
TEST(ProjektListeNotifier, AenderungWaehrendDesSyncsBleibt)
{
    QTemporaryDir heim;
    Rechner eins(heim.path());
    Rechner zwei(heim.path());
    eins.registriere(u"a@b.de"_s);
    zwei.melde(u"a@b.de"_s);
    auto &l1 = eins.liste();
    auto &l2 = zwei.liste();
    ProjektModel p = eins.projekt(u"Cloud"_s);
    cloudtest::warte(l1.projektHinzufuegen(p));
    cloudtest::warteBis([&] {
        return cloudtest::warte(eins.kontext->dokumente().lies(u"projekt_meta/"_s + p.id))
            .existiert;
    });
    ProjektModel lokal = zwei.projekt(u"Lokal"_s);
    cloudtest::warte(l2.projektHinzufuegen(lokal));

    auto sync = l2.firestoreSyncAusfuehren();
    // The edit arrives while the sync waits for its first answer.
    QList<ProjektModel> neu = l2.liste();
    neu[0].name = u"Lokal geändert"_s;
    aenderungStempeln(neu[0], neu[0].geaendertAm.plusSekunden(5));
    l2.internalZustandAktualisieren(neu);
    cloudtest::warte(sync);
    EXPECT_EQ(namen(l2.liste()), (QStringList {u"Lokal geändert"_s, u"Cloud"_s}));
}

TEST(ProjektListeNotifier, FremdesProjektNurMitVollzugriffHochgeladen)
{
    QTemporaryDir heim;
    Rechner eigentuemer(heim.path());
    Rechner gast(heim.path());
    const QString a = eigentuemer.registriere(u"a@b.de"_s);
    const QString b = gast.registriere(u"b@b.de"_s);

    // Shared for reading and with full access through the project documents.
    auto teile = [&](const QString &name, const QString &liste) {
        ProjektModel p = eigentuemer.projekt(name);
        p.eigentuemerId = a;
        (liste == u"voll"_s ? p.vollzugriffUids : p.freigegebeneUids).append(b);
        cloudtest::warte(eigentuemer.kontext->dokumente().setze(
            u"projekte/"_s + p.id, cloud::mapAusJson(json::schreibe(p)), Schreibart::ersetzen));
        return p;
    };
    const ProjektModel lesen = teile(u"Lesen"_s, u"lesen"_s);
    const ProjektModel voll = teile(u"Voll"_s, u"voll"_s);

    auto &lg = gast.liste();
    cloudtest::warte(lg.firestoreSyncAusfuehren());
    ASSERT_EQ(lg.liste().size(), 2);
    const QList<ProjektModel> geteilt = lg.liste();
    for (ProjektModel p : geteilt) {
        p.name += u" (Gast)"_s;
        aenderungStempeln(p, p.geaendertAm.plusSekunden(10));
        cloudtest::warte(lg.projektAktualisieren(p));
    }
    cloudtest::warte(lg.firestoreSyncAusfuehren());
    const auto dok = [&](const ProjektModel &p) {
        return cloudtest::warte(eigentuemer.kontext->dokumente().lies(u"projekte/"_s + p.id))
            .daten.value(u"name"_s)
            .textOder();
    };
    cloudtest::warteBis([&] { return dok(voll) == u"Voll (Gast)"_s; });
    EXPECT_EQ(dok(lesen), u"Lesen"_s);
    // The guest wrote no file or metadata of his own for either.
    for (const ProjektModel &p : {lesen, voll})
        EXPECT_FALSE(
            cloudtest::warte(eigentuemer.kontext->dokumente().lies(u"projekt_meta/"_s + p.id))
                .existiert);
    // Saved locally all the same.
    EXPECT_EQ(gast.gespeicherteNamen(b).size(), 2);

    auto &le = eigentuemer.liste();
    cloudtest::warte(le.firestoreSyncAusfuehren());
    QStringList bei = namen(le.liste());
    bei.sort();
    EXPECT_EQ(bei, (QStringList {u"Lesen"_s, u"Voll (Gast)"_s}));
}

TEST(ProjektListeNotifier, ProjektOhneEigentuemerBekommtDenNutzer)
{
    Rechner r;
    auto &liste = r.liste();
    cloudtest::warte(liste.projektHinzufuegen(r.projekt(u"Offline"_s)));
    const QString uid = r.registriere(u"a@b.de"_s);
    // The signed-out list is not the user's; give him one project without owner.
    cloudtest::warte(liste.projektHinzufuegen(r.projekt(u"Ohne"_s)));
    EXPECT_TRUE(liste.liste()[0].eigentuemerId.isEmpty());
    cloudtest::warte(liste.firestoreSyncAusfuehren());
    EXPECT_EQ(liste.liste()[0].eigentuemerId, uid);
    EXPECT_EQ(projekte::lesen(r.gespeichert(uid)).projekte[0].eigentuemerId, uid);
    const auto meta =
        cloudtest::warte(r.kontext->dokumente().lies(u"projekt_meta/"_s + liste.liste()[0].id));
    EXPECT_EQ(meta.daten.value(u"eigentuemerId"_s).textOder(), uid);
    EXPECT_EQ(meta.daten.value(u"storagePfad"_s).textOder(),
              ProjektSyncService::storagePfad(uid, liste.liste()[0].id));
}

TEST(ProjektListeNotifier, ServerKopieUndEinzelnesProjekt)
{
    Rechner r;
    auto &liste = r.liste();
    const QString uid = r.registriere(u"a@b.de"_s);
    ProjektModel p = r.projekt(u"P"_s);
    p.eigentuemerId = uid;
    p.serverVersion = 3;
    cloudtest::warte(liste.projektHinzufuegen(p));

    ProjektModel gleich = p;
    gleich.name = u"gleich"_s;
    liste.projektAusServerUebernehmen(gleich);
    EXPECT_EQ(liste.liste()[0].name, u"P"_s);
    ProjektModel hoeher = gleich;
    hoeher.name = u"höher"_s;
    hoeher.serverVersion = 4;
    liste.projektAusServerUebernehmen(hoeher);
    EXPECT_EQ(liste.liste()[0].name, u"höher"_s);
    EXPECT_EQ(r.gespeicherteNamen(uid), QStringList {u"höher"_s});

    // Only in the cloud: appended at the end.
    ProjektModel nurCloud = r.projekt(u"Nur Cloud"_s);
    nurCloud.eigentuemerId = uid;
    cloudtest::warte(r.kontext->dokumente().setze(u"projekte/"_s + nurCloud.id,
                                                  cloud::mapAusJson(json::schreibe(nurCloud)),
                                                  Schreibart::ersetzen));
    cloudtest::warte(liste.einzelnesProjektSyncen(nurCloud.id));
    EXPECT_EQ(namen(liste.liste()), (QStringList {u"höher"_s, u"Nur Cloud"_s}));
    EXPECT_FALSE(cloudtest::warte(liste.konfliktPruefen({}, nurCloud.id)));
    // Every write raises the server's version.
    cloudtest::warte(r.kontext->dokumente().setze(
        u"projekte/"_s + nurCloud.id, {{u"name"_s, u"Anders"_s}}, Schreibart::zusammenfuehren));
    EXPECT_TRUE(cloudtest::warte(liste.konfliktPruefen({}, nurCloud.id)));
    EXPECT_FALSE(cloudtest::warte(liste.konfliktPruefen({}, u"fehlt"_s)));
}

TEST(ProjektListeNotifier, TitelbildHochUndAufDemAnderenRechnerHerunter)
{
    QTemporaryDir heim;
    Rechner eins(heim.path());
    Rechner zwei(heim.path());
    eins.registriere(u"a@b.de"_s);
    zwei.melde(u"a@b.de"_s);
    auto &l1 = eins.liste();
    const QString bild = eins.tmp.filePath(u"Titel.PNG"_s);
    QFile f(bild);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PNG");
    f.close();
    ProjektModel p = eins.projekt(u"Mit Bild"_s);
    p.titelbildPfad = bild;
    const QFuture<void> hinzu = l1.projektHinzufuegen(p);
    // The address arrives later and makes a newer version: the clock moves before the upload's
    // answer can come back through the event loop, however fast the upload is.
    eins.uhr().vorspulen(1000);
    cloudtest::warte(hinzu);
    cloudtest::warteBis([&] { return l1.liste()[0].titelbildStorageUrl.has_value(); });
    EXPECT_GT(l1.liste()[0].geaendertAm, p.geaendertAm);
    cloudtest::warteBis([&] {
        return cloudtest::warte(eins.kontext->dokumente().lies(u"projekt_meta/"_s + p.id))
                   .daten.value(u"geaendertAm"_s)
                   .textOder()
            == l1.liste()[0].geaendertAm.isoText();
    });

    // The other machine does not have the file the project names.
    ASSERT_TRUE(QFile::remove(bild));
    auto &l2 = zwei.liste();
    cloudtest::warte(l2.firestoreSyncAusfuehren());
    const QString erwartet =
        QDir(zwei.kontext->pfade().dokumente).filePath(u"tvpro_titelbilder/"_s + p.id + u".png"_s);
    cloudtest::warteBis([&] { return QFile::exists(erwartet); });
    cloudtest::warteBis([&] { return l2.liste()[0].titelbildPfad == erwartet; });
}

// Both machines change a project offline. Whatever the times say, neither version is lost: the
// one the rule drops stays as a marked copy, the page is told and a line logged, and after the
// next syncs both machines hold both versions.
TEST(ProjektListeNotifier, GleichzeitigeOfflineAenderungenBleibenBeideErhalten)
{
    struct Fall
    {
        const char *name;
        // of the second machine's change against the first's
        qint64 versatzSekunden;
        // whose version the project keeps
        QString gezeigt;
    };
    const Fall faelle[] = {
        {"später auf dem zweiten", 7200, u"Monteur"_s},
        {"gleiche Zeit", 0, u"Monteur"_s},
        {"früher auf dem zweiten", -1800, u"Büro"_s},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir heim;
        Rechner eins(heim.path());
        Rechner zwei(heim.path());
        eins.registriere(u"a@b.de"_s);
        zwei.melde(u"a@b.de"_s);
        auto &l1 = eins.liste();
        auto &l2 = zwei.liste();
        const ProjektModel p = eins.projekt(u"Schule"_s);
        cloudtest::warte(l1.projektHinzufuegen(p));
        const auto metaZeit = [&](const Rechner &r) {
            return cloudtest::warte(r.kontext->dokumente().lies(u"projekt_meta/"_s + p.id))
                .daten.value(u"geaendertAm"_s)
                .textOder();
        };
        cloudtest::warteBis([&] { return metaZeit(eins) == p.geaendertAm.isoText(); });
        cloudtest::warte(l2.firestoreSyncAusfuehren());
        ASSERT_EQ(namen(l2.liste()), QStringList {u"Schule"_s});

        // The office saves and pushes; the fitter works on without a connection.
        ProjektModel buero = l1.liste()[0];
        buero.notizen = u"Büro"_s;
        aenderungStempeln(buero, p.geaendertAm.plusSekunden(3600));
        cloudtest::warte(l1.projektAktualisieren(buero));
        cloudtest::warteBis([&] { return metaZeit(eins) == buero.geaendertAm.isoText(); });
        ProjektModel monteur = l2.liste()[0];
        monteur.notizen = u"Monteur"_s;
        aenderungStempeln(monteur, buero.geaendertAm.plusSekunden(fall.versatzSekunden));
        (void)l2.internalZustandAktualisieren({monteur});

        logbuch::Mitschnitt log;
        QStringList hinweise;
        QObject::connect(&l2, &ProjektListeNotifier::konfliktErkannt, [&](const QString &h) {
            hinweise.append(h);
        });
        cloudtest::warte(l2.firestoreSyncAusfuehren());
        ASSERT_EQ(l2.liste().size(), 2);
        const ProjektModel *gezeigt = projekte::findeProjekt(l2.liste(), p.id);
        ASSERT_TRUE(gezeigt);
        EXPECT_EQ(gezeigt->notizen, fall.gezeigt);
        const ProjektModel &kopie = l2.liste()[0].id == p.id ? l2.liste()[1] : l2.liste()[0];
        EXPECT_NE(kopie.notizen, fall.gezeigt);
        EXPECT_TRUE(kopie.name.startsWith(u"Schule (Konfliktkopie"_s)) << kopie.name.toStdString();
        EXPECT_EQ(hinweise.size(), 1);
        EXPECT_TRUE(log.enthaelt(u"[ProjektSync] Konflikt bei Schule"_s));

        // The next syncs carry both versions to the other machine, without a new conflict.
        cloudtest::warte(l2.firestoreSyncAusfuehren());
        cloudtest::warteBis([&] {
            cloudtest::warte(l1.firestoreSyncAusfuehren());
            return l1.liste().size() == 2;
        });
        for (const ProjektListeNotifier *l : {&l1, &l2}) {
            QStringList notizen;
            for (const ProjektModel &q : l->liste())
                notizen.append(q.notizen);
            notizen.sort();
            EXPECT_EQ(notizen, (QStringList {u"Büro"_s, u"Monteur"_s}));
            EXPECT_EQ(projekte::findeProjekt(l->liste(), p.id)->notizen, fall.gezeigt);
        }
        EXPECT_EQ(hinweise.size(), 1);
    }
}

// A recording of a meeting note goes up when the notes are saved; its address is stored with
// the note and pushed, and the other machine downloads the recording it lacks into its audio
// folder.
TEST(ProjektListeNotifier, BesprechungsaudioHochUndAufDemAnderenRechnerHerunter)
{
    QTemporaryDir heim;
    Rechner eins(heim.path());
    Rechner zwei(heim.path());
    eins.registriere(u"a@b.de"_s);
    zwei.melde(u"a@b.de"_s);
    auto &l1 = eins.liste();
    const ProjektModel p = eins.projekt(u"Baustelle"_s);
    cloudtest::warte(l1.projektHinzufuegen(p));
    const QString aufnahme = eins.tmp.filePath(u"Notiz.M4A"_s);
    QFile f(aufnahme);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("AUDIO");
    f.close();
    json::Json notizen = json::Json::array();
    notizen.push_back({{"id", "n1"}, {"text", "Kabel fehlt"}, {"audioPfad", json::utf8(aufnahme)}});
    l1.besprechungsNotizenAktualisieren(p.id, notizen);
    const auto adresse = [](const ProjektListeNotifier &l) {
        return json::textOder(l.liste()[0].besprechungsNotizen[0], "audioStorageUrl");
    };
    cloudtest::warteBis([&] { return !adresse(l1).isEmpty(); });
    // Only the address is new; the note keeps its text and local file.
    EXPECT_EQ(json::textOder(l1.liste()[0].besprechungsNotizen[0], "text"), u"Kabel fehlt"_s);
    // No full sync on the first machine: the address travels with the upload's own push.
    cloudtest::warteBis([&] {
        return cloudtest::warte(eins.kontext->dokumente().lies(u"projekt_meta/"_s + p.id))
                   .daten.value(u"geaendertAm"_s)
                   .textOder()
            == l1.liste()[0].geaendertAm.isoText();
    });

    ASSERT_TRUE(QFile::remove(aufnahme));
    auto &l2 = zwei.liste();
    const QString erwartet =
        QDir(zwei.kontext->pfade().dokumente).filePath(u"tvpro_audio/"_s + p.id + u"/n1.m4a"_s);
    // On a loaded machine the second machine's own list may still be loading when its first
    // sync ends; the download then comes with the next sync, as after a failed one.
    cloudtest::warteBis([&] {
        cloudtest::warte(l2.firestoreSyncAusfuehren());
        return cloudtest::warteBisHoechstens([&] { return QFile::exists(erwartet); },
                                             std::chrono::seconds(2));
    });
    cloudtest::warteBis([&] {
        return json::textOder(l2.liste()[0].besprechungsNotizen[0], "audioPfad") == erwartet;
    });
    QFile geladen(erwartet);
    ASSERT_TRUE(geladen.open(QIODevice::ReadOnly));
    EXPECT_EQ(geladen.readAll(), QByteArray("AUDIO"));
    EXPECT_EQ(adresse(l2), adresse(l1));
}

// A company member's full sync stamps the company key on his projects and writes each project's
// document as metadata that names the file; another machine's first list, shown after its
// pull, reads the project from that file.
TEST(ProjektListeNotifier, FirmenSchluesselUndErsteListeAusDerDatei)
{
    QTemporaryDir heim;
    Rechner eins(heim.path());
    Rechner zwei(heim.path());
    const QString uid = eins.registriere(u"a@b.de"_s);
    zwei.melde(u"a@b.de"_s);
    // only members of a company may carry its key
    const QString firma =
        cloudtest::firmaAnlegen(eins.kontext->funktionen(), "Lichtbau").lizenzSchluessel;
    auto &l1 = eins.liste();
    l1.setzeLizenzSchluessel(firma);
    ProjektModel p = eins.projekt(u"Gross"_s);
    // Larger than a document may be.
    p.notizen = QString(1200 * 1000, u'x');
    cloudtest::warte(l1.projektHinzufuegen(p));
    cloudtest::warte(l1.firestoreSyncAusfuehren());
    EXPECT_EQ(l1.liste()[0].lizenzSchluessel, firma);
    EXPECT_EQ(projekte::lesen(eins.gespeichert(uid)).projekte[0].lizenzSchluessel, firma);
    const auto dok = [&] {
        return cloudtest::warte(eins.kontext->dokumente().lies(u"projekte/"_s + p.id));
    };
    cloudtest::warteBis([&] { return dok().existiert; });
    const CloudMap daten = dok().daten;
    EXPECT_EQ(daten.value(u"storagePfad"_s).textOder(), ProjektSyncService::storagePfad(uid, p.id));
    EXPECT_EQ(daten.value(u"lizenzSchluessel"_s).textOder(), firma);
    EXPECT_FALSE(daten.contains(u"notizen"_s));
    EXPECT_FALSE(daten.contains(u"grundstuecke"_s));

    zwei.store = std::make_unique<ProjektListeNotifier>(zwei.kontext->einstellungen(),
                                                        zwei.kontext->anmeldung(),
                                                        zwei.kontext->dokumente(),
                                                        zwei.kontext->dateien(),
                                                        zwei.kontext->uhr(),
                                                        zwei.kontext->pfade().dokumente);
    zwei.store->setzeLizenzSchluessel(firma);
    zwei.warteGeladen();
    ASSERT_TRUE(zwei.store->zustand().daten);
    ASSERT_EQ(namen(*zwei.store->zustand().daten), QStringList {u"Gross"_s});
    EXPECT_EQ(zwei.store->liste()[0].notizen.size(), p.notizen.size());
    EXPECT_EQ(zwei.store->liste()[0].lizenzSchluessel, firma);
}

// A share accepted through the project's record, as an invitation's acceptance writes it: the
// member's copy takes the lists from the record (the file keeps the owner's earlier ones), so his
// edits reach the owner, and the owner's next upload leaves the accepted share in the cloud.
TEST(ProjektListeNotifier, AngenommeneFreigabeTraegtBeideRichtungen)
{
    QTemporaryDir heim;
    Rechner eigentuemer(heim.path());
    Rechner mitglied(heim.path());
    const QString a = eigentuemer.registriere(u"a@b.de"_s);
    const QString b = mitglied.registriere(u"m@b.de"_s);
    auto &le = eigentuemer.liste();
    auto &lm = mitglied.liste();
    const ProjektModel p = eigentuemer.projekt(u"Halle"_s);
    cloudtest::warte(le.projektHinzufuegen(p));
    const QString satz = u"projekte/"_s + p.id;
    const auto record = [&] {
        return cloudtest::warte(eigentuemer.kontext->dokumente().lies(satz));
    };
    cloudtest::warteBis([&] { return record().existiert; });
    cloudtest::warte(eigentuemer.kontext->dokumente().aktualisiere(
        satz, {{u"vollzugriffUids"_s, CloudWert::arrayVereinigung({CloudWert(b)})}}));

    cloudtest::warte(lm.firestoreSyncAusfuehren());
    ASSERT_EQ(namen(lm.liste()), QStringList {u"Halle"_s});
    EXPECT_EQ(lm.liste()[0].eigentuemerId, a);
    EXPECT_EQ(lm.liste()[0].vollzugriffUids, QStringList {b});

    ProjektModel vomMitglied = lm.liste()[0];
    vomMitglied.name = u"Halle (Mitglied)"_s;
    aenderungStempeln(vomMitglied, vomMitglied.geaendertAm.plusSekunden(30));
    cloudtest::warte(lm.projektAktualisieren(vomMitglied));
    cloudtest::warteBis(
        [&] { return record().daten.value(u"name"_s).textOder() == u"Halle (Mitglied)"_s; });
    cloudtest::warte(le.firestoreSyncAusfuehren());
    ASSERT_EQ(namen(le.liste()), QStringList {u"Halle (Mitglied)"_s});
    // the owner's copy shows the share now too
    EXPECT_EQ(le.liste()[0].vollzugriffUids, QStringList {b});

    ProjektModel vomEigentuemer = le.liste()[0];
    vomEigentuemer.name = u"Halle Nord"_s;
    vomEigentuemer.vollzugriffUids.clear(); // an owner's copy from before the share
    aenderungStempeln(vomEigentuemer, vomEigentuemer.geaendertAm.plusSekunden(30));
    cloudtest::warte(le.projektAktualisieren(vomEigentuemer));
    cloudtest::warteBis(
        [&] { return record().daten.value(u"name"_s).textOder() == u"Halle Nord"_s; });
    const auto liste = [](const Dokument &d) {
        QStringList uids;
        for (const CloudWert &w : d.daten.value(u"vollzugriffUids"_s).liste())
            uids.append(w.textOder());
        return uids;
    };
    EXPECT_EQ(liste(record()), QStringList {b});
    EXPECT_EQ(
        liste(cloudtest::warte(eigentuemer.kontext->dokumente().lies(u"projekt_meta/"_s + p.id))),
        QStringList {b});
    cloudtest::warte(lm.firestoreSyncAusfuehren());
    ASSERT_EQ(namen(lm.liste()), QStringList {u"Halle Nord"_s});
    EXPECT_EQ(lm.liste()[0].vollzugriffUids, QStringList {b});
    EXPECT_EQ(lm.liste().size(), 1) << "no conflict copy";
}

// A company owner's projects carry the company key once his sync stamped them; they stay his
// own for the pull: a member's edit of a shared one reaches the owner, and the owner's next edit
// keeps it instead of writing his older copy over it.
TEST(ProjektListeNotifier, MitgliedsAenderungErreichtDenFirmenEigentuemer)
{
    QTemporaryDir heim;
    Rechner eigentuemer(heim.path());
    Rechner mitglied(heim.path());
    eigentuemer.registriere(u"a@b.de"_s);
    const QString b = mitglied.registriere(u"m@b.de"_s);
    const QString firma =
        cloudtest::firmaAnlegen(eigentuemer.kontext->funktionen(), "Lichtbau").lizenzSchluessel;
    auto &le = eigentuemer.liste();
    auto &lm = mitglied.liste();
    le.setzeLizenzSchluessel(firma);
    const ProjektModel p = eigentuemer.projekt(u"Halle"_s);
    cloudtest::warte(le.projektHinzufuegen(p));
    cloudtest::warte(le.firestoreSyncAusfuehren());
    const QString satz = u"projekte/"_s + p.id;
    const auto record = [&] {
        return cloudtest::warte(eigentuemer.kontext->dokumente().lies(satz));
    };
    cloudtest::warteBis(
        [&] { return record().daten.value(u"lizenzSchluessel"_s).textOder() == firma; });
    cloudtest::warte(eigentuemer.kontext->dokumente().aktualisiere(
        satz, {{u"vollzugriffUids"_s, CloudWert::arrayVereinigung({CloudWert(b)})}}));

    cloudtest::warte(lm.firestoreSyncAusfuehren());
    ASSERT_EQ(namen(lm.liste()), QStringList {u"Halle"_s});
    ProjektModel vomMitglied = lm.liste()[0];
    vomMitglied.name = u"Halle (Mitglied)"_s;
    vomMitglied.strasse = u"Museumsmeile 3"_s;
    aenderungStempeln(vomMitglied, vomMitglied.geaendertAm.plusSekunden(30));
    cloudtest::warte(lm.projektAktualisieren(vomMitglied));
    cloudtest::warteBis(
        [&] { return record().daten.value(u"name"_s).textOder() == u"Halle (Mitglied)"_s; });

    cloudtest::warte(le.firestoreSyncAusfuehren());
    ASSERT_EQ(namen(le.liste()), QStringList {u"Halle (Mitglied)"_s});
    EXPECT_EQ(le.liste()[0].strasse, u"Museumsmeile 3"_s);
    EXPECT_EQ(le.liste()[0].lizenzSchluessel, firma);

    ProjektModel vomEigentuemer = le.liste()[0];
    vomEigentuemer.name = u"Halle Nord"_s;
    aenderungStempeln(vomEigentuemer, vomEigentuemer.geaendertAm.plusSekunden(30));
    cloudtest::warte(le.projektAktualisieren(vomEigentuemer));
    cloudtest::warteBis(
        [&] { return record().daten.value(u"name"_s).textOder() == u"Halle Nord"_s; });
    cloudtest::warte(lm.firestoreSyncAusfuehren());
    ASSERT_EQ(namen(lm.liste()), QStringList {u"Halle Nord"_s});
    EXPECT_EQ(lm.liste()[0].strasse, u"Museumsmeile 3"_s);
}

// Older cloud data may hold a project document whose data name another project: taken in, it
// would replace that project. The pull leaves the user's project as it is.
TEST(ProjektListeNotifier, ProjektDokumentMitFremderIdErsetztNichts)
{
    QTemporaryDir heim;
    Rechner eins(heim.path());
    const QString uid = eins.registriere(u"a@b.de"_s);
    auto &liste = eins.liste();
    const ProjektModel p = eins.projekt(u"Schule"_s);
    cloudtest::warte(liste.projektHinzufuegen(p));

    ProjektModel falsch = p;
    falsch.name = u"gekapert"_s;
    falsch.eigentuemerId = uid;
    aenderungStempeln(falsch, p.geaendertAm.plusSekunden(24 * 3600));
    {
        // written past the rules, as older data may be
        TestUhr uhr;
        CloudHeim alt(CloudHeimOptionen {heim.path(), 1000, 500}, uhr, nullptr);
        cloudtest::warte(alt.starte());
        const QList<Schreibvorgang> vorbei = {{Schreibvorgang::Art::ersetzen,
                                               u"projekte/Y"_s,
                                               cloud::ausJson(json::schreibe(falsch)).map()}};
        cloudtest::warte(alt.imHeim([vorbei, jetzt = alt.jetzt()](HeimArbeitsplatz &h) {
            h.dokumente.schreibe(heim::Aufrufer::alsServer(), vorbei, jetzt);
        }));
    }
    cloudtest::warte(liste.firestoreSyncAusfuehren());
    EXPECT_EQ(namen(liste.liste()), QStringList {u"Schule"_s});
    EXPECT_EQ(eins.gespeicherteNamen(uid), QStringList {u"Schule"_s});
}

// The list may leave a project's owner open while the cloud's copy names him. That alone is no
// local change: a newer copy from his other machine is taken over, not kept as a conflict copy.
TEST(ProjektListeNotifier, OffenerEigentuemerIstKeineLokaleAenderung)
{
    QTemporaryDir heim;
    Rechner eins(heim.path());
    Rechner zwei(heim.path());
    eins.registriere(u"a@b.de"_s);
    zwei.melde(u"a@b.de"_s);
    auto &l1 = eins.liste();
    auto &l2 = zwei.liste();
    const ProjektModel p = eins.projekt(u"Schule"_s);
    ASSERT_TRUE(p.eigentuemerId.isEmpty());
    cloudtest::warte(l1.projektHinzufuegen(p));
    cloudtest::warteBis([&] { return l1.liste()[0].serverVersion > 0; });
    ASSERT_TRUE(l1.liste()[0].eigentuemerId.isEmpty());

    cloudtest::warte(l2.firestoreSyncAusfuehren());
    ASSERT_EQ(namen(l2.liste()), QStringList {u"Schule"_s});
    ProjektModel geaendert = l2.liste()[0];
    geaendert.name = u"Schule Nord"_s;
    aenderungStempeln(geaendert, geaendert.geaendertAm.plusSekunden(60));
    cloudtest::warte(l2.projektAktualisieren(geaendert));
    const QString satz = u"projekte/"_s + p.id;
    cloudtest::warteBis([&] {
        return cloudtest::warte(zwei.kontext->dokumente().lies(satz))
                   .daten.value(u"name"_s)
                   .textOder()
            == u"Schule Nord"_s;
    });

    int konflikte = 0;
    QObject::connect(&l1, &ProjektListeNotifier::konfliktErkannt, [&] { ++konflikte; });
    cloudtest::warte(l1.einzelnesProjektSyncen(p.id));
    EXPECT_EQ(namen(l1.liste()), QStringList {u"Schule Nord"_s});
    EXPECT_EQ(konflikte, 0);
}

// A project read from a file and uploaded is, after a restart, the cloud's copy of itself: the
// next sync takes nothing over and makes no conflict copy.
TEST(ProjektListeNotifier, EingelesenesProjektNachNeustartOhneKonfliktkopie)
{
    QTemporaryDir heim;
    Rechner eins(heim.path());
    eins.registriere(u"a@b.de"_s);
    QFile datei(testDatei(u"bericht/referenzbuero.json"_s));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const ProjektModel gelesen = json::lese<ProjektModel>(json::lies(datei.readAll()));
    const ProjektModel neu = austausch::alsNeuesProjekt(gelesen, u"import-1"_s, eins.uhr().jetzt());
    cloudtest::warte(eins.liste().projektHinzufuegen(neu));
    cloudtest::warteBis([&] { return eins.liste().liste()[0].serverVersion > 0; });
    eins.store->schreibenAbwarten();

    eins.store.reset();
    ProjektListeNotifier &nachStart = eins.liste();
    int konflikte = 0;
    QObject::connect(&nachStart, &ProjektListeNotifier::konfliktErkannt, [&] { ++konflikte; });
    cloudtest::warte(nachStart.firestoreSyncAusfuehren());
    EXPECT_EQ(konflikte, 0);
    EXPECT_EQ(namen(nachStart.liste()), QStringList {gelesen.name});
}

} // namespace projektlistenotifiersynctest
