#include "provider/kollaboration/DokumentSperre.h"

#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/kollaboration/CloudUhr.h"
#include "provider/kollaboration/KollaborationsService.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kollaboration {

QString anzeigeName(const Anmeldung &anmeldung)
{
    const auto nutzer = anmeldung.nutzer();
    if (!nutzer)
        return u"Nutzer"_s;
    if (nutzer->anzeigeName && !nutzer->anzeigeName->isEmpty())
        return *nutzer->anzeigeName;
    if (nutzer->email && !nutzer->email->isEmpty())
        return *nutzer->email;
    return u"Nutzer"_s;
}

QString angemeldeteUid(const Anmeldung &anmeldung)
{
    const auto nutzer = anmeldung.nutzer();
    return nutzer ? nutzer->uid : QString();
}

} // namespace kollaboration

DokumentSperre::DokumentSperre(DokumentArt art,
                               QString id,
                               KollaborationsService &service,
                               const Anmeldung &anmeldung,
                               CloudUhr &cloudUhr,
                               Uhr &uhr,
                               QObject *parent)
    : QObject(parent)
    , m_art(art)
    , m_id(std::move(id))
    , m_service(service)
    , m_anmeldung(anmeldung)
    , m_cloudUhr(cloudUhr)
    , m_uhr(uhr)
{
    m_beobachtung = m_service.dokumentLockBeobachten(
        m_art,
        m_id,
        this,
        [this](const std::optional<DokumentLock> &lock) { lockGelesen(lock); },
        // A failed stream counts as no lock: the page stays editable.
        [this] { lockGelesen(std::nullopt); });
}

DokumentSperre::~DokumentSperre() = default;

std::optional<DokumentLock> DokumentSperre::lock() const
{
    if (!m_gespeichert || m_gespeichert->istAbgelaufen(m_cloudUhr.jetzt()))
        return std::nullopt;
    return m_gespeichert;
}

LockOwnerInfo DokumentSperre::ownerInfo() const
{
    return kollaboration::berechneLockOwnerInfo(
        m_gespeichert, kollaboration::angemeldeteUid(m_anmeldung), m_cloudUhr.jetzt());
}

void DokumentSperre::lockGelesen(const std::optional<DokumentLock> &lock)
{
    m_gespeichert = lock;
    ablaufPlanen();
    emit geaendert();
}

void DokumentSperre::ablaufPlanen()
{
    m_ablauf.reset();
    if (!m_gespeichert)
        return;
    const qint64 restMs =
        (m_gespeichert->heartbeatBis.mikrosekunden - m_cloudUhr.jetzt().mikrosekunden) / 1000;
    if (restMs < 0)
        return;
    // Without another write the lock lapses here: the pages learn it without a new snapshot.
    m_ablauf = m_uhr.einmal(int(std::min<qint64>(restMs + 1, 24LL * 3600 * 1000)), [this] {
        m_ablauf.reset();
        emit geaendert();
    });
}

void DokumentSperre::setzeZustand(ProjektLockZustand zustand)
{
    if (zustand == m_zustand)
        return;
    m_zustand = zustand;
    emit geaendert();
}

QFuture<void> DokumentSperre::erwerben()
{
    const QString uid = kollaboration::angemeldeteUid(m_anmeldung);
    if (uid.isEmpty())
        return QtFuture::makeReadyFuture();
    return fortsetzung::wennFertig(
        m_service.dokumentLockAnfordern(m_art, m_id, kollaboration::anzeigeName(m_anmeldung), uid),
        m_service.wache(),
        [self = QPointer(this), service = &m_service, art = m_art, id = m_id, uid](
            const QFuture<bool> &antwort) {
            if (!fortsetzung::wertOder(antwort, false))
                return;
            // The page closed while the lock was being taken: it must not stay behind.
            if (!self)
                (void)service->dokumentLockFreigeben(art, id, uid);
            else
                self->gehalten(uid);
        });
}

void DokumentSperre::gehalten(const QString &uid)
{
    m_gehaltenFuer = uid;
    const DokumentArt art = m_art;
    const QString id = m_id;
    KollaborationsService *service = &m_service;
    m_heartbeat = m_service.starteHeartbeat(
        this,
        [service, art, id, uid] { return service->dokumentLockHeartbeat(art, id, uid); },
        [this] {
            setzeZustand({false, true});
        });
    setzeZustand({true, false});
}

QFuture<void> DokumentSperre::uebernahmeAnnehmen()
{
    const QString uid = kollaboration::angemeldeteUid(m_anmeldung);
    if (uid.isEmpty())
        return QtFuture::makeReadyFuture();
    m_heartbeat.reset();
    m_gehaltenFuer.clear();
    return fortsetzung::wennFertig(m_service.uebernahmeAnnehmen(m_art, m_id, uid),
                                   m_service.wache(),
                                   [self = QPointer(this)](const QFuture<void> &) {
                                       if (self)
                                           self->setzeZustand({});
                                   });
}

QFuture<void> DokumentSperre::uebernahmeAnfordern()
{
    const QString uid = kollaboration::angemeldeteUid(m_anmeldung);
    if (uid.isEmpty())
        return QtFuture::makeReadyFuture();
    return fortsetzung::wennFertig(
        m_service.uebernahmeAnfordern(m_art, m_id, kollaboration::anzeigeName(m_anmeldung), uid),
        m_service.wache(),
        [self = QPointer(this)](const QFuture<void> &) {
            if (self)
                emit self->anfrageGesendet();
        });
}

QFuture<void> DokumentSperre::freigeben()
{
    m_heartbeat.reset();
    const QString uid = m_gehaltenFuer;
    m_gehaltenFuer.clear();
    m_zustand = {};
    if (uid.isEmpty())
        return QtFuture::makeReadyFuture();
    return m_service.dokumentLockFreigeben(m_art, m_id, uid);
}
