#include "provider/material/MaterialBibliothek.h"

#include "plattform/Pfade.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/AppDienste.h"
#include "provider/material/MaterialStore.h"
#include "provider/sync/CloudKatalogSyncService.h"

#include <QDir>

MaterialBibliothek::MaterialBibliothek(const AppDienste &d)
    : m_sync(
        std::make_unique<CloudKatalogSyncService>(d.dokumente, d.anmeldung, d.einstellungen, d.uhr))
{
    const Anmeldung *anmeldung = &d.anmeldung;
    m_materialien = std::make_unique<MaterialStore>(MaterialStore::Dienste {
        QDir(d.pfade.dokumente).filePath(MaterialStore::dateiName), [anmeldung] {
            const auto n = anmeldung->nutzer();
            return n ? n->uid : QString();
        }});
    m_moebel = std::make_unique<MoebelKatalog>(
        *m_sync,
        MoebelKatalog::Sammlungen {sammlungen::globalMoebelKatalog,
                                   sammlungen::moebelKatalogCustom});
    m_sanitaer = std::make_unique<SanitaerKatalog>(
        *m_sync,
        SanitaerKatalog::Sammlungen {sammlungen::globalSanitaerKatalog,
                                     sammlungen::sanitaerKatalogCustom});
}

MaterialBibliothek::~MaterialBibliothek() = default;
