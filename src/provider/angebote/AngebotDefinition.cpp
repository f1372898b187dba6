#include "provider/angebote/AngebotDefinition.h"

using namespace Qt::StringLiterals;

namespace angebot {

const BelegDefinition<AngebotModel, AngebotPosition> &definition()
{
    using A = AngebotModel;
    static const BelegDefinition<A, AngebotPosition> d = [] {
        // Its state is no text, so a quote saved without number simply stays the draft it is.
        BelegDefinition<A, AngebotPosition> d =
            belegdefinition::eigenerBeleg<A, AngebotPosition>(u"angebot"_s);
        // The creation time stays the first save's.
        d.behalten = [](A &neu, const A &gespeichert) { neu.erstelltAm = gespeichert.erstelltAm; };
        return d;
    }();
    return d;
}

} // namespace angebot
