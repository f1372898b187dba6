#include "provider/anfragen/LieferantAngebotDefinition.h"

using namespace Qt::StringLiterals;

namespace lieferantangebot {

namespace {

// What only the store's own steps move: a page's working copy, opened before a rejection, must
// not wind it back; "Abgelehnt" is set only with its reason.
void behalten(LieferantAngebotModel &neu, const LieferantAngebotModel &gespeichert)
{
    neu.bestellungId = gespeichert.bestellungId;
    neu.bestellungNummer = gespeichert.bestellungNummer;
    if (gespeichert.status == LieferantAngebotStatus::abgelehnt) {
        neu.status = gespeichert.status;
        if (!neu.interneNotiz.startsWith(gespeichert.interneNotiz))
            neu.interneNotiz = gespeichert.interneNotiz;
    } else if (neu.status == LieferantAngebotStatus::abgelehnt) {
        neu.status = gespeichert.status;
    }
}

} // namespace

const BelegDefinition<LieferantAngebotModel, LieferantAngebotPosition> &definition()
{
    // the lines keep the numbers the inquiry gave them
    static const auto d = belegdefinition::lieferantenBeleg<LieferantAngebotPosition>(
        u"lieferantangebot"_s,
        &LieferantAngebotModel::eingangsdatum,
        LieferantAngebotStatus::abgelehnt,
        &behalten);
    return d;
}

} // namespace lieferantangebot
