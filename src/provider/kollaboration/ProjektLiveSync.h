#pragma once

#include "models/projekt/ProjektModel.h"

#include <QObject>
#include <QString>

#include <memory>

class Beobachtung;
struct Dokument;
class KollaborationsNotifier;
class KollaborationsService;
class ProjektListeNotifier;
class ProjektSyncService;

// Listens to an open project's document in the cloud. A copy with a higher `serverVersion`
// replaces the local project only when the user holds no floor lock of it and every local
// edit reached the cloud; otherwise the conflict goes to the project's collaboration state and
// both versions stay until the user chooses.
class ProjektLiveSync : public QObject
{
public:
    ProjektLiveSync(QString projektId,
                    KollaborationsService &service,
                    ProjektListeNotifier &liste,
                    ProjektSyncService &projektDateien,
                    KollaborationsNotifier &kollaboration,
                    QObject *parent = nullptr);
    ~ProjektLiveSync() override;

    // Applies a copy of the project the way a snapshot of the stream would.
    void serverProjektVerarbeiten(const ProjektModel &server);

private:
    void dokumentGelesen(const Dokument &dokument);

    QString m_projektId;
    QObject *m_wache;
    ProjektListeNotifier &m_liste;
    ProjektSyncService &m_projektDateien;
    KollaborationsNotifier &m_kollaboration;
    std::unique_ptr<Beobachtung> m_strom;
};
