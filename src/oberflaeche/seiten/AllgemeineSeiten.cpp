#include "oberflaeche/seiten/AllgemeineSeiten.h"

#include "oberflaeche/konto/KontoSeiten.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/AgbSeite.h"
#include "oberflaeche/seiten/DatenschutzSeite.h"
#include "oberflaeche/seiten/DebugEinstellungenSeite.h"
#include "oberflaeche/seiten/DinSymbolVorschauSeite.h"
#include "oberflaeche/seiten/ImpressumSeite.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace seiten {

void registriereSeiten(Router &router, DebugFlags &debugFlags, UrlOeffner &urlOeffner)
{
    router.registriere(
        Route {u"/impressum"_s, u"ImpressumSeite"_s, {}, {}}, [](const SeitenAufruf &a) {
            QPointer<Router> r(a.router);
            return new ImpressumSeite([r] { konto::zurueckOder(r, u"/"_s); }, a.eltern);
        });
    router.registriere(Route {u"/agb"_s, u"AgbSeite"_s, {}, {}}, [](const SeitenAufruf &a) {
        QPointer<Router> r(a.router);
        return new AgbSeite([r] { konto::zurueckOder(r, u"/"_s); }, a.eltern);
    });
    UrlOeffner *oeffner = &urlOeffner;
    router.registriere(Route {u"/datenschutz"_s, u"DatenschutzSeite"_s, {}, {}},
                       [oeffner](const SeitenAufruf &a) {
                           QPointer<Router> r(a.router);
                           return new DatenschutzSeite(
                               *oeffner, [r] { konto::zurueckOder(r, u"/"_s); }, a.eltern);
                       });
    DebugFlags *flags = &debugFlags;
    router.registriere(
        Route {u"/einstellungen/debug"_s, u"DebugEinstellungenSeite"_s, {}, {}},
        [flags](const SeitenAufruf &a) {
            QPointer<Router> r(a.router);
            return new DebugEinstellungenSeite(
                *flags, [r] { konto::zurueckOder(r, u"/einstellungen"_s); }, a.eltern);
        });
    // a checking page for the installation symbols, opened by its path only
    router.registriere(Route {u"/din-symbol-vorschau"_s, u"DinSymbolVorschauSeite"_s, {}, {}},
                       [](const SeitenAufruf &a) {
                           QPointer<Router> r(a.router);
                           return new DinSymbolVorschauSeite([r] { konto::zurueckOder(r, u"/"_s); },
                                                             a.eltern);
                       });
}

} // namespace seiten
