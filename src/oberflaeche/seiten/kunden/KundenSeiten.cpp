#include "oberflaeche/seiten/kunden/KundenSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/kunden/KundeDetailSeite.h"
#include "oberflaeche/seiten/kunden/KundenListeSeite.h"

using namespace Qt::StringLiterals;

namespace kundenseiten {

void registriereSeiten(Router &router, const KundenSeitenDienste &dienste)
{
    router.registriere(u"KundenListeSeite"_s, [dienste](const SeitenAufruf &a) {
        return new KundenListeSeite(dienste, a.router);
    });
    router.registriere(u"KundeDetailSeite"_s, [dienste](const SeitenAufruf &a) {
        return new KundeDetailSeite(dienste, a.treffer.pfadParameter.value(u"id"_s), a.router);
    });
}

} // namespace kundenseiten
