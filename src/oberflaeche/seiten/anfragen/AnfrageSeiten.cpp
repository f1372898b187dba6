#include "oberflaeche/seiten/anfragen/AnfrageSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/anfragen/AnfrageDetailSeite.h"
#include "oberflaeche/seiten/anfragen/AnfrageWizardSeite.h"
#include "oberflaeche/seiten/anfragen/AnfragenListeSeite.h"

using namespace Qt::StringLiterals;

namespace anfrageseiten {

void registriereSeiten(Router &router, const AnfrageSeitenDienste &dienste)
{
    router.registriere(Route {u"/anfragen"_s, u"AnfragenListeSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return anfragenliste::seite(dienste, a.router, a.eltern);
                       });
    router.registriere(Route {u"/anfrage/:id"_s, u"AnfrageDetailSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return new AnfrageDetailSeite(
                               dienste, a.treffer.pfadParameter.value(u"id"_s), a.router, a.eltern);
                       });
    router.registriere(
        Route {u"/projekt/:id/anfragen-erstellen"_s, u"AnfrageWizardSeite"_s, {}, {}},
        [dienste](const SeitenAufruf &a) {
            return new AnfrageWizardSeite(
                dienste, a.treffer.pfadParameter.value(u"id"_s), a.router, a.eltern);
        });
}

} // namespace anfrageseiten
