#include "oberflaeche/seiten/knx/KnxSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/knx/DaliRechnerSeite.h"
#include "oberflaeche/seiten/knx/KnxAdressplanSeite.h"

using namespace Qt::StringLiterals;

namespace knxseiten {

void registriereSeiten(Router &router, const ProjektListeNotifier &liste)
{
    const ProjektListeNotifier *l = &liste;
    router.registriere(
        Route {u"/projekt/:id/knx-adressplan"_s, u"KnxAdressplanSeite"_s, {u"gebaeude"_s}, {}},
        [l](const SeitenAufruf &a) {
            const auto &abfrage = a.treffer.abfrageParameter;
            std::optional<QString> gebaeude;
            if (abfrage.contains(u"gebaeude"_s))
                gebaeude = abfrage.value(u"gebaeude"_s);
            return new KnxAdressplanSeite(
                *l, a.treffer.pfadParameter.value(u"id"_s), gebaeude, a.router);
        });
    router.registriere(Route {u"/werkzeuge-rechner/dali"_s, u"DaliRechnerSeite"_s, {}, {}},
                       [](const SeitenAufruf &a) { return new DaliRechnerSeite(a.router); });
}

} // namespace knxseiten
