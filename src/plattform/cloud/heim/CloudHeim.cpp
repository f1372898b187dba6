#include "plattform/cloud/heim/CloudHeim.h"

#include "plattform/Uhr.h"
#include "plattform/cloud/heim/HeimAnmeldung.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"
#include "plattform/cloud/heim/HeimDateien.h"
#include "plattform/cloud/heim/HeimDokumente.h"
#include "plattform/cloud/heim/HeimFunktionen.h"

#include <QDir>

HeimArbeitsplatz &CloudHeim::Halter::arbeitsplatz()
{
    if (!platz)
        platz = std::make_unique<HeimArbeitsplatz>(ordner, iterationen);
    return *platz;
}

CloudHeim::CloudHeim(CloudHeimOptionen optionen,
                     Uhr &uhr,
                     Geheimnisspeicher *sitzungen,
                     QObject *parent)
    : QObject(parent)
    , m_optionen(std::move(optionen))
    , m_uhr(uhr)
    , m_halter(std::make_shared<Halter>())
{
    // One thread that never expires: a database connection belongs to the thread that
    // opened it.
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1);
    m_halter->ordner = m_optionen.ordner;
    m_halter->iterationen = m_optionen.passwortIterationen;
    m_anmeldung = std::make_unique<HeimAnmeldung>(*this, sitzungen);
    m_dokumente = std::make_unique<HeimDokumente>(*this);
    m_dateien = std::make_unique<HeimDateien>(*this);
    m_funktionen = std::make_unique<HeimFunktionen>(*this);
}

CloudHeim::~CloudHeim()
{
    beenden();
}

void CloudHeim::beenden()
{
    if (m_beendet)
        return;
    m_beendet = true;
    m_abgleich.reset();
    m_pool.start([halter = m_halter] { halter->platz.reset(); });
    m_pool.waitForDone();
}

QFuture<void> CloudHeim::starte()
{
    QDir().mkpath(m_optionen.ordner);
    if (!m_abgleich)
        m_abgleich =
            m_uhr.periodisch(m_optionen.abgleichMs, [this] { m_dokumente->abgleichen(false); });
    // Opening the database first makes a broken cloud home fail the start.
    return imHeim([](HeimArbeitsplatz &) {})
        .then(this, [this] { return m_anmeldung->starte(); })
        .unwrap();
}

Anmeldung &CloudHeim::anmeldung()
{
    return *m_anmeldung;
}

Dokumente &CloudHeim::dokumente()
{
    return *m_dokumente;
}

Dateien &CloudHeim::dateien()
{
    return *m_dateien;
}

Funktionen &CloudHeim::funktionen()
{
    return *m_funktionen;
}

Zeitstempel CloudHeim::jetzt() const
{
    return Zeitstempel::aus(m_uhr.jetzt());
}

heim::Aufrufer CloudHeim::aufrufer() const
{
    return m_anmeldung->aufrufer();
}
