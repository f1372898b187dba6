#pragma once

#include "models/planerdoku/PlanerDoku.h"
#include "plattform/cloud/CloudWert.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class Dokumente;
class PlanerDokuStore;
class StorageService;
class Uhr;
struct Dokument;

// The cloud side of the planner documentation: each user's entries under
// `planer_dokus/{uid}/items/{id}` with their attachment list, the attachment files under the
// user's storage folder. Uploads follow every save of the store and the opening of a project's
// page; pulls merge entry by entry, the later change time winning. The local file is always
// written first, and no cloud failure reaches the user: each is logged and the work goes on.
//
// An entry is only ever written into its owner's folder: a colleague's entry edited here stays
// local, as his folder is his alone and a copy in ours would take it over at the next pull.
class PlanerDokuSync final : public QObject
{
public:
    struct Dienste
    {
        PlanerDokuStore &store;
        Dokumente &dokumente;
        StorageService &storage;
        Uhr &uhr;
        // the user signed in at the cloud's identity service, read when the work starts
        std::function<QString()> cloudUid;
    };

    explicit PlanerDokuSync(Dienste dienste, QObject *parent = nullptr);
    ~PlanerDokuSync() override;

    // The attachments still without address, one after another, then the document.
    QFuture<void> schiebe(const PlanerDokuModel &doku);
    // The own entries of the project the cloud may not hold as they are.
    QFuture<void> lokaleSchieben(const QString &projektId);
    // The user's own cloud entries of one project, merged; failures are swallowed.
    QFuture<void> projektSyncen(const QString &projektId);
    // After sign-in: the own and the company's cloud entries of every project merged, then
    // every own local entry the cloud does not hold as it is uploaded.
    QFuture<void> nachAnmeldungSyncen(const QString &firmenSchluessel);

    [[nodiscard]] static QString dokumentPfad(const QString &uid, const QString &id);
    [[nodiscard]] static QString anhangPfad(const QString &uid,
                                            const QString &projektId,
                                            const QString &dokuId,
                                            const QString &lokalerPfad);
    // The entry's map with the attachment list; local paths never leave the computer.
    [[nodiscard]] static CloudMap dokumentDaten(const PlanerDokuModel &doku);

private:
    QFuture<void> anhaengeHochladen(const PlanerDokuModel &doku, const QString &uid);
    QFuture<void> dokumentSchreiben(const PlanerDokuModel &doku, const QString &uid);
    void vereinige(const QList<Dokument> &dokumente);
    void vereinige(const Dokument &dokument);
    // Owner and key given where empty and stored if that changed; false for a colleague's.
    bool beansprucht(PlanerDokuModel &doku, const QString &uid, const QString &schluessel);
    [[nodiscard]] bool cloudAktuell(const PlanerDokuModel &doku) const;
    void geloescht(const PlanerDokuModel &doku);

    Dienste m_dienste;
    // the change time of each entry as the cloud holds it, as far as this run of the program
    // has seen: an entry stored so needs no upload
    QHash<QString, QDateTime> m_inCloud;
};
