#include "provider/rechnungen/RechnungenBereich.h"

#include "plattform/cloud/Anmeldung.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmaStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/rechnungen/MahnEskalation.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenDatenbank.h"
#include "provider/rechnungen/WartungsRechnungen.h"
#include "provider/sync/SyncRegister.h"

#include <QDir>

using namespace Qt::StringLiterals;

RechnungenBereich::RechnungenBereich(const Dienste &dienste, QObject *parent)
    : QObject(parent)
    , m_datenbank(Datenbank::oeffne(
          QDir(dienste.dokumentenOrdner).filePath(rechnungendb::dateiName), rechnungendb::schema()))
{
    const KontoBereich *konto = &dienste.konto;
    const FirmaBereich *firma = &dienste.firma;
    Anmeldung *anmeldung = &dienste.anmeldung;
    const auto nutzer = [konto, firma, anmeldung] {
        const auto n = anmeldung->nutzer();
        return BereichsNutzer {
            n ? n->uid : QString(), konto->firmenSchluessel(), firma->firma().firmaId()};
    };
    m_liste = std::make_unique<RechnungListeNotifier>(RechnungListeNotifier::Dienste {
        *m_datenbank, dienste.dokumente, dienste.uhr, nutzer, [firma](Modul modul, Recht recht) {
            firma->rechte().verlange(modul, recht);
        }});
    m_wartung = std::make_unique<WartungsRechnungen>(*m_liste, dienste.uhr);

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

    // Once the invoices and the profile are there, the day's dunning proposals are announced.
    if (dienste.einstellungen && dienste.benachrichtiger) {
        m_eskalation = std::make_unique<MahnEskalation>(
            *dienste.einstellungen, *dienste.benachrichtiger, dienste.uhr);
        const NutzerprofilNotifier *profil = &konto->nutzerprofil();
        connect(m_liste.get(), &RechnungListeNotifier::geaendert, this, [this, profil] {
            if (m_eskalationGeprueft || m_liste->laedt() || !profil->profil())
                return;
            m_eskalationGeprueft = true;
            m_eskalation->pruefeUndBenachrichtige(profil->profil(), m_liste->liste());
        });
    }

    const auto sync = [this](const QString &) { (void)m_liste->synchronisiere(); };
    dienste.syncs.registriereKurzSync(syncRang::kunden, u"Rechnungen"_s, sync);
    dienste.syncs.registriereAnmeldeSync(syncRang::kunden, u"Rechnungen"_s, sync);
    dienste.syncs.registriereVollSync(u"Rechnungen"_s,
                                      [this] { return m_liste->synchronisiere(); });
    dienste.syncs.registriereKontoLeeren(u"Rechnungen"_s, [this] { m_liste->leeren(); });
}

RechnungenBereich::~RechnungenBereich() = default;
