#pragma once

#include "kern/Datum.h"
#include "provider/bereich/BereichsArt.h"

#include <QHash>
#include <QSet>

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

namespace bereich {

// The user may write the record to the cloud: his own, ownerless, or shared with full access.
template <typename T>
[[nodiscard]] bool darfHochladen(const BereichsArt<T> &art, const T &satz, const QString &uid)
{
    const QString &eigentuemer = satz.*(art.eigentuemerId);
    if (eigentuemer.isEmpty() || eigentuemer == uid)
        return true;
    return art.vollzugriffUids && (satz.*(art.vollzugriffUids)).contains(uid);
}

// `lokal`: the visible records; `zeiten`: change time of every stored row by id (visible or
// not); `remote`: the newest cloud copy per id; `grabsteine`: ids deleted here and not yet
// reported. Strictly later change times win; equal times leave both sides alone, so an
// unchanged sync writes nothing.
template <typename T>
[[nodiscard]] Abgleich<T> gleicheAb(const BereichsArt<T> &art,
                                    const QList<T> &lokal,
                                    const QHash<QString, QString> &zeiten,
                                    const QHash<QString, Fassung<T>> &remote,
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
    for (auto it = remote.cbegin(); it != remote.cend(); ++it) {
        const Fassung<T> &f = it.value();
        if (grabsteine.contains(it.key()))
            continue;
        const QDateTime remoteZeit = f.satz.*(art.geaendertAm);
        const auto z = zeiten.constFind(it.key());
        const std::optional<QDateTime> lokalZeit =
            z == zeiten.cend() ? std::nullopt : datum::ausIso(z.value());
        const bool lokalAelter = !lokalZeit || *lokalZeit < remoteZeit;
        if (f.geloescht) {
            if (z != zeiten.cend() && lokalAelter)
                ergebnis.lokalLoeschen << it.key();
        } else if (z == zeiten.cend() || lokalAelter) {
            const auto l = lokalNachId.constFind(it.key());
            if (l != lokalNachId.cend()) {
                T kopie = f.satz;
                if (art.vereinige(kopie, **l)) {
                    kopie.*(art.geaendertAm) = jetzt;
                    vereinigt.insert(it.key(), kopie);
                    ergebnis.lokalSchreiben << kopie;
                    continue;
                }
            }
            ergebnis.lokalSchreiben << f.satz;
        }
    }
    for (const T &satz : lokal) {
        const QString &id = satz.*(art.id);
        if (!darfHochladen(art, satz, nutzer.uid))
            continue;
        T kopie = satz;
        const bool ohneEigentuemer = (kopie.*(art.eigentuemerId)).isEmpty();
        const bool eigener = ohneEigentuemer || kopie.*(art.eigentuemerId) == nutzer.uid;
        const bool ohneSchluessel =
            (kopie.*(art.lizenzSchluessel)).isEmpty() && !nutzer.lizenzSchluessel.isEmpty();
        // A record uploaded before its owner had a company key has an equally new cloud copy;
        // it is stamped all the same, or it would never reach the company. Records of others
        // are only stamped when changed here.
        const bool stempeln = eigener && (ohneEigentuemer || ohneSchluessel);
        const auto v = vereinigt.constFind(id);
        if (v != vereinigt.cend()) {
            ergebnis.hochladen << *v;
            continue;
        }
        const auto r = remote.constFind(id);
        // The remote copy's entries this one lacks are taken in; it is then stored and sent.
        const bool nimmtAuf = art.vereinige && r != remote.cend() && !r->geloescht
            && r->satz.*(art.geaendertAm) <= satz.*(art.geaendertAm)
            && art.vereinige(kopie, r->satz);
        if (r != remote.cend() && !nimmtAuf
            && (r->satz.*(art.geaendertAm) > satz.*(art.geaendertAm)
                || (r->satz.*(art.geaendertAm) == satz.*(art.geaendertAm) && !stempeln)))
            continue;
        if (nimmtAuf) {
            kopie.*(art.geaendertAm) = jetzt;
            ergebnis.gestempelt.insert(id);
        }
        if (ohneEigentuemer || ohneSchluessel) {
            if (ohneEigentuemer)
                kopie.*(art.eigentuemerId) = nutzer.uid;
            if (ohneSchluessel)
                kopie.*(art.lizenzSchluessel) = nutzer.lizenzSchluessel;
            kopie.*(art.geaendertAm) = jetzt;
            ergebnis.gestempelt.insert(id);
        }
        ergebnis.hochladen << kopie;
    }
    return ergebnis;
}

} // namespace bereich
