#include "oberflaeche/seiten/projekte/AngebotAusProjekt.h"

#include "kern/Fehler.h"
#include "logik/belege/ProjektZuAngebot.h"
#include "logik/kabel/KabelmengenQuelle.h"
#include "logik/projektseiten/Stueckliste.h"
#include "models/belege/AngebotModel.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/router/Router.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QPointer>
#include <QString>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace angebotausprojekt {

void erstellen(QWidget *seite,
               Router *router,
               AngebotListeNotifier &angebote,
               const ProjektModel &projekt,
               const QList<LeuchteModel> &katalog,
               const NutzerprofilNotifier &profil,
               const Uhr &uhr)
{
    const auto &p = profil.profil();
    AngebotModel a =
        AngebotModel::entwurf(p && p->kleinunternehmer, p && p->reverseChargeStandard, uhr.jetzt());
    a.projektId = projekt.id;
    a.kundenname = projekt.kundenname;
    a.kundenAdresse = projektzuangebot::adresse(projekt);
    a.kundenAnsprechpartner = projekt.kundenAnsprechpartner;
    a.kundenEmail = projekt.kundenEmail;
    a.positionen = projektzuangebot::positionen(
        projektseiten::stueckliste(projekt, katalog, kabel::KabelmengenQuelle {}));
    const int anzahl = projektzuangebot::anzahlPositionen(a.positionen);
    // The notice area and the router are the window's: they answer even if the page closed.
    QPointer<QWidget> fenster(seite->window());
    QPointer<Router> r(router);
    (void)fortsetzung::wennFertig(
        angebote.angebotSpeichern(std::move(a)),
        router ? static_cast<QObject *>(router) : seite,
        [fenster, r, anzahl, name = projekt.name](const QFuture<AngebotModel> &f) {
            try {
                const AngebotModel gespeichert = f.result();
                if (fenster)
                    Hinweisleiste::zeigeIn(fenster,
                                           u"✓ Angebot erstellt — %1 Positionen aus „%2“ "
                                           u"übernommen, Preise im Editor ergänzen."_s.arg(anzahl)
                                               .arg(name),
                                           Hinweisleiste::Art::erfolg);
                if (r)
                    r->push(u"/angebot/"_s + gespeichert.id);
            } catch (const std::exception &e) {
                if (fenster)
                    Hinweisleiste::zeigeIn(
                        fenster, u"Fehler: "_s + fehlerText(e), Hinweisleiste::Art::fehler);
            }
        });
}

} // namespace angebotausprojekt
