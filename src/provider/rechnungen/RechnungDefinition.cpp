#include "provider/rechnungen/RechnungDefinition.h"

#include "logik/belege/Rechnungsbetraege.h"

using namespace Qt::StringLiterals;

namespace rechnung {

const BelegDefinition<RechnungModel, RechnungPosition> &definition()
{
    using V = RechnungModel;
    static const BelegDefinition<V, RechnungPosition> d = [] {
        BelegDefinition<V, RechnungPosition> d =
            belegdefinition::eigenerBeleg<V, RechnungPosition>(u"rechnung"_s);
        // a cancellation goes up after the invoice it names, which the backends look for
        d.bereich.zuletztHochladen = [](const V &r) {
            return r.belegArt == RechnungBelegart::storno;
        };
        // A payment booked on one device and a dunning letter written on another both stay.
        d.bereich.vereinige = [](V &satz, const V &andere) {
            return rechnungsbuchung::vereinige(satz, andere);
        };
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
