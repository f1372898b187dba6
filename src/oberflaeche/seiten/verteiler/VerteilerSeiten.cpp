#include "oberflaeche/seiten/verteiler/VerteilerSeiten.h"

#include "logik/verteiler/BoardRef.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/verteiler/SchaltschrankEditorSeite.h"

using namespace Qt::StringLiterals;

namespace verteilerseiten {

void registriereSeiten(Router &router,
                       const ProjektListeNotifier &liste,
                       ProjektOperationen *operationen)
{
    const ProjektListeNotifier *l = &liste;
    router.registriere(
        Route {u"/projekt/:id/schaltschrank-editor"_s, u"SchaltschrankEditorSeite"_s, {}, {}},
        [l, operationen](const SeitenAufruf &a) {
            return new SchaltschrankEditorSeite(
                *l,
                operationen,
                SchaltschrankEditorParams::aus(a.wert, a.treffer.pfadParameter.value(u"id"_s)),
                a.router);
        });
}

} // namespace verteilerseiten
