#include "provider/anmeldung/SyncAusloeser.h"

#include "plattform/Uhr.h"
#include "provider/anmeldung/AnmeldeZustand.h"

#include <QTimer>

SyncAusloeser::SyncAusloeser(Uhr &uhr,
                             AnmeldeZustand &anmeldung,
                             std::function<void()> kurzSync,
                             std::function<void()> anmeldeSync,
                             QObject *parent)
    : QObject(parent)
    , m_uhr(uhr)
    , m_anmeldung(anmeldung)
    , m_kurzSync(std::move(kurzSync))
    , m_anmeldeSync(std::move(anmeldeSync))
{}

SyncAusloeser::~SyncAusloeser() = default;

void SyncAusloeser::starten()
{
    if (!m_gestartet) {
        m_gestartet = true;
        connect(&m_anmeldung, &AnmeldeZustand::gemeldet, this, &SyncAusloeser::gemeldet);
        // A report that came before the window existed counts as the first one.
        if (m_anmeldung.bekannt())
            gemeldet(m_anmeldung.nutzer());
    }
    m_periodischerSyncTimer = m_uhr.periodisch(periodeMs, [this] { syncAusfuehren(); });
}

void SyncAusloeser::gemeldet(const std::optional<CloudNutzer> &nutzer)
{
    const std::optional<QString> uid = nutzer ? std::optional(nutzer->uid) : std::nullopt;
    if (uid && uid != m_letzteUid)
        QTimer::singleShot(0, this, [this] {
            if (m_anmeldeSync)
                m_anmeldeSync();
        });
    m_letzteUid = uid;
}

void SyncAusloeser::wiederAufgenommen()
{
    const QDateTime jetzt = m_uhr.jetzt();
    if (m_letzterResumeSync && m_letzterResumeSync->secsTo(jetzt) <= resumeSperreSekunden)
        return;
    m_letzterResumeSync = jetzt;
    syncAusfuehren();
}

void SyncAusloeser::syncAusfuehren()
{
    if (!m_anmeldung.istAngemeldet())
        return;
    if (m_kurzSync)
        m_kurzSync();
}
