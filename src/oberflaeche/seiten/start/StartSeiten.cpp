#include "oberflaeche/seiten/start/StartSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/router/SeitenFabrik.h"
#include "oberflaeche/seiten/start/HilfeSeite.h"
#include "oberflaeche/seiten/start/HubSeiten.h"
#include "oberflaeche/seiten/start/MeinProfilSeite.h"
#include "oberflaeche/seiten/start/StartBildschirm.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/AppKontext.h"
#include "provider/anfragen/AnfragenBereich.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/artikel/ArtikelBereich.h"
#include "provider/aufgaben/AufgabenBereich.h"
#include "provider/auftraege/AuftraegeBereich.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/lager/BestellungListeNotifier.h"
#include "provider/lager/LagerBereich.h"
#include "provider/meinprofil/MeinProfilStore.h"
#include "provider/planerdoku/PlanerDokuBereich.h"
#include "provider/planerdoku/PlanerDokuSync.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/rechnungen/RechnungenBereich.h"
#include "provider/rechnungen/RechnungsMahnPruefung.h"
#include "provider/start/StartNachbarn.h"
#include "provider/start/StartPruefungen.h"
#include "provider/start/VertriebsNachbarn.h"
#include "provider/sync/VollSync.h"

#include <QString>

using namespace Qt::StringLiterals;

StartSeitenModul::StartSeitenModul(AppKontext &kontext,
                                   UrlOeffner &urlOeffner,
                                   QObject *parent,
                                   UngeleseneNachrichten *ungelesen)
    : QObject(parent)
    , m_nachbarn(std::make_unique<VertriebsNachbarn>(kontext.firma().einladungen(),
                                                     kontext.angebote().angebote(),
                                                     kontext.auftraege().liste(),
                                                     nullptr,
                                                     &kontext.anfragen().liste(),
                                                     &kontext.lager().bestellungen(),
                                                     &kontext.lager(),
                                                     &kontext.artikel().store(),
                                                     &kontext.aufgaben().store()))
{
    AppKontext *k = &kontext;
    static_cast<VertriebsNachbarn &>(*m_nachbarn).ungeleseneDurch(ungelesen);
    static_cast<VertriebsNachbarn &>(*m_nachbarn)
        .planerDokusDurch([sync = &kontext.planerDokuBereich().sync()](const QString &projektId) {
            return sync->projektSyncen(projektId);
        });
    m_dienste = std::make_unique<StartSeitenDienste>(StartSeitenDienste {
        kontext.konto(),
        kontext.projekte().liste(),
        kontext.kunden().liste(),
        kontext.firma().rechte(),
        *m_nachbarn,
        kontext.rechnungen().mahnPruefung(),
        kontext.uhr(),
        urlOeffner,
        kontext.dokumente(),
        [k] { return k->vollSync().syncAlle(); },
        [k](QObject *kontext, std::function<void()> imTakt, auto fehler) {
            return k->dokumente().beobachteSynchron(kontext, std::move(imTakt), std::move(fehler));
        },
        kontext.pfade().dokumente,
        [k] { start::automatischesBackup(k->backup()); },
    });
}

StartSeitenModul::~StartSeitenModul() = default;

namespace startseiten {

void registriereSeiten(Router &router, const StartSeitenDienste &dienste)
{
    router.registriere(Route {u"/"_s, u"StartBildschirm"_s, {}, {}},
                       seitenfabrik::einfach<StartBildschirm>(dienste));
    struct Hub
    {
        QString muster;
        QString seite;
        HandelsHubSeite::Art art;
    };
    for (const Hub &h :
         {Hub {u"/hub-vertrieb"_s, u"VertriebsHubSeite"_s, HandelsHubSeite::Art::vertrieb},
          Hub {u"/hub-einkauf"_s, u"EinkaufsHubSeite"_s, HandelsHubSeite::Art::einkauf},
          Hub {u"/hub-lager"_s, u"LagerHubSeite"_s, HandelsHubSeite::Art::lager}})
        router.registriere(Route {h.muster, h.seite, {}, {}},
                           [dienste, art = h.art](const SeitenAufruf &a) {
                               return new HandelsHubSeite(
                                   art, dienste.nachbarn, dienste.rechte, a.router, a.eltern);
                           });
    router.registriere(Route {u"/hilfe"_s, u"HilfeSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return new HilfeSeite({dienste.konto.anmeldeZustand(),
                                                  dienste.urlOeffner,
                                                  dienste.uhr,
                                                  dienste.berichtOrdner},
                                                 a.router,
                                                 a.eltern);
                       });
    router.registriere(Route {u"/personal/mein-profil"_s, u"MeinProfilSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           KontoBereich *konto = &dienste.konto;
                           auto *store = new MeinProfilStore(
                               dienste.dokumente,
                               [konto] { return konto->anmeldeZustand().nutzerEmail(); },
                               [konto] { return konto->firmenSchluessel(); });
                           auto *seite = new MeinProfilSeite(*store, a.router, a.eltern);
                           store->setParent(seite);
                           return seite;
                       });
}

} // namespace startseiten
