#include "oberflaeche/konto/KontoSeiten.h"

#include "oberflaeche/konto/LoginSeite.h"
#include "oberflaeche/konto/OnboardingSeite.h"
#include "oberflaeche/konto/PasswortFestlegenSeite.h"
#include "oberflaeche/konto/StartSeite.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/AgbSeite.h"
#include "oberflaeche/seiten/DatenschutzSeite.h"
#include "oberflaeche/seiten/DebugEinstellungenSeite.h"
#include "oberflaeche/seiten/ImpressumSeite.h"
#include "provider/AppKontext.h"

#include <QPointer>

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

void registriereSeiten(Router &router, AppKontext &kontext, UrlOeffner &urlOeffner)
{
    AppKontext *k = &kontext;
    router.registriere(u"LoginSeite"_s,
                       [k](const SeitenAufruf &a) { return new LoginSeite(*k, a.router); });
    router.registriere(u"PasswortFestlegenSeite"_s, [k](const SeitenAufruf &a) {
        return new PasswortFestlegenSeite(*k, a.router);
    });
    router.registriere(u"OnboardingSeite"_s,
                       [k](const SeitenAufruf &a) { return new OnboardingSeite(*k, a.router); });
    router.registriere(u"StartBildschirm"_s, [k](const SeitenAufruf &a) {
        return new StartSeite(StartSeite::Art::buero, *k, a.router);
    });
    router.registriere(u"BaustelleStartSeite"_s, [k](const SeitenAufruf &a) {
        return new StartSeite(StartSeite::Art::baustelle, *k, a.router);
    });
    router.registriere(u"ImpressumSeite"_s, [](const SeitenAufruf &a) {
        QPointer<Router> r(a.router);
        return new ImpressumSeite([r] { zurueckOder(r, u"/"_s); });
    });
    router.registriere(u"AgbSeite"_s, [](const SeitenAufruf &a) {
        QPointer<Router> r(a.router);
        return new AgbSeite([r] { zurueckOder(r, u"/"_s); });
    });
    UrlOeffner *oeffner = &urlOeffner;
    router.registriere(u"DatenschutzSeite"_s, [oeffner](const SeitenAufruf &a) {
        QPointer<Router> r(a.router);
        return new DatenschutzSeite(*oeffner, [r] { zurueckOder(r, u"/"_s); });
    });
    router.registriere(u"DebugEinstellungenSeite"_s, [k](const SeitenAufruf &a) {
        QPointer<Router> r(a.router);
        return new DebugEinstellungenSeite(k->debugFlags(),
                                           [r] { zurueckOder(r, u"/einstellungen"_s); });
    });
}

} // namespace konto
