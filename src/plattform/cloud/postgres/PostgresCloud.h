#pragma once

#include "plattform/cloud/CloudZugang.h"
#include "plattform/cloud/Funktionen.h"
#include "plattform/cloud/postgres/PostgresArbeiter.h"
#include "plattform/cloud/postgres/PostgresCloudOptionen.h"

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
