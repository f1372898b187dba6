#include "plattform/cloud/postgres/PostgresCloud.h"

#include "plattform/Einstellungen.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/postgres/PostgresAnmeldung.h"
#include "plattform/cloud/postgres/PostgresDateien.h"
#include "plattform/cloud/postgres/PostgresDokumente.h"
#include "plattform/cloud/postgres/PostgresFunktionen.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

PostgresCloudOptionen
PostgresCloudOptionen::fuer(const QString &host, int port, const QString &datenbank)
{
    PostgresCloudOptionen o;
    o.verbindung = PostgresVerbindung::parameter(u"host"_s, host) + u' '
        + PostgresVerbindung::parameter(u"port"_s, QString::number(port)) + u' '
        + PostgresVerbindung::parameter(u"dbname"_s, datenbank);
    // Passwords and company data cross the network only encrypted, to the server whose
    // certificate (from a trusted authority, for this very name) says it is the one. The host
    // may be a list that libpq tries in turn, and the mode holds for every entry: one entry on
    // the network puts the whole list under it (a socket entry stays usable, libpq needs no
    // TLS there).
    const QStringList hosts = host.split(u',');
    if (!std::all_of(
            hosts.begin(), hosts.end(), [](const QString &h) { return h.startsWith(u'/'); }))
        o.verbindung += u" sslmode=verify-full"_s;
    return o;
}

std::optional<PostgresCloudOptionen>
PostgresCloudOptionen::ausEinstellungen(const Einstellungen &einstellungen)
{
    if (einstellungen.text(u"cloud_backend"_s).value_or(QString()) != u"server"_s)
        return std::nullopt;
    const QString host = einstellungen.text(u"cloud_server_host"_s).value_or(QString()).trimmed();
    if (host.isEmpty())
        return std::nullopt;
    constexpr qint64 standardPort = 5432;
    const qint64 port = einstellungen.ganz(u"cloud_server_port"_s).value_or(standardPort);
    return fuer(host,
                port > 0 && port < 65536 ? int(port) : int(standardPort),
                einstellungen.text(u"cloud_server_datenbank"_s).value_or(u"quorvane"_s));
}

PostgresCloud::PostgresCloud(PostgresCloudOptionen optionen,
                             Uhr &uhr,
                             Geheimnisspeicher *sitzungen,
                             QObject *parent)
    : QObject(parent)
    , m_optionen(std::move(optionen))
{
    m_anmeldung = std::make_unique<PostgresAnmeldung>(m_arbeiter, m_optionen, uhr, sitzungen);
    m_dokumente = std::make_unique<PostgresDokumente>(
        m_arbeiter, *m_anmeldung, uhr, m_optionen.wiederverbindenMs);
    m_dateien = std::make_unique<PostgresDateien>(m_arbeiter);
    m_funktionen =
        std::make_unique<PostgresFunktionen>(m_arbeiter, m_optionen.funktionsZeitlimitMs);
    // Listeners follow the account: after a sign-in they read as the new account.
    connect(m_anmeldung.get(), &PostgresAnmeldung::verbindungGeaendert, this, [this] {
        m_dokumente->verbinden();
    });
}

PostgresCloud::~PostgresCloud()
{
    beenden();
}

void PostgresCloud::beenden()
{
    if (m_beendet)
        return;
    m_beendet = true;
    m_dokumente->beenden();
    m_arbeiter.beenden();
}

QFuture<void> PostgresCloud::starte()
{
    // Reaching the server as the guest first makes an unreachable server fail the start.
    const QString gast = m_anmeldung->verbindungsText();
    return fortsetzung::wennFertig(
               m_arbeiter.imServer([gast](PostgresPlatz &) { PostgresVerbindung probe(gast); }),
               this,
               [this] { return m_anmeldung->starte(); })
        .unwrap();
}

Anmeldung &PostgresCloud::anmeldung()
{
    return *m_anmeldung;
}

Dokumente &PostgresCloud::dokumente()
{
    return *m_dokumente;
}

Dateien &PostgresCloud::dateien()
{
    return *m_dateien;
}

Funktionen &PostgresCloud::funktionen()
{
    return *m_funktionen;
}
