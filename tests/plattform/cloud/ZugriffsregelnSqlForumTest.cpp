#include "kern/json/Json.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/ZugriffsregelnSql.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zugriffssql {

// Forum posts on the company server, from each account's own login role and past the
// functions: nobody but a moderator deletes another's post, nobody edits it, an address
// appointed before its account existed grants nothing, and only administrators appoint.
TEST(ZugriffsregelnSql, AngriffeAufDasForum)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const ServerWelt w = baueWelt();
    const QString moderator = registriere(w, u"mod@a.de"_s);
    PostgresVerbindung p = sitzung(w, pruefer);
    p.ausfuehren(u"SET ROLE qv_verwalter"_s);
    const auto ernenne = [&](const char *email, const QString &uid) {
        p.ausfuehren(
            u"SELECT qv.server_setzen($1, $2::jsonb)"_s,
            {PgWert::text(u"moderatoren/"_s + QString::fromLatin1(email)),
             PgWert {json::schreibe({{"email", email}, {"uid", json::utf8(uid)}}), false}});
    };
    ernenne("mod@a.de", moderator);
    // appointed before anyone had the address
    ernenne("spaet@a.de", u"uAlt"_s);
    const QString spaet = registriere(w, u"spaet@a.de"_s);

    const QString jetzt =
        QDateTime::currentDateTimeUtc().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s) + u'Z';
    const json::Json beitrag = {{"autorUid", json::utf8(w.a)},
                                {"autorName", "Chef A"},
                                {"text", "Frage"},
                                {"erstelltAm", json::utf8(jetzt)},
                                {"autorVerifiziert", false},
                                {"reaktionen", json::Json::object()},
                                {"antwortCount", 0},
                                {"gemeldetVon", json::Json::array()}};
    sitzung(w, w.a).ausfuehren(schreibSql(u"forum/P1"_s, beitrag));
    sitzung(w, w.b).ausfuehren(schreibSql(
        u"forum/P1/antworten/R1"_s,
        {{"autorUid", json::utf8(w.b)}, {"text", "Antwort"}, {"erstelltAm", json::utf8(jetzt)}}));

    const std::optional<QString> pd = u"permission-denied"_s;
    const std::optional<QString> erlaubt = std::nullopt;
    const QList<RohFall> faelle = {
        {"Fremder löscht einen fremden Beitrag",
         w.b,
         {schreibSql(u"forum/P1"_s, json::Json::object(), "loeschen")},
         pd},
        {"Fremder ändert den Text eines fremden Beitrags",
         w.b,
         {schreibSql(u"forum/P1"_s, {{"text", "Spam"}}, "aktualisieren")},
         pd},
        {"Fremder ändert den Text an der Funktion vorbei",
         w.b,
         {u"UPDATE qv.dokumente SET daten = jsonb_set(daten, '{text}', '\"Spam\"') "
          "WHERE pfad = 'forum/P1'"_s},
         pd},
        {"Moderator ändert den Text eines fremden Beitrags",
         moderator,
         {schreibSql(u"forum/P1"_s, {{"text", "Gelöscht"}}, "aktualisieren")},
         pd},
        {"Später Registrierter mit ernannter Adresse löscht",
         spaet,
         {schreibSql(u"forum/P1"_s, json::Json::object(), "loeschen")},
         pd},
        {"Moderator ernennt einen weiteren Moderator",
         moderator,
         {schreibSql(u"moderatoren/chef@b.de"_s,
                     {{"email", "chef@b.de"}, {"uid", json::utf8(w.b)}})},
         pd},
        {"Nutzer ernennt sich selbst",
         w.b,
         {schreibSql(u"moderatoren/chef@b.de"_s,
                     {{"email", "chef@b.de"}, {"uid", json::utf8(w.b)}})},
         pd},
        {"Nutzer legt einen Beitrag im Namen eines anderen an",
         w.b,
         {schreibSql(u"forum/P2"_s, beitrag)},
         pd},
        {"Autor des Beitrags löscht die fremde Antwort darunter",
         w.a,
         {schreibSql(u"forum/P1/antworten/R1"_s, json::Json::object(), "loeschen")},
         erlaubt},
        {"Moderator löscht den fremden Beitrag",
         moderator,
         {schreibSql(u"forum/P1"_s, json::Json::object(), "loeschen")},
         erlaubt},
        {"Der Beitrag ist fort",
         w.a,
         {u"SELECT coalesce(qv.lesen('forum/P1')::text, 'fort')"_s},
         erlaubt,
         u"fort"_s},
    };
    pruefeRoh(w, faelle);
}

} // namespace zugriffssql
