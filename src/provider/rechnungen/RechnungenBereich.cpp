#include "provider/rechnungen/RechnungenBereich.h"

#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "plattform/Pfade.h"
#include "provider/AppDienste.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/bereich/BereichsArt.h"
#include "provider/bereich/BereichsModul.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmaStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/rechnungen/EingangsRechnungDefinition.h"
#include "provider/rechnungen/EingangsRechnungListeNotifier.h"
#include "provider/rechnungen/FirmenRegie.h"
#include "provider/rechnungen/MahnEskalation.h"
#include "provider/rechnungen/RechnungDefinition.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungsMahnPruefung.h"
#include "provider/rechnungen/WartungsRechnungen.h"
#include "provider/sync/SyncRegister.h"

#include <QString>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

RechnungenBereich::RechnungenBereich(const AppDienste &dienste,
                                     const KontoBereich &konto,
                                     const FirmaBereich &firma,
                                     QObject *parent)
    : QObject(parent)
    , m_modul(std::make_unique<BereichsModul<RechnungModel>>(
          rechnung::definition().dateiName,
          RechnungListeNotifier::art(),
          BereichsModulBasis::imDokumentOrdner(dienste, konto, firma)))
{
    const FirmaBereich *firmaBereich = &firma;
    m_liste = std::make_unique<RechnungListeNotifier>(RechnungListeNotifier::Dienste {
        m_modul->datenbank(),
        dienste.dokumente,
        dienste.uhr,
        m_modul->nutzer(),
        [firmaBereich](Modul modul, Recht recht) { firmaBereich->rechte().verlange(modul, recht); },
        &m_modul->store()});
    m_wartung = std::make_unique<WartungsRechnungen>(*m_liste, dienste.uhr);
    m_eingangModul = std::make_unique<BereichsModul<EingangsRechnungModel>>(
        eingangsrechnung::definition().dateiName,
        eingangsrechnung::definition().bereich,
        BereichsModulBasis::imDokumentOrdner(dienste, konto, firma));
    m_eingang = std::make_unique<EingangsRechnungListeNotifier>(
        EingangsRechnungListeNotifier::Dienste {m_eingangModul->datenbank(),
                                                dienste.dokumente,
                                                dienste.uhr,
                                                m_eingangModul->nutzer(),
                                                [firmaBereich](Modul modul, Recht recht) {
                                                    firmaBereich->rechte().verlange(modul, recht);
                                                },
                                                &m_eingangModul->store()});
    m_eingangModul->folgeNutzer();
    // The stamps are read by the rule's own terms: billing or approving working time, or
    // seeing the invoices. Until the member record is known nobody is taken to hold them.
    const auto leser = [nutzer = m_modul->nutzer(), firmaBereich] {
        const BereichsNutzer n = nutzer();
        const RechteStore &rechte = firmaBereich->rechte();
        const bool stempel = rechte.grundlage().eintragBekannt
            && (rechte.darf(Modul::rechnungen, Recht::ansehen)
                || rechte.darf(Modul::rechnungen, Recht::anlegen)
                || rechte.darf(Modul::rechnungen, Recht::bearbeiten)
                || rechte.darf(Modul::personalZeit, Recht::freigeben));
        return RegieLeser {n.lizenzSchluessel, !n.uid.isEmpty(), stempel};
    };
    m_regie = std::make_unique<FirmenRegieQuelle>(dienste.dokumente, leser);
    // Another company, account or right reads other stamps: they are read again then, and only
    // then, as the profile's every save and every sync round's rights come here too.
    auto fuer = std::make_shared<std::optional<RegieLeser>>();
    const auto folgen = [this, leser, fuer] {
        const RegieLeser jetzt = leser();
        if (*fuer && (*fuer)->lizenzSchluessel == jetzt.lizenzSchluessel
            && (*fuer)->angemeldet == jetzt.angemeldet
            && (*fuer)->stempelLesbar == jetzt.stempelLesbar)
            return;
        *fuer = jetzt;
        m_regie->neuLaden();
    };
    m_modul->folgeNutzer([folgen](const BereichsNutzer &) { folgen(); });
    connect(&firma.rechte(), &RechteStore::geaendert, this, folgen);

    // The start screen starts the day's dunning check; a new day while the app stays open
    // repeats it.
    m_eskalation = std::make_unique<MahnEskalation>(
        dienste.einstellungen, dienste.benachrichtiger, dienste.uhr);
    m_mahnPruefung = std::make_unique<RechnungsMahnPruefung>(
        *m_liste, konto.nutzerprofil(), *m_eskalation, dienste.uhr);

    dienste.syncs.registriereKontoListe(syncRang::kunden, u"Rechnungen"_s, m_liste.get());
    dienste.syncs.registriereKontoListe(syncRang::kunden, u"Eingangsrechnungen"_s, m_eingang.get());
}

RechnungenBereich::~RechnungenBereich() = default;
