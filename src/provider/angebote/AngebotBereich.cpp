#include "provider/angebote/AngebotBereich.h"

#include "plattform/cloud/Anmeldung.h"
#include "provider/angebote/AngebotDatenbank.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/angebote/KeineAuftragsAblage.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmaStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/sync/SyncRegister.h"

#include <QDir>

using namespace Qt::StringLiterals;

AngebotBereich::AngebotBereich(const Dienste &dienste, QObject *parent)
    : QObject(parent)
    , m_ersatzAuftraege(std::make_unique<KeineAuftragsAblage>())
    , m_datenbank(Datenbank::oeffne(QDir(dienste.dokumentenOrdner).filePath(angebotdb::dateiName),
                                    angebotdb::schema()))
{
    const KontoBereich *konto = &dienste.konto;
    const FirmaBereich *firma = &dienste.firma;
    Anmeldung *anmeldung = &dienste.anmeldung;
    const auto nutzer = [konto, firma, anmeldung] {
        const auto n = anmeldung->nutzer();
        return BereichsNutzer {
            n ? n->uid : QString(), konto->firmenSchluessel(), firma->firma().firmaId()};
    };
    m_angebote = std::make_unique<AngebotListeNotifier>(AngebotListeNotifier::Dienste {
        *m_datenbank,
        dienste.dokumente,
        dienste.uhr,
        nutzer,
        dienste.auftraege ? *dienste.auftraege : *m_ersatzAuftraege,
        [firma](Modul modul, Recht recht) { firma->rechte().verlange(modul, recht); },
    });

    const auto neuLaden = [this, nutzer] {
        const BereichsNutzer n = nutzer();
        const QString fuer = n.uid + u'|' + n.lizenzSchluessel;
        if (fuer == m_geladenFuer)
            return;
        m_geladenFuer = fuer;
        m_angebote->ladeJetzt();
    };
    connect(&konto->anmeldeZustand(), &AnmeldeZustand::geaendert, this, neuLaden);
    connect(&konto->nutzerprofil(), &NutzerprofilNotifier::geaendert, this, neuLaden);
    neuLaden();

    const auto sync = [this](const QString &) { (void)m_angebote->synchronisiere(); };
    dienste.syncs.registriereKurzSync(syncRang::kunden, u"Angebote"_s, sync);
    dienste.syncs.registriereAnmeldeSync(syncRang::kunden, u"Angebote"_s, sync);
    dienste.syncs.registriereVollSync(u"Angebote"_s,
                                      [this] { return m_angebote->synchronisiere(); });
    dienste.syncs.registriereKontoLeeren(u"Angebote"_s, [this] { m_angebote->leeren(); });
}

AngebotBereich::~AngebotBereich() = default;
