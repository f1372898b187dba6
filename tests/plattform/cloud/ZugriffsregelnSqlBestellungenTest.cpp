#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/ZugriffsregelnSql.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zugriffssql {

// A's purchase orders and their number counter under attack on the server: from A's own login
// role, from B's, from a fitter of A without the purchasing right, and from the guest; raw SQL
// on the table as well as through the cloud's functions.
TEST(ZugriffsregelnSql, AngriffeAufBestellungen)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const ServerWelt w = baueWelt();
    const QString c = registriere(w, u"mon@a.de"_s);
    PostgresVerbindung p = sitzung(w, pruefer);
    monteurVonA(p, w, json::Json::object());
    const auto bestellung = [&w](const char *id, const char *status) {
        json::Json d = kunde(QString::fromLatin1(id), w.a, w.schluesselA);
        d.erase("name");
        d["nummer"] = "BE-2026-0000001";
        d["erstelltAm"] = "2026-03-05T09:00:00.000";
        d["status"] = status;
        d["lieferantenname"] = "Elektro Nord";
        d["positionen"] = json::Json::array({{{"id", "p1"}, {"bezeichnung", "Panel"}}});
        d["lieferungen"] = json::Json::array();
        return d;
    };
    PostgresVerbindung a = sitzung(w, w.a);
    a.ausfuehren(schreibSql(u"bestellungen/BA1"_s, bestellung("BA1", "bestellt")));
    a.ausfuehren(
        schreibSql(ersetze(u"firmen/{FA}/bestellungen/BA1"_s, w), bestellung("BA1", "bestellt")));
    a.ausfuehren(schreibSql(u"bestellungen/BA2"_s, bestellung("BA2", "entwurf")));
    const QString zaehler = ersetze(u"firmen/{FA}/nummernkreise/nummernkreis_BE-2026"_s, w);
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
        {"Inhaber liest seine Bestellung",
         w.a,
         {lesen(u"bestellungen/BA1"_s)},
         erlaubt,
         u"bestellt"_s},
        {"Inhaber bucht einen Wareneingang",
         w.a,
         {aendern(u"bestellungen/BA1"_s, {{"status", "teilgeliefert"}})},
         erlaubt},
        // a business letter: deleted only by data maintenance after its retention
        {"Inhaber löscht seine versandte Bestellung", w.a, {loeschen(u"bestellungen/BA1"_s)}, pd},
        {"Inhaber löscht die Firmenkopie",
         w.a,
         {loeschen(ersetze(u"firmen/{FA}/bestellungen/BA1"_s, w))},
         pd},
        {"Inhaber löscht die Bestellung aus der Tabelle",
         w.a,
         {u"DELETE FROM qv.dokumente WHERE pfad = 'bestellungen/BA1'"_s},
         pd},
        {"Inhaber ändert die Tabelle roh",
         w.a,
         {u"UPDATE qv.dokumente SET daten = '{}' WHERE pfad = 'bestellungen/BA2'"_s},
         pd},
        // the counter never runs back
        {"Inhaber zieht die nächste Bestellnummer",
         w.a,
         {schreibSql(zaehler, {{"stand", 6}}, "zusammenfuehren")},
         erlaubt},
        {"Inhaber setzt den Bestellzähler zurück",
         w.a,
         {schreibSql(zaehler, {{"stand", 1}}, "zusammenfuehren")},
         pd},
        {"Inhaber löscht den Bestellzähler", w.a, {loeschen(zaehler)}, pd},
        // another company
        {"B liest A's Bestellung", w.b, {lesen(u"bestellungen/BA1"_s)}, pd},
        {"B ändert A's Bestellung",
         w.b,
         {aendern(u"bestellungen/BA1"_s, {{"status", "storniert"}})},
         pd},
        {"B liest A's Firmenkopie",
         w.b,
         {lesen(ersetze(u"firmen/{FA}/bestellungen/BA1"_s, w))},
         pd},
        {"B zieht A's Bestellnummer",
         w.b,
         {schreibSql(zaehler, {{"stand", 7}}, "zusammenfuehren")},
         pd},
        // a member without the purchasing right
        {"Monteur ohne Einkaufsrecht liest die Bestellung der Firma",
         c,
         {lesen(u"bestellungen/BA1"_s)},
         pd},
        {"Monteur ohne Einkaufsrecht ändert die Bestellung der Firma",
         c,
         {aendern(u"bestellungen/BA2"_s, {{"kommission", "x"}})},
         pd},
        {"Monteur legt eine eigene Bestellung an",
         c,
         {schreibSql(u"bestellungen/BC1"_s, kunde(u"BC1"_s, c, {}))},
         erlaubt},
        // the guest
        {"Gast liest die Bestellung", gast, {lesen(u"bestellungen/BA1"_s)}, pd},
        {"Gast legt eine Bestellung an",
         gast,
         {schreibSql(u"bestellungen/BG1"_s, kunde(u"BG1"_s, u"x"_s, {}))},
         pd},
        {"Gast löscht die Bestellung", gast, {loeschen(u"bestellungen/BA2"_s)}, pd},
        {"Gast liest die Tabelle roh",
         gast,
         {u"SELECT count(*) FROM qv.dokumente WHERE pfad LIKE 'bestellungen/%'"_s},
         pd},
        {"Gast setzt den Bestellzähler",
         gast,
         {schreibSql(zaehler, {{"stand", 9}}, "zusammenfuehren")},
         pd},
    };
    pruefeRoh(w, faelle);
}

} // namespace zugriffssql
