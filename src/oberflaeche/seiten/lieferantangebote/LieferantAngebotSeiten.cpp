#include "oberflaeche/seiten/lieferantangebote/LieferantAngebotSeiten.h"

#include "kern/Datum.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegEditorTeile.h"
#include "oberflaeche/seiten/belege/BelegListenSeite.h"
#include "oberflaeche/seiten/lieferantangebote/LieferantAngebotEditorSeite.h"
#include "plattform/Uhr.h"
#include "provider/anfragen/LieferantAngebotListeNotifier.h"
#include "provider/firma/RechteStore.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace lieferantangebotseiten {

namespace {

// "/lieferant-angebote": every supplier quote the user may see, searched over the numbers, the
// supplier and the inquiry, newest receipt first, each with how long it holds.
QWidget *liste(const LieferantAngebotSeitenDienste &d, Router *router, QWidget *eltern)
{
    LieferantAngebotListeNotifier *angebote = &d.angebote;
    Uhr *uhr = &d.uhr;
    BelegListenTabelle<LieferantAngebotModel> t;
    t.alle = [angebote]() -> const QList<LieferantAngebotModel> & { return angebote->liste(); };
    t.waehle = [](const QList<LieferantAngebotModel> &alle, const QString &, const QString &q) {
        QList<LieferantAngebotModel> treffer;
        for (const LieferantAngebotModel &a : alle)
            if (belegliste::passt(
                    q, {a.nummer, a.lieferantenAngebotsnummer, a.lieferantenname, a.anfrageNummer}))
                treffer << a;
        std::stable_sort(treffer.begin(), treffer.end(), [](const auto &x, const auto &y) {
            return x.eingangsdatum > y.eingangsdatum;
        });
        return treffer;
    };
    t.kachel = [uhr](const LieferantAngebotModel &a) {
        BelegListenModell::Kachel k;
        k.nummer = a.nummer;
        k.status = bezeichnung(a.status);
        k.ton = statusTon(a.status);
        k.partner = a.lieferantenname.isEmpty() ? u"— ohne Lieferant —"_s : a.lieferantenname;
        k.betrag = geld::formatiere(a.bruttoSummeInCent);
        k.datum = datum::anzeige(a.angebotsdatum);
        if (!a.lieferantenAngebotsnummer.isEmpty())
            k.angaben << u"Lief.-Nr "_s + a.lieferantenAngebotsnummer;
        if (!a.anfrageNummer.isEmpty())
            k.angaben << u"auf "_s + a.anfrageNummer;
        if (a.gueltigBis) {
            const bool gueltig = lieferantangebot::istNochGueltig(a, uhr->jetzt());
            k.hinweise << BelegListenModell::Hinweis {
                (gueltig ? u"› gültig bis "_s : u"› abgelaufen seit "_s)
                    + datum::anzeige(*a.gueltigBis),
                gueltig ? Ton::erfolg : Ton::fehler};
        }
        return k;
    };
    t.text = [](const LieferantAngebotModel &a) {
        return a.nummer + u", "_s + a.lieferantenname + u", "_s + bezeichnung(a.status);
    };
    t.route = [](const LieferantAngebotModel &a) { return u"/lieferant-angebot/"_s + a.id; };
    t.ladenAus(angebote, true);
    BelegListenSeite::Optionen o;
    o.titel = u"Lieferant-Angebote"_s;
    o.symbol = u"local_shipping"_s;
    o.name = u"lieferantAngeboteListeSeite"_s;
    o.liste = u"la"_s;
    o.leer = {u"local_shipping"_s, u"Noch keine Lieferant-Angebote."_s, {}};
    o.suchHinweis = u"Nummer, Lieferant, Anfrage suchen …"_s;
    o.zaehler = [](qsizetype n) { return zahl::anzahl(n, u"Angebot"_s, u"Angebote"_s); };
    o.neu = {u"Angebot erfassen"_s,
             u"laNeu"_s,
             u"add"_s,
             true,
             belegliste::darf(d.rechte, Modul::anfragen, Recht::anlegen),
             belegliste::oeffne(u"/lieferant-angebot/neu"_s)};
    auto *seite = new BelegListenSeite(o, belegliste::quelle(std::move(t)), router, eltern);
    seite->beobachte(angebote, &LieferantAngebotListeNotifier::geaendert);
    return seite;
}

} // namespace

void registriereSeiten(Router &router, const LieferantAngebotSeitenDienste &dienste)
{
    router.registriere(
        Route {u"/lieferant-angebote"_s, u"LieferantAngeboteListeSeite"_s, {}, {}},
        [dienste](const SeitenAufruf &a) { return liste(dienste, a.router, a.eltern); });
    belegeditor::registriereEditor<LieferantAngebotEditorSeite>(
        router, u"/lieferant-angebot"_s, u"LieferantAngebotEditorSeite"_s, dienste);
}

} // namespace lieferantangebotseiten

// a state's tone and symbol, in one place for the head, the menu and the list's tile
template <> const StatusAussehen<LieferantAngebotStatus> &statusAussehen<LieferantAngebotStatus>()
{
    using S = LieferantAngebotStatus;
    static const StatusAussehen<S> t {
        {S::empfangen, Ton::akzent, u"inbox"_s},
        {S::angenommen, Ton::erfolg, u"check_circle"_s},
        {S::abgelehnt, Ton::fehler, u"cancel"_s},
        {S::abgelaufen, Ton::warnung, u"timer_off"_s},
        {S::archiviert, Ton::neutral, u"archive"_s},
    };
    return t;
}
