#pragma once

#include "kern/Datum.h"
#include "models/firma/RechteMatrix.h"
#include "plattform/cloud/Bereichsschutz.h"
#include "provider/bereich/BereichsArt.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

#include <algorithm>
#include <optional>
#include <utility>

// The per-id merge of an area's local rows with the cloud copies. Pure: it decides, the store
// and the mirror carry out.
template <typename T> struct Abgleich
{
    // remote copies newer than the local row (or without one): stored locally
    QList<T> lokalSchreiben;
    // rows a newer remote tombstone deleted
    QStringList lokalLoeschen;
    // local records newer than their cloud copy (or without one), and own records as new as
    // theirs that lack owner or key, stamped with owner and key where those were missing;
    // `gestempelt` says which must be stored locally as well
    QList<T> hochladen;
    QSet<QString> gestempelt;
};

// The newest cloud copy per id, each in one of two forms: read, or, for a living copy whose
// change time is its row's own, that time alone. Such a copy stands for the row and is never
// decoded: an unchanged sync decodes and copies no record.
template <typename T> struct Fassungen
{
    QHash<QString, Fassung<T>> gelesen;
    QHash<QString, QDateTime> unveraendert;
};

namespace bereich {

// The change time of a record written now: the clock's, or the smallest step after the time it
// had when the clock stands at or before that (two writes within one millisecond, a copy taken
// from a device whose clock runs ahead). Every version of a record thus has a time of its own,
// which the merge relies on: a copy as old as the stored row is taken for that row and never
// read, so a second version under the same time would never reach another device. The step is
// a new time in local time like the clock's: one read without zone keeps that form only while
// it stands unchanged (`json::isoFormWieGelesen`).
[[nodiscard]] inline QDateTime folgeZeit(const QDateTime &bisher, const QDateTime &jetzt)
{
    if (bisher.isValid() && !(jetzt > bisher))
        return bisher.addMSecs(1).toLocalTime();
    return jetzt;
}

// The user may write the record to the cloud: his own, ownerless, shared with full access, or,
// with `firmenRecht`, one of his company's books that his rights as last read let him change.
// While his rights are unknown such a record waits here: it is newer than its cloud copy, so
// the first sync that knows them sends it. Anything else the backends would refuse.
template <typename T>
[[nodiscard]] bool darfHochladen(const BereichsArt<T> &art,
                                 const T &satz,
                                 const BereichsNutzer &n,
                                 bool firmenRecht = true)
{
    const QString &eigentuemer = satz.*(art.eigentuemerId);
    if (n.uid.isEmpty())
        return false;
    if (eigentuemer.isEmpty() || eigentuemer == n.uid)
        return true;
    if (art.vollzugriffUids && (satz.*(art.vollzugriffUids)).contains(n.uid))
        return true;
    const Bereichsschutz *schutz = firmenRecht ? bereichsschutz::finde(art.sammlung) : nullptr;
    if (!schutz || !schutz->schreibenMitModulrecht || !schutz->modul || !art.lizenzSchluessel
        || n.lizenzSchluessel.isEmpty() || satz.*(art.lizenzSchluessel) != n.lizenzSchluessel)
        return false;
    return n.rechte && firma::rechteIn(*n.rechte, *schutz->modul).bearbeiten;
}

// `lokal`: the visible records; `zeiten`: change time of every stored row by id (visible or
// not); `remote`: the newest cloud copy per id; `grabsteine`: ids deleted here and not yet
// reported. Strictly later change times win; equal times leave both sides alone, so an
// unchanged sync writes nothing. Where the merge needs the record of a copy given by its time
// alone, it has the id and the time and nothing else.
template <typename T>
[[nodiscard]] Abgleich<T> gleicheAb(const BereichsArt<T> &art,
                                    const QList<T> &lokal,
                                    const QHash<QString, QString> &zeiten,
                                    const Fassungen<T> &remote,
                                    const QSet<QString> &grabsteine,
                                    const BereichsNutzer &nutzer,
                                    const QDateTime &jetzt)
{
    Abgleich<T> ergebnis;
    // remote copies that took in local entries: stored here and sent back
    QHash<QString, T> vereinigt;
    QHash<QString, const T *> lokalNachId;
    if (art.vereinige)
        for (const T &satz : lokal)
            lokalNachId.insert(satz.*(art.id), &satz);
    const auto nurZeit = [&](const QString &id, const QDateTime &zeit) {
        T satz {};
        satz.*(art.id) = id;
        satz.*(art.geaendertAm) = zeit;
        return satz;
    };
    // `satz()` gives the copy's record, made only where it is stored
    const auto nimm =
        [&](const QString &id, const QDateTime &remoteZeit, bool geloescht, const auto &satz) {
            if (grabsteine.contains(id))
                return;
            const auto z = zeiten.constFind(id);
            const std::optional<QDateTime> lokalZeit =
                z == zeiten.cend() ? std::nullopt : datum::ausIso(z.value());
            const bool lokalAelter = !lokalZeit || *lokalZeit < remoteZeit;
            if (geloescht) {
                if (z != zeiten.cend() && lokalAelter)
                    ergebnis.lokalLoeschen << id;
            } else if (z == zeiten.cend() || lokalAelter) {
                const auto l = lokalNachId.constFind(id);
                if (l != lokalNachId.cend()) {
                    T kopie = satz();
                    if (art.vereinige(kopie, **l)) {
                        kopie.*(art.geaendertAm) = folgeZeit(remoteZeit, jetzt);
                        vereinigt.insert(id, kopie);
                        ergebnis.lokalSchreiben << kopie;
                        return;
                    }
                }
                ergebnis.lokalSchreiben << satz();
            }
        };
    for (auto it = remote.gelesen.cbegin(); it != remote.gelesen.cend(); ++it)
        nimm(it.key(), it->satz.*(art.geaendertAm), it->geloescht, [&] { return it->satz; });
    for (auto it = remote.unveraendert.cbegin(); it != remote.unveraendert.cend(); ++it)
        nimm(it.key(), it.value(), false, [&] { return nurZeit(it.key(), it.value()); });
    for (const T &satz : lokal) {
        const QString &id = satz.*(art.id);
        if (!darfHochladen(art, satz, nutzer))
            continue;
        const bool ohneEigentuemer = (satz.*(art.eigentuemerId)).isEmpty();
        const bool eigener = ohneEigentuemer || satz.*(art.eigentuemerId) == nutzer.uid;
        const bool ohneSchluessel =
            (satz.*(art.lizenzSchluessel)).isEmpty() && !nutzer.lizenzSchluessel.isEmpty();
        // A record uploaded before its owner had a company key has an equally new cloud copy;
        // it is stamped all the same, or it would never reach the company. Records of others
        // are only stamped when changed here.
        const bool stempeln = eigener && (ohneEigentuemer || ohneSchluessel);
        const auto v = vereinigt.constFind(id);
        if (v != vereinigt.cend()) {
            ergebnis.hochladen << *v;
            continue;
        }
        const auto r = remote.gelesen.constFind(id);
        const auto u = r == remote.gelesen.cend() ? remote.unveraendert.constFind(id)
                                                  : remote.unveraendert.cend();
        const QDateTime *remoteZeit = r != remote.gelesen.cend() ? &(r->satz.*(art.geaendertAm))
            : u != remote.unveraendert.cend()                    ? &u.value()
                                                                 : nullptr;
        const bool tot = r != remote.gelesen.cend() && r->geloescht;
        // The remote copy's entries this one lacks are taken in; it is then stored and sent.
        // The record is copied only when it is to change or go up: an unchanged sync copies
        // none.
        std::optional<T> kopie;
        bool nimmtAuf = false;
        if (art.vereinige && remoteZeit && !tot && *remoteZeit <= satz.*(art.geaendertAm)) {
            kopie = satz;
            nimmtAuf = art.vereinige(
                *kopie, r != remote.gelesen.cend() ? r->satz : nurZeit(id, *remoteZeit));
        }
        if (remoteZeit && !nimmtAuf
            && (*remoteZeit > satz.*(art.geaendertAm)
                || (*remoteZeit == satz.*(art.geaendertAm) && !stempeln)))
            continue;
        if (!kopie)
            kopie = satz;
        T &k = *kopie;
        // the merged or stamped record is a new version, later than both copies
        const QDateTime neueZeit = folgeZeit(satz.*(art.geaendertAm), jetzt);
        if (nimmtAuf) {
            k.*(art.geaendertAm) = neueZeit;
            ergebnis.gestempelt.insert(id);
        }
        if (ohneEigentuemer || ohneSchluessel) {
            if (ohneEigentuemer)
                k.*(art.eigentuemerId) = nutzer.uid;
            if (ohneSchluessel)
                k.*(art.lizenzSchluessel) = nutzer.lizenzSchluessel;
            k.*(art.geaendertAm) = neueZeit;
            ergebnis.gestempelt.insert(id);
        }
        ergebnis.hochladen << std::move(k);
    }
    if (art.zuletztHochladen)
        std::stable_partition(ergebnis.hochladen.begin(),
                              ergebnis.hochladen.end(),
                              [&art](const T &satz) { return !art.zuletztHochladen(satz); });
    return ergebnis;
}

template <typename T>
[[nodiscard]] Abgleich<T> gleicheAb(const BereichsArt<T> &art,
                                    const QList<T> &lokal,
                                    const QHash<QString, QString> &zeiten,
                                    const QHash<QString, Fassung<T>> &remote,
                                    const QSet<QString> &grabsteine,
                                    const BereichsNutzer &nutzer,
                                    const QDateTime &jetzt)
{
    return gleicheAb(art, lokal, zeiten, Fassungen<T> {remote, {}}, grabsteine, nutzer, jetzt);
}

} // namespace bereich
