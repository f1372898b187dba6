#include "oberflaeche/seiten/leuchten/LeuchtenSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/daten/DialogDateiWahl.h"
#include "oberflaeche/seiten/leuchten/LeuchtenDatenbankSeite.h"

using namespace Qt::StringLiterals;

namespace leuchtenseiten {

void registriereSeiten(Router &router,
                       LeuchtenStore &store,
                       const ProjektListeNotifier *projekte,
                       std::shared_ptr<DateiWahl> dateiWahl)
{
    if (!dateiWahl)
        dateiWahl = std::make_shared<DialogDateiWahl>();
    router.registriere(
        u"LeuchtenDatenbankSeite"_s, [&store, projekte, dateiWahl](const SeitenAufruf &a) {
            return new LeuchtenDatenbankSeite({store, projekte, *dateiWahl}, a.router);
        });
}

} // namespace leuchtenseiten
