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
#include "plattform/cloud/Funktionen.h"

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
    const CloudMap projekt = {{u"eigentuemerId"_s, uid}, {u"serverVersion"_s, 99}, {u"n"_s, 1}};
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
        CloudMap aufgabe = {{u"eigentuemerId"_s, uid}, {u"i"_s, i}};
        if (i != 3)
            aufgabe.insert(u"sortierung"_s, 10 - i);
        warte(d.setze(u"kunden/K"_s + QString::number(i), aufgabe, Schreibart::ersetzen));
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

TEST_F(CloudHeimTest, BeobachterSiehtSchreibenEinesAnderenProzesses)
{
    auto a = neu();
    auto b = neu();
    const QString uid = registriere(*a, u"a@y.de"_s);
    warte(b->anmeldung().anmelden(u"a@y.de"_s, u"geheim123"_s));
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

    warte(b->dokumente().setze(u"kunden/K1"_s, {{u"eigentuemerId"_s, uid}}, Schreibart::ersetzen));
    uhr.vorspulen(abgleichMs);
    cloudtest::warteBis([&] { return schnappschuesse.size() == 2; });
    EXPECT_EQ(schnappschuesse[1].value(0).id, u"K1"_s);
    EXPECT_GE(takte, 1);

    // Cancelled: nothing arrives any more.
    beob.reset();
    warte(b->dokumente().loesche(u"kunden/K1"_s));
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
    warte(d.setze(
        u"projekte/P1"_s, {{u"eigentuemerId"_s, uid}, {u"text"_s, fast}}, Schreibart::ersetzen));
    try {
        warte(d.setze(u"projekte/P2"_s,
                      {{u"eigentuemerId"_s, uid}, {u"text"_s, zuViel}},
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
