#include "oberflaeche/seiten/verteiler/VerteilerSeiten.h"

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
        Route {
            u"/projekt/:id/schaltschrank-editor"_s, u"SchaltschrankEditorSeite"_s, {u"uv"_s}, {}},
        [l, operationen](const SeitenAufruf &a) {
            const auto &abfrage = a.treffer.abfrageParameter;
            std::optional<QString> board;
            if (abfrage.contains(u"uv"_s))
                board = abfrage.value(u"uv"_s);
            return new SchaltschrankEditorSeite(
                *l, operationen, a.treffer.pfadParameter.value(u"id"_s), board, a.router);
        });
}

} // namespace verteilerseiten
