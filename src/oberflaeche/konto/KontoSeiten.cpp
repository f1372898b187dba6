#include "oberflaeche/konto/KontoSeiten.h"

#include "oberflaeche/design/AppDesign.h"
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

#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace konto {

QLabel *fehlerBox(QWidget *eltern)
{
    auto *box = new QLabel(eltern);
    box->setObjectName(u"fehlerBox"_s);
    box->setWordWrap(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setStyleSheet(u"QLabel { background: %1; border: 1px solid %2; border-radius: 8px;"
                       " padding: 8px 12px; color: #EF7A6D; font-size: 16px; }"_s.arg(
                           farbe::css(farbe::fehler, 0.12), farbe::css(farbe::fehler, 0.4)));
    box->hide();
    return box;
}

void zeigeFehler(QLabel *box, const QString &text)
{
    box->setText(text);
    box->setVisible(!text.isEmpty());
}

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
