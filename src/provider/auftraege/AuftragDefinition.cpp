#include "provider/auftraege/AuftragDefinition.h"

using namespace Qt::StringLiterals;

namespace auftrag {

const BelegDefinition<AuftragModel, AuftragPosition> &definition()
{
    using A = AuftragModel;
    static const BelegDefinition<A, AuftragPosition> d = [] {
        // Its state is no text: the hook below makes an order that found no number a draft.
        BelegDefinition<A, AuftragPosition> d =
            belegdefinition::eigenerBeleg<A, AuftragPosition>(u"auftrag"_s);
        // The creation time stays the first save's.
        d.behalten = [](A &neu, const A &gespeichert) { neu.erstelltAm = gespeichert.erstelltAm; };
        // An order without a number is no confirmation the customer can be sent yet.
        d.ohneNummer = [](A &auftrag) {
            if (auftrag.status == AuftragStatus::bestaetigt)
                auftrag.status = AuftragStatus::entwurf;
        };
        return d;
    }();
    return d;
}

} // namespace auftrag
