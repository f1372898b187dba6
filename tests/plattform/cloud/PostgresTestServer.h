#pragma once

#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/heim/DokumentDaten.h"
#include "plattform/cloud/postgres/AnmeldeDienst.h"
#include "plattform/cloud/postgres/PostgresAnmeldung.h"
#include "plattform/cloud/postgres/PostgresCloudOptionen.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"
#include "plattform/cloud/postgres/PostgresZugang.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>

// The throw-away PostgreSQL cluster of scripts/test.sh: its superuser's connection string
// arrives in QV_PG_TEST, and the template database "quorvane_vorlage" holds the schema. Each
// test takes a database of its own, made from the template.
namespace cloudtest {

inline std::optional<QString> pgTestServer()
{
    const QString verbindung = qEnvironmentVariable("QV_PG_TEST");
    return verbindung.isEmpty() ? std::nullopt : std::optional(verbindung);
}

// Without the cluster the server's tests are skipped, except in CI, where they must run. ctest
// runs the cases that use it, named by SPERRE_FAELLE in their layer's CMakeLists.txt, one at a
// time; a case outside that filter would share the cluster with another and fails instead.
#define QV_PG_TESTSERVER_ODER_UEBERSPRINGEN()                                                      \
    do {                                                                                           \
        if (qEnvironmentVariableIsSet("QV_OHNE_SERVER_SPERRE"))                                    \
            FAIL() << "Dieser Fall braucht den Test-Cluster: sein Name gehört in SPERRE_FAELLE";   \
        if (!cloudtest::pgTestServer()) {                                                          \
            if (qEnvironmentVariable("CI") == QStringLiteral("true"))                              \
                FAIL() << "QV_PG_TEST fehlt: scripts/test.sh startet den Test-Cluster";            \
            GTEST_SKIP() << "QV_PG_TEST fehlt: kein PostgreSQL-Test-Cluster (scripts/test.sh)";    \
        }                                                                                          \
    } while (false)

// A connection string without dbname: the server part of QV_PG_TEST.
inline QString pgServerTeil()
{
    QStringList teile;
    for (const QString &teil : pgTestServer().value_or(QString()).split(u' ', Qt::SkipEmptyParts))
        if (!teil.startsWith(QStringLiteral("dbname="))
            && !teil.startsWith(QStringLiteral("user=")))
            teile.append(teil);
    return teile.join(u' ');
}

// Each case runs in a process of its own and takes its databases anew, so they go when the
// process ends: a run's thousand copies of the schema would otherwise fill the cluster's disk.
// A case that crashes leaves its own behind, which the cluster's removal at the run's end takes.
inline void pgAmEndeLoeschen(const QString &name)
{
    static std::mutex sperre;
    static QStringList *namen = nullptr;
    const std::lock_guard gesperrt(sperre);
    if (!namen) {
        namen = new QStringList;
        std::atexit([] {
            const std::lock_guard amEnde(sperre);
            try {
                PostgresVerbindung su(*pgTestServer());
                for (const QString &alt : std::as_const(*namen))
                    su.ausfuehren(
                        QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(alt));
            } catch (...) {
                // Past the tests' end nothing can be reported; the cluster goes with the run.
            }
        });
    }
    namen->append(name);
}

// A fresh database with the schema; answers the connection string clients use (no user).
inline QString pgNeueDatenbank()
{
    static QAtomicInteger<int> zaehler;
    const QString name = QStringLiteral("qv_test_%1_%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(zaehler.fetchAndAddRelaxed(1));
    PostgresVerbindung su(*pgTestServer());
    // A database of this name is one an earlier run left on a cluster kept between runs: its
    // process is gone, since no two running processes share an id.
    su.ausfuehren(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    su.ausfuehren(QStringLiteral("CREATE DATABASE %1 TEMPLATE quorvane_vorlage").arg(name));
    pgAmEndeLoeschen(name);
    const QString datenbank = pgServerTeil() + QStringLiteral(" dbname=") + name;
    // The copy's own rights on the database, as the migrations set them on a real one.
    PostgresVerbindung(datenbank + QStringLiteral(" user=qv_pruefer"))
        .ausfuehren(QStringLiteral("SELECT qv.datenbank_schliessen()"));
    return datenbank;
}

// The superuser on a test database.
inline QString pgAlsPruefer(const QString &datenbank)
{
    return datenbank + QStringLiteral(" user=qv_pruefer");
}

// PBKDF2 rounds of the tests' accounts: few, so that they sign in quickly.
inline constexpr int pgTestRunden = 1000;

// The sign-in service of a test database, as the server runs it: in this process, on a thread
// of its own, at a local socket in a folder of the process's; made at the first ask and kept
// until the process ends. Its sessions sign in as the tests' superuser and act as the service's
// role.
inline AnmeldeDienst *pgAnmeldeDienstObjekt(const QString &datenbank);
inline QString pgAnmeldeDienst(const QString &datenbank)
{
    return pgAnmeldeDienstObjekt(datenbank)->property("socketPfad").toString();
}

// A device's way to the test database `datenbank`: its sign-in service and the tests' rounds.
inline PostgresCloudOptionen pgCloudOptionen(const QString &datenbank)
{
    PostgresCloudOptionen server;
    server.verbindung = datenbank;
    server.anmeldedienst = pgAnmeldeDienst(datenbank);
    server.passwortRunden = pgTestRunden;
    return server;
}

// The service object itself, for a request as if from another client address.
inline AnmeldeDienst *pgAnmeldeDienstObjekt(const QString &datenbank)
{
    static std::mutex sperre;
    static QThread *faden = nullptr;
    static QObject *wurzel = nullptr;
    static QTemporaryDir *ordner = nullptr;
    static QHash<QString, AnmeldeDienst *> *dienste = nullptr;
    const std::lock_guard gesperrt(sperre);
    if (!faden) {
        faden = new QThread;
        faden->setObjectName(QStringLiteral("Anmeldedienst"));
        faden->start();
        wurzel = new QObject;
        wurzel->moveToThread(faden);
        ordner = new QTemporaryDir(QStringLiteral("/tmp/qv-anmeldung-XXXXXX"));
        dienste = new QHash<QString, AnmeldeDienst *>;
    }
    if (const auto da = dienste->constFind(datenbank); da != dienste->constEnd())
        return *da;
    AnmeldeDienstOptionen o;
    o.datenbank = pgAlsPruefer(datenbank);
    o.socketPfad = ordner->filePath(QStringLiteral("d%1").arg(dienste->size()));
    o.datenbankSitzungen = 2;
    QString fehler;
    AnmeldeDienst *dienst = nullptr;
    QMetaObject::invokeMethod(
        wurzel,
        [&] {
            dienst = new AnmeldeDienst(o, wurzel);
            dienst->setProperty("socketPfad", o.socketPfad);
            if (!dienst->starte(&fehler)) {
                delete dienst;
                dienst = nullptr;
            }
        },
        Qt::BlockingQueuedConnection);
    if (!dienst)
        throw CloudFehler(QStringLiteral("unavailable"), fehler);
    dienste->insert(datenbank, dienst);
    return dienst;
}

// Signs `email` up with `passwort` through the sign-in service, as the application does.
inline QString pgRegistrieren(const QString &datenbank,
                              const QString &email,
                              const QString &passwort = QStringLiteral("geheim123"))
{
    return pgzugang::registrieren(pgAnmeldeDienst(datenbank),
                                  email,
                                  PostgresAnmeldung::serverGeheimnis(email, passwort, pgTestRunden),
                                  pgTestRunden);
}

// The role password of an account whose typed password is `passwort`: the ticket the sign-in
// service hands out for what the client derives from the password (as the account's address
// and rounds on the server say).
inline QString pgRollenPasswort(const QString &datenbank,
                                const QString &uid,
                                const QString &passwort = QStringLiteral("geheim123"))
{
    QString geheimnis = passwort;
    {
        PostgresVerbindung su(pgAlsPruefer(datenbank));
        const PgZeilen konto = su.ausfuehren(
            QStringLiteral("SELECT email, passwort_runden FROM qv.konten WHERE uid = $1"),
            {PgWert::text(uid)});
        if (!konto.leer() && konto.zeilen[0][1])
            geheimnis = PostgresAnmeldung::serverGeheimnis(
                konto.text(0, 0), passwort, konto.text(0, 1).toInt());
    }
    return pgzugang::ticket(pgAnmeldeDienst(datenbank), uid, geheimnis).passwort;
}

// Documents written with the server's rights, as the server functions write them.
inline void pgAlsServerSchreiben(const QString &datenbank,
                                 const QList<QPair<QString, CloudMap>> &dokumente)
{
    PostgresVerbindung su(pgAlsPruefer(datenbank));
    su.ausfuehren(QStringLiteral("BEGIN"));
    su.ausfuehren(QStringLiteral("SET LOCAL ROLE qv_verwalter"));
    for (const auto &[pfad, daten] : dokumente)
        su.ausfuehren(QStringLiteral("SELECT qv.server_setzen($1, $2::jsonb)"),
                      {PgWert::text(pfad), PgWert {heim::kodiere(daten), false}});
    su.ausfuehren(QStringLiteral("COMMIT"));
}

} // namespace cloudtest
