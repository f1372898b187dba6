#include "kern/json/Json.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudVertrag.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/CloudZugang.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/SchreibStapel.h"
#include "plattform/cloud/ZugriffsregelnSql.h"
#include "plattform/cloud/ZugriffsregelnWelt.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <QList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A task is never replaced in the cloud by a copy older than the one stored there, on both
// backends, whichever way the write comes.
namespace aufgabenfassung {

using namespace zugriffsregelnwelt;

CloudMap aufgabe(const CloudWert &geaendertAm)
{
    return mit(mit(eigenerSatz(u"T1"_s, u"uA"_s), u"vollzugriffUids"_s, CloudListe {u"uV"_s}),
               u"geaendertAm"_s,
               geaendertAm);
}

TEST_P(Zugriffsregeln, AufgabeNieAelterAlsInDerCloud)
{
    Quelle quelle = welt();
    const CloudMap gespeichert = aufgabe(u"2026-01-15T08:00:00.000"_s);
    quelle.docs.insert(u"todo_aufgaben/T1"_s, gespeichert);
    const QString t1 = u"todo_aufgaben/T1"_s;
    const QString kopie = u"firmen/F/todo_aufgaben/T1"_s;
    const auto zeit = [](const QString &text) { return aufgabe(text); };
    const CloudMap k = mit(kunde(), u"geaendertAm"_s, u"2026-01-15T08:00:00.000"_s);
    const QList<Fall> faelle = {
        {"Eigentümer lädt eine neuere Fassung hoch",
         inhaber,
         Zugriff::aendern,
         t1,
         gespeichert,
         mit(zeit(u"2026-01-15T08:00:00.001"_s), u"titel"_s, u"Neu"_s),
         true},
        {"Dieselbe Fassung kommt noch einmal",
         inhaber,
         Zugriff::aendern,
         t1,
         gespeichert,
         gespeichert,
         true},
        {"Eigentümer lädt eine ältere Fassung hoch",
         inhaber,
         Zugriff::aendern,
         t1,
         gespeichert,
         mit(zeit(u"2026-01-15T07:59:59.999"_s), u"titel"_s, u"Alt"_s),
         false},
        {"Vollzugriff lädt eine ältere Fassung hoch",
         voll,
         Zugriff::aendern,
         t1,
         gespeichert,
         zeit(u"2026-01-14T18:00:00.000"_s),
         false},
        // 08:30 an hour east of UTC is 07:30 UTC; the stored text without zone counts as UTC
        {"Ältere Fassung mit Zeitzone",
         inhaber,
         Zugriff::aendern,
         t1,
         gespeichert,
         zeit(u"2026-01-15T08:30:00.000+01:00"_s),
         false},
        {"Neuere Fassung mit Zeitzone",
         inhaber,
         Zugriff::aendern,
         t1,
         gespeichert,
         zeit(u"2026-01-15T09:30:00+01:00"_s),
         true},
        {"Fassung ohne Änderungszeit",
         inhaber,
         Zugriff::aendern,
         t1,
         gespeichert,
         ohne(gespeichert, u"geaendertAm"_s),
         false},
        {"Fassung mit unlesbarer Zeit",
         inhaber,
         Zugriff::aendern,
         t1,
         gespeichert,
         zeit(u"gestern"_s),
         false},
        {"Fassung mit einem Tag, den es nicht gibt",
         inhaber,
         Zugriff::aendern,
         t1,
         gespeichert,
         zeit(u"2026-02-30T10:00:00.000"_s),
         false},
        {"Zeit der Cloud nach der gespeicherten",
         inhaber,
         Zugriff::aendern,
         t1,
         gespeichert,
         aufgabe(um(-3599)),
         true},
        {"Zeit der Cloud vor der gespeicherten",
         inhaber,
         Zugriff::aendern,
         t1,
         gespeichert,
         aufgabe(um(-3601)),
         false},
        {"Grabstein einer älteren Fassung",
         inhaber,
         Zugriff::aendern,
         t1,
         gespeichert,
         mit(zeit(u"2026-01-15T07:00:00.000"_s), u"geloescht"_s, true),
         false},
        {"Grabstein nach der gespeicherten Fassung",
         inhaber,
         Zugriff::aendern,
         t1,
         gespeichert,
         mit(zeit(u"2026-01-15T09:00:00.000"_s), u"geloescht"_s, true),
         true},
        {"Gespeicherte Fassung ohne Zeit misst nichts",
         inhaber,
         Zugriff::aendern,
         t1,
         ohne(gespeichert, u"geaendertAm"_s),
         zeit(u"2020-01-01T00:00:00.000"_s),
         true},
        {"Firmenkopie: ältere Fassung",
         inhaber,
         Zugriff::aendern,
         kopie,
         gespeichert,
         zeit(u"2026-01-15T07:00:00.000"_s),
         false},
        {"Firmenkopie: neuere Fassung",
         inhaber,
         Zugriff::aendern,
         kopie,
         gespeichert,
         zeit(u"2026-01-15T09:00:00.000"_s),
         true},
        {"Kunden bindet die Regel nicht",
         inhaber,
         Zugriff::aendern,
         u"kunden/K1"_s,
         k,
         mit(k, u"geaendertAm"_s, u"2026-01-15T07:00:00.000"_s),
         true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const auto antwort =
            richter->verweigert({f.wer, f.zugriff, f.pfad, f.vorher, f.nachher, jetzt}, quelle);
        EXPECT_EQ(!antwort.has_value(), f.erlaubt) << antwort.value_or(QString()).toStdString();
        // the client tells this refusal from every other one by its words
        if (!f.erlaubt) {
            EXPECT_EQ(antwort, cloud::neuereFassungVorhanden);
        }
    }
}

// No copy is stamped more than the allowance ahead of the cloud's time, however it comes; a copy
// stored so before the rule is no measure, so an honest change replaces it.
TEST_P(Zugriffsregeln, AufgabeNichtAusDerZukunft)
{
    Quelle quelle = welt();
    const CloudMap gespeichert = aufgabe(u"2026-01-15T08:00:00.000"_s);
    const CloudMap voraus = aufgabe(u"2031-01-15T08:00:00.000"_s);
    quelle.docs.insert(u"todo_aufgaben/T1"_s, gespeichert);
    quelle.docs.insert(u"todo_aufgaben/T2"_s, mit(voraus, u"id"_s, u"T2"_s));
    const QString t1 = u"todo_aufgaben/T1"_s;
    const QString neu = u"todo_aufgaben/T3"_s;
    const auto neueAufgabe = [](const CloudWert &zeit) {
        return mit(aufgabe(zeit), u"id"_s, u"T3"_s);
    };
    const qint64 grenze = cloud::aenderungszeitVorlaufSek;
    const std::optional<QString> zukunft = cloud::aenderungszeitVoraus;
    struct ZeitFall
    {
        Fall fall;
        std::optional<QString> grund;
    };
    const QList<ZeitFall> faelle = {
        {{"Neue Aufgabe innerhalb der Frist",
          inhaber,
          Zugriff::anlegen,
          neu,
          {},
          neueAufgabe(um(grenze)),
          true},
         {}},
        {{"Neue Aufgabe nach der Frist",
          inhaber,
          Zugriff::anlegen,
          neu,
          {},
          neueAufgabe(um(grenze + 1)),
          false},
         zukunft},
        {{"Änderung Jahre voraus", inhaber, Zugriff::aendern, t1, gespeichert, voraus, false},
         zukunft},
        {{"Vollzugriff Jahre voraus", voll, Zugriff::aendern, t1, gespeichert, voraus, false},
         zukunft},
        {{"Voraus mit Zeitzone",
          inhaber,
          Zugriff::aendern,
          t1,
          gespeichert,
          aufgabe(u"2026-01-15T09:06:00-00:00"_s),
          false},
         zukunft},
        {{"Innerhalb der Frist mit Zeitzone",
          inhaber,
          Zugriff::aendern,
          t1,
          gespeichert,
          aufgabe(u"2026-01-15T10:04:00+01:00"_s),
          true},
         {}},
        {{"Grabstein voraus",
          inhaber,
          Zugriff::aendern,
          t1,
          gespeichert,
          mit(voraus, u"geloescht"_s, true),
          false},
         zukunft},
        {{"Firmenkopie voraus",
          inhaber,
          Zugriff::aendern,
          u"firmen/F/todo_aufgaben/T1"_s,
          gespeichert,
          voraus,
          false},
         zukunft},
        {{"Gespeicherte Fassung voraus misst nichts",
          inhaber,
          Zugriff::aendern,
          u"todo_aufgaben/T2"_s,
          mit(voraus, u"id"_s, u"T2"_s),
          mit(aufgabe(um(0)), u"id"_s, u"T2"_s),
          true},
         {}},
        {{"Löschen bleibt frei", inhaber, Zugriff::loeschen, t1, gespeichert, {}, true}, {}},
    };
    for (const ZeitFall &z : faelle) {
        const Fall &f = z.fall;
        SCOPED_TRACE(f.name);
        const auto antwort =
            richter->verweigert({f.wer, f.zugriff, f.pfad, f.vorher, f.nachher, jetzt}, quelle);
        EXPECT_EQ(!antwort.has_value(), f.erlaubt) << antwort.value_or(QString()).toStdString();
        if (z.grund) {
            EXPECT_EQ(antwort, z.grund);
        }
    }
}

} // namespace aufgabenfassung

namespace aufgabenfassungvertrag {

using cloudtest::CloudVertrag;
using cloudtest::warte;

CloudMap aufgabeVon(const QString &uid, const QString &geaendertAm, const QString &titel)
{
    return {{u"id"_s, u"T1"_s},
            {u"eigentuemerId"_s, uid},
            {u"freigegebeneUids"_s, CloudListe {}},
            {u"vollzugriffUids"_s, CloudListe {}},
            {u"titel"_s, titel},
            {u"geaendertAm"_s, geaendertAm}};
}

// Through the client API: the older copy is refused with words the client recognises, as a
// whole write, a merge and inside a batch, and the newer copy is what every reader gets back.
TEST_P(CloudVertrag, AeltereAufgabeErsetztDieNeuereNicht)
{
    auto a = neu();
    const QString uid = registriere(*a, u"chef@a.de"_s);
    const QString pfad = u"todo_aufgaben/T1"_s;
    const CloudMap neuer = aufgabeVon(uid, u"2026-01-14T10:00:00.000"_s, u"Neu"_s);
    warte(a->dokumente().setze(pfad, neuer, Schreibart::ersetzen));

    const CloudMap alt = aufgabeVon(uid, u"2026-01-13T10:00:00.000"_s, u"Alt"_s);
    const auto erkannt = [](auto zukunft) {
        try {
            warte(zukunft);
        } catch (const CloudFehler &f) {
            return cloud::istNeuereFassungVorhanden(f);
        }
        return false;
    };
    EXPECT_TRUE(erkannt(a->dokumente().setze(pfad, alt, Schreibart::ersetzen)));
    EXPECT_TRUE(erkannt(a->dokumente().setze(pfad, alt, Schreibart::zusammenfuehren)));
    SchreibStapel stapel;
    stapel.setze(pfad, alt, Schreibart::ersetzen);
    EXPECT_TRUE(erkannt(a->dokumente().schreibe(stapel)));
    EXPECT_EQ(warte(a->dokumente().lies(pfad)).daten, neuer);

    // the same copy again, and a merge that leaves the time as stored, go through
    warte(a->dokumente().setze(pfad, neuer, Schreibart::ersetzen));
    warte(a->dokumente().setze(pfad, {{u"prioritaet"_s, u"hoch"_s}}, Schreibart::zusammenfuehren));
    const CloudMap spaeter = aufgabeVon(uid, u"2026-01-15T08:00:00.000"_s, u"Später"_s);
    warte(a->dokumente().setze(pfad, spaeter, Schreibart::ersetzen));
    EXPECT_EQ(warte(a->dokumente().lies(pfad)).daten, spaeter);

    // a copy stamped years ahead of the cloud's time stays out, however it is written
    const CloudMap voraus = aufgabeVon(uid, u"2099-01-01T00:00:00.000"_s, u"Voraus"_s);
    const auto zuFrueh = [](auto zukunft) {
        try {
            warte(zukunft);
        } catch (const CloudFehler &f) {
            return f.meldung() == cloud::aenderungszeitVoraus;
        }
        return false;
    };
    EXPECT_TRUE(zuFrueh(a->dokumente().setze(pfad, voraus, Schreibart::ersetzen)));
    EXPECT_TRUE(zuFrueh(a->dokumente().setze(
        pfad, {{u"geaendertAm"_s, u"2099-01-01T00:00:00.000"_s}}, Schreibart::zusammenfuehren)));
    CloudMap neueVoraus = voraus;
    neueVoraus.insert(u"id"_s, u"T9"_s);
    EXPECT_TRUE(
        zuFrueh(a->dokumente().setze(u"todo_aufgaben/T9"_s, neueVoraus, Schreibart::ersetzen)));
    SchreibStapel imStapel;
    imStapel.setze(pfad, voraus, Schreibart::ersetzen);
    EXPECT_TRUE(zuFrueh(a->dokumente().schreibe(imStapel)));
    EXPECT_EQ(warte(a->dokumente().lies(pfad)).daten, spaeter);
    // the cloud's own time is never ahead of it
    warte(a->dokumente().setze(
        pfad, {{u"geaendertAm"_s, CloudWert::serverZeit()}}, Schreibart::zusammenfuehren));
}

} // namespace aufgabenfassungvertrag

namespace zugriffssql {

// Past every client, from the account's own login role, as the guest and inside a DO block:
// the older copy stays out, the newer one goes in.
TEST(ZugriffsregelnSql, AeltereAufgabeAuchAmClientVorbei)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const ServerWelt w = baueWelt();
    const auto aufgabe = [&](const char *zeit) {
        return json::Json {{"id", "T1"},
                           {"eigentuemerId", json::utf8(w.a)},
                           {"freigegebeneUids", json::Json::array()},
                           {"vollzugriffUids", json::Json::array()},
                           {"titel", zeit},
                           {"geaendertAm", zeit}};
    };
    const QString pfad = u"todo_aufgaben/T1"_s;
    sitzung(w, w.a).ausfuehren(schreibSql(pfad, aufgabe("2026-03-02T10:00:00.000")));
    const QString alt = schreibSql(pfad, aufgabe("2026-03-01T10:00:00.000"));
    const QString aelterZusammen =
        schreibSql(pfad, {{"geaendertAm", "2026-03-01T10:00:00.000"}}, "zusammenfuehren");
    const QString voraus = schreibSql(pfad, aufgabe("2099-01-01T00:00:00.000"));
    const QString vorausZusammen =
        schreibSql(pfad, {{"geaendertAm", "2099-01-01T00:00:00.000"}}, "zusammenfuehren");
    const auto imDo = [](const QString &sql) {
        return u"DO $$ BEGIN PERFORM "_s + sql.mid(u"SELECT "_s.size()) + u"; END $$"_s;
    };
    const QString liesZeit = u"SELECT qv.lesen('todo_aufgaben/T1') ->> 'geaendertAm'"_s;
    const std::optional<QString> pd = u"permission-denied"_s;
    pruefeRoh(
        w,
        {
            {"Eigentümer schreibt eine Fassung aus der Zukunft", w.a, {voraus}, pd},
            {"Eigentümer führt eine Zeit aus der Zukunft zusammen", w.a, {vorausZusammen}, pd},
            {"Fassung aus der Zukunft im DO-Block", w.a, {imDo(voraus)}, pd},
            {"Gast schreibt eine Fassung aus der Zukunft", gast, {voraus}, pd},
            {"Neue Aufgabe aus der Zukunft",
             w.a,
             {schreibSql(u"todo_aufgaben/T8"_s, aufgabe("2099-01-01T00:00:00.000"))},
             pd},
            {"Die Zeitprüfung allein ruft niemand",
             w.a,
             {u"SELECT qv.aufgabe_fassung_verweigert('aendern', '{todo_aufgaben,T1}', "
              "NULL, '{}', 0)"_s},
             pd},
            {"Eigentümer schreibt die ältere Fassung", w.a, {alt}, pd},
            {"Eigentümer führt eine ältere Zeit zusammen", w.a, {aelterZusammen}, pd},
            {"Ältere Fassung im DO-Block", w.a, {imDo(alt)}, pd},
            {"Gast schreibt die ältere Fassung", gast, {alt}, pd},
            {"Die Regel ohne Zeitprüfung ruft niemand",
             w.a,
             {u"SELECT qv.regel_verweigert_vor_fassungen($$"_s + w.a
              + u"$$, 'chef@a.de', true, 'aendern', 'todo_aufgaben/T1', NULL, NULL, 0)"_s},
             pd},
            {"Die gespeicherte Fassung bleibt",
             w.a,
             {liesZeit},
             std::nullopt,
             u"2026-03-02T10:00:00.000"_s},
            {"Eigentümer schreibt eine neuere Fassung",
             w.a,
             {schreibSql(pfad, aufgabe("2026-03-03T10:00:00.000")), liesZeit},
             std::nullopt,
             u"2026-03-03T10:00:00.000"_s},
        });
}

} // namespace zugriffssql
