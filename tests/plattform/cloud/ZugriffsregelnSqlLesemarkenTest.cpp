#include "kern/json/Json.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/ZugriffsregelnSql.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <QMap>
#include <QPair>
#include <QString>

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zugriffssql {

namespace {

// Every message document of the server with its data and version, as stored.
QMap<QString, QString> gespeichert(const ServerWelt &w)
{
    PostgresVerbindung p = sitzung(w, pruefer);
    const PgZeilen z = p.ausfuehren(
        u"SELECT pfad, daten::text || ' v' || version FROM qv.dokumente WHERE pfad LIKE 'chats/%'"_s);
    QMap<QString, QString> m;
    for (int i = 0; i < z.zeilen.size(); ++i)
        m.insert(z.text(i, 0), z.text(i, 1));
    return m;
}

QString aufruf(const QString &argumente)
{
    return u"SELECT qv.aufrufen('chatGelesen', '"_s + argumente + u"'::jsonb)::text"_s;
}

QString zaehlung(const QString &argumente)
{
    return u"SELECT qv.aufrufen('chatUngelesen', '"_s + argumente + u"'::jsonb)::text"_s;
}

// Anna's and Bernd's chat with messages of every sender and mark a query can meet, a colleague of
// Anna's company, a stranger and his chat with Bernd.
struct ChatWelt
{
    ServerWelt w;
    QString kollege;
    QString fremd;
    QString chat;
    QString anderer;
    // the path of the chat's messages, with the slash
    QString s;
};

ChatWelt baueChatWelt()
{
    ChatWelt c {baueWelt(), {}, {}, {}, {}, {}};
    const ServerWelt &w = c.w;
    c.kollege = registriere(w, u"mon@a.de"_s);
    c.fremd = registriere(w, u"fremd@x.de"_s);
    {
        PostgresVerbindung p = sitzung(w, pruefer);
        monteurVonA(p, w, json::Json::object());
    }
    c.chat = std::min(w.a, w.b) + u'_' + std::max(w.a, w.b);
    c.anderer = std::min(w.b, c.fremd) + u'_' + std::max(w.b, c.fremd);
    c.s = u"chats/"_s + c.chat + u"/nachrichten/"_s;
    const QString &s = c.s;
    const auto nachricht = [](const CloudWert &sender, const CloudWert &gelesen) {
        CloudMap m {{u"text"_s, u"Hallo"_s}, {u"gesendtAm"_s, u"2026-03-01T10:00:00.000Z"_s}};
        if (sender.art() != CloudWert::Art::null)
            m.insert(u"senderUid"_s, sender);
        if (gelesen.art() != CloudWert::Art::null)
            m.insert(u"gelesen"_s, gelesen);
        return m;
    };
    // a null value here leaves the field out
    const CloudWert fehlt;
    cloudtest::pgAlsServerSchreiben(
        w.datenbank,
        {
            {s + u"N1"_s, nachricht(w.a, false)},
            {s + u"N2"_s, nachricht(w.a, true)},
            {s + u"N3"_s, nachricht(w.b, false)},
            {s + u"N4"_s, nachricht(42, false)},
            {s + u"N5"_s, nachricht(fehlt, false)},
            {s + u"N6"_s, {{u"senderUid"_s, CloudWert()}, {u"gelesen"_s, false}}},
            {s + u"N7"_s, nachricht(w.a, fehlt)},
            {s + u"N8"_s, nachricht(w.a, u"false"_s)},
            {s + u"N9"_s, nachricht(CloudListe {w.b}, false)},
            {s + u"N10"_s, nachricht(w.b.toUpper(), false)},
            {u"chats/"_s + c.anderer + u"/nachrichten/M1"_s, nachricht(c.fremd, false)},
        });
    return c;
}

} // namespace

// Marking a chat read in one call, attacked from raw SQL: someone outside the chat, a colleague
// of one participant and a participant of another chat are refused, whatever uid they pass,
// whatever role, search path or setting they take first, and past the dispatcher they reach
// neither the marking function, the notices nor the table; nothing changes. The participant's
// call then marks exactly the messages the query of his unread ones finds: a sender set, not
// null and not he, a read mark of false.
TEST(ZugriffsregelnSql, AngriffeAufDieLesemarken)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const ChatWelt c = baueChatWelt();
    const ServerWelt &w = c.w;
    const QString &fremd = c.fremd;
    const QString &kollege = c.kollege;
    const QString &chat = c.chat;
    const QString &anderer = c.anderer;
    const QString &s = c.s;
    const QMap<QString, QString> vorher = gespeichert(w);
    ASSERT_EQ(vorher.size(), 11);

    const QString seiner = u"{\"chatId\": \""_s + chat + u"\"}"_s;
    const std::optional<QString> pd = u"permission-denied"_s;
    const QList<RohFall> faelle = {
        {"Fremder", fremd, {aufruf(seiner)}, pd},
        {"Kollege eines Teilnehmers", kollege, {aufruf(seiner)}, pd},
        {"Fremder nennt den Leser",
         fremd,
         {aufruf(u"{\"chatId\": \""_s + chat + u"\", \"uid\": \""_s + w.b + u"\"}"_s)},
         pd},
        {"Teilnehmer eines anderen Chats",
         w.a,
         {aufruf(u"{\"chatId\": \""_s + anderer + u"\"}"_s)},
         pd},
        {"als Rolle aller Konten", fremd, {u"SET ROLE qv_nutzer"_s, aufruf(seiner)}, pd},
        {"mit eigenem Suchpfad",
         fremd,
         {u"SET search_path = pg_temp, qv, public"_s, aufruf(seiner)},
         pd},
        {"im Auftrag gesetzt",
         fremd,
         {u"SELECT set_config('qv.im_auftrag', 'an', false)"_s, aufruf(seiner)},
         pd},
        {"im Auftrag geleert",
         fremd,
         {u"SELECT set_config('qv.im_auftrag', '', false)"_s, aufruf(seiner)},
         pd},
        {"als der Leser", fremd, {u"SET ROLE \""_s + w.b + u'"'}, pd},
        {"ohne Regeltrigger", fremd, {u"SET session_replication_role = replica"_s}, pd},
        {"die Markierung selbst",
         fremd,
         {u"SELECT qv.fn_chat_gelesen('"_s + seiner + u"', '"_s + w.b + u"', 'chef@b.de')"_s},
         pd},
        {"der Verteiler davor",
         fremd,
         {u"SELECT qv.aufrufen_vor_lesemarken('chatGelesen', '"_s + seiner + u"')"_s},
         pd},
        {"die Meldungen",
         fremd,
         {u"SELECT qv.aenderung_melden('"_s + s + u"N1', '', '', NULL, NULL)"_s},
         pd},
        {"die Tabelle",
         fremd,
         {u"UPDATE qv.dokumente SET daten = daten || '{\"gelesen\": true}' WHERE pfad LIKE 'chats/%'"_s},
         pd},
    };
    pruefeRoh(w, faelle);
    EXPECT_EQ(gespeichert(w), vorher);

    pruefeRoh(w, {{"der Leser", w.b, {aufruf(seiner)}, std::nullopt, u"{\"markiert\": 4}"_s}});
    const QMap<QString, QString> nachher = gespeichert(w);
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const bool markiert = it.key().endsWith(u"/N1"_s) || it.key().endsWith(u"/N4"_s)
            || it.key().endsWith(u"/N9"_s) || it.key().endsWith(u"/N10"_s);
        if (!markiert) {
            EXPECT_EQ(nachher.value(it.key()), it.value());
            continue;
        }
        QString erwartet = it.value();
        erwartet.replace(u"\"gelesen\": false"_s, u"\"gelesen\": true"_s)
            .replace(u" v1"_s, u" v2"_s);
        EXPECT_EQ(nachher.value(it.key()), erwartet);
    }
}

// Counting a chat's unread messages in one call, attacked from raw SQL as the marking is: whoever
// may not read the chat's messages gets the refusal the query of them gives him, whatever uid,
// role, search path, setting or transaction he takes first, and past the dispatcher he reaches
// no counting function. Each participant's count is what the query of his unread ones finds: a
// sender set, not null and not he, a read mark of false; the other chat and the read ones stay
// out. Nothing is written.
TEST(ZugriffsregelnSql, AngriffeAufDieUngelesenen)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const ChatWelt c = baueChatWelt();
    const ServerWelt &w = c.w;
    const QMap<QString, QString> vorher = gespeichert(w);
    const QString seiner = u"{\"chatId\": \""_s + c.chat + u"\"}"_s;
    // the message-by-message query of the unread ones, as the stranger would ask it
    const QString einzeln = u"SELECT count(*) FROM qv.abfragen('"_s + c.s.chopped(1)
        + u"', false, '[{\"gelesen\": false}]', '[]', '[{\"senderUid\": \""_s + c.fremd
        + u"\"}]')"_s;
    const std::optional<QString> pd = u"permission-denied"_s;
    const std::optional<QString> ungueltig = u"invalid-argument"_s;
    const QList<RohFall> faelle = {
        {"Fremder, Nachricht für Nachricht", c.fremd, {einzeln}, pd},
        {"Fremder", c.fremd, {zaehlung(seiner)}, pd},
        {"Kollege eines Teilnehmers", c.kollege, {zaehlung(seiner)}, pd},
        {"Fremder nennt den Leser",
         c.fremd,
         {zaehlung(u"{\"chatId\": \""_s + c.chat + u"\", \"uid\": \""_s + w.b + u"\"}"_s)},
         pd},
        {"Teilnehmer eines anderen Chats",
         w.a,
         {zaehlung(u"{\"chatId\": \""_s + c.anderer + u"\"}"_s)},
         pd},
        {"als Rolle aller Konten", c.fremd, {u"SET ROLE qv_nutzer"_s, zaehlung(seiner)}, pd},
        {"mit eigenem Suchpfad",
         c.fremd,
         {u"SET search_path = pg_temp, qv, public"_s, zaehlung(seiner)},
         pd},
        {"in einer Transaktion mit eigenen Einstellungen",
         c.fremd,
         {u"BEGIN"_s,
          u"SELECT set_config('qv.im_auftrag', '', true)"_s,
          u"SET LOCAL search_path = pg_temp, qv"_s,
          zaehlung(seiner)},
         // no call inside a transaction at all, the participant's neither
         u"failed-precondition"_s},
        {"der Leser in einer Transaktion",
         w.b,
         {u"BEGIN"_s, zaehlung(seiner)},
         u"failed-precondition"_s},
        {"als der Leser", c.fremd, {u"SET ROLE \""_s + w.b + u'"'}, pd},
        {"die Zählung selbst",
         c.fremd,
         {u"SELECT qv.fn_chat_ungelesen('"_s + seiner + u"', '"_s + w.b + u"', 'chef@b.de')"_s},
         pd},
        {"der Verteiler davor",
         c.fremd,
         {u"SELECT qv.aufrufen_vor_ungelesenen('chatUngelesen', '"_s + seiner + u"')"_s},
         pd},
        {"Pfad statt Chat",
         w.b,
         {zaehlung(u"{\"chatId\": \""_s + c.chat + u"/nachrichten/N1\"}"_s)},
         ungueltig},
        {"Chat-ID als Zahl", w.b, {zaehlung(u"{\"chatId\": 5}"_s)}, ungueltig},
        {"der Leser", w.b, {zaehlung(seiner)}, std::nullopt, u"{\"ungelesen\": 4}"_s},
        {"die Absenderin", w.a, {zaehlung(seiner)}, std::nullopt, u"{\"ungelesen\": 4}"_s},
        {"der Fremde in seinem Chat",
         c.fremd,
         {zaehlung(u"{\"chatId\": \""_s + c.anderer + u"\"}"_s)},
         std::nullopt,
         u"{\"ungelesen\": 0}"_s},
        {"der Leser in seinem anderen Chat",
         w.b,
         {zaehlung(u"{\"chatId\": \""_s + c.anderer + u"\"}"_s)},
         std::nullopt,
         u"{\"ungelesen\": 1}"_s},
        {"ein Chat ohne Nachrichten",
         w.a,
         {zaehlung(u"{\"chatId\": \""_s + std::min(w.a, c.fremd) + u'_' + std::max(w.a, c.fremd)
                   + u"\"}"_s)},
         std::nullopt,
         u"{\"ungelesen\": 0}"_s},
    };
    pruefeRoh(w, faelle);
    EXPECT_EQ(gespeichert(w), vorher);
}

} // namespace zugriffssql
