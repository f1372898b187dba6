#include "provider/anfragen/AnfrageDefinition.h"

using namespace Qt::StringLiterals;

namespace anfrage {

const BelegDefinition<AnfrageModel, AnfragePosition> &definition()
{
    using A = AnfrageModel;
    static const BelegDefinition<A, AnfragePosition> d = [] {
        BelegDefinition<A, AnfragePosition> d =
            belegdefinition::eigenerBeleg<A, AnfragePosition>(u"anfrage"_s);
        // What only the store's own steps move: a page's working copy, opened before the
        // inquiry was sent, answered or taken over, must not wind these back.
        d.behalten = [](A &neu, const A &gespeichert) {
            neu.erstelltAm = gespeichert.erstelltAm;
            neu.status = gespeichert.status;
            neu.versendetAm = gespeichert.versendetAm;
            neu.antwortAm = gespeichert.antwortAm;
            neu.angebotId = gespeichert.angebotId;
            neu.bestellungId = gespeichert.bestellungId;
            neu.lieferantAngebotId = gespeichert.lieferantAngebotId;
            neu.uglExportPfad = gespeichert.uglExportPfad;
            neu.uglExportiertAm = gespeichert.uglExportiertAm;
            neu.uglAntwortPfad = gespeichert.uglAntwortPfad;
            neu.uglAntwortImportiertAm = gespeichert.uglAntwortImportiertAm;
            neu.uglFehler = gespeichert.uglFehler;
            // the cancellation's line stays in the note of a cancelled inquiry
            if (gespeichert.status == AnfrageStatus::storniert)
                neu.interneNotiz = gespeichert.interneNotiz;
        };
        return d;
    }();
    return d;
}

} // namespace anfrage
