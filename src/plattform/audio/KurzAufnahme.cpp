#include "plattform/audio/KurzAufnahme.h"

#include "plattform/Uhr.h"

#include <QFileInfo>

KurzAufnahme::KurzAufnahme(Audiorekorder &rekorder,
                           Uhr &uhr,
                           AufnahmeKonfiguration konfiguration,
                           int stoppFristMs,
                           QObject *parent)
    : QObject(parent)
    , m_rekorder(&rekorder)
    , m_uhr(uhr)
    , m_konfiguration(konfiguration)
    , m_stoppFristMs(stoppFristMs)
{
    connect(&rekorder, &Audiorekorder::gestoppt, this, &KurzAufnahme::gestoppt);
}

KurzAufnahme::~KurzAufnahme()
{
    // A page closed while it records leaves no microphone open.
    if (m_laeuft && m_rekorder) {
        QObject::disconnect(m_rekorder, nullptr, this, nullptr);
        m_rekorder->stoppe();
    }
}

KurzAufnahme::Start KurzAufnahme::starte(const QString &zielDatei)
{
    if (m_laeuft || !m_rekorder)
        return Start::fehlgeschlagen;
    if (!m_rekorder->hatBerechtigung())
        return Start::keineBerechtigung;
    if (!m_rekorder->hatGeraet())
        return Start::keinGeraet;
    if (!m_rekorder->starte(m_konfiguration, zielDatei))
        return Start::fehlgeschlagen;
    m_ziel = zielDatei;
    m_laeuft = true;
    m_stoppt = false;
    return Start::laeuft;
}

void KurzAufnahme::stoppe()
{
    if (!m_laeuft || m_stoppt)
        return;
    m_stoppt = true;
    m_frist = m_uhr.einmal(m_stoppFristMs, [this] { gestoppt(std::nullopt); });
    if (m_rekorder)
        m_rekorder->stoppe();
}

void KurzAufnahme::gestoppt(const std::optional<QString> &pfad)
{
    if (!m_laeuft)
        return;
    m_laeuft = false;
    m_stoppt = false;
    m_frist.reset();
    // A recording that ended by itself counts as well, as long as its file is there.
    emit fertig(pfad && QFileInfo::exists(*pfad) ? pfad : std::nullopt);
}
