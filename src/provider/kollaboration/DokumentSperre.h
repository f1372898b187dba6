#pragma once

#include "models/projekt/ProjektLockZustand.h"
#include "provider/kollaboration/Sperren.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Beobachtung;
class Wecker;

// The edit lock of one business document: taken once, when a page of it first opens with a user
// signed in, and renewed every 30 s from then on; leaving the page does not give it up, only
// "Freigeben", an accepted take-over, the sign-out and the program's end do. Its lock document
// is watched, and expiry is judged again by the cloud's time when the validity runs out, so a
// lock whose holder's program ended shows as free once it lapses. Offline the lock counts as
// held and is asked for again every 30 s; a refused lock leaves the document read-only and is
// asked for again every 30 s and as soon as the holder's lock is seen to end, while a page of it
// is open: a document the user only looked at is never taken behind his back.
class DokumentSperre : public QObject
{
    Q_OBJECT

public:
    DokumentSperre(DokumentArt art,
                   QString id,
                   KollaborationsDienste dienste,
                   QObject *parent = nullptr);
    ~DokumentSperre() override;

    [[nodiscard]] DokumentArt art() const { return m_art; }
    [[nodiscard]] const QString &id() const { return m_id; }
    // (held, lost after a failed renewal); held also while no server could be asked
    [[nodiscard]] const ProjektLockZustand &zustand() const { return m_zustand; }
    // The last answer to the request; nothing before the first.
    [[nodiscard]] std::optional<LockAntwort> antwort() const { return m_antwort; }
    // The valid lock at the cloud's time; nothing while none is known, free or expired.
    [[nodiscard]] std::optional<DokumentLock> lock() const;
    [[nodiscard]] LockOwnerInfo ownerInfo() const;
    // Free or the user's own; also while the lock state is still loading, or offline. Not after
    // the server refused the request.
    [[nodiscard]] bool darfBearbeiten() const { return ownerInfo().darfBearbeiten(); }

    // A page of the document opens: the first one with a user signed in takes the lock; later
    // ones take none (after "Freigeben" the page edits under a free lock, or reads while someone
    // else took it). A refused lock is asked for again while a page is open.
    QFuture<void> seiteOeffnen();
    void seiteSchliessen();
    // Gives the user's lock up ("Freigeben", also the answer to a take-over request) and stops
    // renewing it; it is not taken again.
    QFuture<void> uebernahmeAnnehmen();
    // Asks the holder for the document.
    QFuture<void> uebernahmeAnfordern();
    // For the sign-out and the program's end: the renewal stops and the user's lock is deleted.
    QFuture<void> freigeben();

signals:
    void geaendert();
    // The take-over request went out (whether or not the cloud wrote it).
    void anfrageGesendet();

private:
    void lockGelesen(const std::optional<DokumentLock> &lock);
    void ablaufPlanen();
    void setzeZustand(ProjektLockZustand zustand);
    void gehalten(const QString &uid);
    void beantwortet(LockAntwort antwort, const QString &uid);
    // Asks again while the lock is not held: offline, or refused.
    void nochmalAnfordern();
    QFuture<void> anfordern();

    DokumentArt m_art;
    QString m_id;
    KollaborationsDienste m_dienste;
    ProjektLockZustand m_zustand;
    std::optional<DokumentLock> m_gespeichert;
    std::unique_ptr<Beobachtung> m_beobachtung;
    std::unique_ptr<Wecker> m_heartbeat;
    std::unique_ptr<Wecker> m_ablauf;
    std::unique_ptr<Wecker> m_nochmal;
    std::optional<LockAntwort> m_antwort;
    bool m_fragt = false;
    // The first request went out; the lock is not asked for a second time on opening.
    bool m_gefragt = false;
    // Given up by the user: neither a retry nor a late grant takes it back.
    bool m_freigegeben = false;
    int m_seiten = 0;
    // The lock fell free while a request was under way: a refusal that then arrives was given
    // for the old holder, so it is asked once more at once instead of at the next round.
    bool m_freiWaehrendFrage = false;
    // The uid the lock was taken for: a release after the user changed must not touch it.
    QString m_gehaltenFuer;
};

namespace kollaboration {
// The name a lock, a take-over request and a presence give the user, for the other devices to
// show: his account's display name, else the name the app knows him by (`eigenerName`), else
// his e-mail address, else "Nutzer".
[[nodiscard]] QString anzeigeName(const KollaborationsDienste &dienste);
[[nodiscard]] QString angemeldeteUid(const Anmeldung &anmeldung);
} // namespace kollaboration
