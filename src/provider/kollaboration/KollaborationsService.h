#pragma once

#include "models/projekt/ProjektPresence.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/kollaboration/Sperren.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CloudUhr;
class Uhr;
class Wecker;

// Edit locks, presence and the project document in the cloud. Holds no state: every operation
// reads or writes documents, and the timers it starts belong to the caller. Locks are taken,
// renewed, released and asked for in transactions, with times of the cloud's clock; the
// access rules refuse anything else, so a lock never changes hands behind its holder's back.
// Failures are logged as "[Kollaboration] <operation> Fehler: ..." and never reach the caller.
class KollaborationsService
{
public:
    using DokumentLockAntwort = std::function<void(const std::optional<DokumentLock> &)>;
    using EtagenLockAntwort = std::function<void(const std::optional<EtagenLock> &)>;
    using PresenceAntwort = std::function<void(const QList<ProjektPresence> &)>;
    using Fehlerfall = std::function<void()>;

    KollaborationsService(Dokumente &dokumente, CloudUhr &cloudUhr, Uhr &uhr);

    // The context of continuations of objects that may go before their answer arrives: it
    // lives as long as the service, and they check a QPointer to themselves.
    [[nodiscard]] QObject *wache() const { return m_wache.get(); }

    // Without a server to ask ("unavailable") the answer is `ohneServer`, so nobody is kept from
    // working offline; any other failure is the cloud's refusal. A floor lock counts as refused
    // in both cases.
    QFuture<LockAntwort> dokumentLockAnfordern(DokumentArt art,
                                               const QString &id,
                                               const QString &name,
                                               const QString &uid);
    QFuture<bool> dokumentLockHeartbeat(DokumentArt art, const QString &id, const QString &uid);
    QFuture<void> dokumentLockFreigeben(DokumentArt art, const QString &id, const QString &uid);
    QFuture<void> uebernahmeAnfordern(DokumentArt art,
                                      const QString &id,
                                      const QString &name,
                                      const QString &uid);
    QFuture<void> uebernahmeAnnehmen(DokumentArt art, const QString &id, const QString &uid);
    // The lock document as it is stored (expired or not); nothing when there is none.
    [[nodiscard]] std::unique_ptr<Beobachtung> dokumentLockBeobachten(DokumentArt art,
                                                                      const QString &id,
                                                                      QObject *kontext,
                                                                      DokumentLockAntwort antwort,
                                                                      Fehlerfall fehler);

    QFuture<bool> etageLockAnfordern(const QString &name,
                                     const QString &etageId,
                                     const QString &projektId,
                                     const QString &uid);
    QFuture<bool>
    etageLockHeartbeat(const QString &etageId, const QString &projektId, const QString &uid);
    QFuture<void>
    etageLockFreigeben(const QString &etageId, const QString &projektId, const QString &uid);
    [[nodiscard]] std::unique_ptr<Beobachtung> etageLockBeobachten(const QString &projektId,
                                                                   const QString &etageId,
                                                                   QObject *kontext,
                                                                   EtagenLockAntwort antwort,
                                                                   Fehlerfall fehler);

    // Every 30 s: `erneuern`, and `verlust` each time it does not yield true. Destroying the
    // Wecker stops it; `verlust` is called only while `kontext` lives.
    [[nodiscard]] std::unique_ptr<Wecker> starteHeartbeat(QObject *kontext,
                                                          std::function<QFuture<bool>()> erneuern,
                                                          std::function<void()> verlust);

    // The user's presence entry, stamped with the cloud's time; true when it was written.
    QFuture<bool> presenceEintragen(const QString &name,
                                    quint32 farbe,
                                    const QString &projektId,
                                    const QString &uid);
    // A beat's failure is no news: the next one follows.
    QFuture<void> presenceBeat(const QString &projektId, const QString &uid);
    QFuture<void> presenceAustragen(const QString &projektId, const QString &uid);
    QFuture<void> etageAktualisieren(const std::optional<QString> &etageId,
                                     const QString &projektId,
                                     const QString &uid);
    // Entries whose last beat was less than the window before the stream was opened, and every
    // later one; the caller judges the window again as time goes on.
    [[nodiscard]] std::unique_ptr<Beobachtung> presenceBeobachten(const QString &projektId,
                                                                  QObject *kontext,
                                                                  PresenceAntwort antwort,
                                                                  Fehlerfall fehler);

    // The project's document in `projekte`.
    [[nodiscard]] std::unique_ptr<Beobachtung> projektBeobachten(const QString &projektId,
                                                                 QObject *kontext,
                                                                 Dokumente::DokumentAntwort antwort,
                                                                 Fehlerfall fehler);

private:
    QFuture<LockAntwort> anfordern(const QString &pfad,
                                   const CloudMap &neu,
                                   const QString &uid,
                                   const QString &operation);
    QFuture<bool>
    erneuern(const QString &pfad, qint64 gueltigSek, const QString &uid, const QString &operation);
    QFuture<void> entfernen(const QString &pfad, const QString &uid, const QString &operation);

    Dokumente &m_dokumente;
    CloudUhr &m_cloudUhr;
    Uhr &m_uhr;
    // Continuations run on the thread that owns the service and end with it.
    std::unique_ptr<QObject> m_wache;
};
