#include "kern/json/Json.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/ZugriffsregelnSql.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zugriffssqllager {

void mitglied(const zugriffssql::ServerWelt &w, int platz, const char *email, json::Json rechte)
{
    PostgresVerbindung p = zugriffssql::sitzung(w, zugriffssql::pruefer);
    p.ausfuehren(u"SET ROLE qv_verwalter"_s);
    p.ausfuehren(u"SELECT qv.server_setzen($1, $2::jsonb)"_s,
                 {PgWert::text(u"mitgliedsEintraege/%1_%2"_s.arg(w.schluesselA).arg(platz)),
                  PgWert {json::schreibe({{"lizenzSchluessel", json::utf8(w.schluesselA)},
                                          {"email", email},
                                          {"status", "aktiv"},
                                          {"rolle", "eigene"},
                                          {"rechte", std::move(rechte)}}),
                          false}});
}

json::Json buchung(const char *id, const QString &uid, const QString &schluessel)
{
    return {{"id", id},
            {"lagerArtikelId", "L1"},
            {"typ", "zugang"},
            {"menge", 5},
            {"eigentuemerId", json::utf8(uid)},
            {"vollzugriffUids", json::Json::array()},
            {"lizenzSchluessel", json::utf8(schluessel)}};
}

} // namespace zugriffssqllager

// Stock articles and bookings under company A's key: a member writes them only with the stock
// module's right, whoever he is; without a key a booking is his own record. Attacked from the
// members' own login roles, from company B's owner and from the guest.
TEST(ZugriffsregelnSql, LagerNurMitModulrecht)
{
    using zugriffssql::schreibSql;
    using zugriffssqllager::buchung;
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const zugriffssql::ServerWelt w = zugriffssql::baueWelt();
    const QString monteur = zugriffssql::registriere(w, u"mon@a.de"_s);
    const QString lagerist = zugriffssql::registriere(w, u"lager@a.de"_s);
    zugriffssqllager::mitglied(w, 1, "mon@a.de", json::Json::object());
    zugriffssqllager::mitglied(
        w,
        2,
        "lager@a.de",
        {{"lager", {{"ansehen", true}, {"anlegen", true}, {"bearbeiten", true}}}});
    zugriffssql::sitzung(w, w.a).ausfuehren(
        schreibSql(u"lager_buchungen/BA1"_s, buchung("BA1", w.a, w.schluesselA)));

    const std::optional<QString> pd = u"permission-denied"_s;
    const std::optional<QString> erlaubt = std::nullopt;
    json::Json artikel = buchung("LC1", monteur, w.schluesselA);
    artikel["appArtikelId"] = "QV-00001";
    const QList<zugriffssql::RohFall> faelle = {
        {"Lagerist bucht unter dem Firmenschlüssel",
         lagerist,
         {schreibSql(u"lager_buchungen/BL1"_s, buchung("BL1", lagerist, w.schluesselA))},
         erlaubt},
        {"Monteur ohne Lagerrecht bucht unter dem Firmenschlüssel",
         monteur,
         {schreibSql(u"lager_buchungen/BC1"_s, buchung("BC1", monteur, w.schluesselA))},
         pd},
        {"Monteur ohne Lagerrecht legt einen Lagerartikel der Firma an",
         monteur,
         {schreibSql(u"lager_artikel/LC1"_s, artikel)},
         pd},
        {"Monteur bucht ohne Firmenschlüssel für sich",
         monteur,
         {schreibSql(u"lager_buchungen/BC2"_s, buchung("BC2", monteur, {}))},
         erlaubt},
        {"Lagerist überschreibt die Buchung des Inhabers",
         lagerist,
         {schreibSql(u"lager_buchungen/BA1"_s, buchung("BA1", lagerist, w.schluesselA))},
         pd},
        {"Inhaber ändert seine Buchung in der Tabelle",
         w.a,
         {u"UPDATE qv.dokumente SET daten = daten || '{\"menge\": 500}' "
          "WHERE pfad = 'lager_buchungen/BA1'"_s},
         pd},
        {"Inhaber von B bucht unter dem Schlüssel von A",
         w.b,
         {schreibSql(u"lager_buchungen/BB1"_s, buchung("BB1", w.b, w.schluesselA))},
         pd},
        {"Gast bucht",
         zugriffssql::gast,
         {schreibSql(u"lager_buchungen/BG1"_s, buchung("BG1", {}, {}))},
         pd},
        {"Gast liest die Buchung des Inhabers",
         zugriffssql::gast,
         {u"SELECT qv.lesen('lager_buchungen/BA1')::text"_s},
         pd},
    };
    zugriffssql::pruefeRoh(w, faelle);
}
