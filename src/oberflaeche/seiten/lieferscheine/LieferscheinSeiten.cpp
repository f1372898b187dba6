#include "oberflaeche/seiten/lieferscheine/LieferscheinSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/lieferscheine/LieferscheinEditorSeite.h"
#include "oberflaeche/seiten/lieferscheine/LieferscheinListeSeite.h"

using namespace Qt::StringLiterals;

namespace lieferscheinseiten {

void registriereSeiten(Router &router, const LieferscheinSeitenDienste &dienste)
{
    router.registriere(
        Route {u"/ausgangslieferscheine"_s, u"AusgangsLieferscheineListeSeite"_s, {}, {}},
        [dienste](const SeitenAufruf &a) { return liste(dienste, a.router, a.eltern); });
    // Both paths build the one page kind (the router keeps one factory per page name): without
    // an id it starts a new note, from the order named by "auftrag" when there is one. "neu" is
    // listed first, so it is never taken for an id.
    const auto editor = [dienste](const SeitenAufruf &a) {
        return new LieferscheinEditorSeite(dienste,
                                           a.treffer.pfadParameter.value(u"id"_s),
                                           a.treffer.abfrageParameter.value(u"auftrag"_s),
                                           a.router,
                                           a.eltern);
    };
    router.registriere(Route {u"/ausgangslieferschein/neu"_s,
                              u"AusgangsLieferscheinEditorSeite"_s,
                              {u"auftrag"_s},
                              {}},
                       editor);
    router.registriere(
        Route {u"/ausgangslieferschein/:id"_s, u"AusgangsLieferscheinEditorSeite"_s, {}, {}},
        editor);
}

Ton ton(AusgangsLieferscheinStatus s)
{
    switch (s) {
    case AusgangsLieferscheinStatus::kommissioniert:
    case AusgangsLieferscheinStatus::versendet:
        return Ton::warnung;
    case AusgangsLieferscheinStatus::zugestellt:
        return Ton::erfolg;
    case AusgangsLieferscheinStatus::storniert:
        return Ton::fehler;
    case AusgangsLieferscheinStatus::entwurf:
        break;
    }
    return Ton::neutral;
}

QString symbol(AusgangsLieferscheinStatus s)
{
    switch (s) {
    case AusgangsLieferscheinStatus::kommissioniert:
        return u"inventory_2"_s;
    case AusgangsLieferscheinStatus::versendet:
        return u"local_shipping"_s;
    case AusgangsLieferscheinStatus::zugestellt:
        return u"check_circle"_s;
    case AusgangsLieferscheinStatus::storniert:
        return u"block"_s;
    case AusgangsLieferscheinStatus::entwurf:
        break;
    }
    return u"edit"_s;
}

} // namespace lieferscheinseiten
