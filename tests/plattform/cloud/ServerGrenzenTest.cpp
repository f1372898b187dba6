#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/postgres/PostgresCloud.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"
#include "plattform/cloud/postgres/PostgresZugang.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using cloudtest::warte;

// What the company server holds against its own accounts and the guest, in SQL sessions of
// their own, past every client: sign-in only through the server, no lock outliving its call,
// limits no session lifts, a connection budget that leaves owners and sign-ups a way in, and
// the cluster's other databases closed. Each attack stands beside the allowed neighbour that
// shows the refusal is the rule's.
namespace servergrenzen {

const QString passwort = u"geheim123"_s;

struct Welt
{
    QString datenbank;
    QString chef;
    QString firma;
    QString zaehler;
};

QString alsGast(const QString &datenbank, const QString &optionen = {})
{
    return datenbank + u" user=qv_gast password=qv_gast"_s + optionen;
}

QString alsKonto(const QString &datenbank, const QString &uid, const QString &optionen = {})
{
    return datenbank + u' ' + PostgresVerbindung::parameter(u"user"_s, uid) + u' '
        + PostgresVerbindung::parameter(u"password"_s,
                                        cloudtest::pgRollenPasswort(datenbank, uid, passwort))
        + optionen;
}

QString registriere(const QString &datenbank, const QString &email)
{
    PostgresVerbindung g(alsGast(datenbank));
    return g
        .ausfuehren(u"SELECT qv.registrieren($1, $2)"_s,
                    {PgWert::text(email), PgWert::text(g.scramVerifizierer(email, passwort))})
        .text(0, 0);
}

Welt baueWelt()
{
    Welt w;
    w.datenbank = cloudtest::pgNeueDatenbank();
    w.chef = registriere(w.datenbank, u"chef@a.de"_s);
    PostgresVerbindung s(alsKonto(w.datenbank, w.chef));
    const json::Json firma =
        json::lies(s.ausfuehren(u"SELECT qv.aufrufen('firmaAnlegen', '{\"name\": \"A\"}')::text"_s)
                       .text(0, 0)
                       .toUtf8());
    w.firma = json::textOder(firma, "firmaId");
    w.zaehler = u"firmen/"_s + w.firma + u"/nummernkreise/nummernkreis_RE-2026"_s;
    return w;
}

// The cloud's code of what `sql` fails with; empty when it succeeds.
QString fehlerVon(PostgresVerbindung &s, const QString &sql, const QList<PgWert> &werte = {})
{
    try {
        s.ausfuehren(sql, werte);
    } catch (const CloudFehler &f) {
        return f.code();
    }
    return {};
}

bool verbindet(const QString &text)
{
    try {
        PostgresVerbindung v(text);
        return v.offen();
    } catch (const CloudFehler &) {
        return false;
    }
}

QString zaehlerSchreiben(const Welt &w, int stand)
{
    const json::Json vorgang = json::Json::array(
        {{{"art", "ersetzen"}, {"pfad", json::utf8(w.zaehler)}, {"daten", {{"stand", stand}}}}});
    return u"SELECT qv.schreiben('"_s + QString::fromUtf8(json::schreibe(vorgang)) + u"')"_s;
}

// Draws the next number from the company counter as the client does: a transaction.
std::optional<int> nummerZiehen(PostgresCloud &cloud, const QString &zaehler)
{
    int gezogen = 0;
    try {
        warte(cloud.dokumente().fuehreTransaktionAus([&](Transaktion &t) {
            const Dokument d = t.lies(zaehler);
            gezogen = int(d.daten.value(u"stand"_s).zahl().value_or(0)) + 1;
            t.setze(zaehler, {{u"stand"_s, CloudWert(double(gezogen))}}, Schreibart::ersetzen);
        }));
    } catch (const CloudFehler &) {
        return std::nullopt;
    }
    return gezogen;
}

std::unique_ptr<PostgresCloud>
angemeldet(const QString &datenbank, TestUhr &uhr, const QString &email)
{
    PostgresCloudOptionen optionen;
    optionen.verbindung = datenbank;
    optionen.passwortRunden = cloudtest::pgTestRunden;
    auto cloud = std::make_unique<PostgresCloud>(optionen, uhr, nullptr);
    warte(cloud->starte());
    warte(cloud->anmeldung().anmelden(email, passwort));
    return cloud;
}

// Waits until the session is ended from outside; answers how long that took.
std::optional<qint64> endetInnerhalb(PostgresVerbindung &s, int ms, const QString &sql = {})
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) {
        QThread::msleep(100);
        if (fehlerVon(s, sql.isEmpty() ? u"SELECT 1"_s : sql) == u"unavailable"_s || !s.offen())
            return uhr.elapsed();
    }
    return std::nullopt;
}

// An account signs in only through the server's sign-in: its role has no lasting password, the
// typed password or the derived secret open no session, an account cannot give its role a
// password of its own, and the guest learns no list of accounts. A guesser blocks the account
// only for his own machine: the owner's other machine still gets in.
TEST(ServerGrenzen, AnmeldungNurUeberDenServer)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const Welt w = baueWelt();
    PostgresVerbindung gast(alsGast(w.datenbank));

    EXPECT_FALSE(verbindet(w.datenbank + u" user="_s + w.chef + u" password="_s + passwort));
    EXPECT_TRUE(verbindet(alsKonto(w.datenbank, w.chef)));

    EXPECT_EQ(fehlerVon(gast, u"SELECT count(*) FROM pg_roles"_s), u"permission-denied"_s);
    EXPECT_EQ(fehlerVon(gast, u"SELECT count(*) FROM pg_auth_members"_s), u"permission-denied"_s);
    EXPECT_EQ(fehlerVon(gast, u"SELECT pg_get_userbyid(10)"_s), u"permission-denied"_s);
    EXPECT_EQ(fehlerVon(gast, u"SELECT qv.anmeldeform('chef@a.de')"_s), u"permission-denied"_s);
    EXPECT_EQ(fehlerVon(gast, u"SELECT qv.anmelderunden('chef@a.de')"_s), QString());

    PostgresVerbindung chef(alsKonto(w.datenbank, w.chef));
    EXPECT_EQ(fehlerVon(chef, u"ALTER ROLE \""_s + w.chef + u"\" PASSWORD 'bleibt123'"_s),
              u"permission-denied"_s);
    EXPECT_EQ(fehlerVon(chef,
                        u"SELECT qv.passwort_setzen($1, 1000)"_s,
                        {PgWert::text(chef.scramVerifizierer(w.chef, passwort))}),
              QString());

    // Five wrong secrets from this machine (the local socket) block the account here only.
    for (int i = 0; i < 5; ++i)
        EXPECT_THROW((void)pgzugang::ticket(gast, u"chef@a.de"_s, u"falsch99"_s), CloudFehler);
    try {
        (void)pgzugang::ticket(gast, u"chef@a.de"_s, passwort);
        ADD_FAILURE() << "Trotz Sperre angemeldet";
    } catch (const CloudFehler &f) {
        EXPECT_EQ(f.code(), u"too-many-requests"_s);
    }
    QString tcp = w.datenbank;
    tcp.replace(QRegularExpression(u"host=\\S+"_s), u"host=127.0.0.1"_s);
    PostgresVerbindung andererRechner(alsGast(tcp));
    EXPECT_FALSE(pgzugang::ticket(andererRechner, u"chef@a.de"_s, passwort).passwort.isEmpty());
}

// No server function returns with a lock held: inside a transaction block nothing is written or
// locked, so a member cannot sit on the company's invoice counter and the guest not on the
// sign-up lock; a transaction held open anyway is ended past the idle limit by the server,
// and one that keeps itself busy is ended past the longest transaction by the watchdog.
TEST(ServerGrenzen, SperrenEndenMitDemAufruf)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const Welt w = baueWelt();
    TestUhr uhr;
    auto buero = angemeldet(w.datenbank, uhr, u"chef@a.de"_s);
    ASSERT_EQ(nummerZiehen(*buero, w.zaehler), 1);

    PostgresVerbindung angreifer(alsKonto(w.datenbank, w.chef));
    EXPECT_EQ(fehlerVon(angreifer, u"SELECT qv.lesen_gesperrt($1)"_s, {PgWert::text(w.zaehler)}),
              u"permission-denied"_s);
    angreifer.ausfuehren(u"BEGIN"_s);
    EXPECT_EQ(fehlerVon(angreifer, zaehlerSchreiben(w, 7)), u"failed-precondition"_s);
    angreifer.ausfuehren(u"ROLLBACK"_s);
    EXPECT_EQ(fehlerVon(angreifer, zaehlerSchreiben(w, 7)), QString());

    // The guest cannot hold the sign-up lock: inside a block the sign-up is refused, and another
    // sign-up meanwhile passes.
    PostgresVerbindung gast(alsGast(w.datenbank));
    gast.ausfuehren(u"BEGIN"_s);
    EXPECT_EQ(fehlerVon(gast,
                        u"SELECT qv.registrieren('x@y.de', $1)"_s,
                        {PgWert::text(gast.scramVerifizierer(u"x"_s, passwort))}),
              u"failed-precondition"_s);
    EXPECT_FALSE(registriere(w.datenbank, u"neu@y.de"_s).isEmpty());

    // Held open anyway, past the limits: the counter is drawn meanwhile at once, and the
    // session is ended; the limit cannot be lifted first.
    EXPECT_EQ(fehlerVon(angreifer, u"SET idle_in_transaction_session_timeout = 0"_s),
              u"permission-denied"_s);
    EXPECT_EQ(fehlerVon(angreifer, u"SET idle_in_transaction_session_timeout = '1h'"_s),
              u"permission-denied"_s);
    angreifer.ausfuehren(u"BEGIN"_s);
    angreifer.ausfuehren(u"SELECT qv.lesen($1)"_s, {PgWert::text(w.zaehler)});
    QElapsedTimer seit;
    seit.start();
    EXPECT_EQ(nummerZiehen(*buero, w.zaehler), 8);
    EXPECT_LT(seit.elapsed(), 2000);
    QThread::msleep(4500);
    EXPECT_FALSE(angreifer.offen() && fehlerVon(angreifer, u"SELECT 1"_s).isEmpty());
    EXPECT_EQ(nummerZiehen(*buero, w.zaehler), 9);

    // A transaction that keeps itself busy never idles, yet the watchdog ends it.
    PostgresVerbindung fleissig(alsKonto(w.datenbank, w.chef));
    fleissig.ausfuehren(u"BEGIN"_s);
    fleissig.ausfuehren(u"SELECT qv.lesen($1)"_s, {PgWert::text(w.zaehler)});
    const std::optional<qint64> beendet = endetInnerhalb(fleissig, 15000);
    ASSERT_TRUE(beendet) << "Die Transaktion lief weiter";
    EXPECT_GE(*beendet, 4000);
}

// Limits a session may lower but never lift, from every entry: SET, set_config(), connection
// options and the role's own settings; the temporary-file limit is the server's; the old
// dispatchers that skipped the limit check are closed.
TEST(ServerGrenzen, GrenzenBleiben)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const Welt w = baueWelt();
    PostgresVerbindung konto(alsKonto(w.datenbank, w.chef));
    PostgresVerbindung gast(alsGast(w.datenbank));
    EXPECT_EQ(konto.ausfuehren(u"SHOW statement_timeout"_s).text(0, 0), u"1min"_s);
    EXPECT_EQ(gast.ausfuehren(u"SHOW statement_timeout"_s).text(0, 0), u"30s"_s);
    EXPECT_EQ(konto.ausfuehren(u"SHOW temp_file_limit"_s).text(0, 0), u"1GB"_s);

    struct Fall
    {
        PostgresVerbindung *wer;
        const char16_t *sql;
        const char16_t *fehler;
    };
    const QString rolle = u"ALTER ROLE \""_s + w.chef + u"\" SET "_s;
    const Fall faelle[] = {
        {&konto, u"SET statement_timeout = 0", u"permission-denied"},
        {&konto, u"SET statement_timeout = '61s'", u"permission-denied"},
        {&konto, u"SET statement_timeout = '5s'", u""},
        {&konto, u"SELECT set_config('statement_timeout', '0', false)", u"permission-denied"},
        {&konto, u"SELECT set_config('statement_timeout', '2s', true)", u""},
        {&konto, u"RESET statement_timeout", u""},
        {&gast, u"SET statement_timeout = '31s'", u"permission-denied"},
        {&gast, u"SET statement_timeout = '20s'", u""},
        {&konto, u"SET work_mem = '4GB'", u"permission-denied"},
        {&konto, u"SET work_mem = '32MB'", u""},
        {&konto, u"SET maintenance_work_mem = '4GB'", u"permission-denied"},
        {&konto, u"SET temp_file_limit = -1", u"permission-denied"},
        {&konto,
         u"SELECT qv.aufrufen_vor_kontoloeschung('lizenzUidsAbrufen', '{}')",
         u"permission-denied"},
        {&konto,
         u"SELECT qv.aufrufen_vor_datenpflege('lizenzUidsAbrufen', '{}')",
         u"permission-denied"},
        {&konto, u"SELECT qv.aufrufen('lizenzUidsAbrufen', '{}')", u""},
    };
    for (const Fall &f : faelle) {
        const QString sql = QString::fromUtf16(f.sql);
        SCOPED_TRACE(sql.toStdString());
        EXPECT_EQ(fehlerVon(*f.wer, sql), QString::fromUtf16(f.fehler));
    }
    EXPECT_EQ(fehlerVon(konto, rolle + u"statement_timeout = 0"_s), u"permission-denied"_s);
    EXPECT_EQ(fehlerVon(konto, rolle + u"work_mem = '4GB'"_s), u"permission-denied"_s);
    EXPECT_EQ(fehlerVon(konto, rolle + u"statement_timeout = '10s'"_s), QString());
    EXPECT_EQ(fehlerVon(konto, u"ALTER ROLE \""_s + w.chef + u"\" RESET statement_timeout"_s),
              QString());

    EXPECT_FALSE(verbindet(alsKonto(w.datenbank, w.chef, u" options='-c statement_timeout=0'"_s)));
    EXPECT_FALSE(verbindet(alsGast(w.datenbank, u" options='-c work_mem=4GB'"_s)));
    EXPECT_TRUE(verbindet(alsKonto(w.datenbank, w.chef, u" options='-c statement_timeout=5s'"_s)));

    // The session's own timer ends CPU work at the limit it chose.
    konto.ausfuehren(u"SET statement_timeout = '300ms'"_s);
    QElapsedTimer seit;
    seit.start();
    EXPECT_EQ(fehlerVon(konto, u"SELECT count(*) FROM generate_series(1, 10000000000)"_s),
              u"unavailable"_s);
    EXPECT_LT(seit.elapsed(), 5000);
}

// Accounts together stay within their connection budget, whose last places are the owners':
// with the budget full, a further account is refused while the owner and a new sign-up (through
// the guest, which has its own limit) still get in.
TEST(ServerGrenzen, VerbindungsbudgetLaesstInhaberUndRegistrierungDurch)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const Welt w = baueWelt();
    std::vector<QString> konten;
    for (int i = 0; i < 16; ++i)
        konten.push_back(registriere(w.datenbank, u"m%1@a.de"_s.arg(i)));
    std::vector<QString> texte;
    for (const QString &uid : konten)
        texte.push_back(alsKonto(w.datenbank, uid));

    std::vector<std::unique_ptr<PostgresVerbindung>> offen;
    QString abgewiesen;
    for (int runde = 0; runde < 11 && abgewiesen.isEmpty(); ++runde)
        for (const QString &text : texte) {
            try {
                offen.push_back(std::make_unique<PostgresVerbindung>(text));
            } catch (const CloudFehler &f) {
                abgewiesen = fehlerText(f);
                break;
            }
        }
    ASSERT_TRUE(abgewiesen.contains(u"too many connections of accounts"_s))
        << abgewiesen.toStdString() << " nach " << offen.size() << " Verbindungen";
    EXPECT_GE(offen.size(), 100u);

    EXPECT_TRUE(verbindet(alsKonto(w.datenbank, w.chef)));
    EXPECT_FALSE(registriere(w.datenbank, u"spaeter@a.de"_s).isEmpty());
    EXPECT_FALSE(verbindet(texte.front()));

    offen.clear();
    EXPECT_TRUE(verbindet(texte.front()));
}

// Accounts and the guest reach only the company's database, not the cluster's own.
TEST(ServerGrenzen, AndereDatenbankenGeschlossen)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const Welt w = baueWelt();
    QString postgres = w.datenbank;
    postgres.replace(QRegularExpression(u"dbname=\\S+"_s), u"dbname=postgres"_s);
    const QString ticket = cloudtest::pgRollenPasswort(w.datenbank, w.chef, passwort);
    EXPECT_FALSE(verbindet(postgres + u" user="_s + w.chef + u" password="_s + ticket));
    EXPECT_FALSE(verbindet(alsGast(postgres)));
    EXPECT_TRUE(verbindet(w.datenbank + u" user="_s + w.chef + u" password="_s + ticket));

    PostgresVerbindung konto(alsKonto(w.datenbank, w.chef));
    EXPECT_EQ(fehlerVon(konto, u"CREATE TEMP TABLE t (x int)"_s), u"permission-denied"_s);
    EXPECT_EQ(fehlerVon(konto, u"SELECT lo_creat(-1)"_s), u"permission-denied"_s);
    EXPECT_EQ(fehlerVon(konto, u"SELECT count(*) FROM pg_stat_activity"_s), u"permission-denied"_s);
    EXPECT_EQ(fehlerVon(konto, u"SELECT count(*) FROM qv.konten"_s), u"permission-denied"_s);
    EXPECT_EQ(fehlerVon(konto, u"SELECT qv.lesen('users/' || session_user)"_s), QString());
}

} // namespace servergrenzen
