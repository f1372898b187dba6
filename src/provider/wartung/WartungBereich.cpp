#include "provider/wartung/WartungBereich.h"

#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmaStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/sync/SyncRegister.h"
#include "provider/wartung/KeinRechnungsAussteller.h"
#include "provider/wartung/WartungsDatenbank.h"
#include "provider/wartung/WartungsvertragAusProjekt.h"
#include "provider/wartung/WartungsvertragNotifier.h"

#include <QDir>
#include <QFutureWatcher>

using namespace Qt::StringLiterals;

WartungBereich::WartungBereich(const Dienste &dienste, QObject *parent)
    : QObject(parent)
    , m_ersatzAussteller(std::make_unique<KeinRechnungsAussteller>())
    , m_datenbank(Datenbank::oeffne(QDir(dienste.dokumentenOrdner).filePath(wartungsdb::dateiName),
                                    wartungsdb::schema()))
{
    const KontoBereich *konto = &dienste.konto;
    const FirmaBereich *firma = &dienste.firma;
    Anmeldung *anmeldung = &dienste.anmeldung;
    const auto nutzer = [konto, firma, anmeldung] {
        const auto n = anmeldung->nutzer();
        return BereichsNutzer {
            n ? n->uid : QString(), konto->firmenSchluessel(), firma->firma().firmaId()};
    };
    m_vertraege = std::make_unique<WartungsvertragNotifier>(WartungsvertragNotifier::Dienste {
        *m_datenbank,
        dienste.dokumente,
        dienste.uhr,
        nutzer,
        dienste.aussteller ? *dienste.aussteller : *m_ersatzAussteller,
    });
    m_ausProjekt = std::make_unique<WartungsvertragAusProjekt>(
        WartungsvertragAusProjekt::Dienste {*m_vertraege, dienste.uhr, dienste.kunden, {}});

    const auto neuLaden = [this, nutzer] {
        const BereichsNutzer n = nutzer();
        const QString fuer = n.uid + u'|' + n.lizenzSchluessel;
        if (fuer == m_geladenFuer)
            return;
        m_geladenFuer = fuer;
        m_vertraege->ladeJetzt();
    };
    connect(&konto->anmeldeZustand(), &AnmeldeZustand::geaendert, this, neuLaden);
    connect(&konto->nutzerprofil(), &NutzerprofilNotifier::geaendert, this, neuLaden);
    neuLaden();

    // The due check follows the sync, so it starts from the due dates other devices moved on.
    const auto sync = [this](const QString &) {
        fortsetzung::wennFertig(m_vertraege->synchronisiere(), this, [this](QFuture<void>) {
            (void)m_vertraege->vertraegePruefenUndGenerieren();
        });
    };
    dienste.syncs.registriereKurzSync(syncRang::kunden, u"Wartungsverträge"_s, sync);
    dienste.syncs.registriereAnmeldeSync(syncRang::kunden, u"Wartungsverträge"_s, sync);
    dienste.syncs.registriereVollSync(u"Wartungsverträge"_s,
                                      [this] { return m_vertraege->synchronisiere(); });
    dienste.syncs.registriereKontoLeeren(u"Wartungsverträge"_s, [this] { m_vertraege->leeren(); });
}

WartungBereich::~WartungBereich() = default;
