#include "oberflaeche/seiten/angebote/AngebotSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/angebote/AngebotDetailSeite.h"
#include "oberflaeche/seiten/angebote/AngebotListeSeite.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"

using namespace Qt::StringLiterals;

namespace angebotseiten {

void registriereSeiten(Router &router, const AngebotSeitenDienste &dienste)
{
    router.registriere(Route {u"/angebote"_s, u"AngebotListeSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return angebotliste::seite(dienste, a.router, a.eltern);
                       });
    router.registriere(Route {u"/angebot/:id"_s, u"AngebotDetailSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return new AngebotDetailSeite(
                               dienste, a.treffer.pfadParameter.value(u"id"_s), a.router, a.eltern);
                       });
}

} // namespace angebotseiten
