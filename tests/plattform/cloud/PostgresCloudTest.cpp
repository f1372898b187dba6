#include "plattform/cloud/PostgresCloudTest.h"

#include "hilfen/TestHilfen.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Funktionen.h"
#include "plattform/cloud/Funktionsaufruf.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/postgres/PostgresCloud.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

// Clients sharing a company, the listening connection, a function call past its time limit,
// twenty clients at once and one that dies in the middle.
using namespace Qt::StringLiterals;
using cloudtest::warte;
using postgrescloudtest::pgFehlerCode;
using postgrescloudtest::PostgresCloudTest;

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
    // Gone on the server means closed on the client's socket: the next pulse finds it closed.
    while (su.ausfuehren(u"SELECT count(*) FROM pg_stat_activity WHERE usename = $1"_s,
                         {PgWert::text(uid)})
               .text(0, 0)
           != u"0"_s)
        QThread::msleep(10);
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

// A query listener's answers after documents changed in place, left its filter and came back
// equal those of a fresh query, also while a second listener watches the same documents.
TEST_F(PostgresCloudTest, AbfrageHoererSiehtJedeAenderungWieEineFrischeAbfrage)
{
    auto a = neu();
    const QString uid = registriere(*a, u"a@y.de"_s);
    const Abfrage alle = Abfrage::auf(u"kunden"_s)
                             .wo(u"eigentuemerId"_s, Vergleich::gleich, uid)
                             .sortiertNach(u"name"_s);
    const Abfrage nurB = Abfrage::auf(u"kunden"_s)
                             .wo(u"eigentuemerId"_s, Vergleich::gleich, uid)
                             .wo(u"art"_s, Vergleich::gleich, u"b"_s);
    QObject kontext;
    QList<Dokument> beiAllen;
    QList<Dokument> beiB;
    int antwortenB = 0;
    const auto scheitert = [](const CloudFehler &f) { ADD_FAILURE() << f.text().toStdString(); };
    auto hoertAlle = a->dokumente().beobachte(
        alle, &kontext, [&](const QList<Dokument> &d) { beiAllen = d; }, scheitert);
    auto hoertB = a->dokumente().beobachte(
        nurB,
        &kontext,
        [&](const QList<Dokument> &d) {
            beiB = d;
            ++antwortenB;
        },
        scheitert);
    const auto kunde = [&](const QString &id, const QString &name, const QString &art) {
        CloudMap k = cloudtest::kundeVon(id, uid, {});
        k[u"name"_s] = name;
        k[u"art"_s] = art;
        warte(a->dokumente().setze(u"kunden/"_s + id, k, Schreibart::ersetzen));
    };
    const auto namen = [](const QList<Dokument> &d) {
        QStringList n;
        for (const Dokument &x : d)
            n << x.id + u':' + x.daten.value(u"name"_s).text().value_or(QString()) + u':'
                    + x.daten.value(u"art"_s).text().value_or(QString());
        return n;
    };
    kunde(u"K1"_s, u"Eins"_s, u"a"_s);
    kunde(u"K2"_s, u"Zwei"_s, u"a"_s);
    cloudtest::warteBis([&] { return beiAllen.size() == 2; });

    // K1 changes in place, K2 moves into the second listener's filter; K3 stays as it was.
    kunde(u"K3"_s, u"Drei"_s, u"a"_s);
    warte(a->dokumente().aktualisiere(u"kunden/K1"_s, {{u"name"_s, u"Eins neu"_s}}));
    warte(a->dokumente().aktualisiere(u"kunden/K2"_s, {{u"art"_s, u"b"_s}}));
    const QStringList danach {u"K3:Drei:a"_s, u"K1:Eins neu:a"_s, u"K2:Zwei:b"_s};
    cloudtest::warteBis([&] { return namen(beiAllen) == danach && beiB.size() == 1; });
    EXPECT_EQ(beiAllen, warte(a->dokumente().abfragen(alle)));
    EXPECT_EQ(beiB, warte(a->dokumente().abfragen(nurB)));

    // Back out of the filter: the second listener ends empty, the first keeps the others.
    const int vorher = antwortenB;
    warte(a->dokumente().aktualisiere(u"kunden/K2"_s, {{u"art"_s, u"a"_s}}));
    cloudtest::warteBis([&] { return antwortenB > vorher && beiB.isEmpty(); });
    cloudtest::warteBis([&] { return namen(beiAllen).contains(u"K2:Zwei:a"_s); });
    EXPECT_EQ(namen(beiAllen), (QStringList {u"K3:Drei:a"_s, u"K1:Eins neu:a"_s, u"K2:Zwei:a"_s}));
    EXPECT_EQ(beiAllen, warte(a->dokumente().abfragen(alle)));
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
