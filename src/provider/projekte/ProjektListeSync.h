#pragma once

#include "models/projekt/ProjektModel.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/projekte/ProjektListeHalter.h"
#include "provider/sync/ProjektSyncService.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Anmeldung;
class Dateien;
class Dokumente;

// The project list's side of the cloud: pushes of single projects, the pull of every project
// the user may read, the two-way sync and the conflict check. The local change always stays; a
// failure in the cloud is logged or ends the sync quietly.
class ProjektListeSync
{
public:
    ProjektListeSync(ProjektListeHalter &halter,
                     Anmeldung &anmeldung,
                     Dokumente &dokumente,
                     Dateien &dateien);

    // The company key of the signed-in user; empty without a company.
    void setzeLizenzSchluessel(const QString &schluessel) { m_lizenzSchluessel = schluessel; }
    [[nodiscard]] QString angemeldeteUid() const;

    // Uploads the project now where the user may write it; a project nobody owns becomes his.
    void pushen(const ProjektModel &projekt);
    // Puts the project's push off until `vorgemerktPushen`.
    void vormerken(const QString &projektId);
    // Pushes the project as the list holds it now, if its push was put off.
    void vorgemerktPushen(const QString &projektId);
    // Forgets the put-off pushes, as when another user signs in.
    void vormerkungenVerwerfen() { m_vorgemerkt.clear(); }

    // Every project document the user may read: his own, shared with him, and with a company key
    // his company's. Documents that cannot be read are left out; never fails.
    QFuture<QList<ProjektModel>> projekteLesen(const QString &uid);
    // Two-way sync: uploads what is newer here, takes what is newer in the cloud. True when the
    // list took cloud copies; never fails.
    QFuture<bool> synchronisieren();
    // Takes the project's cloud document when it is strictly newer; never fails.
    QFuture<void> einzelnesProjektSyncen(const QString &projektId);
    // The same for a project just shared with the user, asked of the server itself; a project
    // the list lacks is taken in. Fails with the reason when it cannot be read; the next sync
    // tries again.
    QFuture<void> geteiltesProjektHolen(const QString &projektId);
    // True when the server holds a newer version of the project; false on every failure.
    QFuture<bool> konfliktPruefen(const QString &etageId, const QString &projektId);

    // Applies a cloud version to `liste`: it replaces the local one only when it changed
    // strictly later, a project the list lacks is appended. When both versions changed since
    // they were last in step (equal times with other content count as changed), the one the
    // rule drops stays in the list as a marked copy beside it, and the conflict is reported.
    // True when the list changed.
    bool uebernehmen(QList<ProjektModel> &liste, const ProjektModel &cloud);

    // Keeps, from any thread, the content hash of a project read from the list for the syncs
    // to ask for; the function may outlive this object.
    [[nodiscard]] std::function<void(const ProjektModel &, const QByteArray &)> hashMerken() const
    {
        return m_sync.hashMerken();
    }

    // Remembers `projekt` as the version both sides hold now.
    void imAbgleich(const ProjektModel &projekt);
    // After an upload of `kopie`: the list takes the `serverVersion` the cloud gave it, and
    // `kopie` with that version is what both sides hold now.
    void hochgeladen(ProjektModel kopie, std::optional<qint64> serverVersion);

private:
    // Leaves out the projects changed here and in the cloud since they were last in step; their
    // ids go to `beidseitig`, so that their cloud versions are fetched and compared first.
    QFuture<void> eigeneHochladen(const QString &uid,
                                  const QHash<QString, ProjektModel> &remote,
                                  const std::optional<QHash<QString, Zeitpunkt>> &dateiZeiten,
                                  const std::shared_ptr<QSet<QString>> &beidseitig);
    // The project a document of `projekte` stands for: the file it names, or the document
    // itself as earlier versions and other writers left it; the project held, unread, when the
    // record names its version and time. Fails when neither can be read.
    QFuture<ProjektModel> projektAus(const Dokument &dokument);
    // Every document that can be read, in order; with `protokoll`, the others are logged.
    QFuture<QList<ProjektModel>> projekteAus(const QList<Dokument> &dokumente, bool protokoll);
    [[nodiscard]] bool seitAbgleichGeaendert(const ProjektModel &projekt,
                                             const Abgleichstand &stand) const;
    // The content hash, computed again only when the project changed since it was last asked:
    // the syncs ask for every project each time.
    [[nodiscard]] QByteArray hashVon(const ProjektModel &projekt) const;
    QFuture<void> firmenSchluesselStempeln(const QString &uid);
    // Reads one project's document and its file into the list; fails when they cannot be read.
    QFuture<void> projektHolen(const QString &projektId, Dokumente::Quelle quelle);
    // Uploads `kopie` and takes over the version its write got; the future ends after that.
    QFuture<void> hochladenUndUebernehmen(const ProjektModel &kopie);
    // Reads the server's version and compares it with the one the list holds when it arrives.
    QFuture<bool> serverNeuer(const QString &projektId);
    [[nodiscard]] bool aktuell(quint64 generation) const;
    // `sync` once the service has let go of the copies fetched that the list did not take, when
    // no other sync runs.
    template <typename T> QFuture<T> downloadsLoslassen(QFuture<T> sync);

    ProjektListeHalter &m_halter;
    Anmeldung &m_anmeldung;
    Dokumente &m_dokumente;
    ProjektSyncService m_sync;
    QString m_lizenzSchluessel;
    QStringList m_vorgemerkt;
    // project id → its uploads still running
    QHash<QString, QList<QFuture<void>>> m_laufend;
    // syncs and single pulls not ended yet
    int m_syncsLaufend = 0;
    // Continuations run on the thread that owns the sync and end with it.
    QObject m_wache;
};
