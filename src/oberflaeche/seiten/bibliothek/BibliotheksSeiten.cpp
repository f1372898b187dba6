#include "oberflaeche/seiten/bibliothek/BibliotheksSeiten.h"

#include "oberflaeche/konto/KontoSeiten.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/bibliothek/DinNormenSeite.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace bibliotheksseiten {

void registriereSeiten(Router &router)
{
    router.registriere(u"DinNormenSeite"_s, [](const SeitenAufruf &a) {
        QPointer<Router> r(a.router);
        return new DinNormenSeite([r] { konto::zurueckOder(r, u"/hilfe"_s); });
    });
}

} // namespace bibliotheksseiten
