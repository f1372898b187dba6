#include "plattform/cloud/postgres/PostgresCloud.h"

#include "hilfen/TestHilfen.h"
#include "plattform/DateiGeheimnisspeicher.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Funktionen.h"
#include "plattform/cloud/Funktionsaufruf.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/postgres/PostgresAnmeldung.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using cloudtest::warte;

namespace {

template <typename T> QString pgFehlerCode(QFuture<T> zukunft)
{
    try {
        warte(zukunft);
    } catch (const CloudFehler &f) {
        return f.code();
    }
    return {};
}

// Clients of one test database of the throw-away cluster.
class PostgresCloudTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
        datenbank = cloudtest::pgNeueDatenbank();
    }

    PostgresCloudOptionen optionen() const
    {
        PostgresCloudOptionen o;
        o.verbindung = datenbank;
        o.passwortRunden = cloudtest::pgTestRunden;
        return o;
    }
    std::unique_ptr<PostgresCloud> neu(Geheimnisspeicher *sitzungen = nullptr)
    {
        auto cloud = std::make_unique<PostgresCloud>(optionen(), uhr, sitzungen);
        warte(cloud->starte());
        return cloud;
    }
    static QString registriere(PostgresCloud &cloud, const QString &email)
    {
        return warte(cloud.anmeldung().registrieren(email, u"geheim123"_s)).uid;
    }
    // The account's own database session, without the client: what the database itself allows.
    PostgresVerbindung roh(const QString &uid)
    {
        return PostgresVerbindung(datenbank + u" user="_s + uid + u' '
                                  + PostgresVerbindung::parameter(
                                      u"password"_s, cloudtest::pgRollenPasswort(datenbank, uid)));
    }

    QString datenbank;
    TestUhr uhr;
};

} // namespace

// A member of company B cannot read or write company A's documents, files or functions: the
// database refuses, whether asked through the client or by statements of his own session.
TEST_F(PostgresCloudTest, FirmenBleibenGetrennt)
{
    auto a = neu();
    auto b = neu();
    const QString uidA = registriere(*a, u"chef@a.de"_s);
    const QString uidB = registriere(*b, u"chef@b.de"_s);
    const auto firmaA = cloudtest::firmaAnlegen(a->funktionen(), "A");
    const auto firmaB = cloudtest::firmaAnlegen(b->funktionen(), "B");
    const QString k = firmaA.lizenzSchluessel;
    warte(a->dokumente().setze(
        u"kunden/KA1"_s, cloudtest::kundeVon(u"KA1"_s, uidA, k), Schreibart::ersetzen));
    warte(a->dokumente().setze(u"firmen/"_s + firmaA.firmaId + u"/kunden/KA1"_s,
                               cloudtest::kundeVon(u"KA1"_s, uidA, k),
                               Schreibart::ersetzen));
    const QString beleg = u"belege/"_s + k + u"/bestellung/B1/a.pdf"_s;
    (void)warte(a->dateien().hochladen("PDF", u"application/pdf"_s, beleg));

    auto &d = b->dokumente();
    // documents
    EXPECT_EQ(pgFehlerCode(d.lies(u"kunden/KA1"_s)), u"permission-denied"_s);
    EXPECT_EQ(pgFehlerCode(d.lies(u"firmen/"_s + firmaA.firmaId)), u"permission-denied"_s);
    EXPECT_EQ(pgFehlerCode(d.lies(u"firmenLizenzen/"_s + k)), u"permission-denied"_s);
    // a query that could find A's records is refused as a whole
    EXPECT_EQ(pgFehlerCode(d.abfragen(
                  Abfrage::auf(u"kunden"_s).wo(u"lizenzSchluessel"_s, Vergleich::gleich, k))),
              u"permission-denied"_s);
    EXPECT_EQ(pgFehlerCode(d.abfragen(Abfrage::auf(u"firmen/"_s + firmaA.firmaId + u"/kunden"_s))),
              u"permission-denied"_s);
    EXPECT_EQ(pgFehlerCode(d.setze(u"firmen/"_s + firmaA.firmaId + u"/kunden/KB1"_s,
                                   cloudtest::kundeVon(u"KB1"_s, uidB, k),
                                   Schreibart::ersetzen)),
              u"permission-denied"_s);
    EXPECT_EQ(pgFehlerCode(d.aktualisiere(u"kunden/KA1"_s, {{u"name"_s, u"Meier"_s}})),
              u"permission-denied"_s);
    EXPECT_EQ(pgFehlerCode(d.loesche(u"kunden/KA1"_s)), u"permission-denied"_s);
    // his own key on a record does not make him a member of A
    EXPECT_EQ(pgFehlerCode(d.setze(
                  u"kunden/KB2"_s, cloudtest::kundeVon(u"KB2"_s, uidB, k), Schreibart::ersetzen)),
              u"permission-denied"_s);
    // files
    EXPECT_EQ(pgFehlerCode(b->dateien().herunterladen(beleg)), u"permission-denied"_s);
    EXPECT_EQ(pgFehlerCode(b->dateien().hochladen("X", u"application/pdf"_s, beleg)),
              u"permission-denied"_s);
    EXPECT_EQ(pgFehlerCode(b->dateien().loeschen(beleg)), u"permission-denied"_s);
    // functions
    EXPECT_EQ(pgFehlerCode(b->funktionen().aufrufen(u"lizenzUidsAbrufen"_s,
                                                    {{"lizenzSchluessel", json::utf8(k)}})),
              u"permission-denied"_s);
    EXPECT_EQ(pgFehlerCode(b->funktionen().aufrufen(u"monteurAnlegen"_s,
                                                    {{"lizenzSchluessel", json::utf8(k)},
                                                     {"slotNr", 1},
                                                     {"email", "m@b.de"},
                                                     {"rolle", "monteur"}})),
              u"permission-denied"_s);

    // The same from B's own session, past any client: the tables are out of reach.
    PostgresVerbindung sitzung = roh(uidB);
    auto refusal = [&](const QString &sql) {
        try {
            sitzung.ausfuehren(sql);
        } catch (const CloudFehler &f) {
            return f.code();
        }
        return QString();
    };
    EXPECT_EQ(refusal(u"SELECT count(*) FROM qv.dokumente"_s), u"permission-denied"_s);
    EXPECT_EQ(refusal(u"SELECT count(*) FROM qv.dateien"_s), u"permission-denied"_s);
    EXPECT_EQ(refusal(u"INSERT INTO qv.dokumente (pfad, daten) VALUES ('firmenLizenzen/"_s
                      + firmaB.lizenzSchluessel + u"X', '{\"plaetze\": 5000}')"_s),
              u"permission-denied"_s);
    EXPECT_EQ(refusal(u"SELECT qv.fn_firma_anlegen('{\"name\": \"X\"}', 'x', 'x')"_s),
              u"permission-denied"_s);
    EXPECT_EQ(refusal(u"SELECT * FROM qv.konten"_s), u"permission-denied"_s);
    // and A's record is as it was
    EXPECT_EQ(warte(a->dokumente().lies(u"kunden/KA1"_s)).daten,
              cloudtest::kundeVon(u"KA1"_s, uidA, k));
}

// Two clients on one server share the company: the fitter the owner invited signs in on his
// own machine, reads the company's project and its member list, and hears the owner's changes.
TEST_F(PostgresCloudTest, ZweiRechnerTeilenProjektUndMitglieder)
{
    auto chef = neu();
    const QString uidChef = registriere(*chef, u"chef@a.de"_s);
    const auto firma = cloudtest::firmaAnlegen(chef->funktionen(), "Lichtbau");
    const QString passwort =
        cloudtest::monteurEinladen(chef->funktionen(), firma.lizenzSchluessel, "max@a.de");
    const CloudMap projekt = {{u"id"_s, u"P1"_s},
                              {u"eigentuemerId"_s, uidChef},
                              {u"freigegebeneUids"_s, CloudListe {}},
                              {u"vollzugriffUids"_s, CloudListe {}},
                              {u"lizenzSchluessel"_s, firma.lizenzSchluessel},
                              {u"name"_s, u"Bürohaus"_s}};
    warte(chef->dokumente().setze(u"projekte/P1"_s, projekt, Schreibart::ersetzen));

    auto monteur = neu();
    const QString uidMax = warte(monteur->anmeldung().anmelden(u"max@a.de"_s, passwort)).uid;
    const auto mitglieder = warte(monteur->dokumente().abfragen(
        Abfrage::auf(u"firmen/"_s + firma.firmaId + u"/mitglieder"_s).sortiertNach(u"rolle"_s)));
    ASSERT_EQ(mitglieder.size(), 2);
    EXPECT_EQ(mitglieder[0].id, uidChef);
    EXPECT_EQ(mitglieder[1].id, uidMax);
    EXPECT_EQ(warte(chef->funktionen().aufrufen(
                        u"lizenzUidsAbrufen"_s,
                        {{"lizenzSchluessel", json::utf8(firma.lizenzSchluessel)}}))
                  .at("uids")
                  .size(),
              2u);

    QObject kontext;
    QList<Dokument> gesehen;
    auto beob = monteur->dokumente().beobachte(
        u"projekte/P1"_s,
        &kontext,
        [&](const Dokument &d) { gesehen.append(d); },
        [](const CloudFehler &f) { ADD_FAILURE() << f.text().toStdString(); });
    cloudtest::warteBis([&] { return gesehen.size() == 1; });
    EXPECT_EQ(gesehen[0].daten.value(u"name"_s), CloudWert(u"Bürohaus"_s));
    EXPECT_EQ(gesehen[0].daten.value(u"serverVersion"_s), CloudWert(1));

    warte(chef->dokumente().aktualisiere(u"projekte/P1"_s, {{u"name"_s, u"Bürohaus Nord"_s}}));
    cloudtest::warteBis([&] { return gesehen.size() == 2; });
    EXPECT_EQ(gesehen[1].daten.value(u"name"_s), CloudWert(u"Bürohaus Nord"_s));
    EXPECT_EQ(gesehen[1].daten.value(u"serverVersion"_s), CloudWert(2));
    // He may look, not change: the fitter's template gives projects the view right only.
    EXPECT_EQ(pgFehlerCode(
                  monteur->dokumente().aktualisiere(u"projekte/P1"_s, {{u"name"_s, u"Meins"_s}})),
              u"permission-denied"_s);
}

// A lost listening connection is made again, and the listener gets the state it missed.
TEST_F(PostgresCloudTest, BeobachterUeberstehtVerbindungsabbruch)
{
    auto a = neu();
    auto b = neu();
    const QString uid = registriere(*a, u"a@y.de"_s);
    warte(b->anmeldung().anmelden(u"a@y.de"_s, u"geheim123"_s));
    QObject kontext;
    QList<QList<Dokument>> schnappschuesse;
    int takte = 0;
    auto beob = a->dokumente().beobachte(
        Abfrage::auf(u"kunden"_s).wo(u"eigentuemerId"_s, Vergleich::gleich, uid),
        &kontext,
        [&](const QList<Dokument> &d) { schnappschuesse.append(d); },
        [](const CloudFehler &f) { ADD_FAILURE() << f.text().toStdString(); });
    auto takt = a->dokumente().beobachteSynchron(&kontext, [&] { ++takte; }, {});
    cloudtest::warteBis([&] { return schnappschuesse.size() == 1 && takte >= 1; });
    EXPECT_TRUE(schnappschuesse[0].isEmpty());

    warte(b->dokumente().setze(
        u"kunden/K1"_s, cloudtest::kundeVon(u"K1"_s, uid, {}), Schreibart::ersetzen));
    cloudtest::warteBis([&] { return schnappschuesse.size() == 2; });
    EXPECT_EQ(schnappschuesse[1].value(0).id, u"K1"_s);

    // The server ends every session of the account; meanwhile the other client writes.
    PostgresVerbindung su(cloudtest::pgAlsPruefer(datenbank));
    su.ausfuehren(u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = $1"_s,
                  {PgWert::text(uid)});
    while (su.ausfuehren(u"SELECT count(*) FROM pg_stat_activity WHERE usename = $1"_s,
                         {PgWert::text(uid)})
               .text(0, 0)
           != u"0"_s)
        QThread::msleep(10);
    warte(b->dokumente().setze(
        u"kunden/K2"_s, cloudtest::kundeVon(u"K2"_s, uid, {}), Schreibart::ersetzen));
    // The reconnect waits on the injected clock; each step lets the client try again.
    for (int versuch = 0; versuch < 500 && schnappschuesse.size() < 3; ++versuch) {
        uhr.vorspulen(2000);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    ASSERT_EQ(schnappschuesse.size(), 3);
    EXPECT_EQ(schnappschuesse.last().size(), 2);
}

// A quiet server is a reached one: while the listening connection stands, the pulse keeps
// coming without any change (the start screen's sync badge would say "Offline" otherwise), and
// it stops while the connection is gone.
TEST_F(PostgresCloudTest, TaktAuchOhneAenderungen)
{
    auto a = neu();
    const QString uid = registriere(*a, u"a@y.de"_s);
    QObject kontext;
    int takte = 0;
    auto takt = a->dokumente().beobachteSynchron(&kontext, [&] { ++takte; }, {});
    cloudtest::warteBis([&] {
        QCoreApplication::processEvents();
        return takte >= 1;
    });
    const int amAnfang = takte;
    for (int i = 0; i < 5; ++i) {
        const int vorher = takte;
        uhr.vorspulen(2000);
        // the pulse's answer comes from the listening thread: waited for, not guessed
        (void)cloudtest::warteBisHoechstens([&] { return takte > vorher; },
                                            std::chrono::seconds(5));
    }
    EXPECT_GE(takte - amAnfang, 4);

    PostgresVerbindung su(cloudtest::pgAlsPruefer(datenbank));
    su.ausfuehren(u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = $1"_s,
                  {PgWert::text(uid)});
    QThread::msleep(200);
    uhr.vorspulen(1);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const int nachAbbruch = takte;
    uhr.vorspulen(1000);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_LE(takte - nachAbbruch, 1);
}

// A function call that runs past its time limit is stopped on the server, leaves nothing behind
// and fails as on the embedded home; the next call runs. The call is held up by a lock on the
// documents, so that it waits on the server, not on the test's clock.
TEST_F(PostgresCloudTest, FunktionsaufrufUeberDemZeitlimit)
{
    PostgresCloudOptionen mitZeitlimit = optionen();
    mitZeitlimit.funktionsZeitlimitMs = 200;
    PostgresCloud chef(mitZeitlimit, uhr, nullptr);
    warte(chef.starte());
    registriere(chef, u"chef@a.de"_s);

    PostgresVerbindung su(cloudtest::pgAlsPruefer(datenbank));
    su.ausfuehren(u"BEGIN"_s);
    su.ausfuehren(u"LOCK TABLE qv.dokumente IN ACCESS EXCLUSIVE MODE"_s);
    try {
        (void)warte(chef.funktionen().aufrufen(u"firmaAnlegen"_s, {{"name", "Lichtbau"}}));
        ADD_FAILURE() << "ohne Zeitüberschreitung durchgelaufen";
    } catch (const CloudFehler &f) {
        EXPECT_EQ(f.code(), u"unavailable"_s);
        EXPECT_EQ(f.meldung(), cloud::nichtErreichbar(u"Zeitüberschreitung"_s));
    }
    su.ausfuehren(u"ROLLBACK"_s);
    const auto firmen = [&] {
        return su.ausfuehren(u"SELECT count(*) FROM qv.dokumente WHERE sammlung = 'firmen'"_s)
            .text(0, 0);
    };
    EXPECT_EQ(firmen(), u"0"_s);

    const auto firma = cloudtest::firmaAnlegen(chef.funktionen(), "Lichtbau");
    EXPECT_FALSE(firma.lizenzSchluessel.isEmpty());
    EXPECT_EQ(firmen(), u"1"_s);
}

// Deleting an account on the server: the account's records and its sign-in go, its invoices stay
// marked and without the customer's name, its forum posts stay without the author; a trial run
// counts the same and changes nothing; other accounts keep theirs; a company's owner is refused.
TEST_F(PostgresCloudTest, AccountLoeschen)
{
    auto a = neu();
    auto b = neu();
    const QString uidA = registriere(*a, u"anna@a.de"_s);
    const QString uidB = registriere(*b, u"bernd@a.de"_s);
    warte(a->dokumente().setze(
        u"kunden/KA"_s, cloudtest::kundeVon(u"KA"_s, uidA, {}), Schreibart::ersetzen));
    warte(b->dokumente().setze(
        u"kunden/KB"_s, cloudtest::kundeVon(u"KB"_s, uidB, {}), Schreibart::ersetzen));
    cloudtest::pgAlsServerSchreiben(
        datenbank,
        {{u"projekte/PA"_s, {{u"id"_s, u"PA"_s}, {u"eigentuemerId"_s, uidA}}},
         {u"rechnungen/RA"_s,
          {{u"id"_s, u"RA"_s},
           {u"eigentuemerId"_s, uidA},
           {u"kundenname"_s, u"Müller"_s},
           {u"summeCent"_s, 11900}}},
         {u"forum/FA"_s,
          {{u"autorUid"_s, uidA}, {u"autorName"_s, u"Anna"_s}, {u"text"_s, u"Hallo"_s}}}});

    PostgresVerbindung su(cloudtest::pgAlsPruefer(datenbank));
    const auto feld = [&](const QString &pfad, const QString &name) -> std::optional<QString> {
        const PgZeilen z = su.ausfuehren(u"SELECT daten ->> $2 FROM qv.dokumente WHERE pfad = $1"_s,
                                         {PgWert::text(pfad), PgWert::text(name)});
        return z.leer() ? std::nullopt : std::optional(z.text(0, 0));
    };
    const auto zaehler = [](const json::Json &antwort) {
        const json::Json &z = antwort.at("zaehler");
        return std::tuple {z.at("geloescht").get<qint64>(),
                           z.at("anonymisiert").get<qint64>(),
                           z.at("markiert").get<qint64>()};
    };

    const auto probe =
        zaehler(warte(a->funktionen().aufrufen(u"accountLoeschen"_s, {{"dryRun", true}})));
    EXPECT_TRUE(feld(u"kunden/KA"_s, u"id"_s).has_value());
    EXPECT_EQ(feld(u"forum/FA"_s, u"autorName"_s), u"Anna"_s);

    const auto echt =
        zaehler(warte(a->funktionen().aufrufen(u"accountLoeschen"_s, {{"dryRun", false}})));
    EXPECT_EQ(echt, probe);
    EXPECT_GE(std::get<0>(echt), 2);
    EXPECT_EQ(std::get<1>(echt), 1);
    EXPECT_EQ(std::get<2>(echt), 1);
    EXPECT_FALSE(feld(u"kunden/KA"_s, u"id"_s).has_value());
    EXPECT_FALSE(feld(u"projekte/PA"_s, u"id"_s).has_value());
    EXPECT_EQ(feld(u"rechnungen/RA"_s, u"dsgvoAufbewahrung"_s), u"true"_s);
    EXPECT_NE(feld(u"rechnungen/RA"_s, u"kundenname"_s), u"Müller"_s);
    EXPECT_EQ(feld(u"rechnungen/RA"_s, u"summeCent"_s), u"11900"_s);
    EXPECT_EQ(feld(u"forum/FA"_s, u"autorName"_s), u"Gelöschter Nutzer"_s);
    EXPECT_NE(feld(u"forum/FA"_s, u"autorUid"_s), uidA);
    EXPECT_TRUE(feld(u"kunden/KB"_s, u"id"_s).has_value());
    EXPECT_EQ(su.ausfuehren(u"SELECT count(*) FROM pg_roles WHERE rolname = $1 AND rolcanlogin"_s,
                            {PgWert::text(uidA)})
                  .text(0, 0),
              u"0"_s);
    auto spaeter = neu();
    EXPECT_FALSE(
        pgFehlerCode(spaeter->anmeldung().anmelden(u"anna@a.de"_s, u"geheim123"_s)).isEmpty());
    EXPECT_EQ(warte(b->dokumente().lies(u"kunden/KB"_s)).id, u"KB"_s);

    auto chef = neu();
    registriere(*chef, u"chef@a.de"_s);
    (void)cloudtest::firmaAnlegen(chef->funktionen(), "Lichtbau");
    EXPECT_EQ(pgFehlerCode(chef->funktionen().aufrufen(u"accountLoeschen"_s, {{"dryRun", false}})),
              u"failed-precondition"_s);
    auto nochmal = neu();
    EXPECT_TRUE(
        pgFehlerCode(nochmal->anmeldung().anmelden(u"chef@a.de"_s, u"geheim123"_s)).isEmpty());
}

// The preferences choose the backend; a server on the network is reached only over TLS with
// its certificate checked, a local socket needs none.
TEST(PostgresCloudOptionen, AusDenEinstellungen)
{
    QTemporaryDir tmp;
    Einstellungen e(tmp.filePath(u"e.db"_s));
    EXPECT_FALSE(PostgresCloudOptionen::ausEinstellungen(e));
    e.setzeText(u"cloud_server_host"_s, u"db.firma.de"_s);
    EXPECT_FALSE(PostgresCloudOptionen::ausEinstellungen(e));
    e.setzeText(u"cloud_backend"_s, u"server"_s);
    const auto fern = PostgresCloudOptionen::ausEinstellungen(e);
    ASSERT_TRUE(fern);
    EXPECT_EQ(fern->verbindung,
              u"host='db.firma.de' port='5432' dbname='quorvane' sslmode=verify-full"_s);
    e.setzeText(u"cloud_server_host"_s, u"/var/run/postgresql"_s);
    e.setzeGanz(u"cloud_server_port"_s, 5433);
    e.setzeText(u"cloud_server_datenbank"_s, u"fir'ma"_s);
    EXPECT_EQ(PostgresCloudOptionen::ausEinstellungen(e)->verbindung,
              u"host='/var/run/postgresql' port='5433' dbname='fir\\'ma'"_s);
    e.setzeText(u"cloud_backend"_s, u"heim"_s);
    EXPECT_FALSE(PostgresCloudOptionen::ausEinstellungen(e));
}

// libpq tries each host of a list in turn under one TLS mode: a network host anywhere in the
// list puts the whole list under the checked TLS, not only a first entry on the network.
TEST(PostgresCloudOptionen, HostlisteWirdGanzGeprueft)
{
    struct Fall
    {
        const char16_t *host;
        bool tls;
    };
    const Fall faelle[] = {
        {u"/run/postgresql,db.firma.de", true},
        {u"db.firma.de,/run/postgresql", true},
        {u"/run/postgresql,,/tmp", true},
        {u"/run/postgresql,@abstrakt", true},
        {u"/run/postgresql,/tmp", false},
        {u"/run/postgresql", false},
    };
    for (const Fall &f : faelle) {
        const QString host = QString::fromUtf16(f.host);
        SCOPED_TRACE(host.toStdString());
        const QString verbindung =
            PostgresCloudOptionen::fuer(host, 5432, u"quorvane"_s).verbindung;
        EXPECT_EQ(verbindung.endsWith(u" sslmode=verify-full"_s), f.tls)
            << verbindung.toStdString();
    }
}

// A password changed on one machine leaves the other machine's kept secret refused: that
// machine stops trying it instead of running the account into the sign-in lock-out, and the
// owner signs in with the new password at once.
TEST_F(PostgresCloudTest, VeraltetesGeheimnisSperrtDasKontoNicht)
{
    auto hier = neu();
    const QString uid = registriere(*hier, u"anna@a.de"_s);
    auto dort = neu();
    warte(dort->anmeldung().anmelden(u"anna@a.de"_s, u"geheim123"_s));
    const QString profil = u"users/"_s + uid + u"/daten/profil"_s;
    EXPECT_EQ(pgFehlerCode(dort->dokumente().lies(profil)), QString());

    warte(hier->anmeldung().passwortAendern(u"neues789"_s));
    // The server ends the account's sessions (a restart would do the same).
    PostgresVerbindung su(cloudtest::pgAlsPruefer(datenbank));
    su.ausfuehren(u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = $1"_s,
                  {PgWert::text(uid)});
    // The first read finds its session gone; every later one is refused here.
    EXPECT_FALSE(pgFehlerCode(dort->dokumente().lies(profil)).isEmpty());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(pgFehlerCode(dort->dokumente().lies(profil)), u"unauthenticated"_s);
    // The listener's reconnect timer had its turn as well.
    uhr.vorspulen(10'000);
    QThread::msleep(300);
    QCoreApplication::processEvents();
    EXPECT_EQ(pgFehlerCode(neu()->anmeldung().anmelden(u"anna@a.de"_s, u"neues789"_s)), QString());
    EXPECT_EQ(pgFehlerCode(hier->dokumente().lies(profil)), QString());
}

// The role's password is a secret derived from the typed password, and only that secret is
// kept for reconnecting: the credential store holds no typed password, the typed password
// itself opens no database session, and the kept secret brings the sign-in back after a
// restart. Accounts whose role still has the typed password (a first password of the server,
// a session kept by an earlier version) move to the derived secret on their first sign-in.
TEST_F(PostgresCloudTest, NurAbgeleitetesGeheimnisGespeichert)
{
    QTemporaryDir tmp;
    DateiGeheimnisspeicher speicher(tmp.filePath(u"geheimnisse.json"_s));
    const auto gespeichert = [&] {
        QCoreApplication::processEvents();
        return json::lies(
            speicher.liesSofort(u"cloud_server_sitzung"_s).value_or(u"{}"_s).toUtf8());
    };
    const auto dateiText = [&] {
        QFile f(tmp.filePath(u"geheimnisse.json"_s));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };

    auto chef = neu(&speicher);
    const QString uid = registriere(*chef, u"chef@a.de"_s);
    const QString geheimnis = json::textOder(gespeichert(), "geheimnis");
    EXPECT_EQ(geheimnis,
              PostgresAnmeldung::serverGeheimnis(
                  u"chef@a.de"_s, u"geheim123"_s, cloudtest::pgTestRunden));
    EXPECT_FALSE(dateiText().contains(u"geheim123"_s));
    EXPECT_THROW(PostgresVerbindung(datenbank + u" user="_s + uid + u" password=geheim123"_s),
                 CloudFehler);
    EXPECT_NO_THROW(roh(uid));

    // The kept secret signs in again after a restart, and so does the typed password.
    chef.reset();
    auto wieder = neu(&speicher);
    ASSERT_TRUE(wieder->anmeldung().nutzer());
    EXPECT_EQ(wieder->anmeldung().nutzer()->uid, uid);
    const auto firma = cloudtest::firmaAnlegen(wieder->funktionen(), "Lichtbau");
    EXPECT_EQ(pgFehlerCode(neu()->anmeldung().anmelden(u"chef@a.de"_s, u"geheim123"_s)), QString());

    // A new member's first password is his secret until his first sign-in; it never opens the
    // role directly.
    const QString erstes =
        cloudtest::monteurEinladen(wieder->funktionen(), firma.lizenzSchluessel, "max@a.de");
    PostgresVerbindung su(cloudtest::pgAlsPruefer(datenbank));
    const QString maxUid =
        su.ausfuehren(u"SELECT uid FROM qv.konten WHERE email = 'max@a.de'"_s).text(0, 0);
    EXPECT_THROW(PostgresVerbindung(datenbank + u" user="_s + maxUid + u' '
                                    + PostgresVerbindung::parameter(u"password"_s, erstes)),
                 CloudFehler);
    QTemporaryDir tmpMax;
    DateiGeheimnisspeicher speicherMax(tmpMax.filePath(u"geheimnisse.json"_s));
    auto max = neu(&speicherMax);
    EXPECT_EQ(warte(max->anmeldung().anmelden(u"max@a.de"_s, erstes)).uid, maxUid);
    EXPECT_THROW(PostgresVerbindung(datenbank + u" user="_s + maxUid + u' '
                                    + PostgresVerbindung::parameter(u"password"_s, erstes)),
                 CloudFehler);
    EXPECT_EQ(pgFehlerCode(neu()->anmeldung().anmelden(u"max@a.de"_s, erstes)), QString());
    // ... and his own password replaces it.
    warte(max->anmeldung().passwortAendern(u"eigenes456"_s));
    EXPECT_EQ(pgFehlerCode(neu()->anmeldung().anmelden(u"max@a.de"_s, erstes)),
              u"wrong-password"_s);
    EXPECT_EQ(pgFehlerCode(neu()->anmeldung().anmelden(u"max@a.de"_s, u"eigenes456"_s)), QString());
    EXPECT_EQ(pgFehlerCode(max->dokumente().lies(u"users/"_s + maxUid + u"/daten/profil"_s)),
              QString());

    // A session an earlier version kept with the typed password is moved over on start.
    auto alt = neu();
    registriere(*alt, u"alt@a.de"_s);
    const QString altUid = alt->anmeldung().nutzer()->uid;
    su.ausfuehren(u"UPDATE qv.konten SET passwort_runden = NULL WHERE uid = $1"_s,
                  {PgWert::text(altUid)});
    su.ausfuehren(u"UPDATE qv.anmeldegeheimnisse SET verifizierer = "
                  "qv.scram_verifizierer('altes123') WHERE uid = $1"_s,
                  {PgWert::text(altUid)});
    QTemporaryDir tmpAlt;
    DateiGeheimnisspeicher speicherAlt(tmpAlt.filePath(u"geheimnisse.json"_s));
    ASSERT_TRUE(
        speicherAlt
            .schreibeSofort(u"cloud_server_sitzung"_s,
                            u"{\"uid\": \""_s + altUid + u"\", \"passwort\": \"altes123\"}"_s)
            .isEmpty());
    auto nachher = neu(&speicherAlt);
    ASSERT_TRUE(nachher->anmeldung().nutzer());
    cloudtest::warteBis([&] {
        QCoreApplication::processEvents();
        return !json::textOder(json::lies(speicherAlt.liesSofort(u"cloud_server_sitzung"_s)
                                              .value_or(u"{}"_s)
                                              .toUtf8()),
                               "geheimnis")
                    .isEmpty();
    });
    QFile altDatei(tmpAlt.filePath(u"geheimnisse.json"_s));
    ASSERT_TRUE(altDatei.open(QIODevice::ReadOnly));
    EXPECT_FALSE(altDatei.readAll().contains("altes123"));
    EXPECT_EQ(pgFehlerCode(neu()->anmeldung().anmelden(u"alt@a.de"_s, u"altes123"_s)), QString());
}

// Twenty clients on one server each write 500 documents and raise one shared counter 100
// times: nothing is lost, the counter is exact, and every listener ends on the final state.
TEST_F(PostgresCloudTest, ZwanzigClientsVerlierenNichts)
{
    constexpr int clients = 20;
    constexpr int dokumenteJeClient = 500;
    constexpr int erhoehungenJeClient = 100;
    std::vector<std::unique_ptr<PostgresCloud>> c;
    QStringList uids;
    for (int i = 0; i < clients; ++i) {
        c.push_back(neu());
        uids.append(registriere(*c.back(), u"c%1@y.de"_s.arg(i)));
    }
    const QString zaehler = u"kunden/Z"_s;
    warte(c[0]->dokumente().setze(zaehler,
                                  {{u"id"_s, u"Z"_s},
                                   {u"eigentuemerId"_s, uids[0]},
                                   {u"vollzugriffUids"_s, CloudListe(uids.cbegin(), uids.cend())},
                                   {u"n"_s, 0}},
                                  Schreibart::ersetzen));

    QObject kontext;
    std::vector<qint64> zaehlerGesehen(clients, -1);
    std::vector<qsizetype> eigeneGesehen(clients, -1);
    std::vector<std::unique_ptr<Beobachtung>> beobachtungen;
    for (int i = 0; i < clients; ++i) {
        beobachtungen.push_back(c[i]->dokumente().beobachte(
            zaehler,
            &kontext,
            [&, i](const Dokument &d) { zaehlerGesehen[i] = *d.daten.value(u"n"_s).ganz(); },
            [](const CloudFehler &f) { ADD_FAILURE() << f.text().toStdString(); }));
        beobachtungen.push_back(c[i]->dokumente().beobachte(
            Abfrage::auf(u"kunden"_s)
                .wo(u"eigentuemerId"_s, Vergleich::gleich, uids[i])
                .wo(u"art"_s, Vergleich::gleich, u"dokument"_s),
            &kontext,
            [&, i](const QList<Dokument> &d) { eigeneGesehen[i] = d.size(); },
            [](const CloudFehler &f) { ADD_FAILURE() << f.text().toStdString(); }));
    }

    QList<QFuture<void>> schreiben;
    for (int n = 0; n < dokumenteJeClient; ++n) {
        for (int i = 0; i < clients; ++i) {
            const QString id = u"D%1_%2"_s.arg(i).arg(n);
            schreiben.append(c[i]->dokumente().setze(u"kunden/"_s + id,
                                                     {{u"id"_s, id},
                                                      {u"eigentuemerId"_s, uids[i]},
                                                      {u"art"_s, u"dokument"_s},
                                                      {u"n"_s, n}},
                                                     Schreibart::ersetzen));
            if (n < erhoehungenJeClient)
                schreiben.append(
                    c[i]->dokumente().aktualisiere(zaehler, {{u"n"_s, CloudWert::erhoehen(1)}}));
        }
    }
    for (const auto &f : std::as_const(schreiben))
        EXPECT_EQ(pgFehlerCode(f), QString());

    const qint64 soll = clients * erhoehungenJeClient;
    cloudtest::warteBis([&] {
        for (int i = 0; i < clients; ++i)
            if (zaehlerGesehen[i] != soll || eigeneGesehen[i] != dokumenteJeClient)
                return false;
        return true;
    });
    EXPECT_EQ(warte(c[0]->dokumente().lies(zaehler)).daten.value(u"n"_s), CloudWert(soll));
    PostgresVerbindung su(cloudtest::pgAlsPruefer(datenbank));
    EXPECT_EQ(su.ausfuehren(u"SELECT count(*) FROM qv.dokumente WHERE pfad LIKE 'kunden/D%'"_s)
                  .text(0, 0),
              QString::number(clients * dokumenteJeClient));
}

// A client that dies in the middle of a transaction leaves nothing of it behind: inside a
// transaction block the server writes nothing at all, so there is nothing to leave.
TEST_F(PostgresCloudTest, AbgestuerzterClientHinterlaesstNichtsHalbes)
{
    auto a = neu();
    const QString uid = registriere(*a, u"a@y.de"_s);
    json::Json vorgaenge = json::Json::array();
    for (int n = 0; n < 50; ++n) {
        const std::string id = "T" + std::to_string(n);
        vorgaenge.push_back({{"art", "ersetzen"},
                             {"pfad", "kunden/" + id},
                             {"daten", {{"id", id}, {"eigentuemerId", json::utf8(uid)}}}});
    }
    QProcess client;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(u"PGPASSWORD"_s, cloudtest::pgRollenPasswort(datenbank, uid));
    umgebung.insert(u"PGAPPNAME"_s, u"qv_absturz"_s);
    client.setProcessEnvironment(umgebung);
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(u"psql"_s, {u"-X"_s, u"-q"_s, datenbank + u" user="_s + uid});
    ASSERT_TRUE(client.waitForStarted());
    client.write("BEGIN;\nSELECT qv.schreiben('" + json::schreibe(vorgaenge) + "');\n");
    ASSERT_TRUE(client.waitForBytesWritten());

    // The write is refused, the commit never comes: the client is killed.
    PostgresVerbindung su(cloudtest::pgAlsPruefer(datenbank));
    auto sitzungen = [&](const QString &zustand) {
        return su
            .ausfuehren(
                u"SELECT count(*) FROM pg_stat_activity WHERE usename = $1 AND "
                "application_name = 'qv_absturz' AND ($2 = '' OR (state = $2 AND query LIKE "
                "'SELECT qv.schreiben%'))"_s,
                {PgWert::text(uid), PgWert::text(zustand)})
            .text(0, 0);
    };
    auto warteAuf = [&](const QString &zustand, const QString &anzahl) {
        for (int versuch = 0; versuch < 6000 && sitzungen(zustand) != anzahl; ++versuch)
            QThread::msleep(10);
        return sitzungen(zustand) == anzahl;
    };
    ASSERT_TRUE(warteAuf(u"idle in transaction (aborted)"_s, u"1"_s))
        << client.readAll().toStdString();
    client.kill();
    client.waitForFinished();
    ASSERT_TRUE(warteAuf(QString(), u"0"_s));

    EXPECT_EQ(su.ausfuehren(u"SELECT count(*) FROM qv.dokumente WHERE pfad LIKE 'kunden/T%'"_s)
                  .text(0, 0),
              u"0"_s);
    EXPECT_TRUE(warte(a->dokumente().abfragen(
                          Abfrage::auf(u"kunden"_s).wo(u"eigentuemerId"_s, Vergleich::gleich, uid)))
                    .isEmpty());
}

// A fitter holds no right in the invoice module: from his own database session, past any
// client, he can neither enter an invoice into the company's books nor change the owner's,
// while an invoice of his own without the company's key stays his to write.
TEST_F(PostgresCloudTest, RechnungenDerFirmaNurMitModulrecht)
{
    auto chef = neu();
    const QString uidChef = registriere(*chef, u"chef@a.de"_s);
    const auto firma = cloudtest::firmaAnlegen(chef->funktionen(), "Lichtbau");
    const QString k = firma.lizenzSchluessel;
    const QString passwort = cloudtest::monteurEinladen(chef->funktionen(), k, "max@a.de");
    auto monteur = neu();
    const QString uidMax = warte(monteur->anmeldung().anmelden(u"max@a.de"_s, passwort)).uid;
    const auto rechnung = [](const QString &id, const QString &uid, const QString &schluessel) {
        return CloudMap {{u"id"_s, id},
                         {u"eigentuemerId"_s, uid},
                         {u"freigegebeneUids"_s, CloudListe {}},
                         {u"vollzugriffUids"_s, CloudListe {}},
                         {u"lizenzSchluessel"_s, schluessel},
                         {u"kundenname"_s, u"Huber GmbH"_s}};
    };
    CloudMap vomChef = rechnung(u"R1"_s, uidChef, k);
    vomChef.insert(u"vollzugriffUids"_s, CloudListe {uidMax});
    warte(chef->dokumente().setze(u"rechnungen/R1"_s, vomChef, Schreibart::ersetzen));

    PostgresVerbindung sitzung(
        datenbank + u" user="_s + uidMax + u' '
        + PostgresVerbindung::parameter(u"password"_s,
                                        cloudtest::pgRollenPasswort(datenbank, uidMax, passwort)));
    auto schreibe = [&](const QString &pfad, const json::Json &daten) {
        const json::Json vorgang = json::Json::array(
            {{{"art", "ersetzen"}, {"pfad", json::utf8(pfad)}, {"daten", daten}}});
        try {
            sitzung.ausfuehren(u"SELECT qv.schreiben($1)"_s,
                               {PgWert::text(QString::fromUtf8(json::schreibe(vorgang)))});
        } catch (const CloudFehler &f) {
            return f.code();
        }
        return QString();
    };
    const auto satz = [&](const QString &id, const QString &schluessel) {
        return json::Json {{"id", json::utf8(id)},
                           {"eigentuemerId", json::utf8(uidMax)},
                           {"lizenzSchluessel", json::utf8(schluessel)},
                           {"kundenname", "Meier"}};
    };
    EXPECT_EQ(schreibe(u"rechnungen/R2"_s, satz(u"R2"_s, k)), u"permission-denied"_s);
    EXPECT_EQ(schreibe(u"firmen/"_s + firma.firmaId + u"/rechnungen/R2"_s, satz(u"R2"_s, k)),
              u"permission-denied"_s);
    json::Json geaendert = {{"id", "R1"},
                            {"eigentuemerId", json::utf8(uidChef)},
                            {"vollzugriffUids", json::Json::array({json::utf8(uidMax)})},
                            {"lizenzSchluessel", json::utf8(k)},
                            {"kundenname", "Meier"}};
    EXPECT_EQ(schreibe(u"rechnungen/R1"_s, geaendert), u"permission-denied"_s);
    EXPECT_EQ(schreibe(u"rechnungen/R3"_s, satz(u"R3"_s, QString())), QString());

    EXPECT_EQ(warte(chef->dokumente().lies(u"rechnungen/R1"_s)).daten.value(u"kundenname"_s),
              CloudWert(u"Huber GmbH"_s));
    EXPECT_FALSE(warte(chef->dokumente().lies(u"rechnungen/R2"_s)).existiert);
}

// A fitter's own database session records and edits his stamps but neither bills one nor frees
// a billed one; the owner, who writes invoices, sets the mark and removes it again.
TEST_F(PostgresCloudTest, AbrechnungsvermerkeNurMitRechnungsrecht)
{
    auto chef = neu();
    registriere(*chef, u"chef@a.de"_s);
    const auto firma = cloudtest::firmaAnlegen(chef->funktionen(), "Lichtbau");
    const QString k = firma.lizenzSchluessel;
    const QString passwort = cloudtest::monteurEinladen(chef->funktionen(), k, "max@a.de");
    auto monteur = neu();
    const QString uidMax = warte(monteur->anmeldung().anmelden(u"max@a.de"_s, passwort)).uid;
    PostgresVerbindung sitzung(
        datenbank + u" user="_s + uidMax + u' '
        + PostgresVerbindung::parameter(u"password"_s,
                                        cloudtest::pgRollenPasswort(datenbank, uidMax, passwort)));
    const QString pfad = u"firmenLizenzen/"_s + k + u"/stempelzeiten/S1"_s;
    auto schreibe = [&](const json::Json &daten) {
        const json::Json vorgang = json::Json::array(
            {{{"art", "ersetzen"}, {"pfad", json::utf8(pfad)}, {"daten", daten}}});
        try {
            sitzung.ausfuehren(u"SELECT qv.schreiben($1)"_s,
                               {PgWert::text(QString::fromUtf8(json::schreibe(vorgang)))});
        } catch (const CloudFehler &f) {
            return f.code();
        }
        return QString();
    };
    const auto stempel = [&](int stunden) {
        return json::Json {
            {"id", "S1"}, {"mitarbeiterUid", json::utf8(uidMax)}, {"stunden", stunden}};
    };
    const auto vermerkt = [&](int stunden, const char *rechnung) {
        json::Json j = stempel(stunden);
        j["abgerechnetInRechnungId"] = rechnung;
        return j;
    };
    EXPECT_EQ(schreibe(vermerkt(4, "R1")), u"permission-denied"_s);
    EXPECT_EQ(schreibe(stempel(4)), QString());
    warte(chef->dokumente().aktualisiere(pfad, {{u"abgerechnetInRechnungId"_s, u"R1"_s}}));
    EXPECT_EQ(schreibe(stempel(4)), u"permission-denied"_s);
    EXPECT_EQ(schreibe(vermerkt(4, "R2")), u"permission-denied"_s);
    EXPECT_EQ(schreibe(vermerkt(5, "R1")), QString());
    warte(chef->dokumente().aktualisiere(
        pfad, {{u"abgerechnetInRechnungId"_s, CloudWert::feldLoeschen()}}));
    const Dokument d = warte(chef->dokumente().lies(pfad));
    EXPECT_FALSE(d.daten.contains(u"abgerechnetInRechnungId"_s));
    EXPECT_EQ(d.daten.value(u"stunden"_s), CloudWert(5));
}

// An order in the company's books is the company's: from his own database session a
// stranger's account neither reads it nor changes it nor enters an order under the company's
// key, while the fitter the owner shared it with reads it, and an order without a key stays
// its owner's to write.
TEST_F(PostgresCloudTest, AuftraegeDerFirmaNurFuerMitglieder)
{
    auto chef = neu();
    const QString uidChef = registriere(*chef, u"chef@a.de"_s);
    const auto firma = cloudtest::firmaAnlegen(chef->funktionen(), "Lichtbau");
    const QString k = firma.lizenzSchluessel;
    const QString passwort = cloudtest::monteurEinladen(chef->funktionen(), k, "max@a.de");
    auto monteur = neu();
    const QString uidMax = warte(monteur->anmeldung().anmelden(u"max@a.de"_s, passwort)).uid;
    auto fremd = neu();
    const QString uidFremd = registriere(*fremd, u"eva@b.de"_s);

    const CloudMap auftrag {{u"id"_s, u"O1"_s},
                            {u"nummer"_s, u"AB-2025-0000001"_s},
                            {u"eigentuemerId"_s, uidChef},
                            {u"freigegebeneUids"_s, CloudListe {uidMax}},
                            {u"vollzugriffUids"_s, CloudListe {}},
                            {u"lizenzSchluessel"_s, k},
                            {u"kundenname"_s, u"Huber GmbH"_s}};
    warte(chef->dokumente().setze(u"auftraege/O1"_s, auftrag, Schreibart::ersetzen));

    const auto schreibe =
        [](PostgresVerbindung &sitzung, const QString &pfad, const json::Json &daten) {
            const json::Json vorgang = json::Json::array(
                {{{"art", "ersetzen"}, {"pfad", json::utf8(pfad)}, {"daten", daten}}});
            try {
                sitzung.ausfuehren(u"SELECT qv.schreiben($1)"_s,
                                   {PgWert::text(QString::fromUtf8(json::schreibe(vorgang)))});
            } catch (const CloudFehler &f) {
                return f.code();
            }
            return QString();
        };
    const auto lies = [](PostgresVerbindung &sitzung, const QString &pfad) {
        try {
            return sitzung
                .ausfuehren(u"SELECT qv.lesen($1) ->> 'kundenname'"_s, {PgWert::text(pfad)})
                .text(0, 0);
        } catch (const CloudFehler &f) {
            return f.code();
        }
    };
    const auto satz = [](const QString &id, const QString &uid, const QString &schluessel) {
        return json::Json {{"id", json::utf8(id)},
                           {"eigentuemerId", json::utf8(uid)},
                           {"lizenzSchluessel", json::utf8(schluessel)},
                           {"kundenname", "Meier"}};
    };

    PostgresVerbindung sitzung = roh(uidFremd);
    EXPECT_EQ(lies(sitzung, u"auftraege/O1"_s), u"permission-denied"_s);
    EXPECT_EQ(schreibe(sitzung, u"auftraege/O1"_s, satz(u"O1"_s, uidChef, k)),
              u"permission-denied"_s);
    EXPECT_EQ(schreibe(sitzung, u"auftraege/O2"_s, satz(u"O2"_s, uidFremd, k)),
              u"permission-denied"_s);
    EXPECT_EQ(schreibe(sitzung,
                       u"firmen/"_s + firma.firmaId + u"/auftraege/O2"_s,
                       satz(u"O2"_s, uidFremd, k)),
              u"permission-denied"_s);
    EXPECT_EQ(schreibe(sitzung, u"auftraege/O3"_s, satz(u"O3"_s, uidFremd, QString())), QString());

    PostgresVerbindung vomMonteur(
        datenbank + u" user="_s + uidMax + u' '
        + PostgresVerbindung::parameter(u"password"_s,
                                        cloudtest::pgRollenPasswort(datenbank, uidMax, passwort)));
    EXPECT_EQ(lies(vomMonteur, u"auftraege/O1"_s), u"Huber GmbH"_s);

    EXPECT_EQ(warte(chef->dokumente().lies(u"auftraege/O1"_s)).daten, auftrag);
    EXPECT_FALSE(warte(chef->dokumente().lies(u"auftraege/O2"_s)).existiert);
}

// A fitter may view and edit the company's orders but not create one: from his own session a
// new order under the company's key is refused, his own order without the key is not.
TEST_F(PostgresCloudTest, AuftraegeDerFirmaNurMitModulrecht)
{
    auto chef = neu();
    registriere(*chef, u"chef@a.de"_s);
    const auto firma = cloudtest::firmaAnlegen(chef->funktionen(), "Lichtbau");
    const QString k = firma.lizenzSchluessel;
    const QString passwort = cloudtest::monteurEinladen(chef->funktionen(), k, "max@a.de");
    auto monteur = neu();
    const QString uidMax = warte(monteur->anmeldung().anmelden(u"max@a.de"_s, passwort)).uid;
    PostgresVerbindung sitzung(
        datenbank + u" user="_s + uidMax + u' '
        + PostgresVerbindung::parameter(u"password"_s,
                                        cloudtest::pgRollenPasswort(datenbank, uidMax, passwort)));
    auto schreibe = [&](const QString &pfad, const QString &schluessel) {
        const json::Json daten {{"id", json::utf8(pfad.section(u'/', -1))},
                                {"eigentuemerId", json::utf8(uidMax)},
                                {"lizenzSchluessel", json::utf8(schluessel)},
                                {"kundenname", "Meier"}};
        const json::Json vorgang = json::Json::array(
            {{{"art", "ersetzen"}, {"pfad", json::utf8(pfad)}, {"daten", daten}}});
        try {
            sitzung.ausfuehren(u"SELECT qv.schreiben($1)"_s,
                               {PgWert::text(QString::fromUtf8(json::schreibe(vorgang)))});
        } catch (const CloudFehler &f) {
            return f.code();
        }
        return QString();
    };
    EXPECT_EQ(schreibe(u"auftraege/O7"_s, k), u"permission-denied"_s);
    EXPECT_EQ(schreibe(u"auftraege/O8"_s, QString()), QString());
    EXPECT_FALSE(warte(chef->dokumente().lies(u"auftraege/O7"_s)).existiert);
}
