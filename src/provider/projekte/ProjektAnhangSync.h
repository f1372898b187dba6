#pragma once

#include "kern/json/Json.h"
#include "models/projekt/ProjektModel.h"
#include "provider/sync/StorageService.h"

#include <QList>
#include <QObject>
#include <QString>

class Anmeldung;
class Dateien;
class ProjektListeHalter;
class ProjektListeSync;
class Uhr;

// The files a project names beside its tree: its title image and the recordings of its meeting
// notes. They go up to cloud file storage when made here, and come down into the documents
// folder when a sync brings a project whose files this machine lacks.
class ProjektAnhangSync
{
public:
    // `dokumenteOrdner`: where downloaded title images and recordings are kept.
    ProjektAnhangSync(ProjektListeHalter &halter,
                      ProjektListeSync &cloud,
                      Anmeldung &anmeldung,
                      Dateien &dateien,
                      Uhr &uhr,
                      QString dokumenteOrdner);

    // Uploads the title image; its address then goes into the project, which is pushed.
    void titelbildHochladen(const ProjektModel &projekt);
    // Uploads every recording of the notes that has a file here and no address yet.
    void audioHochladen(const QString &projektId, const json::Json &notizen);
    // The recordings of the notes in `vorher` that `nachher` no longer holds: the local file
    // and the cloud copy. Another account's copy stays (the cloud refuses), and is logged.
    void entfernteAudiosLoeschen(const json::Json &vorher, const json::Json &nachher);
    // Downloads the title images and recordings the projects name but this machine lacks.
    void fehlendeHerunterladen(const QList<ProjektModel> &liste);

private:
    void notizAudioHochladen(const QString &projektId, const json::Json &notiz);

    ProjektListeHalter &m_halter;
    ProjektListeSync &m_cloud;
    Uhr &m_uhr;
    QString m_dokumenteOrdner;
    StorageService m_speicher;
    // Continuations run on the thread that owns the sync and end with it.
    QObject m_wache;
};
