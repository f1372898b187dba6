#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungEditorSeite.h"
#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungenListeSeite.h"

using namespace Qt::StringLiterals;

namespace eingangsrechnungseiten {

void registriereSeiten(Router &router, const EingangsRechnungSeitenDienste &dienste)
{
    router.registriere(Route {u"/eingangsrechnungen"_s, u"EingangsRechnungenListeSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return new EingangsRechnungenListeSeite(dienste, a.router, a.eltern);
                       });
    // before the parameter route, so that "neu" is never taken for an id
    router.registriere(Route {u"/eingangsrechnung/neu"_s, u"EingangsRechnungEditorSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return new EingangsRechnungEditorSeite(
                               dienste, QString(), a.router, a.eltern);
                       });
    router.registriere(Route {u"/eingangsrechnung/:id"_s, u"EingangsRechnungEditorSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return new EingangsRechnungEditorSeite(
                               dienste, a.treffer.pfadParameter.value(u"id"_s), a.router, a.eltern);
                       });
}

} // namespace eingangsrechnungseiten
