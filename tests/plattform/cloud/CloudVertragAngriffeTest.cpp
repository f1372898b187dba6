#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudVertrag.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudZugang.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QObject>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using cloudtest::CloudVertrag;
using cloudtest::vertragsFehlerCode;
using cloudtest::warte;
using cloudtest::warteBis;

// Attacks on the contract that need several clients at once, each beside the allowed action
// that shows the refusal is the rule's.
namespace vertragsangriffe {

// A listener of company A's customers learns of a customer another client of A writes, at
// once; company B's listener of its own customers hears nothing of it and still hears B's.
TEST_P(CloudVertrag, AenderungenHoertNurWerSieLesenDarf)
{
    auto a = neu();
    auto b = neu();
    const QString uidA = registriere(*a, u"chef@a.de"_s);
    const QString uidB = registriere(*b, u"chef@b.de"_s);
    const QString ka = cloudtest::firmaAnlegen(a->funktionen(), "A").lizenzSchluessel;
    const QString kb = cloudtest::firmaAnlegen(b->funktionen(), "B").lizenzSchluessel;
    auto a2 = neu();
    warte(a2->anmeldung().anmelden(u"chef@a.de"_s, u"geheim123"_s));
    auto b2 = neu();
    warte(b2->anmeldung().anmelden(u"chef@b.de"_s, u"geheim123"_s));

    QObject kontext;
    QList<QList<Dokument>> beiA;
    QList<QList<Dokument>> beiB;
    const auto scheitert = [](const CloudFehler &f) { ADD_FAILURE() << f.text().toStdString(); };
    const auto kundenVon = [](const QString &schluessel) {
        return Abfrage::auf(u"kunden"_s).wo(u"lizenzSchluessel"_s, Vergleich::gleich, schluessel);
    };
    auto hoertA = a->dokumente().beobachte(
        kundenVon(ka), &kontext, [&](const QList<Dokument> &d) { beiA.append(d); }, scheitert);
    auto hoertB = b->dokumente().beobachte(
        kundenVon(kb), &kontext, [&](const QList<Dokument> &d) { beiB.append(d); }, scheitert);
    warteBis([&] { return beiA.size() == 1 && beiB.size() == 1; });

    warte(a2->dokumente().setze(
        u"kunden/KA1"_s, cloudtest::kundeVon(u"KA1"_s, uidA, ka), Schreibart::ersetzen));
    // the home looks for other clients' writes on its clock
    vorspulen(500);
    warteBis([&] { return beiA.size() == 2; });
    ASSERT_EQ(beiA[1].size(), 1);
    EXPECT_EQ(beiA[1][0].id, u"KA1"_s);

    warte(b2->dokumente().setze(
        u"kunden/KB1"_s, cloudtest::kundeVon(u"KB1"_s, uidB, kb), Schreibart::ersetzen));
    vorspulen(500);
    warteBis([&] { return beiB.size() == 2; });
    ASSERT_EQ(beiB[1].size(), 1);
    EXPECT_EQ(beiB[1][0].id, u"KB1"_s);
    EXPECT_EQ(beiA.size(), 2);
}

// A meeting transcript below company A's customer through the client API: A's owner writes
// and reads it, B's owner neither reads, overwrites nor deletes it, and a client that never
// signed in reads nothing; the transcript is still A's afterwards.
TEST_P(CloudVertrag, BesprechungsinhaltBleibtBeimKunden)
{
    auto a = neu();
    auto b = neu();
    const QString uidA = registriere(*a, u"chef@a.de"_s);
    registriere(*b, u"chef@b.de"_s);
    const QString ka = cloudtest::firmaAnlegen(a->funktionen(), "A").lizenzSchluessel;
    warte(a->dokumente().setze(
        u"kunden/KA1"_s, cloudtest::kundeVon(u"KA1"_s, uidA, ka), Schreibart::ersetzen));
    const QString pfad = u"kunden/KA1/besprechungen/N1"_s;
    const CloudMap inhalt {{u"id"_s, u"N1"_s},
                           {u"stand"_s, u"s1"_s},
                           {u"segmente"_s, CloudListe {CloudMap {{u"text"_s, u"500 lx"_s}}}}};
    warte(a->dokumente().setze(pfad, inhalt, Schreibart::ersetzen));
    EXPECT_EQ(warte(a->dokumente().lies(pfad)).daten, inhalt);

    EXPECT_EQ(vertragsFehlerCode(b->dokumente().lies(pfad)), u"permission-denied"_s);
    EXPECT_EQ(vertragsFehlerCode(
                  b->dokumente().setze(pfad, CloudMap {{u"id"_s, u"N1"_s}}, Schreibart::ersetzen)),
              u"permission-denied"_s);
    EXPECT_EQ(vertragsFehlerCode(b->dokumente().loesche(pfad)), u"permission-denied"_s);
    EXPECT_EQ(vertragsFehlerCode(neu()->dokumente().lies(pfad)), u"permission-denied"_s);
    EXPECT_EQ(warte(a->dokumente().lies(pfad)).daten, inhalt);
}

// A meeting recording in its owner's folder, through the client API: another account neither
// reads, overwrites nor deletes it, a client that never signed in cannot delete it either, and
// the owner's delete removes it, as deleting its note does. Both folders recordings use.
TEST_P(CloudVertrag, BesprechungsaudioLoeschtNurDerEigentuemer)
{
    auto a = neu();
    auto b = neu();
    auto gast = neu();
    const QString uidA = registriere(*a, u"chef@a.de"_s);
    registriere(*b, u"chef@b.de"_s);
    for (const QString &pfad : {u"users/"_s + uidA + u"/besprechungen/N1/N1.m4a"_s,
                                u"besprechungen/"_s + uidA + u"/aufnahme_1.m4a"_s}) {
        SCOPED_TRACE(pfad.toStdString());
        (void)warte(a->dateien().hochladen("AUDIO", u"audio/mp4"_s, pfad));
        EXPECT_EQ(vertragsFehlerCode(b->dateien().herunterladen(pfad)), u"permission-denied"_s);
        EXPECT_EQ(vertragsFehlerCode(b->dateien().hochladen("X", u"audio/mp4"_s, pfad)),
                  u"permission-denied"_s);
        EXPECT_EQ(vertragsFehlerCode(b->dateien().loeschen(pfad)), u"permission-denied"_s);
        const QString gastCode = vertragsFehlerCode(gast->dateien().loeschen(pfad));
        EXPECT_TRUE(gastCode == u"permission-denied"_s || gastCode == u"unauthenticated"_s)
            << gastCode.toStdString();
        EXPECT_EQ(warte(a->dateien().herunterladen(pfad)), QByteArray("AUDIO"));
        warte(a->dateien().loeschen(pfad));
        EXPECT_EQ(vertragsFehlerCode(a->dateien().herunterladen(pfad)), u"not-found"_s);
    }
}

// A user's DATANORM backup, the raw files and the index naming them, through the client API:
// its owner writes and reads both, and neither the owner of another company, a fitter of that
// company nor a client that never signed in lists or fetches them; nor may they plant a file
// or an index of their own there.
TEST_P(CloudVertrag, DatanormSicherungBleibtBeimNutzer)
{
    auto a = neu();
    auto b = neu();
    auto gast = neu();
    const QString uidA = registriere(*a, u"chef@a.de"_s);
    registriere(*b, u"chef@b.de"_s);
    const QString kb = cloudtest::firmaAnlegen(b->funktionen(), "B").lizenzSchluessel;
    const QString passwort = cloudtest::monteurEinladen(b->funktionen(), kb, "m@b.de");
    auto monteur = neu();
    warte(monteur->anmeldung().anmelden(u"m@b.de"_s, passwort));

    const QString index = u"users/"_s + uidA + u"/datanorm_imports/Z1"_s;
    const QString datei = index + u"/datanorm.001"_s;
    (void)warte(a->dateien().hochladen("V;050", u"application/octet-stream"_s, datei));
    const CloudMap inhalt {{u"zugangId"_s, u"Z1"_s},
                           {u"dateinamen"_s, QStringList {u"datanorm.001"_s}}};
    warte(a->dokumente().setze(index, inhalt, Schreibart::ersetzen));
    EXPECT_EQ(warte(a->dokumente().lies(index)).daten, inhalt);
    EXPECT_EQ(warte(a->dateien().herunterladen(datei)), QByteArray("V;050"));

    for (CloudZugang *fremd : {b.get(), monteur.get(), gast.get()}) {
        const QString lesen = vertragsFehlerCode(fremd->dokumente().lies(index));
        EXPECT_TRUE(lesen == u"permission-denied"_s || lesen == u"unauthenticated"_s)
            << lesen.toStdString();
        const QString laden = vertragsFehlerCode(fremd->dateien().herunterladen(datei));
        EXPECT_TRUE(laden == u"permission-denied"_s || laden == u"unauthenticated"_s)
            << laden.toStdString();
        EXPECT_NE(vertragsFehlerCode(fremd->dateien().hochladen(
                      "X", u"application/octet-stream"_s, index + u"/datpreis.001"_s)),
                  QString());
        EXPECT_NE(vertragsFehlerCode(fremd->dokumente().setze(
                      index, CloudMap {{u"dateinamen"_s, QStringList {}}}, Schreibart::ersetzen)),
                  QString());
    }
    EXPECT_EQ(warte(a->dokumente().lies(index)).daten, inhalt);
    EXPECT_EQ(warte(a->dateien().herunterladen(datei)), QByteArray("V;050"));
}

// Eight clients guess one account's password at once, three times each: every wrong password
// is counted, exactly five are judged before the block, every later try is refused unjudged,
// and the right password is refused while the block lasts. Another account signs in meanwhile.
TEST_P(CloudVertrag, ParalleleFehlversucheZaehlenAlle)
{
    registriere(*neu(), u"opfer@a.de"_s);
    registriere(*neu(), u"nachbar@a.de"_s);
    constexpr int clients = 8;
    constexpr int versucheJeClient = 3;
    std::vector<std::unique_ptr<CloudZugang>> rater;
    for (int i = 0; i < clients; ++i)
        rater.push_back(neu());
    QList<QFuture<CloudNutzer>> versuche;
    for (int v = 0; v < versucheJeClient; ++v)
        for (auto &r : rater)
            versuche << r->anmeldung().anmelden(u"opfer@a.de"_s, u"falsch99"_s);
    QMap<QString, int> anzahl;
    for (const auto &v : versuche)
        ++anzahl[vertragsFehlerCode(v)];
    EXPECT_EQ(anzahl.value(u"wrong-password"_s), 5);
    EXPECT_EQ(anzahl.value(u"too-many-requests"_s), clients * versucheJeClient - 5);
    for (auto &r : rater)
        EXPECT_EQ(vertragsFehlerCode(r->anmeldung().anmelden(u"opfer@a.de"_s, u"geheim123"_s)),
                  u"too-many-requests"_s);
    EXPECT_EQ(vertragsFehlerCode(neu()->anmeldung().anmelden(u"nachbar@a.de"_s, u"geheim123"_s)),
              QString());
    if (GetParam().server)
        return;
    // The home's clock: after the first block the sixth counted guess blocks for two minutes,
    // which it does only when none of the five before it was lost.
    vorspulen(61'000);
    auto &anmeldung = rater.front()->anmeldung();
    EXPECT_EQ(vertragsFehlerCode(anmeldung.anmelden(u"opfer@a.de"_s, u"falsch99"_s)),
              u"wrong-password"_s);
    vorspulen(61'000);
    EXPECT_EQ(vertragsFehlerCode(anmeldung.anmelden(u"opfer@a.de"_s, u"geheim123"_s)),
              u"too-many-requests"_s);
    vorspulen(60'000);
    EXPECT_EQ(vertragsFehlerCode(anmeldung.anmelden(u"opfer@a.de"_s, u"geheim123"_s)), QString());
}

// The sign-in lock-out tells a guesser nothing: from the fifth wrong password in a row on the
// account is blocked, and during the block the right password gets the answer a wrong one gets;
// another account signs in meanwhile.
TEST_P(CloudVertrag, AnmeldesperreVerraetDasPasswortNicht)
{
    auto a = neu();
    registriere(*a, u"anna@a.de"_s);
    registriere(*a, u"bert@b.de"_s);
    auto rater = neu();
    QStringList codes;
    for (int i = 0; i < 6; ++i)
        codes << vertragsFehlerCode(rater->anmeldung().anmelden(u"anna@a.de"_s, u"falsch99"_s));
    EXPECT_EQ(codes,
              QStringList({u"wrong-password"_s,
                           u"wrong-password"_s,
                           u"wrong-password"_s,
                           u"wrong-password"_s,
                           u"wrong-password"_s,
                           u"too-many-requests"_s}));
    EXPECT_EQ(vertragsFehlerCode(rater->anmeldung().anmelden(u"anna@a.de"_s, u"geheim123"_s)),
              u"too-many-requests"_s);
    EXPECT_EQ(vertragsFehlerCode(neu()->anmeldung().anmelden(u"bert@b.de"_s, u"geheim123"_s)),
              QString());
}

// An applicant in company A's staff area through the client API: A's owner writes, reads and
// erases him with his tombstone; a fitter of A, whose role clocks time but approves none,
// neither reads, lists, overwrites nor deletes him, nor do B's owner and a guest.
TEST_P(CloudVertrag, BewerberLiestNurDiePersonalabteilung)
{
    auto a = neu();
    auto b = neu();
    registriere(*a, u"chef@a.de"_s);
    registriere(*b, u"chef@b.de"_s);
    const QString ka = cloudtest::firmaAnlegen(a->funktionen(), "A").lizenzSchluessel;
    const QString passwort = cloudtest::monteurEinladen(a->funktionen(), ka, "mon@a.de");
    auto monteur = neu();
    warte(monteur->anmeldung().anmelden(u"mon@a.de"_s, passwort));
    warte(monteur->dokumente().aktualisiere(
        u"mitgliedsEintraege/"_s + ka + u"_1"_s,
        {{u"status"_s, u"aktiv"_s}, {u"aktiviertAm"_s, CloudWert::serverZeit()}}));
    const QString sammlung = u"lizenzen/"_s + ka + u"/hr_bewerber"_s;
    const QString pfad = sammlung + u"/B1"_s;
    const CloudMap tom {
        {u"id"_s, u"B1"_s}, {u"name"_s, u"Tom Licht"_s}, {u"status"_s, u"eingegangen"_s}};
    warte(a->dokumente().setze(pfad, tom, Schreibart::ersetzen));
    EXPECT_EQ(warte(a->dokumente().lies(pfad)).daten, tom);

    const CloudMap zusage {{u"id"_s, u"B1"_s}, {u"status"_s, u"zusage"_s}};
    for (CloudZugang *wer : {monteur.get(), b.get()}) {
        EXPECT_EQ(vertragsFehlerCode(wer->dokumente().lies(pfad)), u"permission-denied"_s);
        EXPECT_EQ(vertragsFehlerCode(wer->dokumente().abfragen(Abfrage::auf(sammlung))),
                  u"permission-denied"_s);
        EXPECT_EQ(vertragsFehlerCode(wer->dokumente().setze(pfad, zusage, Schreibart::ersetzen)),
                  u"permission-denied"_s);
        EXPECT_EQ(vertragsFehlerCode(wer->dokumente().loesche(pfad)), u"permission-denied"_s);
    }
    EXPECT_EQ(vertragsFehlerCode(neu()->dokumente().lies(pfad)), u"permission-denied"_s);
    EXPECT_EQ(warte(a->dokumente().lies(pfad)).daten, tom) << "still as the owner wrote him";

    warte(a->dokumente().setze(sammlung + u"_tombstones/B1"_s,
                               {{u"id"_s, u"B1"_s}, {u"geloeschtAm"_s, CloudWert::serverZeit()}},
                               Schreibart::ersetzen));
    warte(a->dokumente().loesche(pfad));
    EXPECT_FALSE(warte(a->dokumente().lies(pfad)).existiert);
}

} // namespace vertragsangriffe
