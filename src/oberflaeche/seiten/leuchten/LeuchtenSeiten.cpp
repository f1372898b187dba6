#include "oberflaeche/seiten/leuchten/LeuchtenSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/daten/DialogDateiWahl.h"
#include "oberflaeche/seiten/leuchten/LeuchtenDatenbankSeite.h"
#include "provider/leuchten/LeuchtenBibliothek.h"

using namespace Qt::StringLiterals;

namespace leuchtenseiten {

void registriereSeiten(Router &router,
                       LeuchtenStore &store,
                       const ProjektListeNotifier *projekte,
                       std::shared_ptr<DateiWahl> dateiWahl,
                       KatalogNotifier *katalog)
{
    if (!dateiWahl)
        dateiWahl = std::make_shared<DialogDateiWahl>();
    const auto seite = [&store, projekte, dateiWahl, katalog](const SeitenAufruf &a) {
        return new LeuchtenDatenbankSeite({store, projekte, *dateiWahl, katalog}, a.router);
    };
    router.registriere(u"LeuchtenDatenbankSeite"_s, seite);
    // The start screen's library tile leads to the luminaires until the library page with its
    // furniture and texture tabs takes this name over.
    router.registriere(u"BibliothekSeite"_s, seite);
}

void registriereSeiten(Router &router,
                       LeuchtenBibliothek &leuchten,
                       const ProjektListeNotifier *projekte,
                       std::shared_ptr<DateiWahl> dateiWahl)
{
    registriereSeiten(router, leuchten.store(), projekte, std::move(dateiWahl), &leuchten.katalog());
}

} // namespace leuchtenseiten
