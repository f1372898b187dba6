#pragma once

#include "plattform/cloud/CloudZugang.h"
#include "plattform/cloud/Funktionen.h"
#include "plattform/cloud/postgres/PostgresArbeiter.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Einstellungen;
class Geheimnisspeicher;
class PostgresAnmeldung;
class PostgresDateien;
class PostgresDokumente;
class PostgresFunktionen;
class Uhr;
class Wecker;

struct PostgresCloudOptionen
{
    // The libpq connection string of the server without user and password
    // ("host=db.firma.de port=5432 dbname=quorvane sslmode=verify-full").
    QString verbindung;
    // The public password of the guest role, which only registers and looks accounts up.
    QString gastPasswort = QStringLiteral("qv_gast");
    // PBKDF2 rounds of the secret derived from a new password (see PostgresAnmeldung); accounts
    // keep the rounds they were made with.
    int passwortRunden = 310000;
    // How often a lost listening connection is tried again.
    int wiederverbindenMs = 2000;
    // How long a function call may run on the server.
    int funktionsZeitlimitMs = funktionZeitlimitMs;

    // A server by host, port and database. A host that is a folder is a local socket; any
    // other host is reached only over TLS with the server's certificate and name checked, also
    // as one entry of a host list ("/run/postgresql,db.firma.de").
    [[nodiscard]] static PostgresCloudOptionen
    fuer(const QString &host, int port, const QString &datenbank);
    // The server the preferences name ("cloud_backend" = "server", "cloud_server_host",
    // "cloud_server_port", "cloud_server_datenbank"); nothing when they name none, and the
    // application stays on the embedded home.
    [[nodiscard]] static std::optional<PostgresCloudOptionen>
    ausEinstellungen(const Einstellungen &einstellungen);
};

// The company server: identity, documents, files and functions on a PostgreSQL server that a
// company's machines share. The server enforces the access rules; this client only asks.
class PostgresCloud final : public QObject, public CloudZugang
{
public:
    // `sitzungen` keeps the sign-in across restarts (may be null: sign-ins last one run).
    PostgresCloud(PostgresCloudOptionen optionen,
                  Uhr &uhr,
                  Geheimnisspeicher *sitzungen,
                  QObject *parent = nullptr);
    ~PostgresCloud() override;

    QFuture<void> starte() override;
    Anmeldung &anmeldung() override;
    Dokumente &dokumente() override;
    Dateien &dateien() override;
    Funktionen &funktionen() override;

    // Stops listening and waits for the work in flight; nothing is delivered after.
    void beenden() override;

    [[nodiscard]] const PostgresCloudOptionen &optionen() const { return m_optionen; }

private:
    PostgresCloudOptionen m_optionen;
    PostgresArbeiter m_arbeiter;
    std::unique_ptr<PostgresAnmeldung> m_anmeldung;
    std::unique_ptr<PostgresDokumente> m_dokumente;
    std::unique_ptr<PostgresDateien> m_dateien;
    std::unique_ptr<PostgresFunktionen> m_funktionen;
    bool m_beendet = false;
};
