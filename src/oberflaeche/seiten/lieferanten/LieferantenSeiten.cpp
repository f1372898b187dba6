#include "oberflaeche/seiten/lieferanten/LieferantenSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/lieferanten/LieferantDetailSeite.h"
#include "oberflaeche/seiten/lieferanten/LieferantenListeSeite.h"
#include "oberflaeche/seiten/lieferanten/LieferantenboniSeite.h"

using namespace Qt::StringLiterals;

namespace lieferantenseiten {

void registriereSeiten(Router &router, const LieferantenSeitenDienste &dienste)
{
    router.registriere(Route {u"/lieferanten"_s, u"LieferantenListeSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return new LieferantenListeSeite(dienste, a.router, a.eltern);
                       });
    router.registriere(Route {u"/lieferanten/:id"_s, u"LieferantDetailSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return new LieferantDetailSeite(
                               dienste, a.treffer.pfadParameter.value(u"id"_s), a.router, a.eltern);
                       });
    router.registriere(Route {u"/buchhaltung/lieferantenboni"_s, u"LieferantenboniSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return new LieferantenboniSeite(dienste, a.router, a.eltern);
                       });
}

} // namespace lieferantenseiten
