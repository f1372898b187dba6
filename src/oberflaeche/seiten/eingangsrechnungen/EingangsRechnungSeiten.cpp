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

} // namespace eingangsrechnungseiten

// a state's tone and symbol, in one place for the head, the menu and the list's tile
template <> const StatusAussehen<EingangsRechnungStatus> &statusAussehen<EingangsRechnungStatus>()
{
    using S = EingangsRechnungStatus;
    static const StatusAussehen<S> t {
        {S::entwurf, Ton::neutral, u"edit_note"_s},
        {S::erfasst, Ton::akzent, u"inbox"_s},
        {S::freigegeben, Ton::warnung, u"assignment_turned_in"_s},
        {S::teilbezahlt, Ton::warnung, u"timelapse"_s},
        {S::bezahlt, Ton::erfolg, u"check_circle"_s},
        {S::mitSkonto, Ton::erfolg, u"savings"_s},
        {S::mahnstufe1, Ton::fehler, u"notifications_active"_s},
        {S::mahnstufe2, Ton::fehler, u"notifications_active"_s},
        {S::mahnstufe3, Ton::fehler, u"warning"_s},
        {S::storniert, Ton::fehler, u"do_not_disturb_on"_s},
    };
    return t;
}
