#include "oberflaeche/seiten/lager/LagerSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/lager/ArtikelKatalogSeite.h"
#include "oberflaeche/seiten/lager/LagerSeite.h"
#include "provider/lager/LagerBereich.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace lagerseiten {

void registriereSeiten(Router &router,
                       LagerBereich &lager,
                       AppArtikelService &artikel,
                       const RechteStore &rechte,
                       std::function<QString()> nutzerUid,
                       VerfuegbarkeitsQuelle *verfuegbarkeit,
                       std::function<QList<std::pair<QString, QString>>()> lieferanten)
{
    router.registriere(Route {u"/lager"_s, u"LagerSeite"_s, {}, {}},
                       [&lager, &artikel, &rechte](const SeitenAufruf &a) {
                           return new LagerSeite({lager, artikel, rechte}, a.router, a.eltern);
                       });
    router.registriere(
        Route {u"/artikel-katalog"_s, u"AppArtikelKatalogSeite"_s, {}, {}},
        [&lager, &artikel, &rechte, nutzerUid, verfuegbarkeit, lieferanten](const SeitenAufruf &a) {
            const auto imLager = [&lager] {
                QSet<QString> ids;
                for (const LagerArtikelModel &l : lager.artikel())
                    ids.insert(l.appArtikelId);
                return ids;
            };
            return new ArtikelKatalogSeite(
                {artikel, rechte, nutzerUid, verfuegbarkeit, imLager, lieferanten},
                a.router,
                a.eltern);
        });
}

} // namespace lagerseiten
