#include "oberflaeche/seiten/reklamationen/ReklamationSeiten.h"

#include "models/belege/ReklamationModel.h"
#include "models/belege/RetoureModel.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/reklamationen/ReklamationDetailSeite.h"
#include "oberflaeche/seiten/reklamationen/ReklamationListenSeiten.h"
#include "oberflaeche/seiten/reklamationen/RetoureDetailSeite.h"

using namespace Qt::StringLiterals;

namespace reklamationseiten {

Ton ton(ReklamationStatus s)
{
    switch (s) {
    case ReklamationStatus::eingegangen:
        return Ton::fehler;
    case ReklamationStatus::inBearbeitung:
        return Ton::warnung;
    case ReklamationStatus::erledigt:
        return Ton::erfolg;
    case ReklamationStatus::abgelehnt:
    case ReklamationStatus::archiviert:
        return Ton::neutral;
    }
    return Ton::neutral;
}

Ton ton(RetoureStatus s)
{
    switch (s) {
    case RetoureStatus::versendet:
        return Ton::primaer;
    case RetoureStatus::akzeptiert:
    case RetoureStatus::gutschriftErhalten:
    case RetoureStatus::erledigt:
        return Ton::erfolg;
    case RetoureStatus::abgelehnt:
        return Ton::fehler;
    case RetoureStatus::entwurf:
    case RetoureStatus::archiviert:
        return Ton::neutral;
    }
    return Ton::neutral;
}

QString symbol(ReklamationStatus s)
{
    switch (s) {
    case ReklamationStatus::eingegangen:
        return u"warning"_s;
    case ReklamationStatus::inBearbeitung:
        return u"hourglass_empty"_s;
    case ReklamationStatus::erledigt:
        return u"check_circle"_s;
    case ReklamationStatus::abgelehnt:
        return u"do_not_disturb_on"_s;
    case ReklamationStatus::archiviert:
        break;
    }
    return u"archive"_s;
}

QString symbol(RetoureStatus s)
{
    switch (s) {
    case RetoureStatus::entwurf:
        return u"edit"_s;
    case RetoureStatus::versendet:
        return u"send"_s;
    case RetoureStatus::akzeptiert:
        return u"thumb_up"_s;
    case RetoureStatus::abgelehnt:
        return u"thumb_down"_s;
    case RetoureStatus::gutschriftErhalten:
        return u"payments"_s;
    case RetoureStatus::erledigt:
        return u"check_circle"_s;
    case RetoureStatus::archiviert:
        break;
    }
    return u"archive"_s;
}

void registriereSeiten(Router &router, const ReklamationSeitenDienste &dienste)
{
    router.registriere(Route {u"/reklamationen"_s, u"ReklamationenListeSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return reklamationenListe(dienste, a.router, a.eltern);
                       });
    router.registriere(Route {u"/reklamation/:id"_s, u"ReklamationDetailSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return new ReklamationDetailSeite(
                               dienste, a.treffer.pfadParameter.value(u"id"_s), a.router, a.eltern);
                       });
    router.registriere(
        Route {u"/retouren"_s, u"RetourenListeSeite"_s, {}, {}},
        [dienste](const SeitenAufruf &a) { return retourenListe(dienste, a.router, a.eltern); });
    router.registriere(Route {u"/retoure/:id"_s, u"RetoureDetailSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return new RetoureDetailSeite(
                               dienste, a.treffer.pfadParameter.value(u"id"_s), a.router, a.eltern);
                       });
}

} // namespace reklamationseiten
