#include "provider/kollaboration/DokumentSperre.h"

#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/kollaboration/CloudUhr.h"
#include "provider/kollaboration/KollaborationsService.h"

#include <QPointer>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace kollaboration {

QString anzeigeName(const KollaborationsDienste &dienste)
{
    const auto nutzer = dienste.anmeldung.nutzer();
    if (!nutzer)
        return u"Nutzer"_s;
    if (nutzer->anzeigeName && !nutzer->anzeigeName->isEmpty())
        return *nutzer->anzeigeName;
    // An account made by sign-up carries no name: the other device would show the address
    // where its pages name the person.
    if (dienste.eigenerName)
        if (const QString name = dienste.eigenerName().trimmed(); !name.isEmpty())
            return name;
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
                               KollaborationsDienste dienste,
                               QObject *parent)
    : QObject(parent)
    , m_art(art)
    , m_id(std::move(id))
    , m_dienste(dienste)
{
    m_beobachtung = m_dienste.service.dokumentLockBeobachten(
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
    if (!m_gespeichert || m_gespeichert->istAbgelaufen(m_dienste.cloudUhr.jetzt()))
        return std::nullopt;
    return m_gespeichert;
}

LockOwnerInfo DokumentSperre::ownerInfo() const
{
    LockOwnerInfo info =
        kollaboration::berechneLockOwnerInfo(m_gespeichert,
                                             kollaboration::angemeldeteUid(m_dienste.anmeldung),
                                             m_dienste.cloudUhr.jetzt());
    info.abgelehnt = !info.istEigen && m_antwort == LockAntwort::abgelehnt;
    return info;
}

void DokumentSperre::lockGelesen(const std::optional<DokumentLock> &lock)
{
    m_gespeichert = lock;
    ablaufPlanen();
    if (m_fragt && !this->lock())
        m_freiWaehrendFrage = true;
    emit geaendert();
    // The holder gave the document up: the user need not wait for the next round.
    if (m_antwort == LockAntwort::abgelehnt && !this->lock())
        nochmalAnfordern();
}

void DokumentSperre::ablaufPlanen()
{
    m_ablauf.reset();
    if (!m_gespeichert)
        return;
    const qint64 restMs =
        (m_gespeichert->heartbeatBis.mikrosekunden - m_dienste.cloudUhr.jetzt().mikrosekunden)
        / 1000;
    if (restMs < 0)
        return;
    // Without another write the lock lapses here: the pages learn it without a new snapshot.
    m_ablauf = m_dienste.uhr.einmal(int(std::min<qint64>(restMs + 1, 24LL * 3600 * 1000)), [this] {
        m_ablauf.reset();
        if (m_fragt)
            m_freiWaehrendFrage = true;
        emit geaendert();
        if (m_antwort == LockAntwort::abgelehnt)
            nochmalAnfordern();
    });
}

void DokumentSperre::setzeZustand(ProjektLockZustand zustand)
{
    if (zustand == m_zustand)
        return;
    m_zustand = zustand;
    emit geaendert();
}

QFuture<void> DokumentSperre::seiteOeffnen()
{
    ++m_seiten;
    if (!m_gefragt)
        return anfordern();
    // Refused while no page was open: the asking resumes with the page.
    if (m_seiten == 1 && m_antwort == LockAntwort::abgelehnt && !m_freigegeben) {
        if (!m_nochmal)
            m_nochmal = m_dienste.uhr.periodisch(kollaboration::lockErneuerungMs,
                                                 [this] { nochmalAnfordern(); });
        if (!lock())
            nochmalAnfordern();
    }
    return QtFuture::makeReadyFuture();
}

void DokumentSperre::seiteSchliessen()
{
    if (m_seiten > 0)
        --m_seiten;
    if (m_seiten == 0 && m_antwort == LockAntwort::abgelehnt)
        m_nochmal.reset();
}

QFuture<void> DokumentSperre::anfordern()
{
    const QString uid = kollaboration::angemeldeteUid(m_dienste.anmeldung);
    if (uid.isEmpty() || m_fragt || m_freigegeben)
        return QtFuture::makeReadyFuture();
    m_fragt = true;
    m_gefragt = true;
    return fortsetzung::wennFertig(
        m_dienste.service.dokumentLockAnfordern(
            m_art, m_id, kollaboration::anzeigeName(m_dienste), uid),
        m_dienste.service.wache(),
        [self = QPointer(this), service = &m_dienste.service, art = m_art, id = m_id, uid](
            const QFuture<LockAntwort> &frage) {
            const LockAntwort antwort = fortsetzung::wertOder(frage, LockAntwort::abgelehnt);
            // Discarded (signed out) while the lock was being taken: it must not stay behind.
            if (!self) {
                if (antwort == LockAntwort::gewaehrt)
                    (void)service->dokumentLockFreigeben(art, id, uid);
                return;
            }
            self->m_fragt = false;
            self->beantwortet(antwort, uid);
        });
}

void DokumentSperre::beantwortet(LockAntwort antwort, const QString &uid)
{
    // Signed out or another user meanwhile: the answer was for someone else; released while it
    // was asked: the user does not want it.
    if (kollaboration::angemeldeteUid(m_dienste.anmeldung) != uid || m_freigegeben) {
        if (antwort == LockAntwort::gewaehrt)
            (void)m_dienste.service.dokumentLockFreigeben(m_art, m_id, uid);
        return;
    }
    m_antwort = antwort;
    const bool verpasst = std::exchange(m_freiWaehrendFrage, false);
    if (antwort == LockAntwort::gewaehrt) {
        m_nochmal.reset();
        gehalten(uid);
        return;
    }
    if (!m_nochmal)
        m_nochmal = m_dienste.uhr.periodisch(kollaboration::lockErneuerungMs,
                                             [this] { nochmalAnfordern(); });
    if (antwort == LockAntwort::ohneServer) {
        setzeZustand({true, false});
        return;
    }
    m_heartbeat.reset();
    m_gehaltenFuer.clear();
    m_zustand = {};
    emit geaendert();
    if (verpasst && antwort == LockAntwort::abgelehnt && !lock())
        nochmalAnfordern();
}

void DokumentSperre::nochmalAnfordern()
{
    if (m_antwort == LockAntwort::gewaehrt || m_fragt || m_freigegeben)
        return;
    // Refused and no page open: reading needs no lock. Offline the lock counts as held, so the
    // asking goes on until the server answers.
    if (m_antwort == LockAntwort::abgelehnt && m_seiten == 0) {
        m_nochmal.reset();
        return;
    }
    (void)anfordern();
}

void DokumentSperre::gehalten(const QString &uid)
{
    m_gehaltenFuer = uid;
    const DokumentArt art = m_art;
    const QString id = m_id;
    KollaborationsService *service = &m_dienste.service;
    m_heartbeat = m_dienste.service.starteHeartbeat(
        this,
        [service, art, id, uid] { return service->dokumentLockHeartbeat(art, id, uid); },
        [this] {
            setzeZustand({false, true});
        });
    setzeZustand({true, false});
}

QFuture<void> DokumentSperre::uebernahmeAnnehmen()
{
    const QString uid = kollaboration::angemeldeteUid(m_dienste.anmeldung);
    if (uid.isEmpty())
        return QtFuture::makeReadyFuture();
    m_freigegeben = true;
    m_heartbeat.reset();
    m_nochmal.reset();
    m_gehaltenFuer.clear();
    return fortsetzung::wennFertig(m_dienste.service.uebernahmeAnnehmen(m_art, m_id, uid),
                                   m_dienste.service.wache(),
                                   [self = QPointer(this)](const QFuture<void> &) {
                                       if (self)
                                           self->setzeZustand({});
                                   });
}

QFuture<void> DokumentSperre::uebernahmeAnfordern()
{
    const QString uid = kollaboration::angemeldeteUid(m_dienste.anmeldung);
    if (uid.isEmpty())
        return QtFuture::makeReadyFuture();
    return fortsetzung::wennFertig(m_dienste.service.uebernahmeAnfordern(
                                       m_art, m_id, kollaboration::anzeigeName(m_dienste), uid),
                                   m_dienste.service.wache(),
                                   [self = QPointer(this)](const QFuture<void> &) {
                                       if (self)
                                           emit self->anfrageGesendet();
                                   });
}

QFuture<void> DokumentSperre::freigeben()
{
    m_heartbeat.reset();
    m_nochmal.reset();
    m_antwort.reset();
    const QString uid = m_gehaltenFuer;
    m_gehaltenFuer.clear();
    m_zustand = {};
    if (uid.isEmpty())
        return QtFuture::makeReadyFuture();
    return m_dienste.service.dokumentLockFreigeben(m_art, m_id, uid);
}
