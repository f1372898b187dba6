#include "provider/stundensaetze/StundensatzBereich.h"

#include "models/firma/FirmenDokument.h"
#include "provider/AppDienste.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmenDokumentStore.h"
#include "provider/stundensaetze/StundensatzStore.h"
#include "provider/sync/SyncRegister.h"

#include <QFuture>

using namespace Qt::StringLiterals;

namespace {
QString stundensatzFirmenSchluessel(const FirmenDokumentStore &firmenDokument)
{
    const auto &d = firmenDokument.dokument();
    return d ? d->schluessel : QString();
}
} // namespace

StundensatzBereich::StundensatzBereich(const AppDienste &dienste,
                                       FirmaBereich &firma,
                                       QObject *parent)
    : QObject(parent)
{
    FirmenDokumentStore *firmenDokument = &firma.firmenDokument();
    m_store = std::make_unique<StundensatzStore>(StundensatzStore::Dienste {
        firma.datenbank(), dienste.dokumente, dienste.uhr, [firmenDokument] {
            return stundensatzFirmenSchluessel(*firmenDokument);
        }});
    // The rates belong to the company: another company document means other rates.
    connect(firmenDokument, &FirmenDokumentStore::geaendert, m_store.get(), [this, firmenDokument] {
        if (m_store->schluessel() != stundensatzFirmenSchluessel(*firmenDokument))
            m_store->laden();
    });
    m_store->laden();
    dienste.syncs.registriereVollSync(u"Stundensätze"_s,
                                      [this] { return m_store->synchronisiere(); });
}

StundensatzBereich::~StundensatzBereich() = default;
