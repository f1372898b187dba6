#pragma once

#include "provider/sync/SyncIndikatorZustand.h"
#include "provider/sync/VollSync.h"

#include <QFuture>
#include <QString>

#include <functional>

class Dokumente;
class KontoBereich;
class KundenListeNotifier;
class MahnPruefung;
class ProjektListeNotifier;
class RechteStore;
class StartNachbarn;
class UrlOeffner;
class Uhr;

// What the start screen, the hubs, the help and the my-profile page use.
struct StartSeitenDienste
{
    KontoBereich &konto;
    ProjektListeNotifier &projekte;
    KundenListeNotifier &kunden;
    RechteStore &rechte;
    StartNachbarn &nachbarn;
    MahnPruefung &mahnPruefung;
    Uhr &uhr;
    UrlOeffner &urlOeffner;
    Dokumente &dokumente;
    // the full sync of every registered area
    std::function<QFuture<SyncErgebnis>()> vollSync;
    // subscribes the sync indicator to the cloud's in-sync signal
    SyncIndikatorZustand::Anmelden synchronAnmelden;
    // where an error report is saved when no mail program takes it
    QString berichtOrdner;
    // the automatic backup check after the first frame; none: no backup
    std::function<void()> automatischesBackup {};
};
