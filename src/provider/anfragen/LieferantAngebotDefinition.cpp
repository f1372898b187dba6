#include "provider/anfragen/LieferantAngebotDefinition.h"

using namespace Qt::StringLiterals;

namespace lieferantangebot {

const BelegDefinition<LieferantAngebotModel, LieferantAngebotPosition> &definition()
{
    using A = LieferantAngebotModel;
    using P = LieferantAngebotPosition;
    static const BelegDefinition<A, P> d = [] {
        // the lines keep the numbers the inquiry gave them
        BelegDefinition<A, P> d =
            belegdefinition::lieferantenBeleg<A, P>(u"lieferantangebot"_s,
                                                    &A::eingangsdatum,
                                                    &A::status,
                                                    LieferantAngebotStatus::abgelehnt);
        // What only the store's own steps move: a page's working copy, opened before a
        // rejection, must not wind it back; "Abgelehnt" is set only with its reason.
        d.behalten = [](A &neu, const A &gespeichert) {
            belegdefinition::behalteFreigaben(neu, gespeichert);
            neu.bestellungId = gespeichert.bestellungId;
            neu.bestellungNummer = gespeichert.bestellungNummer;
            if (gespeichert.status == LieferantAngebotStatus::abgelehnt) {
                neu.status = gespeichert.status;
                if (!neu.interneNotiz.startsWith(gespeichert.interneNotiz))
                    neu.interneNotiz = gespeichert.interneNotiz;
            } else if (neu.status == LieferantAngebotStatus::abgelehnt) {
                neu.status = gespeichert.status;
            }
        };
        return d;
    }();
    return d;
}

} // namespace lieferantangebot
