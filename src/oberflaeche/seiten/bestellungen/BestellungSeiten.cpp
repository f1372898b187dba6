#include "oberflaeche/seiten/bestellungen/BestellungSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/bestellungen/BestellListeSeite.h"
#include "oberflaeche/seiten/bestellungen/BestellungDetailSeite.h"

using namespace Qt::StringLiterals;

namespace bestellungseiten {

void registriereSeiten(Router &router, const BestellungSeitenDienste &dienste)
{
    router.registriere(Route {u"/bestellungen"_s, u"BestellListeSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return new BestellListeSeite(dienste, a.router, a.eltern);
                       });
    router.registriere(Route {u"/bestellung/:id"_s, u"BestellungDetailSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return new BestellungDetailSeite(
                               dienste, a.treffer.pfadParameter.value(u"id"_s), a.router, a.eltern);
                       });
}

} // namespace bestellungseiten
