#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/ZugriffsregelnSql.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zugriffssql {

// A's supplier inquiries and their number counter under attack on the server: from A's own
// login role, from B's, from a fitter of A without any right in the inquiry module, and from
// the guest; raw SQL on the table as well as through the cloud's functions.
TEST(ZugriffsregelnSql, AngriffeAufAnfragen)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const ServerWelt w = baueWelt();
    const QString c = registriere(w, u"mon@a.de"_s);
    PostgresVerbindung p = sitzung(w, pruefer);
    monteurVonA(p, w, json::Json::object());
    const auto anfrage = [&w](const char *id, const char *status) {
        json::Json d = kunde(QString::fromLatin1(id), w.a, w.schluesselA);
        d.erase("name");
        d["nummer"] = "AF-2026-0000001";
        d["erstelltAm"] = "2026-03-05T09:00:00.000";
        d["status"] = status;
        d["lieferantenname"] = "Elektro Nord";
        d["positionen"] = json::Json::array({{{"id", "p1"}, {"bezeichnung", "Panel"}}});
        return d;
    };
    PostgresVerbindung a = sitzung(w, w.a);
    a.ausfuehren(schreibSql(u"anfragen/AA1"_s, anfrage("AA1", "versendet")));
    a.ausfuehren(
        schreibSql(ersetze(u"firmen/{FA}/anfragen/AA1"_s, w), anfrage("AA1", "versendet")));
    a.ausfuehren(schreibSql(u"anfragen/AA2"_s, anfrage("AA2", "entwurf")));
    const QString zaehler = ersetze(u"firmen/{FA}/nummernkreise/nummernkreis_AF-2026"_s, w);
    a.ausfuehren(schreibSql(zaehler, {{"stand", 5}}, "zusammenfuehren"));

    const auto loeschen = [](const QString &pfad) {
        return schreibSql(pfad, json::Json::object(), "loeschen");
    };
    const auto aendern = [](const QString &pfad, const json::Json &felder) {
        return schreibSql(pfad, felder, "aktualisieren");
    };
    const auto lesen = [](const QString &pfad) {
        return u"SELECT coalesce((qv.lesen('"_s + pfad + u"') ->> 'status'), 'fehlt')"_s;
    };
    const std::optional<QString> pd = u"permission-denied"_s;
    const std::optional<QString> erlaubt = std::nullopt;
    const QList<RohFall> faelle = {
        {"Inhaber liest seine Anfrage", w.a, {lesen(u"anfragen/AA1"_s)}, erlaubt, u"versendet"_s},
        {"Inhaber ändert seine Anfrage",
         w.a,
         {aendern(u"anfragen/AA1"_s, {{"kommission", "Halle 3"}})},
         erlaubt},
        // a business letter: deleted only by data maintenance after its retention
        {"Inhaber löscht seine versendete Anfrage", w.a, {loeschen(u"anfragen/AA1"_s)}, pd},
        {"Inhaber löscht die Firmenkopie",
         w.a,
         {loeschen(ersetze(u"firmen/{FA}/anfragen/AA1"_s, w))},
         pd},
        {"Inhaber löscht die Anfrage aus der Tabelle",
         w.a,
         {u"DELETE FROM qv.dokumente WHERE pfad = 'anfragen/AA1'"_s},
         pd},
        {"Inhaber ändert die Tabelle roh",
         w.a,
         {u"UPDATE qv.dokumente SET daten = '{}' WHERE pfad = 'anfragen/AA2'"_s},
         pd},
        // the counter never runs back
        {"Inhaber zieht die nächste Anfragenummer",
         w.a,
         {schreibSql(zaehler, {{"stand", 6}}, "zusammenfuehren")},
         erlaubt},
        {"Inhaber setzt den Anfragezähler zurück",
         w.a,
         {schreibSql(zaehler, {{"stand", 1}}, "zusammenfuehren")},
         pd},
        {"Inhaber löscht den Anfragezähler", w.a, {loeschen(zaehler)}, pd},
        // another company
        {"B liest A's Anfrage", w.b, {lesen(u"anfragen/AA1"_s)}, pd},
        {"B ändert A's Anfrage", w.b, {aendern(u"anfragen/AA1"_s, {{"status", "storniert"}})}, pd},
        {"B liest A's Firmenkopie", w.b, {lesen(ersetze(u"firmen/{FA}/anfragen/AA1"_s, w))}, pd},
        {"B zieht A's Anfragenummer",
         w.b,
         {schreibSql(zaehler, {{"stand", 7}}, "zusammenfuehren")},
         pd},
        // a member without any right in the inquiry module
        {"Monteur ohne Anfragerecht liest die Anfrage der Firma",
         c,
         {lesen(u"anfragen/AA1"_s)},
         pd},
        {"Monteur ohne Anfragerecht ändert die Anfrage der Firma",
         c,
         {aendern(u"anfragen/AA2"_s, {{"kommission", "x"}})},
         pd},
        {"Monteur legt eine eigene Anfrage an",
         c,
         {schreibSql(u"anfragen/AC1"_s, kunde(u"AC1"_s, c, {}))},
         erlaubt},
        // the guest
        {"Gast liest die Anfrage", gast, {lesen(u"anfragen/AA1"_s)}, pd},
        {"Gast legt eine Anfrage an",
         gast,
         {schreibSql(u"anfragen/AG1"_s, kunde(u"AG1"_s, u"x"_s, {}))},
         pd},
        {"Gast löscht die Anfrage", gast, {loeschen(u"anfragen/AA2"_s)}, pd},
        {"Gast liest die Tabelle roh",
         gast,
         {u"SELECT count(*) FROM qv.dokumente WHERE pfad LIKE 'anfragen/%'"_s},
         pd},
        {"Gast setzt den Anfragezähler",
         gast,
         {schreibSql(zaehler, {{"stand", 9}}, "zusammenfuehren")},
         pd},
    };
    pruefeRoh(w, faelle);
}

} // namespace zugriffssql
