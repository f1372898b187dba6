#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegEditorTeile.h"
#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungEditorSeite.h"
#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungenListeSeite.h"

#include <QDateTime>
#include <QStringList>

#include <utility>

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

namespace {

// a state's tone and symbol, in one place for the head, the menu and the tile
std::pair<Ton, QString> aussehen(EingangsRechnungStatus s)
{
    switch (s) {
    case EingangsRechnungStatus::entwurf:
        return {Ton::neutral, u"edit_note"_s};
    case EingangsRechnungStatus::erfasst:
        return {Ton::akzent, u"inbox"_s};
    case EingangsRechnungStatus::freigegeben:
        return {Ton::warnung, u"assignment_turned_in"_s};
    case EingangsRechnungStatus::teilbezahlt:
        return {Ton::warnung, u"timelapse"_s};
    case EingangsRechnungStatus::bezahlt:
        return {Ton::erfolg, u"check_circle"_s};
    case EingangsRechnungStatus::mitSkonto:
        return {Ton::erfolg, u"savings"_s};
    case EingangsRechnungStatus::mahnstufe1:
    case EingangsRechnungStatus::mahnstufe2:
        return {Ton::fehler, u"notifications_active"_s};
    case EingangsRechnungStatus::mahnstufe3:
        return {Ton::fehler, u"warning"_s};
    case EingangsRechnungStatus::storniert:
        break;
    }
    return {Ton::fehler, u"do_not_disturb_on"_s};
}

} // namespace

Ton ton(EingangsRechnungStatus s)
{
    return aussehen(s).first;
}

QString symbol(EingangsRechnungStatus s)
{
    return aussehen(s).second;
}

} // namespace eingangsrechnungseiten
