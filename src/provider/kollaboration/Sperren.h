#pragma once

#include "plattform/cloud/CloudWert.h"

#include <QString>

#include <functional>
#include <optional>

class Anmeldung;
class CloudUhr;
class KollaborationsService;
class Uhr;

// What a lock and a project's presence work with: the cloud's lock and presence documents, the
// signed-in user, the cloud's time that judges expiry and the device's clock for the rounds.
struct KollaborationsDienste
{
    KollaborationsService &service;
    const Anmeldung &anmeldung;
    CloudUhr &cloudUhr;
    Uhr &uhr;
    // The signed-in user's name as the app gives it elsewhere (his member record's, else his
    // profile's), for an account that carries none; "" or unset while nothing names him.
    std::function<QString()> eigenerName = {};
};

// The business documents that carry an edit lock. The stored key is the enumerator's spelling.
enum class DokumentArt {
    angebot,
    lieferant_angebot,
    ausgangslieferschein,
    eingangsrechnung,
    rechnung,
    retoure,
    reklamation,
    bestellung,
    anfrage,
    auftrag,
    projekt,
};

// The answer to a request for a document's lock.
enum class LockAntwort {
    gewaehrt,
    // No server could be asked (offline): the user works on, and the lock is asked for again.
    ohneServer,
    // The cloud refused the request, or another user holds a valid lock.
    abgelehnt,
};

// Who edits one business document. Times are the cloud's.
struct DokumentLock
{
    QString ressourceTyp;
    QString ressourceId;
    QString gehaltenVonUid;
    QString gehaltenVonName;
    Zeitstempel gehaltenSeit;
    Zeitstempel heartbeatBis;
    std::optional<QString> uebernahmeAnforderungVon;
    std::optional<QString> uebernahmeAnforderungName;
    std::optional<Zeitstempel> uebernahmeAnforderungZeitpunkt;

    // Judged by the cloud's time, never by this machine's clock.
    [[nodiscard]] bool istAbgelaufen(Zeitstempel cloudJetzt) const
    {
        return cloudJetzt > heartbeatBis;
    }
    bool operator==(const DokumentLock &) const = default;
};

// Who edits one floor of a project on the canvas.
struct EtagenLock
{
    QString etageId;
    QString gehaltenVonUid;
    QString gehaltenVonName;
    Zeitstempel gehaltenSeit;
    Zeitstempel heartbeatBis;

    [[nodiscard]] bool istAbgelaufen(Zeitstempel cloudJetzt) const
    {
        return cloudJetzt > heartbeatBis;
    }
    bool operator==(const EtagenLock &) const = default;
};

// A document lock as the signed-in user sees it. He may edit when it is his, or when it is free
// and the server has not refused him the lock.
struct LockOwnerInfo
{
    bool istEigen = false;
    std::optional<QString> gehaltenVonName;
    std::optional<QString> gehaltenVonUid;
    std::optional<Zeitstempel> gehaltenSeit;
    bool uebernahmeAngefordert = false;
    std::optional<QString> uebernahmeAnforderungName;
    bool istFrei = true;
    // The server answered the user's last request with a refusal; a free-looking lock then
    // only means its holder is not visible to him.
    bool abgelehnt = false;

    [[nodiscard]] bool darfBearbeiten() const { return istEigen || (istFrei && !abgelehnt); }
    bool operator==(const LockOwnerInfo &) const = default;
};

namespace kollaboration {

// How long a lock holds after taking and after each renewal, and how often it is renewed.
constexpr qint64 dokumentLockGueltigSek = 60;
constexpr qint64 etagenLockGueltigSek = 90;
constexpr int lockErneuerungMs = 30'000;
// A user counts as present this long after his last beat; he beats every 20 s.
constexpr qint64 presenceFensterSek = 60;
constexpr int presenceTaktMs = 20'000;
// The name of a lock holder whose document names none.
inline const QString unbekannterName = QStringLiteral("Unbekannt");

// "angebot", ...; a key outside the table reads as the quote, as the banner treats it.
[[nodiscard]] QString schluessel(DokumentArt art);
[[nodiscard]] DokumentArt artAus(const QString &schluessel);
// "Angebot", "das Angebot"
[[nodiscard]] QString bezeichnung(DokumentArt art);
[[nodiscard]] QString akkusativ(DokumentArt art);

// {kind}_locks/{id}/global_lock/global
[[nodiscard]] QString dokumentLockPfad(DokumentArt art, const QString &id);
// projekte_locks/{project}/etagen/{floor}
[[nodiscard]] QString etagenLockPfad(const QString &projektId, const QString &etageId);
// projekte_presence/{project}/users[/{uid}]
[[nodiscard]] QString presenceSammlung(const QString &projektId);
[[nodiscard]] QString presencePfad(const QString &projektId, const QString &uid);

// Kind, id and floor come from the caller, not the document. A missing holder name reads as
// "Unbekannt"; a missing or unreadable validity as long past, so such a lock counts as expired.
[[nodiscard]] DokumentLock
dokumentLockAus(const CloudMap &daten, DokumentArt art, const QString &id, Zeitstempel jetzt);
[[nodiscard]] EtagenLock
etagenLockAus(const CloudMap &daten, const QString &etageId, Zeitstempel jetzt);
// Every mandatory key; a take-over key only when set.
[[nodiscard]] CloudMap zuCloud(const DokumentLock &lock);
[[nodiscard]] CloudMap zuCloud(const EtagenLock &lock);

// The owner view of `lock` for `uid` (empty when nobody is signed in) at the cloud's `jetzt`.
[[nodiscard]] LockOwnerInfo berechneLockOwnerInfo(const std::optional<DokumentLock> &lock,
                                                  const QString &uid,
                                                  Zeitstempel jetzt);

// The cloud's time plus whole seconds.
[[nodiscard]] Zeitstempel plusSek(Zeitstempel zeit, qint64 sekunden);

} // namespace kollaboration
