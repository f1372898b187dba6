#include "provider/kunden/KundenBereich.h"

#include "plattform/cloud/Anmeldung.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmaStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenDatenbank.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/sync/SyncRegister.h"

#include <QDir>

using namespace Qt::StringLiterals;

KundenBereich::KundenBereich(const Dienste &dienste, QObject *parent)
    : QObject(parent)
    , m_datenbank(Datenbank::oeffne(QDir(dienste.dokumentenOrdner).filePath(kundendb::dateiName),
                                    kundendb::schema()))
{
    const KontoBereich *konto = &dienste.konto;
    const FirmaBereich *firma = &dienste.firma;
    Anmeldung *anmeldung = &dienste.anmeldung;
    const auto nutzer = [konto, firma, anmeldung] {
        const auto n = anmeldung->nutzer();
        return BereichsNutzer {
            n ? n->uid : QString(), konto->firmenSchluessel(), firma->firma().firmaId()};
    };
    m_liste = std::make_unique<KundenListeNotifier>(KundenListeNotifier::Dienste {
        *m_datenbank,
        dienste.dokumente,
        dienste.uhr,
        dienste.benachrichtiger,
        nutzer,
        [anmeldung] { return anmeldung->nutzer(); },
        [konto]() -> std::optional<QString> {
            const auto &p = konto->nutzerprofil().profil();
            return p ? std::optional<QString>(p->name) : std::nullopt;
        },
        [firma](Modul modul, Recht recht) { firma->rechte().verlange(modul, recht); },
    });

    // Another user or another company key: the visible list is another one.
    const auto neuLaden = [this, nutzer] {
        const BereichsNutzer n = nutzer();
        const QString fuer = n.uid + u'|' + n.lizenzSchluessel;
        if (fuer == m_geladenFuer)
            return;
        m_geladenFuer = fuer;
        m_liste->ladeJetzt();
    };
    connect(&konto->anmeldeZustand(), &AnmeldeZustand::geaendert, this, neuLaden);
    connect(&konto->nutzerprofil(), &NutzerprofilNotifier::geaendert, this, neuLaden);
    neuLaden();

    const auto sync = [this](const QString &) { (void)m_liste->synchronisiere(); };
    dienste.syncs.registriereKurzSync(syncRang::kunden, u"Kunden"_s, sync);
    dienste.syncs.registriereAnmeldeSync(syncRang::kunden, u"Kunden"_s, sync);
    dienste.syncs.registriereKontoLeeren(u"Kunden"_s, [this] { m_liste->leeren(); });
}

KundenBereich::~KundenBereich() = default;
