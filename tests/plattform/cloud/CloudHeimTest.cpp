#include "plattform/cloud/heim/CloudHeim.h"

#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "plattform/DateiGeheimnisspeicher.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Funktionen.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"

#include <QFileInfo>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST_F(CloudHeimTest, TransformeAbfragenUndServerVersion)
{
    auto heim = neu();
    const QString uid = registriere(*heim, u"x@y.de"_s);
    auto &d = heim->dokumente();
    const CloudMap projekt = {
        {u"id"_s, u"P1"_s}, {u"eigentuemerId"_s, uid}, {u"serverVersion"_s, 99}, {u"n"_s, 1}};
    warte(d.setze(u"projekte/P1"_s, projekt, Schreibart::ersetzen));
    EXPECT_EQ(warte(d.lies(u"projekte/P1"_s)).daten.value(u"serverVersion"_s), CloudWert(1));
    warte(d.aktualisiere(u"projekte/P1"_s,
                         {{u"serverVersion"_s, 0},
                          {u"n"_s, CloudWert::erhoehen(2)},
                          {u"tags"_s, CloudWert::arrayVereinigung({u"a"_s, u"b"_s})},
                          {u"punkte.vertrag"_s, true},
                          {u"am"_s, CloudWert::serverZeit()}}));
    warte(d.aktualisiere(u"projekte/P1"_s,
                         {{u"tags"_s, CloudWert::arrayEntfernen({u"a"_s})},
                          {u"punkte.lohn"_s, false},
                          {u"am"_s, CloudWert::feldLoeschen()}}));
    const CloudMap daten = warte(d.lies(u"projekte/P1"_s)).daten;
    EXPECT_EQ(daten.value(u"serverVersion"_s), CloudWert(3));
    EXPECT_EQ(daten.value(u"n"_s), CloudWert(3));
    EXPECT_EQ(daten.value(u"tags"_s), CloudWert(CloudListe {u"b"_s}));
    EXPECT_EQ(daten.value(u"punkte"_s),
              CloudWert(CloudMap {{u"vertrag"_s, true}, {u"lohn"_s, false}}));
    EXPECT_FALSE(daten.contains(u"am"_s));
    EXPECT_EQ(fehlerCode(d.aktualisiere(u"projekte/FEHLT"_s, {{u"n"_s, 1}})), u"not-found"_s);

    for (int i = 1; i <= 5; ++i) {
        const QString id = u"K"_s + QString::number(i);
        CloudMap aufgabe = {{u"id"_s, id}, {u"eigentuemerId"_s, uid}, {u"i"_s, i}};
        if (i != 3)
            aufgabe.insert(u"sortierung"_s, 10 - i);
        warte(d.setze(u"kunden/"_s + id, aufgabe, Schreibart::ersetzen));
    }
    const auto basis = Abfrage::auf(u"kunden"_s).wo(u"eigentuemerId"_s, Vergleich::gleich, uid);
    // Documents lacking the order field drop out; the last two of the order.
    const auto letzte = warte(d.abfragen(basis.sortiertNach(u"sortierung"_s).letzte(2)));
    ASSERT_EQ(letzte.size(), 2);
    EXPECT_EQ(letzte[0].id, u"K2"_s);
    EXPECT_EQ(letzte[1].id, u"K1"_s);
    EXPECT_EQ(warte(d.zaehle(basis.wo(u"i"_s, Vergleich::groesser, 2))), 3);
    EXPECT_EQ(warte(d.zaehle(basis.wo(u"i"_s, Vergleich::in, CloudListe {1, 5, 7}))), 2);
    EXPECT_EQ(warte(d.zaehle(basis.wo(u"i"_s, Vergleich::ungleich, 1))), 4);
    CloudListe zuViele;
    for (int i = 0; i < 31; ++i)
        zuViele.append(i);
    EXPECT_EQ(fehlerCode(d.abfragen(basis.wo(u"i"_s, Vergleich::in, zuViele))),
              u"invalid-argument"_s);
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

TEST_F(CloudHeimTest, FunktionenPruefenDenAufrufer)
{
    auto a = neu();
    auto b = neu();
    registriere(*a, u"chef@y.de"_s);
    registriere(*b, u"fremd@y.de"_s);
    const json::Json firma =
        warte(a->funktionen().aufrufen(u"firmaAnlegen"_s, {{"name", "Lichtbau"}}));
    const std::string schluessel = json::utf8(json::textOder(firma, "lizenzSchluessel"));
    const json::Json monteur = {
        {"lizenzSchluessel", schluessel}, {"slotNr", 1}, {"email", "m@y.de"}, {"rolle", "monteur"}};
    EXPECT_EQ(fehlerCode(b->funktionen().aufrufen(u"monteurAnlegen"_s, monteur)),
              u"permission-denied"_s);
    const json::Json einladung = warte(a->funktionen().aufrufen(u"monteurAnlegen"_s, monteur));
    EXPECT_EQ(json::textOder(einladung, "einladungBetreff"), u"Einladung zu Quorvane"_s);
    json::Json nochmal = monteur;
    nochmal["slotNr"] = 2;
    EXPECT_EQ(fehlerCode(a->funktionen().aufrufen(u"monteurAnlegen"_s, nochmal)),
              u"already-exists"_s);

    const CloudMap eintrag =
        warte(a->dokumente().lies(u"mitgliedsEintraege/"_s + json::text(schluessel) + u"_1"_s))
            .daten;
    EXPECT_EQ(eintrag.value(u"status"_s), CloudWert(u"eingeladen"_s));
    EXPECT_EQ(eintrag.value(u"passwortGeaendert"_s), CloudWert(false));
    EXPECT_EQ(eintrag.value(u"rechte"_s).map().size(), 15);
    EXPECT_TRUE(eintrag.value(u"eingeladenAm"_s).zeit());

    const json::Json uids =
        warte(a->funktionen().aufrufen(u"lizenzUidsAbrufen"_s, {{"lizenzSchluessel", schluessel}}));
    EXPECT_EQ(uids.at("uids").size(), 2u);
    EXPECT_EQ(fehlerCode(b->funktionen().aufrufen(u"lizenzUidsAbrufen"_s,
                                                  {{"lizenzSchluessel", schluessel}})),
              u"permission-denied"_s);
    EXPECT_EQ(fehlerCode(a->funktionen().aufrufen(u"gibtEsNicht"_s, {})), u"not-found"_s);
}

// Hosted stores refuse documents over 1 MiB; the home does too, for a new document and for an
// update that makes one grow past it, and keeps what was stored.
TEST_F(CloudHeimTest, DokumenteUeberEinemMiBWerdenAbgelehnt)
{
    auto heim = neu();
    const QString uid = registriere(*heim, u"x@y.de"_s);
    auto &d = heim->dokumente();
    const QString fast(1000 * 1000, u'a');
    const QString zuViel(1024 * 1024, u'a');
    warte(d.setze(u"projekte/P1"_s,
                  {{u"id"_s, u"P1"_s}, {u"eigentuemerId"_s, uid}, {u"text"_s, fast}},
                  Schreibart::ersetzen));
    try {
        warte(d.setze(u"projekte/P2"_s,
                      {{u"id"_s, u"P2"_s}, {u"eigentuemerId"_s, uid}, {u"text"_s, zuViel}},
                      Schreibart::ersetzen));
        ADD_FAILURE() << "angenommen";
    } catch (const CloudFehler &f) {
        EXPECT_EQ(f.code(), u"invalid-argument"_s);
        EXPECT_TRUE(f.text().contains(u"1 MiB"_s)) << f.text().toStdString();
    }
    EXPECT_FALSE(warte(d.lies(u"projekte/P2"_s)).existiert);
    EXPECT_EQ(
        fehlerCode(d.aktualisiere(u"projekte/P1"_s, {{u"mehr"_s, QString(100 * 1000, u'b')}})),
        u"invalid-argument"_s);
    EXPECT_EQ(warte(d.lies(u"projekte/P1"_s)).daten.value(u"text"_s), CloudWert(fast));
    EXPECT_FALSE(warte(d.lies(u"projekte/P1"_s)).daten.contains(u"mehr"_s));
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

// Revocation sticks: the owner removes a user who accepted an invitation; the answered
// invitation lets him neither back in nor be made pending again; the owner deletes it.
TEST_F(CloudHeimTest, EntfernterNutzerKommtNichtZurueck)
{
    auto a = neu();
    auto b = neu();
    const QString uidA = registriere(*a, u"a@y.de"_s);
    const QString uidB = registriere(*b, u"b@y.de"_s);
    warte(a->dokumente().setze(u"projekte/P1"_s,
                               {{u"id"_s, u"P1"_s},
                                {u"eigentuemerId"_s, uidA},
                                {u"freigegebeneUids"_s, CloudListe {}},
                                {u"vollzugriffUids"_s, CloudListe {}}},
                               Schreibart::ersetzen));
    const CloudMap einladung = {{u"id"_s, u"E1"_s},
                                {u"typ"_s, u"projekt"_s},
                                {u"ressourceId"_s, u"P1"_s},
                                {u"eingeladenVonUid"_s, uidA},
                                {u"empfaengerEmail"_s, u"b@y.de"_s},
                                {u"zugriffsLevel"_s, u"lesen"_s},
                                {u"status"_s, u"ausstehend"_s}};
    // Nobody invites to a project he does not own.
    EXPECT_EQ(fehlerCode(b->dokumente().setze(
                  u"einladungen/E0"_s,
                  [&] {
                      CloudMap e = einladung;
                      e.insert(u"eingeladenVonUid"_s, uidB);
                      return e;
                  }(),
                  Schreibart::ersetzen)),
              u"permission-denied"_s);
    warte(a->dokumente().setze(u"einladungen/E1"_s, einladung, Schreibart::ersetzen));

    // Accepting: the list first, while the invitation is pending, then the answer.
    const CloudMap beitreten = {{u"freigegebeneUids"_s, CloudWert::arrayVereinigung({uidB})}};
    warte(b->dokumente().aktualisiere(u"projekte/P1"_s, beitreten));
    warte(b->dokumente().aktualisiere(
        u"einladungen/E1"_s, {{u"status"_s, u"angenommen"_s}, {u"empfaengerUid"_s, uidB}}));
    EXPECT_EQ(fehlerCode(b->dokumente().lies(u"projekte/P1"_s)), QString());

    warte(a->dokumente().aktualisiere(
        u"projekte/P1"_s, {{u"freigegebeneUids"_s, CloudWert::arrayEntfernen({uidB})}}));
    EXPECT_EQ(fehlerCode(b->dokumente().lies(u"projekte/P1"_s)), u"permission-denied"_s);
    EXPECT_EQ(fehlerCode(b->dokumente().aktualisiere(u"projekte/P1"_s, beitreten)),
              u"permission-denied"_s);
    EXPECT_EQ(fehlerCode(b->dokumente().aktualisiere(u"einladungen/E1"_s,
                                                     {{u"status"_s, u"ausstehend"_s}})),
              u"permission-denied"_s);
    EXPECT_EQ(fehlerCode(b->dokumente().loesche(u"einladungen/E1"_s)), u"permission-denied"_s);
    warte(a->dokumente().loesche(u"einladungen/E1"_s));
    EXPECT_FALSE(warte(a->dokumente().lies(u"einladungen/E1"_s)).existiert);
}

// An outsider's forged project metadata and file leave the victim's project as it was: the
// metadata can name neither the victim's project nor a file outside the outsider's folder, and
// the victim's file is his alone.
TEST_F(CloudHeimTest, FremdeProjektMetadatenLassenDasProjektUnberuehrt)
{
    auto opfer = neu();
    auto fremder = neu();
    const QString uidV = registriere(*opfer, u"v@y.de"_s);
    const QString uidF = registriere(*fremder, u"f@y.de"_s);
    const QString datei = u"projekte/"_s + uidV + u"/PB1.json"_s;
    const CloudMap meta = {{u"id"_s, u"PB1"_s},
                           {u"eigentuemerId"_s, uidV},
                           {u"geaendertAm"_s, u"2026-01-15T09:00:00.000"_s},
                           {u"storagePfad"_s, datei},
                           {u"freigegebeneUids"_s, CloudListe {}},
                           {u"vollzugriffUids"_s, CloudListe {}}};
    (void)warte(opfer->dateien().hochladen("{\"id\":\"PB1\"}", u"application/json"_s, datei));
    warte(opfer->dokumente().setze(u"projekt_meta/PB1"_s, meta, Schreibart::ersetzen));

    auto &d = fremder->dokumente();
    auto &f = fremder->dateien();
    const QByteArray boese = "{\"id\":\"PB1\",\"name\":\"gekapert\"}";
    auto falsch = [&](const QString &id, const QString &pfad) {
        return CloudMap {{u"id"_s, id},
                         {u"eigentuemerId"_s, uidF},
                         {u"geaendertAm"_s, u"2030-01-01T00:00:00.000"_s},
                         {u"storagePfad"_s, pfad},
                         {u"freigegebeneUids"_s, CloudListe {uidV}},
                         {u"vollzugriffUids"_s, CloudListe {}}};
    };
    (void)warte(f.hochladen(boese, u"application/json"_s, u"forumBilder/x.json"_s));
    EXPECT_EQ(fehlerCode(d.setze(u"projekt_meta/X"_s,
                                 falsch(u"PB1"_s, u"forumBilder/x.json"_s),
                                 Schreibart::ersetzen)),
              u"permission-denied"_s);
    EXPECT_EQ(fehlerCode(d.setze(u"projekt_meta/X"_s,
                                 falsch(u"X"_s, u"forumBilder/x.json"_s),
                                 Schreibart::ersetzen)),
              u"permission-denied"_s);
    EXPECT_EQ(fehlerCode(d.setze(u"projekt_meta/PB1"_s,
                                 falsch(u"PB1"_s, u"projekte/"_s + uidF + u"/PB1.json"_s),
                                 Schreibart::zusammenfuehren)),
              u"permission-denied"_s);
    EXPECT_EQ(
        fehlerCode(d.setze(u"projekte/X"_s, falsch(u"PB1"_s, QString()), Schreibart::ersetzen)),
        u"permission-denied"_s);
    EXPECT_EQ(fehlerCode(f.hochladen(boese, u"application/json"_s, datei)), u"permission-denied"_s);
    // What he may write stays in his own folder and under its own id.
    warte(d.setze(u"projekt_meta/X"_s,
                  falsch(u"X"_s, u"projekte/"_s + uidF + u"/X.json"_s),
                  Schreibart::ersetzen));

    EXPECT_EQ(warte(opfer->dokumente().lies(u"projekt_meta/PB1"_s)).daten, meta);
    EXPECT_EQ(warte(opfer->dateien().herunterladen(datei)), QByteArray("{\"id\":\"PB1\"}"));
}

// The company document's link to its company is the server's; a new member gets his
// membership from the server; places are whole numbers within the licence.
TEST_F(CloudHeimTest, MonteurAnlegenPrueftPlatzUndFirma)
{
    auto a = neu();
    auto b = neu();
    registriere(*a, u"chef@a.de"_s);
    registriere(*b, u"chef@b.de"_s);
    const auto firmaA = cloudtest::firmaAnlegen(a->funktionen(), "A");
    const auto firmaB = cloudtest::firmaAnlegen(b->funktionen(), "B");
    EXPECT_EQ(fehlerCode(a->dokumente().aktualisiere(u"firmenLizenzen/"_s + firmaA.lizenzSchluessel,
                                                     {{u"firmaId"_s, firmaB.firmaId}})),
              u"permission-denied"_s);
    EXPECT_EQ(fehlerCode(a->dokumente().aktualisiere(u"firmenLizenzen/"_s + firmaA.lizenzSchluessel,
                                                     {{u"plaetze"_s, 5000}})),
              u"permission-denied"_s);
    warte(a->dokumente().aktualisiere(u"firmenLizenzen/"_s + firmaA.lizenzSchluessel,
                                      {{u"name"_s, u"A GmbH"_s}}));

    auto anlegen = [&](const json::Json &slot, const char *email) {
        return fehlerCode(
            a->funktionen().aufrufen(u"monteurAnlegen"_s,
                                     {{"lizenzSchluessel", json::utf8(firmaA.lizenzSchluessel)},
                                      {"slotNr", slot},
                                      {"email", email},
                                      {"rolle", "monteur"}}));
    };
    EXPECT_EQ(anlegen(1e300, "m1@a.de"), u"invalid-argument"_s);
    EXPECT_EQ(anlegen(-1e300, "m1@a.de"), u"invalid-argument"_s);
    EXPECT_EQ(anlegen(1.5, "m1@a.de"), u"invalid-argument"_s);
    EXPECT_EQ(anlegen(0, "m1@a.de"), u"invalid-argument"_s);
    EXPECT_EQ(anlegen(51, "m1@a.de"), u"invalid-argument"_s);
    EXPECT_EQ(anlegen("1", "m1@a.de"), u"invalid-argument"_s);
    EXPECT_EQ(anlegen(50, "m1@a.de"), QString());

    const QString passwort = cloudtest::monteurEinladen(
        a->funktionen(), firmaA.lizenzSchluessel, "m2@a.de", {{"slotNr", 2}});
    auto monteur = neu();
    const QString uid = warte(monteur->anmeldung().anmelden(u"m2@a.de"_s, passwort)).uid;
    const CloudMap mitgliedschaft =
        warte(monteur->dokumente().lies(u"nutzer_firmen/"_s + uid)).daten;
    EXPECT_EQ(mitgliedschaft.value(u"firmaId"_s), CloudWert(firmaA.firmaId));
    EXPECT_EQ(mitgliedschaft.value(u"rolle"_s), CloudWert(u"mitarbeiter"_s));
    EXPECT_EQ(fehlerCode(monteur->dokumente().aktualisiere(u"nutzer_firmen/"_s + uid,
                                                           {{u"rolle"_s, u"inhaber"_s}})),
              u"permission-denied"_s);
    // The company document is for its members.
    EXPECT_EQ(fehlerCode(monteur->dokumente().lies(u"firmen/"_s + firmaA.firmaId)), QString());
    EXPECT_EQ(fehlerCode(monteur->dokumente().lies(u"firmen/"_s + firmaB.firmaId)),
              u"permission-denied"_s);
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
