#include "oberflaeche/konto/KontoSeiten.h"

#include "oberflaeche/konto/LoginSeite.h"
#include "oberflaeche/konto/OnboardingSeite.h"
#include "oberflaeche/konto/PasswortFestlegenSeite.h"
#include "oberflaeche/router/Router.h"
#include "plattform/audio/Audiorekorder.h"

using namespace Qt::StringLiterals;

namespace konto {

void zurueckOder(Router *router, const QString &ersatz)
{
    if (!router)
        return;
    if (router->kannZurueck())
        router->pop();
    else
        router->gehe(ersatz);
}

void registriereSeiten(Router &router, KontoBereich &kontoBereich, const SeitenDienste &dienste)
{
    KontoBereich *k = &kontoBereich;
    router.registriere(Route {u"/login"_s, u"LoginSeite"_s, {}, {}}, [k](const SeitenAufruf &a) {
        return new LoginSeite(*k, a.router, a.eltern);
    });
    router.registriere(
        Route {u"/passwort-festlegen"_s, u"PasswortFestlegenSeite"_s, {}, {}},
        [k](const SeitenAufruf &a) { return new PasswortFestlegenSeite(*k, a.router, a.eltern); });
    router.registriere(Route {u"/onboarding"_s, u"OnboardingSeite"_s, {}, {}},
                       [k, dienste](const SeitenAufruf &a) {
                           return new OnboardingSeite(*k, dienste, a.router, a.eltern);
                       });
}

} // namespace konto
