#include "plattform/cloud/heim/CloudHeim.h"

#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "plattform/DateiGeheimnisspeicher.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Funktionen.h"
#include "plattform/cloud/SchreibStapel.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"

#include <QFileInfo>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;
using cloudtest::warte;

namespace {

constexpr int abgleichMs = 500;

// The code of the error a future ends with; empty when it succeeded.
template <typename T> QString fehlerCode(QFuture<T> zukunft)
{
    try {
        warte(zukunft);
    } catch (const CloudFehler &f) {
        return f.code();
    }
    return {};
}

class CloudHeimTest : public ::testing::Test
{
protected:
    QTemporaryDir tmp;
    TestUhr uhr;

    std::unique_ptr<CloudHeim> neu(Geheimnisspeicher *sitzungen = nullptr)
    {
        auto heim = std::make_unique<CloudHeim>(
            CloudHeimOptionen {tmp.filePath(u"heim"_s), 1000, abgleichMs}, uhr, sitzungen);
        warte(heim->starte());
        return heim;
    }
    static QString registriere(CloudHeim &heim, const QString &email)
    {
        return warte(heim.anmeldung().registrieren(email, u"geheim123"_s)).uid;
    }
    // A second process signs in with `email` and writes `json` to `pfad` ("-" deletes it).
    void anderer(const QString &email, const QString &pfad, const QString &json)
    {
        QProcess schreiber;
        schreiber.start(QStringLiteral(CLOUD_HEIM_SCHREIBER),
                        {tmp.filePath(u"heim"_s), email, u"geheim123"_s, pfad, json});
        ASSERT_TRUE(schreiber.waitForFinished(60000));
        EXPECT_EQ(schreiber.exitCode(), 0) << schreiber.readAll().toStdString();
    }
    // Runs `arbeit` in the cloud home with server rights, as the backend's functions do.
    static void alsServer(CloudHeim &heim, const QList<Schreibvorgang> &vorgaenge)
    {
        warte(heim.imHeim([vorgaenge, jetzt = heim.jetzt()](HeimArbeitsplatz &p) {
            p.dokumente.schreibe(heim::Aufrufer::alsServer(), vorgaenge, jetzt);
        }));
    }
};

} // namespace

TEST_F(CloudHeimTest, AnmeldungMeldetDieFehlerCodes)
{
    auto heim = neu();
    auto &a = heim->anmeldung();
    EXPECT_EQ(fehlerCode(a.registrieren(u"kein-email"_s, u"geheim123"_s)), u"invalid-email"_s);
    EXPECT_EQ(fehlerCode(a.registrieren(u"x@y.de"_s, u"kurz"_s)), u"weak-password"_s);
    EXPECT_EQ(fehlerCode(a.anmelden(u"x@y.de"_s, u"geheim123"_s)), u"user-not-found"_s);
    registriere(*heim, u" X@Y.de "_s);
    EXPECT_EQ(a.nutzer()->email, u"x@y.de"_s);
    EXPECT_EQ(a.nutzer()->anmeldeMethoden, QStringList {u"password"_s});
    EXPECT_EQ(fehlerCode(a.registrieren(u"x@y.de"_s, u"geheim123"_s)), u"email-already-in-use"_s);
    EXPECT_EQ(fehlerCode(a.passwortVerknuepfen(u"x@y.de"_s, u"geheim123"_s)),
              u"provider-already-linked"_s);

    // Five wrong passwords in a row block the account for a minute, the right one too.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(fehlerCode(a.anmelden(u"x@y.de"_s, u"falsch!!"_s)), u"wrong-password"_s);
    EXPECT_EQ(fehlerCode(a.anmelden(u"x@y.de"_s, u"geheim123"_s)), u"too-many-requests"_s);
    uhr.vorspulen(61'000);
    EXPECT_EQ(fehlerCode(a.anmelden(u"x@y.de"_s, u"geheim123"_s)), QString());

    // A password change needs a recent sign-in.
    uhr.vorspulen(6 * 60'000);
    EXPECT_EQ(fehlerCode(a.passwortAendern(u"neuesPasswort"_s)), u"requires-recent-login"_s);
    EXPECT_EQ(fehlerCode(a.erneutAnmelden(u"x@y.de"_s, u"geheim123"_s)), QString());
    EXPECT_EQ(fehlerCode(a.passwortAendern(u"neuesPasswort"_s)), QString());
    warte(a.abmelden());
    EXPECT_FALSE(a.nutzer());
    EXPECT_EQ(fehlerCode(a.idToken()), u"no-user"_s);
    EXPECT_EQ(fehlerCode(a.anmelden(u"x@y.de"_s, u"neuesPasswort"_s)), QString());
}

TEST_F(CloudHeimTest, SitzungUeberlebtDenNeustartUndMeldetSichEinmal)
{
    DateiGeheimnisspeicher sitzungen(tmp.filePath(u"geheim.json"_s));
    QString uid;
    {
        auto heim = neu(&sitzungen);
        uid = registriere(*heim, u"x@y.de"_s);
    }
    auto heim = std::make_unique<CloudHeim>(
        CloudHeimOptionen {tmp.filePath(u"heim"_s), 1000, abgleichMs}, uhr, &sitzungen);
    QList<std::optional<CloudNutzer>> meldungen;
    QObject::connect(&heim->anmeldung(), &Anmeldung::nutzerGeaendert, [&](const auto &n) {
        meldungen.append(n);
    });
    warte(heim->starte());
    ASSERT_EQ(meldungen.size(), 1);
    ASSERT_TRUE(meldungen[0]);
    EXPECT_EQ(meldungen[0]->uid, uid);
}

TEST_F(CloudHeimTest, VonZweiTransaktionenGewinntGenauEine)
{
    auto a = neu();
    auto b = neu();
    const QString uidA = registriere(*a, u"a@y.de"_s);
    const QString uidB = registriere(*b, u"b@y.de"_s);
    const QString pfad = u"angebote_locks/A1/global_lock/global"_s;
    const auto bis = Zeitstempel::aus(uhr.jetzt().addSecs(60));

    // A reads the free lock; before A commits, B takes it. A's commit finds its read stale and
    // runs again, now seeing B's valid lock.
    std::atomic<int> laeufe = 0;
    auto nehmen = [&](CloudHeim &heim, const QString &uid, std::function<void()> dazwischen) {
        return heim.dokumente().transaktion<bool>([=, &laeufe](Transaktion &t) {
            ++laeufe;
            const Dokument d = t.lies(pfad);
            const bool frei = !d.existiert || d.daten.value(u"gehaltenVonUid"_s).textOder() == uid;
            if (dazwischen)
                dazwischen();
            if (frei)
                t.setze(pfad,
                        {{u"gehaltenVonUid"_s, uid}, {u"heartbeatBis"_s, bis}},
                        Schreibart::ersetzen);
            return frei;
        });
    };
    bool einmal = true;
    const bool gewinntA = warte(nehmen(*a, uidA, [&] {
        if (std::exchange(einmal, false))
            nehmen(*b, uidB, {}).waitForFinished();
    }));
    EXPECT_FALSE(gewinntA);
    EXPECT_EQ(laeufe.load(), 3);
    EXPECT_EQ(warte(a->dokumente().lies(pfad)).daten.value(u"gehaltenVonUid"_s), CloudWert(uidB));
}

// Another process, a real one, writes into the same cloud home: the listener of this process
// sees the write at its next look, and nothing after it was cancelled.
TEST_F(CloudHeimTest, BeobachterSiehtSchreibenEinesAnderenProzesses)
{
    auto a = neu();
    const QString uid = registriere(*a, u"a@y.de"_s);
    QObject kontext;
    QList<QList<Dokument>> schnappschuesse;
    int takte = 0;
    auto beob = a->dokumente().beobachte(
        Abfrage::auf(u"kunden"_s).wo(u"eigentuemerId"_s, Vergleich::gleich, uid),
        &kontext,
        [&](const QList<Dokument> &d) { schnappschuesse.append(d); },
        [](const CloudFehler &) { ADD_FAILURE(); });
    auto takt = a->dokumente().beobachteSynchron(&kontext, [&] { ++takte; }, {});
    cloudtest::warteBis([&] { return schnappschuesse.size() == 1; });
    EXPECT_TRUE(schnappschuesse[0].isEmpty());

    anderer(u"a@y.de"_s, u"kunden/K1"_s, u"{\"id\":\"K1\",\"eigentuemerId\":\""_s + uid + u"\"}"_s);
    uhr.vorspulen(abgleichMs);
    cloudtest::warteBis([&] { return schnappschuesse.size() == 2; });
    EXPECT_EQ(schnappschuesse[1].value(0).id, u"K1"_s);
    EXPECT_GE(takte, 1);

    // Cancelled: nothing arrives any more.
    beob.reset();
    anderer(u"a@y.de"_s, u"kunden/K1"_s, u"-"_s);
    // Read before the clock moves: a round that ends before its continuation is attached
    // reports at once, inside `vorspulen`.
    const int vorher = takte;
    uhr.vorspulen(abgleichMs);
    cloudtest::warteBis([&] { return takte > vorher; });
    EXPECT_EQ(schnappschuesse.size(), 2);
}

// What a function writes reaches this process's own listeners at once, as a document write
// does: the clock stands still, so no look for other processes' writes runs in between.
TEST_F(CloudHeimTest, BeobachterSiehtWasEineFunktionSchreibt)
{
    auto a = neu();
    registriere(*a, u"chef@y.de"_s);
    const QString schluessel =
        cloudtest::firmaAnlegen(a->funktionen(), "Lichtbau", "handwerksbetrieb").lizenzSchluessel;
    QObject kontext;
    QList<Dokument> gesehen;
    int antworten = 0;
    auto beob = a->dokumente().beobachte(
        u"mitgliedsEintraege/"_s + schluessel + u"_1"_s,
        &kontext,
        [&](const Dokument &d) {
            gesehen = {d};
            ++antworten;
        },
        [](const CloudFehler &) { ADD_FAILURE(); });
    cloudtest::warteBis([&] { return antworten == 1; });
    EXPECT_FALSE(gesehen.value(0).existiert);

    ASSERT_FALSE(cloudtest::monteurEinladen(a->funktionen(), schluessel, "max@y.de").isEmpty());
    cloudtest::warteBis([&] { return gesehen.value(0).existiert; });
    EXPECT_EQ(gesehen.value(0).daten.value(u"email"_s).textOder(), u"max@y.de"_s);
}

TEST_F(CloudHeimTest, DateienMitAdressenOhneNetz)
{
    auto heim = neu();
    const QString uid = registriere(*heim, u"a@y.de"_s);
    auto &f = heim->dateien();
    const QString pfad = u"users/"_s + uid + u"/profil/logo.png"_s;
    const QString adresse = warte(f.hochladen("PNG", u"image/png"_s, pfad));
    EXPECT_TRUE(adresse.startsWith(u"https://cloudheim.invalid/v0/b/quorvane-lokal/o/users%2F"_s));
    EXPECT_EQ(warte(f.herunterladen(pfad)), QByteArray("PNG"));

    warte(heim->anmeldung().abmelden());
    // The address carries its own token and works signed out.
    EXPECT_EQ(warte(f.herunterladenViaAdresse(adresse)), QByteArray("PNG"));
    EXPECT_EQ(
        fehlerCode(f.herunterladenViaAdresse(adresse.section(u"token="_s, 0, 0) + u"token=x"_s)),
        u"not-found"_s);
    EXPECT_EQ(fehlerCode(f.herunterladen(pfad)), u"permission-denied"_s);

    warte(heim->anmeldung().anmelden(u"a@y.de"_s, u"geheim123"_s));
    EXPECT_EQ(fehlerCode(f.hochladen("x", u"text/plain"_s, u"users/"_s + uid + u"/../../x"_s)),
              u"invalid-argument"_s);
    EXPECT_EQ(fehlerCode(f.loeschen(u"users/"_s + uid + u"/fehlt.png"_s)), QString());
    warte(f.loeschen(pfad));
    EXPECT_EQ(fehlerCode(f.herunterladenViaAdresse(adresse)), u"not-found"_s);
}

// A refused query says nothing about other users' documents: the same refusal whether a
// foreign document matches or not, for counts as well, and the log names the collection only.
TEST_F(CloudHeimTest, AbfrageVerraetNichtsUeberFremdeDokumente)
{
    auto a = neu();
    auto b = neu();
    const QString uidA = registriere(*a, u"a@y.de"_s);
    const QString uidB = registriere(*b, u"b@y.de"_s);
    warte(a->dokumente().setze(
        u"kunden/K1"_s,
        {{u"id"_s, u"K1"_s}, {u"eigentuemerId"_s, uidA}, {u"name"_s, u"Müller"_s}},
        Schreibart::ersetzen));

    logbuch::Mitschnitt log;
    auto &d = b->dokumente();
    const Abfrage trifft = Abfrage::auf(u"kunden"_s).wo(u"name"_s, Vergleich::gleich, u"Müller"_s);
    const Abfrage trifftNicht =
        Abfrage::auf(u"kunden"_s).wo(u"name"_s, Vergleich::gleich, u"Niemand"_s);
    EXPECT_EQ(fehlerCode(d.abfragen(trifft)), u"permission-denied"_s);
    EXPECT_EQ(fehlerCode(d.abfragen(trifftNicht)), u"permission-denied"_s);
    EXPECT_EQ(fehlerCode(d.zaehle(trifft)), u"permission-denied"_s);
    EXPECT_EQ(fehlerCode(d.zaehle(trifftNicht)), u"permission-denied"_s);
    EXPECT_TRUE(log.enthaelt(u"[CloudHeim] 🚫 RULES BLOCKIEREN abfragen → kunden — "_s));
    EXPECT_FALSE(log.enthaelt(u"kunden/K1"_s));

    // Within his own documents the same filter is his business.
    EXPECT_EQ(warte(d.zaehle(trifft.wo(u"eigentuemerId"_s, Vergleich::gleich, uidB))), 0);
    EXPECT_EQ(warte(a->dokumente().zaehle(trifft.wo(u"eigentuemerId"_s, Vergleich::gleich, uidA))),
              1);
    // Nobody lists every company with its key.
    EXPECT_EQ(fehlerCode(d.abfragen(Abfrage::auf(u"firmen"_s))), u"permission-denied"_s);
}

namespace {

// The ids of what a query on the sharing list `liste` naming `uid` finds, as text and as maps.
QStringList geteiltMit(CloudHeim &heim, const QString &liste, const QString &uid)
{
    const Abfrage abfrage = Abfrage::auf(u"kunden"_s).wo(liste, Vergleich::enthaelt, uid);
    QStringList ids;
    for (const DokumentText &d : warte(heim.dokumente().abfragenText(abfrage)))
        ids << d.id;
    QStringList ausKarten;
    for (const Dokument &d : warte(heim.dokumente().abfragen(abfrage)))
        ausKarten << d.id;
    ids.sort();
    ausKarten.sort();
    EXPECT_EQ(ids, ausKarten);
    return ids;
}

// The home's file opened beside the running home, as someone with access to the file would.
std::unique_ptr<Datenbank> heimDatei(const QString &ordner)
{
    DatenbankSchema schema;
    schema.version = 2;
    schema.anlegen = [](Datenbank &) {};
    return Datenbank::oeffne(ordner + u"/cloud.db"_s, schema);
}

} // namespace

// Queries on the sharing lists find their candidates through the entries kept beside the
// documents. Writes, changes and deletions keep those in step, a list that is no list shares
// nothing, and an entry put into the file behind the documents' back grants nothing: every
// filter is still checked on the document itself.
TEST_F(CloudHeimTest, AbfragenAufFreigabelistenFolgenDenDokumenten)
{
    auto a = neu();
    auto b = neu();
    const QString uidA = registriere(*a, u"a@y.de"_s);
    const QString uidB = registriere(*b, u"b@y.de"_s);
    const QString lese = u"freigegebeneUids"_s;
    const QString voll = u"vollzugriffUids"_s;
    const auto kunde = [&](const QString &id, const QString &liste, const CloudWert &wert) {
        CloudMap daten = {{u"id"_s, id}, {u"eigentuemerId"_s, uidA}, {u"name"_s, id}};
        if (!liste.isEmpty())
            daten.insert(liste, wert);
        warte(a->dokumente().setze(u"kunden/"_s + id, daten, Schreibart::ersetzen));
    };
    kunde(u"K1"_s, lese, CloudListe {u"x"_s, uidB});
    kunde(u"K2"_s, voll, CloudListe {uidB});
    kunde(u"K3"_s, {}, {});
    kunde(u"K4"_s, lese, uidB);
    kunde(u"K5"_s, lese, CloudListe {CloudListe {uidB}});

    EXPECT_EQ(geteiltMit(*b, lese, uidB), QStringList {u"K1"_s});
    EXPECT_EQ(geteiltMit(*b, voll, uidB), QStringList {u"K2"_s});
    EXPECT_EQ(geteiltMit(*a, lese, uidA), QStringList {});

    warte(a->dokumente().setze(
        u"kunden/K1"_s, {{lese, CloudListe {u"x"_s}}}, Schreibart::zusammenfuehren));
    warte(a->dokumente().setze(
        u"kunden/K3"_s, {{lese, CloudListe {uidB}}}, Schreibart::zusammenfuehren));
    warte(a->dokumente().loesche(u"kunden/K2"_s));
    EXPECT_EQ(geteiltMit(*b, lese, uidB), QStringList {u"K3"_s});
    EXPECT_EQ(geteiltMit(*b, voll, uidB), QStringList {});

    // entries that disagree with the documents
    {
        auto datei = heimDatei(tmp.filePath(u"heim"_s));
        for (const QString &pfad : {u"kunden/K1"_s, u"kunden/K4"_s, u"kunden/K2"_s})
            datei->ausfuehren(u"INSERT INTO dokument_listen (pfad, feld, wert) VALUES (?, ?, ?)"_s,
                              {pfad, lese, uidB});
        datei->ausfuehren(u"INSERT INTO dokument_listen (pfad, feld, wert) VALUES (?, ?, ?)"_s,
                          {u"kunden/K1"_s, voll, uidB});
    }
    EXPECT_EQ(geteiltMit(*b, lese, uidB), QStringList {u"K3"_s});
    EXPECT_EQ(geteiltMit(*b, voll, uidB), QStringList {});
}

// A home written before the entries were kept gets them when it is opened: what was shared
// before is found after.
TEST_F(CloudHeimTest, AeltereHeimdateiFindetIhreFreigaben)
{
    QString uidB;
    {
        auto a = neu();
        const QString uidA = registriere(*a, u"a@y.de"_s);
        uidB = registriere(*neu(), u"b@y.de"_s);
        warte(a->dokumente().setze(u"kunden/K1"_s,
                                   {{u"id"_s, u"K1"_s},
                                    {u"eigentuemerId"_s, uidA},
                                    {u"vollzugriffUids"_s, CloudListe {uidB}}},
                                   Schreibart::ersetzen));
    }
    {
        auto datei = heimDatei(tmp.filePath(u"heim"_s));
        for (const QString &sql : {u"DROP INDEX dokumente_gesendt_am"_s,
                                   u"DROP INDEX dokumente_gelesen"_s,
                                   u"ALTER TABLE dokumente DROP COLUMN gesendt_am"_s,
                                   u"ALTER TABLE dokumente DROP COLUMN gelesen"_s,
                                   u"ALTER TABLE dokumente DROP COLUMN sender_uid"_s,
                                   u"DROP TRIGGER dokument_listen_neu"_s,
                                   u"DROP TRIGGER dokument_listen_geaendert"_s,
                                   u"DROP TRIGGER dokument_listen_geloescht"_s,
                                   u"DROP TABLE dokument_listen"_s,
                                   u"DROP INDEX dokumente_eigentuemer"_s,
                                   u"DROP INDEX dokumente_lizenz"_s,
                                   u"ALTER TABLE dokumente DROP COLUMN eigentuemer_id"_s,
                                   u"ALTER TABLE dokumente DROP COLUMN lizenz_schluessel"_s,
                                   u"PRAGMA user_version = 1"_s})
            datei->ausfuehren(sql);
    }
    auto b = neu();
    warte(b->anmeldung().anmelden(u"b@y.de"_s, u"geheim123"_s));
    EXPECT_EQ(geteiltMit(*b, u"vollzugriffUids"_s, uidB), QStringList {u"K1"_s});
}

// Five wrong passwords block for a minute, every further one twice as long up to a quarter
// of an hour; tries inside a block neither count nor lengthen it; the right password clears
// the count.
TEST_F(CloudHeimTest, AnmeldungBremstRatendeImmerLaenger)
{
    auto heim = neu();
    registriere(*heim, u"x@y.de"_s);
    auto &a = heim->anmeldung();
    auto richtig = [&] { return fehlerCode(a.anmelden(u"x@y.de"_s, u"geheim123"_s)); };
    auto falsch = [&] { return fehlerCode(a.anmelden(u"x@y.de"_s, u"falsch!!"_s)); };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(falsch(), u"wrong-password"_s);
    const qint64 erwartet[] = {60, 120, 240, 480, 900, 900, 900};
    for (const qint64 sekunden : erwartet) {
        SCOPED_TRACE(sekunden);
        EXPECT_EQ(falsch(), u"wrong-password"_s);
        EXPECT_EQ(richtig(), u"too-many-requests"_s);
        uhr.vorspulen(sekunden * 1000 - 1000);
        EXPECT_EQ(falsch(), u"too-many-requests"_s);
        EXPECT_EQ(richtig(), u"too-many-requests"_s);
        uhr.vorspulen(1001);
    }
    EXPECT_EQ(richtig(), QString());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(falsch(), u"wrong-password"_s);
    EXPECT_EQ(richtig(), QString());
}

// The functions' time-out: a call without an answer for a minute fails as unreachable.
TEST_F(CloudHeimTest, FunktionOhneAntwortNachEinerMinuteUnerreichbar)
{
    auto heim = neu();
    registriere(*heim, u"x@y.de"_s);
    // The worker is busy with something else for as long as the test wants.
    QSemaphore frei;
    const QFuture<void> besetzt = heim->imHeim([&frei](HeimArbeitsplatz &) { frei.acquire(); });
    const QFuture<json::Json> aufruf = heim->funktionen().aufrufen(u"lizenzUidsAbrufen"_s, {});
    uhr.vorspulen(funktionZeitlimitMs - 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(aufruf.isFinished());
    uhr.vorspulen(1);
    try {
        warte(aufruf);
        ADD_FAILURE() << "der Aufruf endete ohne Zeitüberschreitung";
    } catch (const CloudFehler &f) {
        EXPECT_EQ(f.code(), u"unavailable"_s);
        EXPECT_TRUE(f.meldung().value_or(QString()).contains(u"Zeitüberschreitung"_s));
    }
    frei.release();
    warte(besetzt);
}

// The shared presets are read before sign-in; nothing else is.
TEST_F(CloudHeimTest, GemeinsameVorlagenAuchAbgemeldet)
{
    auto heim = neu();
    alsServer(*heim,
              {{Schreibvorgang::Art::ersetzen,
                u"global_moebel_katalog/M1"_s,
                {{u"name"_s, u"Stuhl"_s}}}});
    auto &d = heim->dokumente();
    EXPECT_EQ(warte(d.abfragen(Abfrage::auf(u"global_moebel_katalog"_s))).size(), 1);
    EXPECT_TRUE(warte(d.lies(u"global_moebel_katalog/M1"_s)).existiert);
    EXPECT_EQ(fehlerCode(d.abfragen(Abfrage::auf(u"moebel_katalog_custom"_s))),
              u"permission-denied"_s);
    EXPECT_EQ(fehlerCode(d.setze(u"global_moebel_katalog/M2"_s, {}, Schreibart::ersetzen)),
              u"permission-denied"_s);
}

// The cloud home is closed to other users of the machine.
TEST_F(CloudHeimTest, DatenbankUndDateienNurFuerDenNutzer)
{
    auto heim = neu();
    registriere(*heim, u"x@y.de"_s);
    const auto andere = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    for (const QString &name : {u"heim"_s, u"heim/dateien"_s, u"heim/cloud.db"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QFileInfo info(tmp.filePath(name));
        ASSERT_TRUE(info.exists());
        EXPECT_EQ(info.permissions() & andere, QFile::Permissions());
        EXPECT_TRUE(info.permissions() & QFile::ReadOwner);
    }
    const QFileInfo wal(tmp.filePath(u"heim/cloud.db-wal"_s));
    if (wal.exists()) {
        EXPECT_EQ(wal.permissions() & andere, QFile::Permissions());
    }
}

// Files in the shared folders belong to whoever uploaded them; refusals and missing files
// write the storage REST client's status lines.
TEST_F(CloudHeimTest, GemeinsameOrdnerGehoerenDemHochladenden)
{
    auto a = neu();
    auto b = neu();
    registriere(*a, u"a@y.de"_s);
    const QString uidB = registriere(*b, u"b@y.de"_s);
    const QString adresse = warte(a->dateien().hochladen("A", u"image/png"_s, u"forumBilder/B1"_s));
    EXPECT_EQ(warte(b->dateien().herunterladen(u"forumBilder/B1"_s)), QByteArray("A"));

    logbuch::Mitschnitt log;
    EXPECT_EQ(fehlerCode(b->dateien().hochladen("B", u"image/png"_s, u"forumBilder/B1"_s)),
              u"permission-denied"_s);
    EXPECT_TRUE(log.enthaelt(u"[StorageREST] ✗ Upload Status 403: {\"error\":{\"code\":403,"_s));
    EXPECT_EQ(fehlerCode(b->dateien().loeschen(u"forumBilder/B1"_s)), u"permission-denied"_s);
    (void)warte(b->dateien().hochladen("B", u"image/png"_s, u"forumBilder/B2"_s));
    (void)warte(a->dateien().hochladen("A2", u"image/png"_s, u"forumBilder/B1"_s));
    EXPECT_EQ(warte(b->dateien().herunterladenViaAdresse(adresse)), QByteArray("A2"));

    EXPECT_EQ(fehlerCode(b->dateien().herunterladen(u"users/"_s + uidB + u"/fehlt.png"_s)),
              u"not-found"_s);
    EXPECT_TRUE(log.enthaelt(u"[StorageREST] ✗ Download(path) Status 404"_s));
    EXPECT_EQ(fehlerCode(b->dateien().herunterladenViaAdresse(adresse.section(u"token="_s, 0, 0)
                                                              + u"token=x"_s)),
              u"not-found"_s);
    EXPECT_TRUE(log.enthaelt(u"[StorageREST] ✗ Download Status 404"_s));
    warte(a->dateien().loeschen(u"forumBilder/B1"_s));
}

// A limited query is ordered and cut inside the store, reading only the documents it keeps;
// it must answer exactly what the full sort cut to the limit answers: across every kind of
// value (whose order ranks kinds before values, compares whole and real numbers alike, puts NaN
// before every number and compares texts by UTF-16 units, where a character past U+FFFF sorts
// before U+FFFD), for runs of equal values decided by the next order field and the path, and
// with filters that drop documents from the run the store read first.
TEST_F(CloudHeimTest, BegrenzteAbfrageGibtDieselbenDokumenteWieDieGanzeSortierung)
{
    auto heim = neu();
    const QString uid = registriere(*heim, u"grenze@y.de"_s);
    auto &d = heim->dokumente();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double unendlich = std::numeric_limits<double>::infinity();
    const QList<CloudWert> werte {CloudWert(),
                                  true,
                                  false,
                                  3,
                                  3.0,
                                  2.5,
                                  nan,
                                  -unendlich,
                                  unendlich,
                                  qint64(9'007'199'254'740'993),
                                  9'007'199'254'740'992.0,
                                  Zeitstempel {1'700'000'000'000'000},
                                  Zeitstempel {-5},
                                  u"b"_s,
                                  u"a"_s,
                                  u"a"_s,
                                  u"\uFFFD"_s,
                                  u"\U0001F600"_s,
                                  u"2026-01-03T10:00:00.000Z"_s,
                                  CloudListe {1, 2},
                                  CloudListe {1},
                                  CloudMap {{u"x"_s, 1}},
                                  CloudMap {{u"$zeit"_s, u"kein Zeitpunkt"_s}}};
    const auto setze = [&](int i, const std::optional<CloudWert> &s) {
        const QString id = u"K%1"_s.arg(i, 2, 10, QChar(u'0'));
        CloudMap daten {
            {u"id"_s, id}, {u"eigentuemerId"_s, uid}, {u"n"_s, i % 4}, {u"zweit"_s, -(i % 3)}};
        // the chat's send time is kept in an index of its own, which none of these values
        // may mislead: the query there orders as it does on any other field
        if (s) {
            daten.insert(u"s"_s, *s);
            daten.insert(u"gesendtAm"_s, *s);
        }
        warte(d.setze(u"kunden/"_s + id, daten, Schreibart::ersetzen));
    };
    int i = 0;
    for (const CloudWert &w : werte) {
        setze(i++, w);
        setze(i++, w);
    }
    setze(i++, std::nullopt);

    const auto ids = [](const QList<Dokument> &dokumente) {
        QStringList l;
        for (const Dokument &dok : dokumente)
            l << dok.id;
        return l;
    };
    const auto basis = Abfrage::auf(u"kunden"_s).wo(u"eigentuemerId"_s, Vergleich::gleich, uid);
    for (const QString &feld : {u"s"_s, u"gesendtAm"_s}) {
        for (const Abfrage &gefiltert : {basis, basis.wo(u"n"_s, Vergleich::ungleich, 1)}) {
            for (const bool absteigend : {false, true}) {
                for (const bool zweitesFeld : {false, true}) {
                    Abfrage geordnet = gefiltert.sortiertNach(feld, absteigend);
                    if (zweitesFeld)
                        geordnet = geordnet.sortiertNach(u"zweit"_s);
                    const QStringList alle = ids(warte(d.abfragen(geordnet)));
                    ASSERT_GE(alle.size(), 30);
                    for (int k = 0; k <= alle.size() + 1; k += (k < 6 ? 1 : 5)) {
                        SCOPED_TRACE(testing::Message()
                                     << feld.toStdString() << " absteigend " << absteigend
                                     << " zweites " << zweitesFeld << " k " << k);
                        EXPECT_EQ(ids(warte(d.abfragen(geordnet.begrenzt(k)))), alle.mid(0, k));
                        EXPECT_EQ(ids(warte(d.abfragen(geordnet.letzte(k)))),
                                  alle.mid(std::max<qsizetype>(0, alle.size() - k)));
                        QStringList texte;
                        for (const DokumentText &t : warte(d.abfragenText(geordnet.letzte(k))))
                            texte << t.id;
                        EXPECT_EQ(texte, alle.mid(std::max<qsizetype>(0, alle.size() - k)));
                    }
                }
            }
        }
    }
}

// A chat's messages, all with a send time in plain text, are ordered and cut through the index
// of that time: runs of one instant decided by the next order field and the path, filters that
// drop messages the index read first, and a range on the time itself (how older messages are
// paged), each as the full sort cut to the limit answers.
TEST_F(CloudHeimTest, BegrenzteAbfrageNachSendezeitGibtDieselbenWieDieGanzeSortierung)
{
    auto heim = neu();
    const QString uid = registriere(*heim, u"sendezeit@y.de"_s);
    auto &d = heim->dokumente();
    const QString sammlung = u"chats/"_s + uid + u"_zz/notizen"_s;
    SchreibStapel stapel;
    for (int i = 0; i < 60; ++i)
        stapel.setze(sammlung + u"/N%1"_s.arg(i, 2, 10, QChar(u'0')),
                     {{u"senderUid"_s, uid},
                      {u"von"_s, i % 3 ? u"a"_s : u"b"_s},
                      {u"zweit"_s, i % 4},
                      {u"gesendtAm"_s,
                       u"2026-01-%1T10:00:00.000Z"_s.arg(1 + (i * 7) % 13, 2, 10, QChar(u'0'))}},
                     Schreibart::ersetzen);
    warte(d.schreibe(stapel));
    const auto ids = [](const QList<Dokument> &dokumente) {
        QStringList l;
        for (const Dokument &dok : dokumente)
            l << dok.id;
        return l;
    };
    const Abfrage alle = Abfrage::auf(sammlung);
    const QList<Abfrage> gefiltert {
        alle,
        alle.wo(u"von"_s, Vergleich::ungleich, u"b"_s),
        alle.wo(u"gesendtAm"_s, Vergleich::kleiner, u"2026-01-08T10:00:00.000Z"_s),
        alle.wo(u"gesendtAm"_s, Vergleich::kleinerGleich, u"2026-01-08T10:00:00.000Z"_s)
            .wo(u"gesendtAm"_s, Vergleich::groesser, u"2026-01-03"_s),
        alle.wo(u"gesendtAm"_s, Vergleich::groesserGleich, u"2026-01-12T10:00:00.000Z"_s)};
    for (qsizetype f = 0; f < gefiltert.size(); ++f) {
        for (const bool absteigend : {false, true}) {
            for (const bool zweitesFeld : {false, true}) {
                Abfrage geordnet = gefiltert[f].sortiertNach(u"gesendtAm"_s, absteigend);
                if (zweitesFeld)
                    geordnet = geordnet.sortiertNach(u"zweit"_s);
                const QStringList ganz = ids(warte(d.abfragen(geordnet)));
                ASSERT_FALSE(ganz.isEmpty());
                for (int k = 0; k <= ganz.size() + 1; k += (k < 6 ? 1 : 4)) {
                    SCOPED_TRACE(testing::Message()
                                 << "Filter " << f << " absteigend " << absteigend << " zweites "
                                 << zweitesFeld << " k " << k);
                    EXPECT_EQ(ids(warte(d.abfragen(geordnet.begrenzt(k)))), ganz.mid(0, k));
                    EXPECT_EQ(ids(warte(d.abfragen(geordnet.letzte(k)))),
                              ganz.mid(std::max<qsizetype>(0, ganz.size() - k)));
                    QStringList texte;
                    for (const DokumentText &t : warte(d.abfragenText(geordnet.letzte(k))))
                        texte << t.id;
                    EXPECT_EQ(texte, ganz.mid(std::max<qsizetype>(0, ganz.size() - k)));
                }
            }
        }
    }
}

// A filter on a flag narrows the candidates in the store, where JSON's false and true read as
// the numbers 0 and 1: a stored number, a text or a missing field must still not pass for one.
TEST_F(CloudHeimTest, FilterAufEinFlagGibtNurDiesesFlag)
{
    auto heim = neu();
    const QString uid = registriere(*heim, u"flag@y.de"_s);
    auto &d = heim->dokumente();
    const QList<std::pair<QString, std::optional<CloudWert>>> faelle {{u"falsch"_s, false},
                                                                      {u"wahr"_s, true},
                                                                      {u"null"_s, 0},
                                                                      {u"eins"_s, 1},
                                                                      {u"reellNull"_s, 0.0},
                                                                      {u"text"_s, u"0"_s},
                                                                      {u"leer"_s, CloudWert()},
                                                                      {u"fehlt"_s, std::nullopt}};
    // a collection its path alone opens to the caller, so that no other filter narrows first
    const QString sammlung = u"chats/"_s + uid + u"_zz/notizen"_s;
    for (const auto &[id, wert] : faelle) {
        CloudMap daten {{u"senderUid"_s, uid}};
        if (wert)
            daten.insert(u"gelesen"_s, *wert);
        warte(d.setze(sammlung + u'/' + id, daten, Schreibart::ersetzen));
    }
    const auto ids = [&](bool flag, std::optional<QString> nichtVon = std::nullopt) {
        Abfrage a = Abfrage::auf(sammlung).wo(u"gelesen"_s, Vergleich::gleich, flag);
        if (nichtVon)
            a = a.wo(u"senderUid"_s, Vergleich::ungleich, *nichtVon);
        QStringList l;
        for (const Dokument &dok : warte(d.abfragen(a)))
            l << dok.id;
        return l;
    };
    EXPECT_EQ(ids(false), QStringList {u"falsch"_s});
    EXPECT_EQ(ids(true), QStringList {u"wahr"_s});
    // the unread ones from another sender, as a chat counts them: his own are left out
    EXPECT_EQ(ids(false, u"jemand"_s), QStringList {u"falsch"_s});
    EXPECT_EQ(ids(false, uid), QStringList {});
}
