#include "oberflaeche/seiten/leuchten/LeuchtenSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/daten/DialogDateiWahl.h"
#include "oberflaeche/seiten/leuchten/LeuchtenDatenbankSeite.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenSync.h"

using namespace Qt::StringLiterals;

namespace leuchtenseiten {

void registriereSeiten(Router &router,
                       LeuchtenStore &store,
                       const ProjektListeNotifier *projekte,
                       std::shared_ptr<DateiWahl> dateiWahl,
                       KatalogNotifier *katalog,
                       decltype(LeuchtenSeitenDienste::fotoHochladen) fotoHochladen)
{
    if (!dateiWahl)
        dateiWahl = std::make_shared<DialogDateiWahl>();
    const auto seite =
        [&store, projekte, dateiWahl, katalog, fotoHochladen](const SeitenAufruf &a) {
            return new LeuchtenDatenbankSeite(
                {store, projekte, *dateiWahl, katalog, fotoHochladen}, a.router, a.eltern);
        };
    router.registriere(Route {u"/leuchten-datenbank"_s, u"LeuchtenDatenbankSeite"_s, {}, {}},
                       seite);
}

namespace {

decltype(LeuchtenSeitenDienste::fotoHochladen) fotoUeber(LeuchtenBibliothek &leuchten)
{
    LeuchtenSync *sync = &leuchten.sync();
    return [sync](const QString &id, const QByteArray &bytes, const std::optional<QString> &name) {
        return sync->fotoHochladen(id, bytes, name);
    };
}

} // namespace

std::function<QWidget *(Router *, QWidget *)>
eingebetteteDatenbank(LeuchtenBibliothek &leuchten,
                      const ProjektListeNotifier *projekte,
                      std::shared_ptr<DateiWahl> dateiWahl)
{
    if (!dateiWahl)
        dateiWahl = std::make_shared<DialogDateiWahl>();
    return [&leuchten, projekte, dateiWahl](Router *router, QWidget *eltern) -> QWidget * {
        auto *seite = new LeuchtenDatenbankSeite(
            {leuchten.store(), projekte, *dateiWahl, &leuchten.katalog(), fotoUeber(leuchten)},
            router,
            eltern);
        // The library page's own title bar stands above it.
        seite->appBar()->hide();
        return seite;
    };
}

void registriereSeiten(Router &router,
                       LeuchtenBibliothek &leuchten,
                       const ProjektListeNotifier *projekte,
                       std::shared_ptr<DateiWahl> dateiWahl)
{
    registriereSeiten(router,
                      leuchten.store(),
                      projekte,
                      std::move(dateiWahl),
                      &leuchten.katalog(),
                      fotoUeber(leuchten));
}

} // namespace leuchtenseiten
