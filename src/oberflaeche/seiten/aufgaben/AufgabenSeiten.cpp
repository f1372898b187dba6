#include "oberflaeche/seiten/aufgaben/AufgabenSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/aufgaben/AufgabeDetailSeite.h"
#include "oberflaeche/seiten/aufgaben/AufgabenListeSeite.h"
#include "oberflaeche/seiten/aufgaben/AufgabenSeitenDienste.h"
#include "oberflaeche/seiten/daten/DialogDateiWahl.h"
#include "plattform/audio/Audiorekorder.h"
#include "provider/AppKontext.h"
#include "provider/aufgaben/AufgabenBereich.h"
#include "provider/aufgaben/AufgabenSammelAktionen.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/projekte/ProjekteBereich.h"

using namespace Qt::StringLiterals;

namespace aufgabenseiten {

void registriereSeiten(Router &router, const AufgabenSeitenDienste &dienste)
{
    router.registriere(Route {u"/todo"_s, u"TodoListeSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return aufgabenliste::seite(dienste, a.router, a.eltern);
                       });
    router.registriere(
        Route {u"/todo/neu"_s, u"TodoDetailSeite"_s, {u"projektId"_s, u"kundeId"_s}, {}},
        [dienste](const SeitenAufruf &a) {
            AufgabeDetailSeite::Vorgabe v;
            v.projektId = a.treffer.abfrageParameter.value(u"projektId"_s);
            v.kundeId = a.treffer.abfrageParameter.value(u"kundeId"_s);
            return new AufgabeDetailSeite(dienste, {}, v, a.router, a.eltern);
        });
    router.registriere(
        Route {u"/todo/:id"_s, u"TodoDetailSeite"_s, {}, {}}, [dienste](const SeitenAufruf &a) {
            return new AufgabeDetailSeite(
                dienste, a.treffer.pfadParameter.value(u"id"_s), {}, a.router, a.eltern);
        });
}

void registriereSeiten(Router &router, AppKontext &kontext)
{
    AppKontext *k = &kontext;
    registriereSeiten(router,
                      AufgabenSeitenDienste {kontext.aufgaben().store(),
                                             &kontext.projekte().liste(),
                                             &kontext.kunden().liste(),
                                             std::make_shared<DialogDateiWahl>(),
                                             nullptr,
                                             kontext.pfade().dokumente,
                                             &kontext.aufgaben().sammel(),
                                             [k] { return k->neuerAudiorekorder(); },
                                             &kontext.uhr()});
}

} // namespace aufgabenseiten
