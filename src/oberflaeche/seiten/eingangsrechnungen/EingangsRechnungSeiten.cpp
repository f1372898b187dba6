#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegEditorTeile.h"
#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungEditorSeite.h"
#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungenListeSeite.h"

#include <QDateTime>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace eingangsrechnungseiten {

QString kopfZeile(const EingangsRechnungModel &r)
{
    const auto datum = [](const QDateTime &d) { return d.date().toString(u"dd.MM.yyyy"_s); };
    QStringList teile {u"RG-Datum "_s + datum(r.rechnungsdatum)};
    if (r.leistungsdatum)
        teile << u"Leistung "_s + datum(*r.leistungsdatum);
    if (r.lieferantenKreditorenkonto > 0)
        teile << u"Kreditor "_s + QString::number(r.lieferantenKreditorenkonto);
    return teile.join(u" · "_s);
}

void registriereSeiten(Router &router, const EingangsRechnungSeitenDienste &dienste)
{
    router.registriere(
        Route {u"/eingangsrechnungen"_s, u"EingangsRechnungenListeSeite"_s, {}, {}},
        [dienste](const SeitenAufruf &a) { return liste(dienste, a.router, a.eltern); });
    belegeditor::registriereEditor<EingangsRechnungEditorSeite>(
        router, u"/eingangsrechnung"_s, u"EingangsRechnungEditorSeite"_s, dienste);
}

Ton ton(EingangsRechnungStatus s)
{
    switch (s) {
    case EingangsRechnungStatus::entwurf:
        return Ton::neutral;
    case EingangsRechnungStatus::erfasst:
        return Ton::akzent;
    case EingangsRechnungStatus::freigegeben:
    case EingangsRechnungStatus::teilbezahlt:
        return Ton::warnung;
    case EingangsRechnungStatus::bezahlt:
    case EingangsRechnungStatus::mitSkonto:
        return Ton::erfolg;
    case EingangsRechnungStatus::mahnstufe1:
    case EingangsRechnungStatus::mahnstufe2:
    case EingangsRechnungStatus::mahnstufe3:
    case EingangsRechnungStatus::storniert:
        break;
    }
    return Ton::fehler;
}

QString symbol(EingangsRechnungStatus s)
{
    switch (s) {
    case EingangsRechnungStatus::entwurf:
        return u"edit_note"_s;
    case EingangsRechnungStatus::erfasst:
        return u"inbox"_s;
    case EingangsRechnungStatus::freigegeben:
        return u"assignment_turned_in"_s;
    case EingangsRechnungStatus::teilbezahlt:
        return u"timelapse"_s;
    case EingangsRechnungStatus::bezahlt:
        return u"check_circle"_s;
    case EingangsRechnungStatus::mitSkonto:
        return u"savings"_s;
    case EingangsRechnungStatus::mahnstufe1:
    case EingangsRechnungStatus::mahnstufe2:
        return u"notifications_active"_s;
    case EingangsRechnungStatus::mahnstufe3:
        return u"warning"_s;
    case EingangsRechnungStatus::storniert:
        break;
    }
    return u"do_not_disturb_on"_s;
}

} // namespace eingangsrechnungseiten
