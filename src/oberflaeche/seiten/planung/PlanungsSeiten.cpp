#include "oberflaeche/seiten/planung/PlanungsSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/knx/KnxSeiten.h"
#include "oberflaeche/seiten/planung/BauteilEditorSeite.h"
#include "oberflaeche/seiten/planung/EnergiebewertungSeite.h"
#include "oberflaeche/seiten/planung/FlaechenBeleuchtungSeite.h"
#include "oberflaeche/seiten/planung/FoerderungSeite.h"
#include "oberflaeche/seiten/planung/HeizlastBauphysikSeite.h"
#include "oberflaeche/seiten/planung/HeizlastBerechnungSeite.h"
#include "oberflaeche/seiten/planung/HeizlastHubSeite.h"
#include "oberflaeche/seiten/planung/HeizungSeite.h"
#include "oberflaeche/seiten/planung/HydraulischerAbgleichSeite.h"
#include "oberflaeche/seiten/planung/KabellaengeSeite.h"
#include "oberflaeche/seiten/planung/NotbeleuchtungCheckSeite.h"
#include "oberflaeche/seiten/planung/PvAnlagenSeite.h"
#include "oberflaeche/seiten/planung/RaumluftSeiten.h"
#include "oberflaeche/seiten/planung/RoiSeite.h"
#include "oberflaeche/seiten/planung/SchallschutzSeite.h"
#include "oberflaeche/seiten/planung/SchnellRaumplanungSeite.h"
#include "oberflaeche/seiten/planung/SchnellcheckSeite.h"
#include "oberflaeche/seiten/planung/SonderverbrauchAufnahmeSeite.h"
#include "oberflaeche/seiten/planung/TageslichtProSeite.h"
#include "oberflaeche/seiten/planung/WerkzeugeRechnerSeite.h"
#include "oberflaeche/seiten/planung/WohnflaechenSeite.h"
#include "oberflaeche/seiten/verteiler/VerteilerSeiten.h"
#include "provider/projekte/HydraulischerAbgleichStore.h"

#include <QHash>
#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

namespace planungsseiten {

void registriereSeiten(Router &router,
                       const ProjektListeNotifier &liste,
                       const LeuchtenStore *leuchten,
                       ProjektOperationen *operationen,
                       NormaufgabenQuelle normaufgaben,
                       MaterialStore *materialien)
{
    const ProjektListeNotifier *l = &liste;
    knxseiten::registriereSeiten(router, liste, operationen, leuchten);
    verteilerseiten::registriereSeiten(router, liste, operationen);
    router.registriere(
        Route {u"/werkzeuge-rechner"_s, u"WerkzeugeRechnerSeite"_s, {}, {}},
        [](const SeitenAufruf &a) { return new WerkzeugeRechnerSeite(a.router, a.eltern); });
    router.registriere(
        Route {u"/werkzeuge-rechner/notbeleuchtung"_s, u"NotbeleuchtungCheckSeite"_s, {}, {}},
        [](const SeitenAufruf &a) { return new NotbeleuchtungCheckSeite(a.router, a.eltern); });
    router.registriere(
        Route {u"/werkzeuge-rechner/schnellcheck"_s, u"SchnellcheckSeite"_s, {}, {}},
        [](const SeitenAufruf &a) { return new SchnellcheckSeite(a.router, a.eltern); });
    router.registriere(Route {u"/werkzeuge-rechner/roi"_s, u"RoiSeite"_s, {}, {}},
                       [](const SeitenAufruf &a) { return new RoiSeite(a.router, a.eltern); });
    router.registriere(Route {u"/projekt/:id/energie"_s, u"EnergiebewertungSeite"_s, {}, {}},
                       [l, leuchten, operationen](const SeitenAufruf &a) {
                           return new EnergiebewertungSeite(*l,
                                                            leuchten,
                                                            a.treffer.pfadParameter.value(u"id"_s),
                                                            a.router,
                                                            a.eltern,
                                                            operationen);
                       });
    router.registriere(Route {u"/projekt/:id/kabellaenge"_s, u"KabellaengeSeite"_s, {}, {}},
                       [l](const SeitenAufruf &a) {
                           return new KabellaengeSeite(
                               *l, a.treffer.pfadParameter.value(u"id"_s), a.router, a.eltern);
                       });
    router.registriere(
        Route {u"/projekt/:id/sonderverbraucher"_s, u"SonderverbrauchAufnahmeSeite"_s, {}, {}},
        [l, operationen](const SeitenAufruf &a) {
            return new SonderverbrauchAufnahmeSeite(
                *l, operationen, a.treffer.pfadParameter.value(u"id"_s), a.router, a.eltern);
        });
    router.registriere(
        Route {u"/projekt/:id/schnell-raumplanung"_s, u"SchnellRaumplanungSeite"_s, {}, {}},
        [l, leuchten, operationen, normaufgaben](const SeitenAufruf &a) {
            return new SchnellRaumplanungSeite(
                {*l,
                 operationen,
                 leuchten,
                 normaufgaben ? normaufgaben() : SchnellRaumplanungLogik::alleNormaufgaben()},
                a.treffer.pfadParameter.value(u"id"_s),
                a.router,
                a.eltern);
        });
    // in a project and, without one, among the calculators
    const Router::Fabrik flaechen = [l, operationen](const SeitenAufruf &a) {
        return new FlaechenBeleuchtungSeite(
            *l, operationen, a.treffer.pfadParameter.value(u"id"_s), a.router, a.eltern);
    };
    router.registriere(
        Route {u"/projekt/:id/flaechen-beleuchtung"_s, u"FlaechenBeleuchtungSeite"_s, {}, {}},
        flaechen);
    router.registriere(
        Route {u"/werkzeuge-rechner/flaechen-beleuchtung"_s, u"FlaechenBeleuchtungSeite"_s, {}, {}},
        flaechen);
    router.registriere(Route {u"/heizlast/:projektId"_s, u"HeizlastHubSeite"_s, {}, {}},
                       [l, operationen, materialien](const SeitenAufruf &a) {
                           return new HeizlastHubSeite(
                               *l,
                               operationen,
                               materialien,
                               a.treffer.pfadParameter.value(u"projektId"_s),
                               a.router,
                               a.eltern);
                       });
    router.registriere(
        Route {u"/heizlast/:projektId/berechnung"_s, u"HeizlastBerechnungSeite"_s, {}, {}},
        [l, operationen](const SeitenAufruf &a) {
            return new HeizlastBerechnungSeite(
                *l, operationen, a.treffer.pfadParameter.value(u"projektId"_s), a.router, a.eltern);
        });
    router.registriere(
        Route {u"/heizlast/:projektId/bauphysik"_s, u"HeizlastBauphysikSeite"_s, {}, {}},
        [l, operationen](const SeitenAufruf &a) {
            return new HeizlastBauphysikSeite(
                *l, operationen, a.treffer.pfadParameter.value(u"projektId"_s), a.router, a.eltern);
        });
    router.registriere(
        Route {u"/heizlast/:projektId/bauteil/:bauteilId"_s, u"BauteilEditorSeite"_s, {}, {}},
        [l, operationen, materialien](const SeitenAufruf &a) {
            return new BauteilEditorSeite(*l,
                                          operationen,
                                          materialien,
                                          a.treffer.pfadParameter.value(u"projektId"_s),
                                          a.treffer.pfadParameter.value(u"bauteilId"_s),
                                          a.router,
                                          a.eltern);
        });
    router.registriere(
        Route {u"/projekt/:projektId/heizung"_s, u"HeizungSeite"_s, {}, {}},
        [l, operationen](const SeitenAufruf &a) {
            return new HeizungSeite(
                *l, operationen, a.treffer.pfadParameter.value(u"projektId"_s), a.router, a.eltern);
        });
    // one set of circuits per project for as long as the application runs, so a calculation
    // is still there when the page is opened again
    auto staende = std::make_shared<QHash<QString, QPointer<HydraulischerAbgleichStore>>>();
    router.registriere(Route {u"/projekt/:projektId/hydraulischer-abgleich"_s,
                              u"HydraulischerAbgleichSeite"_s,
                              {},
                              {}},
                       [l, operationen, staende, r = &router](const SeitenAufruf &a) {
                           const QString id = a.treffer.pfadParameter.value(u"projektId"_s);
                           QPointer<HydraulischerAbgleichStore> &store = (*staende)[id];
                           if (!store)
                               store = new HydraulischerAbgleichStore(*l, operationen, id, r);
                           return new HydraulischerAbgleichSeite(*l, store, id, a.router, a.eltern);
                       });
    router.registriere(
        Route {u"/projekt/:projektId/pv"_s, u"PvAnlagenSeite"_s, {}, {}},
        [l, operationen](const SeitenAufruf &a) {
            return new PvAnlagenSeite(
                *l, operationen, a.treffer.pfadParameter.value(u"projektId"_s), a.router, a.eltern);
        });
    router.registriere(
        Route {u"/projekt/:projektId/kfw"_s, u"KfwFoerderungSeite"_s, {}, {}},
        [l, operationen](const SeitenAufruf &a) {
            return new KfwFoerderungSeite(
                *l, operationen, a.treffer.pfadParameter.value(u"projektId"_s), a.router, a.eltern);
        });
    router.registriere(Route {u"/projekt/:projektId/akustik"_s, u"AkustikSeite"_s, {}, {}},
                       [l](const SeitenAufruf &a) {
                           return new AkustikSeite(*l,
                                                   a.treffer.pfadParameter.value(u"projektId"_s),
                                                   a.router,
                                                   a.eltern);
                       });
    router.registriere(Route {u"/projekt/:projektId/lueftung"_s, u"LueftungsSeite"_s, {}, {}},
                       [l](const SeitenAufruf &a) {
                           return new LueftungsSeite(*l,
                                                     a.treffer.pfadParameter.value(u"projektId"_s),
                                                     a.router,
                                                     a.eltern);
                       });
    router.registriere(
        Route {u"/projekt/:projektId/wohnflaechen"_s, u"WohnflaechenSeite"_s, {}, {}},
        [l, operationen](const SeitenAufruf &a) {
            return new WohnflaechenSeite(
                *l, operationen, a.treffer.pfadParameter.value(u"projektId"_s), a.router, a.eltern);
        });
    router.registriere(
        Route {u"/projekt/:projektId/schallschutz"_s, u"SchallschutzSeite"_s, {}, {}},
        [l, operationen](const SeitenAufruf &a) {
            return new SchallschutzSeite(
                *l, operationen, a.treffer.pfadParameter.value(u"projektId"_s), a.router, a.eltern);
        });
    router.registriere(
        Route {u"/projekt/:projektId/tageslicht-pro"_s, u"TageslichtProSeite"_s, {}, {}},
        [l](const SeitenAufruf &a) {
            return new TageslichtProSeite(
                *l, a.treffer.pfadParameter.value(u"projektId"_s), a.router, a.eltern);
        });
}

} // namespace planungsseiten
