#include "oberflaeche/seiten/bibliothek/BibliotheksSeiten.h"

#include "oberflaeche/konto/KontoSeiten.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/bibliothek/BibliothekSeite.h"
#include "oberflaeche/seiten/bibliothek/DinNormenSeite.h"
#include "provider/navigation/Routen.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace bibliotheksseiten {

void registriereSeiten(Router &router, BibliothekSeitenDienste bibliothek)
{
    router.registriere(
        Route {u"/bibliothek"_s, u"BibliothekSeite"_s, {}, {}},
        [bibliothek](const SeitenAufruf &a) { return new BibliothekSeite(bibliothek, a.router); });
    router.registriere(Route {u"/din-normen"_s, u"DinNormenSeite"_s, {}, {}},
                       [](const SeitenAufruf &a) {
                           QPointer<Router> r(a.router);
                           return new DinNormenSeite([r] { konto::zurueckOder(r, u"/hilfe"_s); });
                       });
}

} // namespace bibliotheksseiten
