#include "provider/rechnungen/RechnungDefinition.h"

#include "logik/belege/Rechnungsbetraege.h"
#include "plattform/cloud/Sammlungen.h"

using namespace Qt::StringLiterals;

namespace rechnung {

const BelegDefinition<RechnungModel, RechnungPosition> &definition()
{
    using V = RechnungModel;
    static const BelegDefinition<V, RechnungPosition> d = [] {
        BelegDefinition<V, RechnungPosition> d;
        d.dateiName = u"torvalumen_rechnungen.db"_s;
        // only a credit note that evens out its VAT carries it; every other row leaves it empty
        d.wahl.definitionen.insert(u"mwstAusgleich"_s, u"TEXT"_s);
        // the index the maintenance contracts find their period's invoice by
        d.wahl.indizes = {{u"idx_rechnungen_wartung"_s, u"wartungsvertragId, wartungsPeriode"_s}};
        belegdefinition::legeTabelleAn(
            d, u"rechnungen"_s, u"erstelltAm DESC"_s, sammlungen::rechnungen, dateiVersion);
        BereichsArt<V> &a = d.bereich;
        a.tag = u"RechnungSync"_s;
        a.vor = [](const V &x, const V &y) { return x.erstelltAm > y.erstelltAm; };
        a.zuletztHochladen = [](const V &r) { return r.belegArt == RechnungBelegart::storno; };
        // A payment booked on one device and a dunning letter written on another both stay.
        a.vereinige = [](V &satz, const V &andere) {
            return rechnungsbuchung::vereinige(satz, andere);
        };
        d.art = belegdefinition::flussArt(u"rechnung"_s);
        d.art.praefix = praefix(RechnungBelegart::rechnung);
        d.art.entwurfStatus.clear();
        d.felder = {
            &V::nummer, nullptr, nullptr, &V::positionen, &RechnungPosition::positionsNummer};
        // An issued invoice is a booking record: a later save takes only its internal note. The
        // journal and the dunning letters move only through their own operations.
        d.behalten = [](V &r, const V &gespeichert) {
            if (gespeichert.status != RechnungStatus::entwurf) {
                const QString notiz = r.interneNotiz;
                r = gespeichert;
                r.interneNotiz = notiz;
                return;
            }
            r.zahlungen = gespeichert.zahlungen;
            r.bezahlterBetragInCent = gespeichert.bezahlterBetragInCent;
            r.mahnungen = gespeichert.mahnungen;
            r.mahnstufe = gespeichert.mahnstufe;
            r.letzteMahnungAm = gespeichert.letzteMahnungAm;
        };
        // Drafts are never numbered: a number is an issued invoice's, in its variant's series.
        d.nummernWahl = [](const V &r) -> std::optional<QString> {
            if (r.status == RechnungStatus::entwurf)
                return std::nullopt;
            return praefix(r.belegArt);
        };
        d.ohneNummer = [](V &r) { r.status = RechnungStatus::entwurf; };
        return d;
    }();
    return d;
}

} // namespace rechnung
