#include "provider/sync/SyncIndikatorZustand.h"

#include "plattform/Uhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"

SyncIndikatorZustand::SyncIndikatorZustand(Uhr &uhr, const Anmelden &anmelden, QObject *parent)
    : QObject(parent)
    , m_uhr(uhr)
{
    if (anmelden)
        m_beobachtung = anmelden(
            this,
            [this] {
                m_letzterTaktMs = m_uhr.monotonMs();
                setze(IndikatorStatus::synchron);
            },
            [this](const CloudFehler &) { setze(IndikatorStatus::offline); });
    m_pruefung = m_uhr.periodisch(pruefAbstandMs, [this] { pruefe(); });
}

SyncIndikatorZustand::~SyncIndikatorZustand() = default;

void SyncIndikatorZustand::pruefe()
{
    if (!m_letzterTaktMs) {
        setze(IndikatorStatus::pending);
        return;
    }
    const qint64 sekunden = (m_uhr.monotonMs() - *m_letzterTaktMs) / 1000;
    if (sekunden > offlineNachSekunden && m_status != IndikatorStatus::offline)
        setze(IndikatorStatus::offline);
    else if (sekunden > pendingNachSekunden && m_status == IndikatorStatus::synchron)
        setze(IndikatorStatus::pending);
}

void SyncIndikatorZustand::setze(IndikatorStatus status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit geaendert();
}
