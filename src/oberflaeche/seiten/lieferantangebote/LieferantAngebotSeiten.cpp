#include "oberflaeche/seiten/lieferantangebote/LieferantAngebotSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/lieferantangebote/LieferantAngebotEditorSeite.h"
#include "oberflaeche/seiten/lieferantangebote/LieferantAngeboteListeSeite.h"

using namespace Qt::StringLiterals;

namespace lieferantangebotseiten {

void registriereSeiten(Router &router, const LieferantAngebotSeitenDienste &dienste)
{
    router.registriere(Route {u"/lieferant-angebote"_s, u"LieferantAngeboteListeSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return new LieferantAngeboteListeSeite(dienste, a.router, a.eltern);
                       });
    // before the parameter route, so that "neu" is never taken for an id
    router.registriere(
        Route {u"/lieferant-angebot/neu"_s, u"LieferantAngebotEditorSeite"_s, {}, {}},
        [dienste](const SeitenAufruf &a) {
            return new LieferantAngebotEditorSeite(dienste, QString(), a.router, a.eltern);
        });
    router.registriere(
        Route {u"/lieferant-angebot/:id"_s, u"LieferantAngebotEditorSeite"_s, {}, {}},
        [dienste](const SeitenAufruf &a) {
            return new LieferantAngebotEditorSeite(
                dienste, a.treffer.pfadParameter.value(u"id"_s), a.router, a.eltern);
        });
}

} // namespace lieferantangebotseiten
