#include "oberflaeche/seiten/daten/DatenSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/router/SeitenFabrik.h"
#include "oberflaeche/seiten/daten/DatenaustauschSeite.h"
#include "oberflaeche/seiten/daten/DialogDateiWahl.h"
#include "oberflaeche/seiten/datenpflege/DatenpflegeSeite.h"
#include "provider/AppKontext.h"
#include "provider/austausch/IfcLeser.h"

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace datenseiten {

void registriereSeiten(Router &router, AppKontext &kontext)
{
    auto dateiWahl = std::make_shared<DialogDateiWahl>();
    BackupBereich *backup = &kontext.backup();
    auto ifcLeser = std::make_shared<IfcLeser>(kontext.uhr());
    router.registriere(Route {u"/datenaustausch"_s, u"DatenaustauschSeite"_s, {}, {}},
                       [dateiWahl, backup, ifcLeser](const SeitenAufruf &a) {
                           return new DatenaustauschSeite(
                               {*backup, *dateiWahl, ifcLeser.get()}, a.router, a.eltern);
                       });
    DatenpflegeBereich *pflege = &kontext.datenpflege();
    router.registriere(
        Route {u"/datenpflege"_s, u"DatenpflegeSeite"_s, {}, {}},
        seitenfabrik::einfach<DatenpflegeSeite>(std::ref(*pflege), std::ref(*dateiWahl)));
}

} // namespace datenseiten
