#include "provider/kunden/BesprechungsInhalte.h"

#include "hilfen/SchreibFehler.h"
#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "logik/kunden/Besprechungen.h"
#include "models/firma/Modul.h"
#include "models/firma/RechteMatrix.h"
#include "models/firma/RechteSet.h"
#include "models/kunden/BesprechungsNotiz.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/kunden/KundenDatenbank.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/kunden/KundenTestHilfen.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

json::Json inhaltAlteNotiz()
{
    QFile f(testDatei(u"kunden/besprechung_alt.json"_s));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return json::lies(f.readAll());
}

// The customer store on one file and a cloud front that records what it is asked.
struct InhaltsUmgebung
{
    explicit InhaltsUmgebung(const QString &datei)
        : db(Datenbank::oeffne(datei, kundendb::schema()))
        , liste({*db,
                 dokumente,
                 uhr,
                 benachrichtiger,
                 [this] { return nutzer; },
                 [] { return std::nullopt; },
                 [] { return std::optional<QString>(u"Anna"_s); },
                 [](Modul, Recht) {}})
    {
        liste.ladeJetzt();
    }

    std::unique_ptr<Datenbank> db;
    ProtokollDokumente dokumente;
    TestUhr uhr {QDateTime(QDate(2025, 3, 7), QTime(9, 0))};
    MerkenderBenachrichtiger benachrichtiger;
    BereichsNutzer nutzer {u"U1"_s, QString(), QString()};
    KundenListeNotifier liste;

    QString zeilenText(const QString &kundeId)
    {
        return db->eine(u"SELECT besprechungsNotizen FROM kunden WHERE id = ?"_s, {kundeId})
            ->value(u"besprechungsNotizen"_s)
            .toString();
    }
};

json::Json stunde(const QString &id)
{
    BesprechungsNotizenModel n = BesprechungsNotizenModel::neu(QDateTime(QDate(2025, 3, 7), {}));
    n.id = id;
    n.dauerSekunden = 3600;
    n.status = NotizenStatus::abgeschlossen;
    n.sprecher = {{u"a"_s, u"Anna"_s}};
    for (int i = 0; i < 200; ++i)
        n.segmente << TranskriptSegment {
            u"s%1"_s.arg(i), i * 18'000, i * 18'000 + 17'000, u"a"_s, u"Satz %1"_s.arg(i)};
    return n.zuJson();
}

} // namespace

// The record keeps the head and names the body's version; the body is a table row and a
// cloud document of its own below the customer; the page reads the whole note back; a
// deleted note leaves no body behind, here or in the cloud.
TEST(BesprechungsInhalte, TranskriptLiegtNebenDemKunden)
{
    QTemporaryDir tmp;
    InhaltsUmgebung u(tmp.filePath(u"crm.db"_s));
    KundeModel k = KundeModel::neu(u"K-1"_s, u"Halle GmbH"_s, u.uhr.jetzt());
    cloudtest::warte(u.liste.kundeHinzufuegen(k));
    const json::Json notiz = stunde(u"n1"_s);
    cloudtest::warte(u.liste.besprechungsNotizHinzufuegen(k.id, notiz));

    const QString zeile = u.zeilenText(k.id);
    EXPECT_FALSE(zeile.contains(u"segmente"_s));
    EXPECT_TRUE(zeile.contains(u"inhaltStand"_s));
    EXPECT_LT(zeile.size(), 1000);
    const QList<json::Json> voll = u.liste.besprechungsNotizen(k.id);
    ASSERT_EQ(voll.size(), 1);
    EXPECT_EQ(voll[0]["segmente"], notiz["segmente"]);
    EXPECT_EQ(voll[0]["titel"], notiz["titel"]);

    const QString pfad = u"kunden/"_s + k.id + u"/besprechungen/n1"_s;
    cloudtest::warteBis([&] { return u.dokumente.daten(pfad).has_value(); });
    EXPECT_EQ(u.dokumente.daten(pfad)->value(u"segmente"_s).liste().size(), 200);
    EXPECT_EQ(u.dokumente.daten(pfad)->value(u"kundeId"_s), CloudWert(k.id));
    cloudtest::warteBis([&] {
        const auto d = u.dokumente.daten(u"kunden/"_s + k.id);
        return d && d->value(u"besprechungsNotizen"_s).liste().size() == 1;
    });
    const CloudMap kopf =
        u.dokumente.daten(u"kunden/"_s + k.id)->value(u"besprechungsNotizen"_s).liste()[0].map();
    EXPECT_FALSE(kopf.contains(u"segmente"_s));
    EXPECT_EQ(kopf.value(u"titel"_s), CloudWert(u"Besprechung"_s));

    cloudtest::warte(u.liste.besprechungsNotizLoeschen(k.id, u"n1"_s));
    EXPECT_FALSE(u.db->eine(u"SELECT 1 FROM besprechungs_inhalte"_s));
    cloudtest::warteBis([&] { return !u.dokumente.daten(pfad).has_value(); });
    EXPECT_TRUE(u.liste.besprechungsNotizen(k.id).isEmpty());
}

// A file of the previous version whose customer holds a meeting inline, as earlier builds
// wrote it: it opens, the body moves beside the record without losing a character, the cloud
// gets the small record and the body, and the next start reads the same note.
TEST(BesprechungsInhalte, AlteDateiMitBesprechungZiehtUm)
{
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(u"crm.db"_s);
    const json::Json alt = inhaltAlteNotiz();
    ASSERT_TRUE(besprechungen::hatInhalt(alt));
    {
        const auto db = Datenbank::oeffne(datei, kundendb::schema());
        db->ausfuehren(u"INSERT INTO kunden (id, kundennummer, firma, erstelltAm, geaendertAm, "
                       "besprechungsNotizen) VALUES ('k-alt', 'K-7', 'Alt GmbH', "
                       "'2025-01-01T00:00:00.000', '2025-02-03T11:00:00.000', ?)"_s,
                       {QString::fromUtf8(json::schreibe(json::Json::array({alt})))});
        db->ausfuehren(u"DROP TABLE besprechungs_inhalte"_s);
        db->ausfuehren(u"PRAGMA user_version = 17"_s);
    }
    {
        InhaltsUmgebung u(datei);
        EXPECT_EQ(u.db->version(), kundendb::version);
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return !u.zeilenText(u"k-alt"_s).contains(u"segmente"_s); }));
        // the file is written in a worker; the list takes the heads in the step that follows
        cloudtest::warte(u.liste.store().inReihe([] {}));
        const QList<json::Json> voll = u.liste.besprechungsNotizen(u"k-alt"_s);
        ASSERT_EQ(voll.size(), 1);
        // every key and value as it was (the body's keys come after the head's)
        EXPECT_EQ(voll[0].size(), alt.size() + 1);
        for (const auto &[schluessel, wert] : alt.items())
            EXPECT_EQ(voll[0][schluessel], wert) << schluessel;
        cloudtest::warteBis(
            [&] { return u.dokumente.daten(u"kunden/k-alt/besprechungen/n-alt-1"_s).has_value(); });
        EXPECT_EQ(u.dokumente.daten(u"kunden/k-alt/besprechungen/n-alt-1"_s)
                      ->value(u"segmente"_s)
                      .liste()
                      .size(),
                  3);
        cloudtest::warteBis([&] { return u.dokumente.daten(u"kunden/k-alt"_s).has_value(); });
        const CloudMap kopf =
            u.dokumente.daten(u"kunden/k-alt"_s)->value(u"besprechungsNotizen"_s).liste()[0].map();
        EXPECT_FALSE(kopf.contains(u"segmente"_s));
        // the backup holds the note whole, as earlier builds restore it
        const QList<KundeModel> gesichert = u.liste.alleMitInhalten();
        ASSERT_EQ(gesichert.size(), 1);
        EXPECT_EQ(gesichert[0].besprechungsNotizen[0]["segmente"], alt["segmente"]);
    }
    InhaltsUmgebung wieder(datei);
    const QList<json::Json> voll = wieder.liste.besprechungsNotizen(u"k-alt"_s);
    ASSERT_EQ(voll.size(), 1);
    EXPECT_EQ(voll[0]["segmente"], alt["segmente"]);
    EXPECT_EQ(voll[0]["titel"], alt["titel"]);
}

// A second device: the customer arrives with the heads, then the bodies the heads name; a
// body copy that names another note is not taken.
TEST(BesprechungsInhalte, ZweitesGeraetHoltDieInhalte)
{
    QTemporaryDir tmp;
    InhaltsUmgebung a(tmp.filePath(u"a.db"_s));
    KundeModel k = KundeModel::neu(u"K-1"_s, u"Halle GmbH"_s, a.uhr.jetzt());
    k.eigentuemerId = u"U1"_s;
    cloudtest::warte(a.liste.kundeHinzufuegen(k));
    cloudtest::warte(a.liste.besprechungsNotizHinzufuegen(k.id, stunde(u"n1"_s)));
    cloudtest::warte(a.liste.besprechungsNotizHinzufuegen(k.id, stunde(u"n2"_s)));
    const QString pfad2 = u"kunden/"_s + k.id + u"/besprechungen/n2"_s;
    cloudtest::warteBis([&] { return a.dokumente.daten(pfad2).has_value(); });

    InhaltsUmgebung b(tmp.filePath(u"b.db"_s));
    // both fronts answer from their own home: hand B the cloud's documents
    for (const QString &p :
         {u"kunden/"_s + k.id, u"kunden/"_s + k.id + u"/besprechungen/n1"_s, pfad2})
        b.dokumente.lege(p, *a.dokumente.daten(p));
    CloudMap falsch = *a.dokumente.daten(pfad2);
    falsch.insert(u"id"_s, u"n1"_s);
    b.dokumente.lege(pfad2, falsch);
    cloudtest::warte(b.liste.synchronisiere());
    const QList<json::Json> voll = b.liste.besprechungsNotizen(k.id);
    ASSERT_EQ(voll.size(), 2);
    EXPECT_EQ(BesprechungsNotizenModel::ausJson(voll[0], {}).segmente,
              BesprechungsNotizenModel::ausJson(stunde(u"n1"_s), {}).segmente);
    EXPECT_FALSE(voll[1].contains("segmente"));
}

// A body the cloud never took goes again with the next sync, but only one whose customer the
// list still holds; a sync with nothing waiting sends no body.
TEST(BesprechungsInhalte, SyncSendetWartendeInhalteBekannterKunden)
{
    QTemporaryDir tmp;
    InhaltsUmgebung u(tmp.filePath(u"crm.db"_s));
    KundeModel k = KundeModel::neu(u"K-1"_s, u"Halle GmbH"_s, u.uhr.jetzt());
    k.eigentuemerId = u"U1"_s;
    cloudtest::warte(u.liste.kundeHinzufuegen(k));
    cloudtest::warte(u.liste.besprechungsNotizHinzufuegen(k.id, stunde(u"n1"_s)));
    const QString pfad = u"kunden/"_s + k.id + u"/besprechungen/n1"_s;
    cloudtest::warteBis([&] { return u.dokumente.daten(pfad).has_value(); });
    const auto gesendet = [&u](const QString &teil) {
        return std::any_of(u.dokumente.protokoll().cbegin(),
                           u.dokumente.protokoll().cend(),
                           [&](const QString &z) { return z.startsWith(u"setze "_s + teil); });
    };

    u.dokumente.protokollLeeren();
    cloudtest::warte(u.liste.synchronisiere());
    EXPECT_FALSE(gesendet(pfad)) << u.dokumente.protokoll().join(u'\n').toStdString();

    u.db->ausfuehren(u"UPDATE besprechungs_inhalte SET hochgeladen = 0"_s);
    u.db->ausfuehren(u"INSERT INTO besprechungs_inhalte (id, kundeId, stand, daten, hochgeladen) "
                     "VALUES ('n9', 'weg', 's', '{\"id\":\"n9\"}', 0)"_s);
    u.dokumente.protokollLeeren();
    cloudtest::warte(u.liste.synchronisiere());
    cloudtest::warteBis([&] { return gesendet(pfad); });
    EXPECT_FALSE(gesendet(u"kunden/weg/"_s));
}

// A body the cloud refuses stays unsent in the file, and no later sync of this run asks the
// cloud again, alone or in a batch.
TEST(BesprechungsInhalte, AbgelehnterInhaltGehtNichtMitJedemSync)
{
    QTemporaryDir tmp;
    InhaltsUmgebung u(tmp.filePath(u"crm.db"_s));
    KundeModel k = KundeModel::neu(u"K-1"_s, u"Halle GmbH"_s, u.uhr.jetzt());
    cloudtest::warte(u.liste.kundeHinzufuegen(k));
    const QString pfad = u"kunden/"_s + k.id + u"/besprechungen/n1"_s;
    u.dokumente.stoerung = [pfad](const QString &z) {
        return z == u"stapel"_s || z.contains(pfad)
            ? std::optional(CloudFehler(u"permission-denied"_s, u"Kein Schreibzugriff"_s))
            : std::nullopt;
    };
    const auto gefragt = [&u, &pfad](qsizetype abStapel) {
        const auto nennt = [&](const QString &z) { return z.contains(pfad); };
        const QList<QStringList> &stapel = u.dokumente.stapel();
        return std::any_of(u.dokumente.protokoll().cbegin(), u.dokumente.protokoll().cend(), nennt)
            || std::any_of(stapel.cbegin() + abStapel, stapel.cend(), [&](const QStringList &p) {
                   return std::any_of(p.cbegin(), p.cend(), nennt);
               });
    };
    cloudtest::warte(u.liste.besprechungsNotizHinzufuegen(k.id, stunde(u"n1"_s)));
    cloudtest::warte(u.liste.synchronisiere());
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return gefragt(0); }));
    (void)cloudtest::warteBisHoechstens([] { return false; }, std::chrono::milliseconds(300));

    for (int runde = 0; runde < 2; ++runde) {
        u.dokumente.protokollLeeren();
        const qsizetype stapel = u.dokumente.stapel().size();
        cloudtest::warte(u.liste.synchronisiere());
        (void)cloudtest::warteBisHoechstens([] { return false; }, std::chrono::milliseconds(300));
        EXPECT_FALSE(gefragt(stapel)) << u.dokumente.protokoll().join(u'\n').toStdString();
    }
    EXPECT_FALSE(u.dokumente.daten(pfad));
    EXPECT_EQ(u.db->eine(u"SELECT hochgeladen FROM besprechungs_inhalte WHERE id = 'n1'"_s)
                  ->value(u"hochgeladen"_s)
                  .toInt(),
              0);
}

namespace {

// A restored batch as a backup holds it: every third customer with a meeting whose text is in
// the record, one of them another user's, one with a head that never had a text.
QList<KundeModel> gesicherteKunden(const QDateTime &zeit)
{
    QList<KundeModel> kunden;
    for (int i = 0; i < 30; ++i) {
        KundeModel k = KundeModel::neu(u"K-%1"_s.arg(i), u"Firma %1"_s.arg(i), zeit);
        k.id = u"k%1"_s.arg(i);
        k.eigentuemerId = i == 3 ? u"U2"_s : u"U1"_s;
        if (i % 3 == 0)
            k.besprechungsNotizen = {stunde(u"n%1"_s.arg(i))};
        kunden << k;
    }
    kunden[1].besprechungsNotizen = {json::Json {{"id", "kopf"}, {"titel", "Nur Kopf"}}};
    return kunden;
}

} // namespace

// After a restore every body lies beside its record in one go: the own records go to the cloud
// with their bodies, another user's record changes on this device only, a head without text
// stays as it was, and the next start reads every note whole.
TEST(BesprechungsInhalte, WiederhergestellteKundenLagernAlleInhalteAus)
{
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(u"crm.db"_s);
    const QList<KundeModel> kunden = gesicherteKunden(QDateTime(QDate(2025, 1, 2), QTime(8, 0)));
    {
        InhaltsUmgebung u(datei);
        // the company's key makes another member's customer visible here
        u.nutzer.lizenzSchluessel = u"L1"_s;
        u.uhr.vorspulen(60'000);
        cloudtest::warte(u.liste.kundenHinzufuegen(kunden));
        cloudtest::warte(u.liste.store().inReihe([] {}));
        EXPECT_EQ(u.db->abfrage(u"SELECT id FROM besprechungs_inhalte"_s).size(), 10);
        for (const KundeModel &k : kunden)
            EXPECT_FALSE(u.zeilenText(k.id).contains(u"segmente"_s)) << k.id.toStdString();
        for (const KundeModel &k : u.liste.liste())
            EXPECT_EQ(k.besprechungsNotizen.size(),
                      kunden.at(k.id.mid(1).toInt()).besprechungsNotizen.size());
        EXPECT_EQ(u.liste.kunde(u"k1"_s)->besprechungsNotizen, kunden[1].besprechungsNotizen);
        EXPECT_EQ(u.liste.kunde(u"k3"_s)->geaendertAm, kunden[3].geaendertAm);
        EXPECT_EQ(u.liste.kunde(u"k6"_s)->geaendertAm, u.uhr.jetzt());
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return u.dokumente.daten(u"kunden/k27/besprechungen/n27"_s).has_value(); }));
        EXPECT_FALSE(u.dokumente.daten(u"kunden/k3/besprechungen/n3"_s));
        // sent once the cloud holds them; another user's stays for his devices
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
            return u.db->abfrage(u"SELECT id FROM besprechungs_inhalte WHERE hochgeladen = 1"_s)
                       .size()
                == 9;
        }));
        EXPECT_EQ(u.db->eine(u"SELECT hochgeladen FROM besprechungs_inhalte WHERE id = 'n3'"_s)
                      ->value(u"hochgeladen"_s)
                      .toInt(),
                  0);
        EXPECT_FALSE(u.dokumente.daten(u"kunden/k3"_s));
        // the restore sends the records as the backup holds them; the heads follow
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
            const auto d = u.dokumente.daten(u"kunden/k27"_s);
            return d
                && !d->value(u"besprechungsNotizen"_s).liste()[0].map().contains(u"segmente"_s);
        }));
    }
    InhaltsUmgebung wieder(datei);
    wieder.nutzer.lizenzSchluessel = u"L1"_s;
    wieder.liste.ladeJetzt();
    for (const KundeModel &k : kunden)
        for (const json::Json &n : k.besprechungsNotizen) {
            const QList<json::Json> voll = wieder.liste.besprechungsNotizen(k.id);
            ASSERT_EQ(voll.size(), 1) << k.id.toStdString();
            EXPECT_EQ(voll[0].value("segmente", json::Json()), n.value("segmente", json::Json()));
            EXPECT_EQ(voll[0]["titel"], n["titel"]);
        }
}

// A body the file refuses leaves every record of the batch with its text, and the next change
// of the list moves them once the file takes writes again.
TEST(BesprechungsInhalte, AbgelehnterInhaltBleibtImDatensatz)
{
    QTemporaryDir tmp;
    InhaltsUmgebung u(tmp.filePath(u"crm.db"_s));
    const QList<KundeModel> kunden = gesicherteKunden(u.uhr.jetzt());
    const logbuch::Mitschnitt log;
    schreibfehler::Sperre sperre(
        schreibfehler::Art::ausloeser, *u.db, u"besprechungs_inhalte"_s, u"id"_s);
    cloudtest::warte(u.liste.kundenHinzufuegen(kunden));
    cloudtest::warte(u.liste.store().inReihe([] {}));
    EXPECT_TRUE(log.enthaelt(u"✗ Besprechungsinhalte"_s));
    EXPECT_FALSE(u.db->eine(u"SELECT 1 FROM besprechungs_inhalte"_s));
    EXPECT_TRUE(u.zeilenText(u"k0"_s).contains(u"segmente"_s));
    EXPECT_EQ(u.liste.besprechungsNotizen(u"k0"_s), kunden[0].besprechungsNotizen);
    EXPECT_EQ(u.liste.kunde(u"k0"_s)->geaendertAm, kunden[0].geaendertAm);

    sperre.hebe();
    cloudtest::warte(u.liste.kundeAktualisieren(u"k2"_s, [](KundeModel &k) { k.ort = u"Ulm"_s; }));
    cloudtest::warte(u.liste.store().inReihe([] {}));
    EXPECT_EQ(u.db->abfrage(u"SELECT id FROM besprechungs_inhalte"_s).size(), 10);
    EXPECT_FALSE(u.zeilenText(u"k0"_s).contains(u"segmente"_s));
    const QList<json::Json> voll = u.liste.besprechungsNotizen(u"k0"_s);
    ASSERT_EQ(voll.size(), 1);
    EXPECT_EQ(voll[0]["segmente"], kunden[0].besprechungsNotizen[0]["segmente"]);
}

// Another member's customer of the company: its body moves out here as well, and it goes to
// the cloud with its body when this user may change the company's customers, as its record
// does; with the right to view only, record and body stay on this device, the body unsent
// through the next sync.
TEST(BesprechungsInhalte, FirmenkundeEinesAnderenNachKundenrecht)
{
    for (const bool bearbeiten : {true, false}) {
        SCOPED_TRACE(bearbeiten ? "bearbeiten" : "nur ansehen");
        QTemporaryDir tmp;
        InhaltsUmgebung u(tmp.filePath(u"crm.db"_s));
        u.nutzer.lizenzSchluessel = u"L1"_s;
        RechteSet kundenRechte;
        kundenRechte.ansehen = true;
        kundenRechte.bearbeiten = bearbeiten;
        u.nutzer.rechte = RechteMatrix {{Modul::kunden, kundenRechte}};
        QList<KundeModel> kunden = gesicherteKunden(QDateTime(QDate(2025, 1, 2), QTime(8, 0)));
        for (KundeModel &k : kunden)
            k.lizenzSchluessel = u"L1"_s;
        u.uhr.vorspulen(60'000);
        cloudtest::warte(u.liste.kundenHinzufuegen(kunden));
        cloudtest::warte(u.liste.store().inReihe([] {}));
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return u.dokumente.daten(u"kunden/k27/besprechungen/n27"_s).has_value(); }));
        EXPECT_FALSE(u.zeilenText(u"k3"_s).contains(u"segmente"_s));
        const QString pfad = u"kunden/k3/besprechungen/n3"_s;
        if (bearbeiten) {
            EXPECT_TRUE(
                cloudtest::warteBisHoechstens([&] { return u.dokumente.daten(pfad).has_value(); }));
            EXPECT_EQ(u.liste.kunde(u"k3"_s)->geaendertAm, u.uhr.jetzt());
            EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
                const auto d = u.dokumente.daten(u"kunden/k3"_s);
                return d
                    && !d->value(u"besprechungsNotizen"_s).liste()[0].map().contains(u"segmente"_s);
            }));
            continue;
        }
        u.dokumente.protokollLeeren();
        cloudtest::warte(u.liste.synchronisiere());
        EXPECT_FALSE(std::any_of(u.dokumente.protokoll().cbegin(),
                                 u.dokumente.protokoll().cend(),
                                 [&](const QString &z) { return z.contains(u"kunden/k3"_s); }))
            << u.dokumente.protokoll().join(u'\n').toStdString();
        EXPECT_FALSE(u.dokumente.daten(pfad));
        EXPECT_EQ(u.liste.kunde(u"k3"_s)->geaendertAm, kunden[3].geaendertAm);
        EXPECT_EQ(u.db->eine(u"SELECT hochgeladen FROM besprechungs_inhalte WHERE id = 'n3'"_s)
                      ->value(u"hochgeladen"_s)
                      .toInt(),
                  0);
    }
}
