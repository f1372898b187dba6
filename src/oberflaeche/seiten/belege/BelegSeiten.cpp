#include "oberflaeche/seiten/belege/BelegSeiten.h"

#include "oberflaeche/router/Router.h"

using namespace Qt::StringLiterals;

namespace belegseiten {

void registriereSeiten(Router &router, const BelegflussSeite::Dienste &dienste)
{
    // One page for both routes: with a kind and an id it follows one document, with only an
    // id (the project route) it gathers the project's documents.
    const Router::Fabrik fabrik = [dienste](const SeitenAufruf &a) {
        const QString typ = a.treffer.pfadParameter.value(u"typ"_s);
        const QString id = a.treffer.pfadParameter.value(u"id"_s);
        belegfluss::Auswahl auswahl;
        if (a.treffer.pfadParameter.contains(u"typ"_s)) {
            auswahl.belegArt = typ;
            auswahl.belegId = id;
        } else {
            auswahl.projektId = id;
        }
        return new BelegflussSeite(dienste, auswahl, a.router, a.eltern);
    };
    router.registriere(Route {u"/belegfluss/projekt/:id"_s, u"BelegflussSeite"_s, {}, {}}, fabrik);
    router.registriere(Route {u"/belegfluss/beleg/:typ/:id"_s, u"BelegflussSeite"_s, {}, {}},
                       fabrik);
}

} // namespace belegseiten
