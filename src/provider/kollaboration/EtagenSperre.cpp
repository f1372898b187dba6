#include "provider/kollaboration/EtagenSperre.h"

#include "plattform/Uhr.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/kollaboration/CloudUhr.h"
#include "provider/kollaboration/DokumentSperre.h"
#include "provider/kollaboration/KollaborationsService.h"

#include <algorithm>

EtagenSperre::EtagenSperre(QString projektId,
                           QString etageId,
                           KollaborationsDienste dienste,
                           QObject *parent)
    : QObject(parent)
    , m_projektId(std::move(projektId))
    , m_etageId(std::move(etageId))
    , m_dienste(dienste)
{
    m_beobachtung = m_dienste.service.etageLockBeobachten(
        m_projektId,
        m_etageId,
        this,
        [this](const std::optional<EtagenLock> &lock) { gelesen(lock); },
        [this] {
            m_fehler = true;
            emit geaendert();
        });
}

EtagenSperre::~EtagenSperre() = default;

void EtagenSperre::gelesen(const std::optional<EtagenLock> &lock)
{
    m_geladen = true;
    m_gespeichert = lock;
    m_ablauf.reset();
    if (lock) {
        const qint64 restMs =
            (lock->heartbeatBis.mikrosekunden - m_dienste.cloudUhr.jetzt().mikrosekunden) / 1000;
        if (restMs >= 0)
            m_ablauf =
                m_dienste.uhr.einmal(int(std::min<qint64>(restMs + 1, 24LL * 3600 * 1000)), [this] {
                    m_ablauf.reset();
                    emit geaendert();
                });
    }
    emit geaendert();
}

std::optional<EtagenLock> EtagenSperre::lock() const
{
    if (m_fehler || !m_gespeichert || m_gespeichert->istAbgelaufen(m_dienste.cloudUhr.jetzt()))
        return std::nullopt;
    return m_gespeichert;
}

EtagenSperre::Stand EtagenSperre::stand() const
{
    if (m_fehler)
        return Stand::fehler;
    if (!m_geladen)
        return Stand::laedt;
    const auto gueltig = lock();
    if (!gueltig)
        return Stand::frei;
    const QString uid = kollaboration::angemeldeteUid(m_dienste.anmeldung);
    return !uid.isEmpty() && gueltig->gehaltenVonUid == uid ? Stand::eigen : Stand::fremd;
}
