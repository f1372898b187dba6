#include "provider/firma/FirmenSlots.h"

#include "kern/json/Json.h"
#include "provider/firma/FirmenSlotsStore.h"

FirmenSlots::FirmenSlots(Dokumente &dokumente, QObject *parent)
    : QObject(parent)
    , m_dokumente(dokumente)
{}

FirmenSlots::~FirmenSlots() = default;

FirmenSlotsStore &FirmenSlots::fuer(const QString &lizenzSchluessel)
{
    auto &store = m_stores[lizenzSchluessel];
    if (!store)
        store = std::make_unique<FirmenSlotsStore>(m_dokumente, lizenzSchluessel);
    return *store;
}

void FirmenSlots::invalidieren(const QString &lizenzSchluessel)
{
    const auto it = m_stores.find(lizenzSchluessel);
    if (it != m_stores.end())
        it->second->laden();
}
