#include "hilfen/TestHilfen.h"
#include "plattform/DateiGeheimnisspeicher.h"
#include "plattform/Einstellungen.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Funktionen.h"
#include "plattform/cloud/PostgresCloudTest.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/postgres/PostgresAnmeldung.h"
#include "plattform/cloud/postgres/PostgresCloud.h"
#include "plattform/cloud/postgres/PostgresCloudOptionen.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Accounts on the company server: deleting one, the kept secret and the connection options.

using namespace Qt::StringLiterals;
using cloudtest::warte;
using postgrescloudtest::pgFehlerCode;
using postgrescloudtest::PostgresCloudTest;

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
    // The listener's reconnect timer had its turn as well. Its attempt runs on the client's one
    // server thread, so a read asked for after it ends after it, and its answer has been heard
    // once the events are run.
    uhr.vorspulen(10'000);
    EXPECT_EQ(pgFehlerCode(dort->dokumente().lies(profil)), u"unauthenticated"_s);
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
