#include "oberflaeche/seiten/firma/FirmenSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/daten/DialogDateiWahl.h"
#include "oberflaeche/seiten/firma/FirmenAdminSeite.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/KontoBereich.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace firmenseiten {

void registriereSeiten(Router &router, AppKontext &kontext, UrlOeffner &urlOeffner)
{
    auto dateiWahl = std::make_shared<DialogDateiWahl>();
    AppKontext *k = &kontext;
    UrlOeffner *oeffner = &urlOeffner;
    router.registriere(
        Route {u"/firmen-admin"_s, u"FirmenAdminSeite"_s, {}, {}},
        [k, oeffner, dateiWahl](const SeitenAufruf &a) {
            const FirmenSeitenDienste dienste {
                k->firma(),
                k->dokumente(),
                *dateiWahl,
                *oeffner,
                k->uhr(),
                [k] { return k->konto().anmeldeZustand().nutzerEmail().value_or(QString()); },
                &k->stundensaetze(),
            };
            return new FirmenAdminSeite(dienste, a.router, a.eltern);
        });
}

} // namespace firmenseiten
