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
    , m_faden(std::make_shared<Halter>(Halter {ordner, passwortIterationen, {}}))
{}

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
    m_faden.beenden([](Halter &halter) { halter.platz.reset(); });
}
