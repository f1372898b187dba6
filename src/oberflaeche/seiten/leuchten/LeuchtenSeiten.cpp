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
            return new LeuchtenDatenbankSeite({store, projekte, *dateiWahl, katalog, fotoHochladen},
                                              a.router);
        };
    router.registriere(u"LeuchtenDatenbankSeite"_s, seite);
    // The start screen's library tile leads to the luminaires until the library page with its
    // furniture and texture tabs takes this name over.
    router.registriere(u"BibliothekSeite"_s, seite);
}

void registriereSeiten(Router &router,
                       LeuchtenBibliothek &leuchten,
                       const ProjektListeNotifier *projekte,
                       std::shared_ptr<DateiWahl> dateiWahl)
{
    LeuchtenSync *sync = &leuchten.sync();
    registriereSeiten(
        router,
        leuchten.store(),
        projekte,
        std::move(dateiWahl),
        &leuchten.katalog(),
        [sync](const QString &id, const QByteArray &bytes, const std::optional<QString> &name) {
            return sync->fotoHochladen(id, bytes, name);
        });
}

} // namespace leuchtenseiten
