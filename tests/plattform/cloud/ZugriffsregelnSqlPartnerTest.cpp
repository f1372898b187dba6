#include "kern/json/Json.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/ZugriffsregelnSql.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zugriffssql {

// Customers and suppliers of company A under attack from a fitter of A who holds no right in
// either module, from his own login role, and from the guest; A's owner beside them.
TEST(ZugriffsregelnSql, AngriffeAufKundenUndLieferanten)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const ServerWelt w = baueWelt();
    const QString c = registriere(w, u"mon@a.de"_s);
    PostgresVerbindung p = sitzung(w, pruefer);
    monteurVonA(p, w, json::Json::object());
    PostgresVerbindung a = sitzung(w, w.a);
    json::Json lieferant = kunde(u"LA1"_s, w.a, w.schluesselA);
    lieferant["vollzugriffUids"] = json::Json::array({json::utf8(c)});
    a.ausfuehren(schreibSql(u"lieferanten/LA1"_s, lieferant));
    json::Json kundeA2 = kunde(u"KA2"_s, w.a, w.schluesselA);
    kundeA2["vollzugriffUids"] = json::Json::array({json::utf8(c)});
    a.ausfuehren(schreibSql(u"kunden/KA2"_s, kundeA2));

    const auto aendern = [](const QString &pfad) {
        return schreibSql(pfad, {{"notizen", "neu"}}, "aktualisieren");
    };
    const std::optional<QString> pd = u"permission-denied"_s;
    const std::optional<QString> erlaubt = std::nullopt;
    const QList<RohFall> faelle = {
        {"Inhaber legt einen Lieferanten der Firma an",
         w.a,
         {schreibSql(u"lieferanten/LA2"_s, kunde(u"LA2"_s, w.a, w.schluesselA))},
         erlaubt},
        {"Monteur ohne Lieferantenrecht legt einen Lieferanten der Firma an",
         c,
         {schreibSql(u"lieferanten/LC1"_s, kunde(u"LC1"_s, c, w.schluesselA))},
         pd},
        {"Monteur ohne Kundenrecht legt einen Kunden der Firma an",
         c,
         {schreibSql(u"kunden/KC1"_s, kunde(u"KC1"_s, c, w.schluesselA))},
         pd},
        {"Monteur legt einen eigenen Lieferanten ohne Firmenschlüssel an",
         c,
         {schreibSql(u"lieferanten/LC2"_s, kunde(u"LC2"_s, c, {}))},
         erlaubt},
        {"Monteur auf der Vollzugriffsliste ändert den Lieferanten der Firma",
         c,
         {aendern(u"lieferanten/LA1"_s)},
         pd},
        {"Monteur auf der Vollzugriffsliste ändert den Kunden der Firma",
         c,
         {aendern(u"kunden/KA2"_s)},
         pd},
        {"Inhaber ändert seinen Lieferanten", w.a, {aendern(u"lieferanten/LA1"_s)}, erlaubt},
        {"Monteur schreibt den Lieferanten an der Funktion vorbei",
         c,
         {u"UPDATE qv.dokumente SET daten = '{}'::jsonb WHERE pfad = 'lieferanten/LA1'"_s},
         pd},
        {"Gast legt einen Lieferanten an",
         gast,
         {schreibSql(u"lieferanten/LG1"_s, kunde(u"LG1"_s, w.a, w.schluesselA))},
         pd},
        {"Gast ändert den Lieferanten", gast, {aendern(u"lieferanten/LA1"_s)}, pd},
    };
    pruefeRoh(w, faelle);
}

// A meeting transcript below company A's customer, attacked by a fitter of A on the customer's
// full-access list but without the customer right, by B's owner, from their own login roles
// and as the guest: only A's owner writes it, and nobody passes the functions.
TEST(ZugriffsregelnSql, AngriffeAufBesprechungsinhalte)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const ServerWelt w = baueWelt();
    const QString c = registriere(w, u"mon2@a.de"_s);
    PostgresVerbindung p = sitzung(w, pruefer);
    p.ausfuehren(u"SET ROLE qv_verwalter"_s);
    p.ausfuehren(u"SELECT qv.server_setzen($1, $2::jsonb)"_s,
                 {PgWert::text(u"mitgliedsEintraege/"_s + w.schluesselA + u"_1"_s),
                  PgWert {json::schreibe({{"lizenzSchluessel", json::utf8(w.schluesselA)},
                                          {"email", "mon2@a.de"},
                                          {"status", "aktiv"},
                                          {"rolle", "monteur"},
                                          {"rechte", json::Json::object()}}),
                          false}});
    PostgresVerbindung a = sitzung(w, w.a);
    json::Json kundeA = kunde(u"KA9"_s, w.a, w.schluesselA);
    kundeA["vollzugriffUids"] = json::Json::array({json::utf8(c)});
    a.ausfuehren(schreibSql(u"kunden/KA9"_s, kundeA));
    const auto inhalt = [](const char *id) {
        return json::Json {{"id", id},
                           {"stand", "s1"},
                           {"segmente", json::Json::array({{{"text", "Preis 1.250,00 €"}}})}};
    };
    a.ausfuehren(schreibSql(u"kunden/KA9/besprechungen/N1"_s, inhalt("N1")));

    const std::optional<QString> pd = u"permission-denied"_s;
    const std::optional<QString> erlaubt = std::nullopt;
    const QList<RohFall> faelle = {
        {"Inhaber schreibt ein Transkript seines Kunden",
         w.a,
         {schreibSql(u"kunden/KA9/besprechungen/N2"_s, inhalt("N2"))},
         erlaubt},
        {"Monteur mit Vollzugriff, ohne Kundenrecht, überschreibt das Transkript",
         c,
         {schreibSql(u"kunden/KA9/besprechungen/N1"_s, inhalt("N1"))},
         pd},
        {"Monteur mit Vollzugriff, ohne Kundenrecht, löscht das Transkript",
         c,
         {schreibSql(u"kunden/KA9/besprechungen/N1"_s, json::Json::object(), "loeschen")},
         pd},
        {"Monteur ändert das Transkript an der Funktion vorbei",
         c,
         {u"UPDATE qv.dokumente SET daten = '{}'::jsonb "
          "WHERE pfad = 'kunden/KA9/besprechungen/N1'"_s},
         pd},
        {"Inhaber von B liest das Transkript",
         w.b,
         {u"SELECT qv.lesen('kunden/KA9/besprechungen/N1')::text"_s},
         pd},
        {"Inhaber von B schreibt ein Transkript unter den Kunden von A",
         w.b,
         {schreibSql(u"kunden/KA9/besprechungen/N3"_s, inhalt("N3"))},
         pd},
        {"Gast liest das Transkript",
         gast,
         {u"SELECT qv.lesen('kunden/KA9/besprechungen/N1')::text"_s},
         pd},
        {"Gast liest die Tabelle",
         gast,
         {u"SELECT daten::text FROM qv.dokumente WHERE pfad LIKE 'kunden/%/besprechungen/%'"_s},
         pd},
    };
    pruefeRoh(w, faelle);
}

// A supplier's activities and change log below it and below its company copy, attacked by a
// fitter of A on the supplier's full-access list but without the supplier right, by B's owner,
// and as the guest; A's owner writes both.
TEST(ZugriffsregelnSql, AngriffeAufLieferantenJournal)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const ServerWelt w = baueWelt();
    const QString c = registriere(w, u"mon3@a.de"_s);
    PostgresVerbindung p = sitzung(w, pruefer);
    p.ausfuehren(u"SET ROLE qv_verwalter"_s);
    p.ausfuehren(u"SELECT qv.server_setzen($1, $2::jsonb)"_s,
                 {PgWert::text(u"mitgliedsEintraege/"_s + w.schluesselA + u"_1"_s),
                  PgWert {json::schreibe({{"lizenzSchluessel", json::utf8(w.schluesselA)},
                                          {"email", "mon3@a.de"},
                                          {"status", "aktiv"},
                                          {"rolle", "monteur"},
                                          {"rechte", json::Json::object()}}),
                          false}});
    PostgresVerbindung a = sitzung(w, w.a);
    json::Json lieferant = kunde(u"LJ1"_s, w.a, w.schluesselA);
    lieferant["vollzugriffUids"] = json::Json::array({json::utf8(c)});
    a.ausfuehren(schreibSql(u"lieferanten/LJ1"_s, lieferant));
    const auto eintrag = [](const char *id) {
        return json::Json {{"id", id}, {"lieferantId", "LJ1"}, {"feld", "Name"}};
    };
    const QString spiegel = ersetze(u"firmen/{FA}/lieferanten/LJ1/aenderungen/"_s, w);
    a.ausfuehren(schreibSql(u"lieferanten/LJ1/aenderungen/E1"_s, eintrag("E1")));
    a.ausfuehren(schreibSql(spiegel + u"E1"_s, eintrag("E1")));
    const auto lies = [](const QString &pfad) {
        return u"SELECT qv.lesen('"_s + pfad + u"')::text"_s;
    };

    const std::optional<QString> pd = u"permission-denied"_s;
    const std::optional<QString> erlaubt = std::nullopt;
    const QList<RohFall> faelle = {
        {"Inhaber erfasst eine Aktivität seines Lieferanten",
         w.a,
         {schreibSql(u"lieferanten/LJ1/aktivitaeten/X1"_s, eintrag("X1"))},
         erlaubt},
        {"Inhaber schreibt die Firmenkopie eines Eintrags",
         w.a,
         {schreibSql(spiegel + u"E2"_s, eintrag("E2"))},
         erlaubt},
        {"Inhaber liest die Firmenkopie", w.a, {lies(spiegel + u"E1"_s)}, erlaubt},
        {"Monteur mit Vollzugriff, ohne Lieferantenrecht, erfasst eine Aktivität",
         c,
         {schreibSql(u"lieferanten/LJ1/aktivitaeten/X2"_s, eintrag("X2"))},
         pd},
        {"Monteur mit Vollzugriff, ohne Lieferantenrecht, überschreibt den Änderungsverlauf",
         c,
         {schreibSql(u"lieferanten/LJ1/aenderungen/E1"_s, eintrag("E1"))},
         pd},
        {"Monteur ohne Lieferantenrecht schreibt in die Firmenkopie",
         c,
         {schreibSql(spiegel + u"E3"_s, eintrag("E3"))},
         pd},
        {"Monteur ohne Lieferantenrecht liest die Firmenkopie", c, {lies(spiegel + u"E1"_s)}, pd},
        {"Monteur ändert den Verlauf an der Funktion vorbei",
         c,
         {u"UPDATE qv.dokumente SET daten = '{}'::jsonb "
          "WHERE pfad = 'lieferanten/LJ1/aenderungen/E1'"_s},
         pd},
        {"Inhaber von B liest A's Firmenkopie", w.b, {lies(spiegel + u"E1"_s)}, pd},
        {"Inhaber von B schreibt in A's Firmenkopie",
         w.b,
         {schreibSql(spiegel + u"E4"_s, eintrag("E4"))},
         pd},
        {"Gast liest den Verlauf", gast, {lies(u"lieferanten/LJ1/aenderungen/E1"_s)}, pd},
        {"Gast schreibt in die Firmenkopie",
         gast,
         {schreibSql(spiegel + u"E5"_s, eintrag("E5"))},
         pd},
    };
    pruefeRoh(w, faelle);
}

} // namespace zugriffssql
