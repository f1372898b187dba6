#include "provider/leuchten/LeuchtenBibliothek.h"

#include "plattform/Pfade.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppDienste.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/backup/BackupBereich.h"
#include "provider/backup/LeuchtenSicherung.h"
#include "provider/leuchten/KatalogNotifier.h"
#include "provider/leuchten/KatalogService.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/leuchten/LeuchtenSync.h"
#include "provider/leuchten/LeuchtenTabelle.h"
#include "provider/sync/StorageService.h"
#include "provider/sync/SyncRegister.h"

#include <QDir>
#include <QSet>

using namespace Qt::StringLiterals;

LeuchtenBibliothek::LeuchtenBibliothek(const AppDienste &dienste,
                                       const KontoBereich &konto,
                                       QObject *parent)
    : QObject(parent)
{
    Anmeldung *anmeldung = &dienste.anmeldung;
    const auto nutzerId = [anmeldung] {
        const auto n = anmeldung->nutzer();
        return n ? n->uid : QString();
    };
    const QString pfad =
        QDir(dienste.pfade.datenbankOrdner()).filePath(QString::fromUtf16(leuchten::dateiName));
    m_storage = std::make_unique<StorageService>(dienste.dateien, dienste.anmeldung);
    m_store = std::make_unique<LeuchtenStore>(pfad, nutzerId);
    m_katalogService = std::make_unique<KatalogService>(KatalogService::Dienste {
        pfad, dienste.dateien, dienste.dokumente, dienste.einstellungen, dienste.uhr, nutzerId});
    LeuchtenStore *store = m_store.get();
    m_katalog = std::make_unique<KatalogNotifier>(*m_katalogService, [store] {
        QSet<QString> ids;
        for (const LeuchteModel &l : store->liste())
            ids.insert(l.id);
        return ids;
    });
    connect(
        store, &LeuchtenStore::geaendert, m_katalog.get(), &KatalogNotifier::gecachteAbgleichen);
    m_sync = std::make_unique<LeuchtenSync>(LeuchtenSync::Dienste {pfad,
                                                                   dienste.dokumente,
                                                                   *m_storage,
                                                                   dienste.uhr,
                                                                   nutzerId,
                                                                   *m_store,
                                                                   m_katalogService.get()});
    LeuchtenSync *sync = m_sync.get();
    m_store->setzeCloudSchritte({
        [sync](const LeuchteModel &l, const QByteArray &bytes) {
            (void)sync->schreibe(l);
            sync->nachImport(l, bytes);
        },
        [sync](const QString &id) { (void)sync->loesche(id); },
    });

    // Which imports are listed depends on the account, so another account reads the file again.
    m_geladenFuer = nutzerId();
    m_store->starten();
    connect(&konto.anmeldeZustand(), &AnmeldeZustand::geaendert, this, [this, nutzerId] {
        const QString uid = nutzerId();
        if (uid == m_geladenFuer)
            return;
        m_geladenFuer = uid;
        m_store->laden();
    });
    dienste.syncs.registriereAnmeldeSync(syncRang::leuchten,
                                         u"Leuchten"_s,
                                         [sync](const QString &) { (void)sync->synchronisiere(); });
    dienste.syncs.registriereVollSync(u"Leuchten-Katalog"_s,
                                      [sync] { return sync->synchronisiere(); });
    dienste.syncs.registriereKontoLeeren(u"Leuchten"_s, [this] { m_store->accountDatenLeeren(); });
    backup::registriereLeuchten(dienste.sicherung, *m_store);
    dienste.sicherung.setzeLeuchtenNachlader(m_sync.get());
}

LeuchtenBibliothek::~LeuchtenBibliothek() = default;
