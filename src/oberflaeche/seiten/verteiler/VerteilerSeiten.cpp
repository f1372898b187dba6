#include "oberflaeche/seiten/verteiler/VerteilerSeiten.h"

#include "logik/verteiler/BoardRef.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/verteiler/SchaltschrankArtikelMappingSeite.h"
#include "oberflaeche/seiten/verteiler/SchaltschrankEditorSeite.h"

using namespace Qt::StringLiterals;

namespace verteilerseiten {

void registriereSeiten(Router &router,
                       const ProjektListeNotifier &liste,
                       ProjektOperationen *operationen,
                       Uhr *uhr)
{
    const ProjektListeNotifier *l = &liste;
    router.registriere(
        Route {u"/projekt/:id/schaltschrank-editor"_s, u"SchaltschrankEditorSeite"_s, {}, {}},
        [l, operationen, uhr](const SeitenAufruf &a) {
            return new SchaltschrankEditorSeite(
                *l,
                operationen,
                SchaltschrankEditorParams::aus(a.wert, a.treffer.pfadParameter.value(u"id"_s)),
                a.router,
                uhr,
                a.eltern);
        });
}

void registriereArtikelZuordnung(Router &router,
                                 NutzerprofilNotifier &profil,
                                 const AppArtikelService &artikel)
{
    router.registriere(
        Route {u"/schaltschrank-artikel-mapping"_s, u"SchaltschrankArtikelMappingSeite"_s, {}, {}},
        [p = &profil, a = &artikel](const SeitenAufruf &aufruf) {
            return new SchaltschrankArtikelMappingSeite(*p, *a, aufruf.router, aufruf.eltern);
        });
}

} // namespace verteilerseiten
