#include "oberflaeche/seiten/kunden/KundenSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/daten/DialogDateiWahl.h"
#include "oberflaeche/seiten/kunden/KiScanSeite.h"
#include "oberflaeche/seiten/kunden/KundeDetailSeite.h"
#include "oberflaeche/seiten/kunden/KundenListeSeite.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace kundenseiten {

void registriereSeiten(Router &router, const KundenSeitenDienste &gegeben)
{
    auto dateiWahl = std::make_shared<DialogDateiWahl>();
    KundenSeitenDienste dienste = gegeben;
    if (!dienste.dateiWahl)
        dienste.dateiWahl = dateiWahl.get();
    router.registriere(Route {u"/kunden"_s, u"KundenListeSeite"_s, {}, {}},
                       [dienste, dateiWahl](const SeitenAufruf &a) {
                           return new KundenListeSeite(dienste, a.router, a.eltern);
                       });
    router.registriere(Route {u"/kunden/:id"_s, u"KundeDetailSeite"_s, {}, {}},
                       [dienste, dateiWahl](const SeitenAufruf &a) {
                           return new KundeDetailSeite(
                               dienste, a.treffer.pfadParameter.value(u"id"_s), a.router, a.eltern);
                       });
    router.registriere(Route {u"/ki-scan"_s, u"KiScanSeite"_s, {}, {}},
                       [dienste, dateiWahl](const SeitenAufruf &a) {
                           return new KiScanSeite(dienste, a.wert.toMap(), a.router, a.eltern);
                       });
}

} // namespace kundenseiten
