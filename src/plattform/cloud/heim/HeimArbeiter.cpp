#include "plattform/cloud/heim/HeimArbeiter.h"

#include "plattform/Uhr.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"

HeimArbeitsplatz &HeimArbeiter::Halter::arbeitsplatz()
{
    if (!platz)
        platz = std::make_unique<HeimArbeitsplatz>(ordner, iterationen);
    return *platz;
}

HeimArbeiter::HeimArbeiter(const QString &ordner, int passwortIterationen, Uhr &uhr)
    : m_uhr(uhr)
    , m_halter(std::make_shared<Halter>())
{
    // One thread that never expires: a database connection belongs to the thread that
    // opened it.
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1);
    m_halter->ordner = ordner;
    m_halter->iterationen = passwortIterationen;
}

HeimArbeiter::~HeimArbeiter()
{
    beenden();
}

Zeitstempel HeimArbeiter::jetzt() const
{
    return Zeitstempel::aus(m_uhr.jetzt());
}

void HeimArbeiter::beenden()
{
    if (m_beendet)
        return;
    m_beendet = true;
    m_pool.start([halter = m_halter] { halter->platz.reset(); });
    m_pool.waitForDone();
}
