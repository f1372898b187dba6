#include "plattform/cloud/heim/CloudHeim.h"

#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/heim/HeimAnmeldung.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"
#include "plattform/cloud/heim/HeimDateien.h"
#include "plattform/cloud/heim/HeimDatenbank.h"
#include "plattform/cloud/heim/HeimDokumente.h"
#include "plattform/cloud/heim/HeimFunktionen.h"

CloudHeim::CloudHeim(CloudHeimOptionen optionen,
                     Uhr &uhr,
                     Geheimnisspeicher *sitzungen,
                     QObject *parent)
    : QObject(parent)
    , m_optionen(std::move(optionen))
    , m_uhr(uhr)
    , m_arbeiter(m_optionen.ordner, m_optionen.passwortIterationen, uhr)
{
    m_anmeldung = std::make_unique<HeimAnmeldung>(m_arbeiter, sitzungen);
    m_dokumente = std::make_unique<HeimDokumente>(m_arbeiter, *m_anmeldung);
    m_dateien = std::make_unique<HeimDateien>(m_arbeiter, *m_anmeldung, m_optionen.vorrat);
    m_funktionen = std::make_unique<HeimFunktionen>(
        m_arbeiter, *m_anmeldung, [d = m_dokumente.get()] { d->abgleichen(true); });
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
    m_arbeiter.beenden();
}

QFuture<void> CloudHeim::starte()
{
    heim::legeEigenenOrdnerAn(m_optionen.ordner);
    if (!m_abgleich)
        m_abgleich =
            m_uhr.periodisch(m_optionen.abgleichMs, [this] { m_dokumente->abgleichen(false); });
    // Opening the database first makes a broken cloud home fail the start.
    return fortsetzung::wennFertig(
               imHeim([](HeimArbeitsplatz &) {}), this, [this] { return m_anmeldung->starte(); })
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

QFuture<json::Json> CloudHeim::firmenlizenzAnlegen(const QString &email,
                                                   const QString &name,
                                                   const QString &branche,
                                                   int plaetze)
{
    const Zeitstempel zeit = jetzt();
    return imHeim([email, name, branche, plaetze, zeit](HeimArbeitsplatz &p) {
        return p.funktionen.firmenlizenzAnlegen(email, name, branche, plaetze, zeit);
    });
}

Zeitstempel CloudHeim::jetzt() const
{
    return m_arbeiter.jetzt();
}

heim::Aufrufer CloudHeim::aufrufer() const
{
    return m_anmeldung->aufrufer();
}
