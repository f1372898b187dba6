#pragma once

#include "models/projekt/ProjektModel.h"
#include "provider/sync/ProjektSyncService.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class Anmeldung;
class Dateien;
class Dokumente;
class ProjektListeHalter;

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
    // True when the server holds a newer version of the project; false on every failure.
    QFuture<bool> konfliktPruefen(const QString &etageId, const QString &projektId);

private:
    QFuture<void> eigeneHochladen(const QString &uid,
                                  const QHash<QString, ProjektModel> &remote,
                                  const std::optional<QHash<QString, QDateTime>> &dateiZeiten);
    QFuture<void> firmenSchluesselStempeln(const QString &uid);
    [[nodiscard]] bool aktuell(quint64 generation) const;

    ProjektListeHalter &m_halter;
    Anmeldung &m_anmeldung;
    Dokumente &m_dokumente;
    ProjektSyncService m_sync;
    QString m_lizenzSchluessel;
    QStringList m_vorgemerkt;
    // Continuations run on the thread that owns the sync and end with it.
    QObject m_wache;
};
