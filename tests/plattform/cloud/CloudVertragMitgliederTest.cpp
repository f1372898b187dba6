#include "kern/json/Json.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudVertrag.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudZugang.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Funktionen.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using cloudtest::CloudVertrag;
using cloudtest::vertragsFehlerCode;
using cloudtest::warte;

// A company's staff from the invitation to the shared customer, on both backends, each step
// beside the attack the rules refuse.
namespace vertragsmitglieder {

// The owner founds the company, keeps a customer in it and invites two members; a guest and a
// member cannot invite. The first member signs in with the invitation's password, cannot
// accept the second one's invitation but accepts his own, and then reads the company's
// customer, which a stranger still cannot.
TEST_P(CloudVertrag, EinladungBisZumGeteiltenKunden)
{
    auto chef = neu();
    const QString chefUid = registriere(*chef, u"inhaber@lichtbau.de"_s);
    const auto firma = cloudtest::firmaAnlegen(chef->funktionen(), "Lichtbau", "handwerksbetrieb");
    const QString k = firma.lizenzSchluessel;
    warte(chef->dokumente().setze(
        u"kunden/K1"_s, cloudtest::kundeVon(u"K1"_s, chefUid, k), Schreibart::ersetzen));
    const json::Json einladung = {{"lizenzSchluessel", json::utf8(k)},
                                  {"slotNr", 3},
                                  {"email", "dritter@lichtbau.de"},
                                  {"rolle", "monteur"}};

    // nobody signed in invites nobody (the home answers that a sign-in is missing, the server
    // that the guest may not)
    auto gast = neu();
    const QString gastCode =
        vertragsFehlerCode(gast->funktionen().aufrufen(u"monteurAnlegen"_s, einladung));
    EXPECT_TRUE(gastCode == u"unauthenticated"_s || gastCode == u"permission-denied"_s)
        << gastCode.toStdString();

    const QString passwortMax = cloudtest::monteurEinladen(
        chef->funktionen(), k, "max@lichtbau.de", {{"rolle", "verkaeufer"}});
    const QString passwortVera = cloudtest::monteurEinladen(
        chef->funktionen(), k, "vera@lichtbau.de", {{"slotNr", 2}, {"vorname", "Vera"}});
    ASSERT_FALSE(passwortMax.isEmpty());
    ASSERT_FALSE(passwortVera.isEmpty());
    const auto status = [&](const QString &id) {
        return warte(chef->dokumente().lies(u"mitgliedsEintraege/"_s + id))
            .daten.value(u"status"_s)
            .textOder();
    };
    EXPECT_EQ(status(k + u"_1"_s), u"eingeladen"_s);

    auto max = neu();
    warte(max->anmeldung().anmelden(u"max@lichtbau.de"_s, passwortMax));
    // a member invites nobody either
    EXPECT_EQ(vertragsFehlerCode(max->funktionen().aufrufen(u"monteurAnlegen"_s, einladung)),
              u"permission-denied"_s);
    // Vera's invitation is hers to accept
    EXPECT_EQ(vertragsFehlerCode(max->dokumente().aktualisiere(
                  u"mitgliedsEintraege/"_s + k + u"_2"_s,
                  {{u"status"_s, u"aktiv"_s}, {u"aktiviertAm"_s, CloudWert::serverZeit()}})),
              u"permission-denied"_s);
    EXPECT_EQ(status(k + u"_2"_s), u"eingeladen"_s);
    warte(max->dokumente().aktualisiere(
        u"mitgliedsEintraege/"_s + k + u"_1"_s,
        {{u"status"_s, u"aktiv"_s}, {u"aktiviertAm"_s, CloudWert::serverZeit()}}));
    EXPECT_EQ(status(k + u"_1"_s), u"aktiv"_s);

    // the accepted member sees the company's customer, by its path and in the company's list
    EXPECT_EQ(warte(max->dokumente().lies(u"kunden/K1"_s)).daten.value(u"name"_s),
              CloudWert(u"Kunde K1"_s));
    const QList<Dokument> kunden = warte(max->dokumente().abfragen(
        Abfrage::auf(u"kunden"_s).wo(u"lizenzSchluessel"_s, Vergleich::gleich, k)));
    ASSERT_EQ(kunden.size(), 1);
    EXPECT_EQ(kunden.first().id, u"K1"_s);

    auto fremd = neu();
    registriere(*fremd, u"fremd@andere.de"_s);
    EXPECT_EQ(vertragsFehlerCode(fremd->dokumente().lies(u"kunden/K1"_s)), u"permission-denied"_s);
}

} // namespace vertragsmitglieder
