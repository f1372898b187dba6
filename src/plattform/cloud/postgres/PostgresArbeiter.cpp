#include "plattform/cloud/postgres/PostgresArbeiter.h"

using namespace Qt::StringLiterals;

PostgresVerbindung &PostgresPlatz::db()
{
    if (!verbindung || !verbindung->offen()) {
        verbindung.reset();
        if (verbindungsText.isEmpty())
            throw CloudFehler(u"unavailable"_s, u"Kein Server eingerichtet"_s);
        verbindung = std::make_unique<PostgresVerbindung>(verbindungsText);
    }
    return *verbindung;
}

PostgresArbeiter::PostgresArbeiter()
    : m_platz(std::make_shared<PostgresPlatz>())
{
    // One thread: the work of one client reaches the server in the order it was asked for.
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1);
}

PostgresArbeiter::~PostgresArbeiter()
{
    beenden();
}

void PostgresArbeiter::beenden()
{
    if (m_beendet)
        return;
    m_beendet = true;
    m_pool.waitForDone();
    m_platz->verbindung.reset();
}
