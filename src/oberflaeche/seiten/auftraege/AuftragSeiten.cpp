#include "oberflaeche/seiten/auftraege/AuftragSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/auftraege/AuftragDetailSeite.h"
#include "oberflaeche/seiten/auftraege/AuftragListeSeite.h"

using namespace Qt::StringLiterals;

namespace auftragseiten {

void registriereSeiten(Router &router, const AuftragSeitenDienste &dienste)
{
    router.registriere(Route {u"/auftraege"_s, u"AuftragListeSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return auftragliste::seite(dienste, a.router, a.eltern);
                       });
    router.registriere(Route {u"/auftrag/:id"_s, u"AuftragDetailSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return new AuftragDetailSeite(
                               dienste, a.treffer.pfadParameter.value(u"id"_s), a.router, a.eltern);
                       });
}

} // namespace auftragseiten
