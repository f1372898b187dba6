#include "provider/planerdoku/PlanerDokuBereich.h"

#include "plattform/Datenbank.h"
#include "plattform/Pfade.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppDienste.h"
#include "provider/planerdoku/PlanerDokuStore.h"
#include "provider/planerdoku/PlanerDokuSync.h"
#include "provider/sync/StorageService.h"
#include "provider/sync/SyncRegister.h"

#include <QDir>
#include <QString>

using namespace Qt::StringLiterals;

PlanerDokuBereich::PlanerDokuBereich(const AppDienste &dienste,
                                     Mitarbeiterkreis &kreis,
                                     QObject *parent)
    : QObject(parent)
    , m_store(std::make_unique<PlanerDokuStore>(
          Datenbank::oeffneBeiBedarf(dienste.pfade.bereichsDatenbank(u"planer_doku"_s),
                                     planerdokudb::schema()),
          kreis,
          dienste.uhr,
          nullptr,
          QDir(dienste.pfade.dokumente).filePath(u"planer_doku"_s)))
    , m_storage(std::make_unique<StorageService>(dienste.dateien, dienste.anmeldung))
{
    const Anmeldung *anmeldung = &dienste.anmeldung;
    m_sync = std::make_unique<PlanerDokuSync>(PlanerDokuSync::Dienste {
        *m_store,
        dienste.dokumente,
        *m_storage,
        dienste.uhr,
        [anmeldung] {
            const auto nutzer = anmeldung->nutzer();
            return nutzer ? nutzer->uid : QString();
        },
    });
    PlanerDokuSync *sync = m_sync.get();
    const auto alle = [sync](const QString &schluessel) {
        (void)sync->nachAnmeldungSyncen(schluessel);
    };
    dienste.syncs.registriereAnmeldeSync(syncRang::planerDoku, u"Planer-Doku"_s, alle);
    dienste.syncs.registriereKurzSync(syncRang::planerDoku, u"Planer-Doku"_s, alle);
}

PlanerDokuBereich::~PlanerDokuBereich() = default;
