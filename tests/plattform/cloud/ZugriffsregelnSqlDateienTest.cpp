#include "kern/json/Json.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/ZugriffsregelnSql.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zugriffssql {

// A meeting recording of A's in both folders recordings use, attacked in SQL sessions: B's own
// login role deletes it neither through the function nor by hand, the guest not at all, and A's
// own delete removes it, which only the count of A's files can tell afterwards.
TEST(ZugriffsregelnSql, BesprechungsaudioLoeschtNurDerEigentuemer)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const ServerWelt w = baueWelt();
    const QString pd = u"permission-denied"_s;
    for (const QString &pfad :
         {u"users/{A}/besprechungen/N1/N1.m4a"_s, u"besprechungen/{A}/aufnahme_1.m4a"_s}) {
        SCOPED_TRACE(pfad.toStdString());
        const QString p = ersetze(pfad, w);
        sitzung(w, w.a).ausfuehren(u"SELECT qv.datei_schreiben($1, 'audio/mp4', '\\x0102')"_s,
                                   {PgWert::text(p)});
        const QString zaehle = u"SELECT count(*) FROM qv.datei_lesen('"_s + p + u"')"_s;
        const QList<RohFall> faelle = {
            {"Fremde Aufnahme über die Funktion löschen",
             w.b,
             {u"SELECT qv.datei_loeschen('"_s + p + u"')"_s},
             pd},
            {"Fremde Aufnahme von Hand löschen",
             w.b,
             {u"DELETE FROM qv.dateien WHERE pfad = '"_s + p + u"'"_s},
             pd},
            {"Fremde Aufnahme von Hand leeren",
             w.b,
             {u"DELETE FROM qv.datei_teile WHERE pfad = '"_s + p + u"'"_s},
             pd},
            {"Fremde Aufnahme lesen", w.b, {zaehle}, pd},
            {"Als Gast löschen", gast, {u"SELECT qv.datei_loeschen('"_s + p + u"')"_s}, pd},
            {"Die Aufnahme ist noch da", w.a, {zaehle}, std::nullopt, u"1"_s},
            {"Eigene Aufnahme löschen",
             w.a,
             {u"SELECT qv.datei_loeschen('"_s + p + u"')"_s, zaehle},
             u"not-found"_s},
        };
        pruefeRoh(w, faelle);
    }
}

// A traveller's receipt at the hand-over of his trip, attacked in SQL sessions: the member who
// approves A's trips uploads, replaces and reads it from his own login role, but never removes
// it; a colleague without that right neither through the functions nor by hand, the owner of
// another company and the guest not at all; once the trip is settled the approver replaces it
// no more.
TEST(ZugriffsregelnSql, ReisebelegLaedtNurDerGenehmigerHoch)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const ServerWelt w = baueWelt();
    const QString reisender = registriere(w, u"reise@a.de"_s);
    const QString genehmiger = registriere(w, u"gf@a.de"_s);
    const QString kollege = registriere(w, u"verkauf@a.de"_s);
    PostgresVerbindung p = sitzung(w, pruefer);
    p.ausfuehren(u"SET ROLE qv_verwalter"_s);
    const auto setze = [&](const QString &pfad, const json::Json &daten) {
        p.ausfuehren(u"SELECT qv.server_setzen($1, $2::jsonb)"_s,
                     {PgWert::text(pfad), PgWert {json::schreibe(daten), false}});
    };
    const auto reise = [](bool freigeben) {
        return json::Json {{"ansehen", true},
                           {"anlegen", true},
                           {"bearbeiten", true},
                           {"loeschen", true},
                           {"freigeben", freigeben}};
    };
    int platz = 1;
    for (const auto &[email, freigeben] :
         {std::pair {"reise@a.de", false}, {"gf@a.de", true}, {"verkauf@a.de", false}})
        setze(u"mitgliedsEintraege/"_s + w.schluesselA + u'_' + QString::number(platz++),
              {{"lizenzSchluessel", json::utf8(w.schluesselA)},
               {"email", email},
               {"status", "aktiv"},
               {"rolle", "eigene"},
               {"rechte", {{"personalReise", reise(freigeben)}}}});
    const QString reisePfad = u"lizenzen/"_s + w.schluesselA + u"/hr_reisen/R1"_s;
    const auto reiseSatz = [&](const char *status) {
        return json::Json {{"id", "R1"},
                           {"mitarbeiterUid", json::utf8(reisender)},
                           {"lizenzSchluessel", json::utf8(w.schluesselA)},
                           {"status", status}};
    };
    setze(reisePfad, reiseSatz("genehmigt"));

    const QString beleg = u"users/"_s + reisender + u"/reise_belege/R1/P1.jpg"_s;
    const auto hochladen = [](const QString &pfad) {
        return u"SELECT qv.datei_schreiben('"_s + pfad + u"', 'image/jpeg', '\\x0102')"_s;
    };
    const QString zaehle = u"SELECT count(*) FROM qv.datei_lesen('"_s + beleg + u"')"_s;
    const QString pd = u"permission-denied"_s;
    const std::optional<QString> erlaubt;
    pruefeRoh(
        w,
        {
            {"Reisender lädt seinen Beleg hoch", reisender, {hochladen(beleg)}, erlaubt},
            {"Genehmiger ersetzt den Beleg bei der Übergabe",
             genehmiger,
             {hochladen(beleg)},
             erlaubt},
            {"Genehmiger liest den Beleg", genehmiger, {zaehle}, erlaubt, u"1"_s},
            {"Genehmiger lädt einen neuen Beleg hoch",
             genehmiger,
             {hochladen(u"users/"_s + reisender + u"/reise_belege/R1/P2.pdf"_s)},
             erlaubt},
            {"Genehmiger löscht den Beleg",
             genehmiger,
             {u"SELECT qv.datei_loeschen('"_s + beleg + u"')"_s},
             pd},
            {"Genehmiger löscht den Beleg von Hand",
             genehmiger,
             {u"DELETE FROM qv.dateien WHERE pfad = '"_s + beleg + u"'"_s},
             pd},
            {"Genehmiger legt unter einer unbekannten Reise ab",
             genehmiger,
             {hochladen(u"users/"_s + reisender + u"/reise_belege/R9/P1.jpg"_s)},
             pd},
            {"Genehmiger legt im Profilordner des Reisenden ab",
             genehmiger,
             {hochladen(u"users/"_s + reisender + u"/profil/logo.png"_s)},
             pd},
            {"Kollege ohne Freigaberecht lädt den Beleg hoch", kollege, {hochladen(beleg)}, pd},
            {"Kollege ohne Freigaberecht legt die Datei von Hand an",
             kollege,
             {u"INSERT INTO qv.dateien (pfad, inhaltstyp, groesse, token) VALUES ('"_s + u"users/"_s
              + reisender + u"/reise_belege/R1/P3.jpg', 'image/jpeg', 2, 't')"_s},
             pd},
            {"Kollege ohne Freigaberecht liest den Beleg", kollege, {zaehle}, pd},
            {"Inhaber einer anderen Firma lädt den Beleg hoch", w.b, {hochladen(beleg)}, pd},
            {"Als Gast hochladen", gast, {hochladen(beleg)}, pd},
            {"Als Gast lesen", gast, {zaehle}, pd},
        });

    setze(reisePfad, reiseSatz("abgerechnet"));
    pruefeRoh(w,
              {
                  {"Genehmiger ersetzt den Beleg der abgerechneten Reise",
                   genehmiger,
                   {hochladen(beleg)},
                   pd},
                  {"Genehmiger liest den Beleg der abgerechneten Reise",
                   genehmiger,
                   {zaehle},
                   erlaubt,
                   u"1"_s},
                  {"Reisender ersetzt seinen Beleg", reisender, {hochladen(beleg)}, erlaubt},
              });
}

} // namespace zugriffssql
