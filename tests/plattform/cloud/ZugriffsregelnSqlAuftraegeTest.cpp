#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/ZugriffsregelnSql.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zugriffssql {

// A's orders under attack on the server, where a deleted order is a tombstone written over it:
// from A's own login role, from a fitter of A who edits orders but may not delete them, from B
// and from the guest; through the cloud's functions and raw SQL on the table.
TEST(ZugriffsregelnSql, AngriffeAufAuftragsLoeschung)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const ServerWelt w = baueWelt();
    const QString c = registriere(w, u"mon@a.de"_s);
    PostgresVerbindung p = sitzung(w, pruefer);
    p.ausfuehren(u"SET ROLE qv_verwalter"_s);
    const json::Json recht = {{"ansehen", true},
                              {"anlegen", true},
                              {"bearbeiten", true},
                              {"loeschen", false},
                              {"freigeben", false}};
    p.ausfuehren(u"SELECT qv.server_setzen($1, $2::jsonb)"_s,
                 {PgWert::text(u"mitgliedsEintraege/"_s + w.schluesselA + u"_1"_s),
                  PgWert {json::schreibe({{"lizenzSchluessel", json::utf8(w.schluesselA)},
                                          {"email", "mon@a.de"},
                                          {"status", "aktiv"},
                                          {"rolle", "monteur"},
                                          {"rechte", {{"auftraege", recht}}}}),
                          false}});
    const auto auftrag = [&w, &c](const char *id, const char *status) {
        json::Json d = kunde(QString::fromLatin1(id), w.a, w.schluesselA);
        d.erase("name");
        d["nummer"] = "AB-2026-0000001";
        d["status"] = status;
        d["erstelltAm"] = "2026-03-05T09:00:00.000";
        d["geaendertAm"] = "2026-03-05T09:00:00.000";
        d["vollzugriffUids"] = json::Json::array({json::utf8(c)});
        d["positionen"] = json::Json::array({{{"id", "p1"}, {"bezeichnung", "Panel"}}});
        return d;
    };
    const auto grabstein = [&w](const char *id) {
        return json::Json {{"id", id},
                           {"geloescht", true},
                           {"geaendertAm", "2026-03-06T10:00:00.000"},
                           {"eigentuemerId", json::utf8(w.a)},
                           {"lizenzSchluessel", json::utf8(w.schluesselA)}};
    };
    PostgresVerbindung a = sitzung(w, w.a);
    for (const char *id : {"AE1", "AE2"}) {
        a.ausfuehren(schreibSql(u"auftraege/"_s + QString::fromLatin1(id), auftrag(id, "entwurf")));
        a.ausfuehren(schreibSql(ersetze(u"firmen/{FA}/auftraege/"_s, w) + QString::fromLatin1(id),
                                auftrag(id, "entwurf")));
    }
    a.ausfuehren(schreibSql(u"auftraege/AB1"_s, auftrag("AB1", "bestaetigt")));
    a.ausfuehren(
        schreibSql(ersetze(u"firmen/{FA}/auftraege/AB1"_s, w), auftrag("AB1", "bestaetigt")));

    const auto aendern = [](const QString &pfad, const json::Json &felder) {
        return schreibSql(pfad, felder, "aktualisieren");
    };
    const auto status = [](const QString &pfad) {
        return u"SELECT coalesce((qv.lesen('"_s + pfad + u"') ->> 'status'), 'fehlt')"_s;
    };
    const std::optional<QString> pd = u"permission-denied"_s;
    const std::optional<QString> erlaubt = std::nullopt;
    const QString kopieAB1 = ersetze(u"firmen/{FA}/auftraege/AB1"_s, w);
    const QList<RohFall> faelle = {
        // a confirmed order is cancelled, never deleted nor turned back into a draft
        {"Inhaber setzt einen Grabstein auf seinen bestätigten Auftrag",
         w.a,
         {schreibSql(u"auftraege/AB1"_s, grabstein("AB1"))},
         pd},
        {"Inhaber setzt einen Grabstein auf die Firmenkopie",
         w.a,
         {schreibSql(kopieAB1, grabstein("AB1"))},
         pd},
        {"Inhaber markiert den bestätigten Auftrag als gelöscht",
         w.a,
         {aendern(u"auftraege/AB1"_s, {{"geloescht", true}})},
         pd},
        {"Inhaber setzt den bestätigten Auftrag auf Entwurf zurück",
         w.a,
         {aendern(u"auftraege/AB1"_s, {{"status", "entwurf"}})},
         pd},
        {"Inhaber setzt den bestätigten Auftrag in der Tabelle roh auf Entwurf",
         w.a,
         {u"UPDATE qv.dokumente SET daten = jsonb_set(daten, '{status}', '\"entwurf\"') "
          "WHERE pfad = 'auftraege/AB1'"_s},
         pd},
        {"Inhaber storniert den bestätigten Auftrag",
         w.a,
         {aendern(u"auftraege/AB1"_s, {{"status", "storniert"}})},
         erlaubt},
        {"Der stornierte Auftrag ist noch da",
         w.a,
         {status(u"auftraege/AB1"_s)},
         erlaubt,
         u"storniert"_s},
        // a draft gives way, to whoever may delete orders
        {"Monteur ändert den Entwurf",
         c,
         {aendern(u"auftraege/AE1"_s, {{"kommission", "Halle 3"}})},
         erlaubt},
        {"Monteur ohne Löschrecht setzt einen Grabstein auf den Entwurf",
         c,
         {schreibSql(u"auftraege/AE1"_s, grabstein("AE1"))},
         pd},
        {"Monteur ohne Löschrecht setzt einen Grabstein auf die Firmenkopie",
         c,
         {schreibSql(ersetze(u"firmen/{FA}/auftraege/AE1"_s, w), grabstein("AE1"))},
         pd},
        {"Inhaber setzt einen Grabstein auf den Entwurf",
         w.a,
         {schreibSql(u"auftraege/AE2"_s, grabstein("AE2")),
          schreibSql(ersetze(u"firmen/{FA}/auftraege/AE2"_s, w), grabstein("AE2"))},
         erlaubt},
        // another company and the guest
        {"B setzt einen Grabstein auf A's Entwurf",
         w.b,
         {schreibSql(u"auftraege/AE1"_s, grabstein("AE1"))},
         pd},
        {"Gast setzt einen Grabstein auf A's Entwurf",
         gast,
         {schreibSql(u"auftraege/AE1"_s, grabstein("AE1"))},
         pd},
        {"Gast löscht A's Entwurf aus der Tabelle",
         gast,
         {u"DELETE FROM qv.dokumente WHERE pfad = 'auftraege/AE1'"_s},
         pd},
        {"Der Entwurf des Monteurs ist noch da",
         w.a,
         {status(u"auftraege/AE1"_s)},
         erlaubt,
         u"entwurf"_s},
    };
    pruefeRoh(w, faelle);
}

} // namespace zugriffssql
