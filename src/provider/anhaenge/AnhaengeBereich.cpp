#include "provider/anhaenge/AnhaengeBereich.h"

#include "plattform/cloud/Anmeldung.h"
#include "provider/anhaenge/AnhangDatenbank.h"
#include "provider/anhaenge/BelegAnhaengeStore.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmaStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/sync/StorageService.h"

#include <QDir>

using namespace Qt::StringLiterals;

AnhaengeBereich::AnhaengeBereich(const Dienste &dienste, QObject *parent)
    : QObject(parent)
    , m_datenbank(Datenbank::oeffne(QDir(dienste.dokumentenOrdner).filePath(anhangdb::dateiName),
                                    anhangdb::schema()))
    , m_dateien(std::make_unique<StorageService>(dienste.dateien, dienste.anmeldung))
{
    const KontoBereich *konto = &dienste.konto;
    const FirmaBereich *firma = &dienste.firma;
    Anmeldung *anmeldung = &dienste.anmeldung;
    const auto nutzer = [konto, firma, anmeldung] {
        const auto n = anmeldung->nutzer();
        return BereichsNutzer {
            n ? n->uid : QString(), konto->firmenSchluessel(), firma->firma().firmaId()};
    };
    m_anhaenge = std::make_unique<BelegAnhaengeStore>(BelegAnhaengeStore::Dienste {
        *m_datenbank,
        dienste.dokumente,
        dienste.uhr,
        *m_dateien,
        nutzer,
        [konto] {
            const auto &p = konto->nutzerprofil().profil();
            return p ? p->name : QString();
        },
    });

    const auto neuLaden = [this, nutzer] {
        const BereichsNutzer n = nutzer();
        const QString fuer = n.uid + u'|' + n.lizenzSchluessel;
        if (fuer != m_geladenFuer) {
            m_geladenFuer = fuer;
            m_anhaenge->ladeJetzt();
        }
        // One pull per signed-in user, as the attachments are not part of the timed syncs.
        if (!n.uid.isEmpty() && n.uid != m_abgeglichenFuer) {
            m_abgeglichenFuer = n.uid;
            (void)m_anhaenge->synchronisiere();
        }
    };
    connect(&konto->anmeldeZustand(), &AnmeldeZustand::geaendert, this, neuLaden);
    connect(&konto->nutzerprofil(), &NutzerprofilNotifier::geaendert, this, neuLaden);
    neuLaden();
}

AnhaengeBereich::~AnhaengeBereich() = default;
