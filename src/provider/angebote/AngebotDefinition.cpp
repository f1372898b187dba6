#include "provider/angebote/AngebotDefinition.h"

#include "plattform/cloud/Sammlungen.h"

using namespace Qt::StringLiterals;

namespace angebot {

const BelegDefinition<AngebotModel, AngebotPosition> &definition()
{
    using A = AngebotModel;
    static const BelegDefinition<A, AngebotPosition> d = [] {
        BelegDefinition<A, AngebotPosition> d;
        d.dateiName = u"torvalumen_angebote.db"_s;
        // the change times files were made with without a default, and the look-ups by
        // project, customer and state
        d.wahl.definitionen.insert(u"erstelltAm"_s, u"TEXT NOT NULL"_s);
        d.wahl.definitionen.insert(u"geaendertAm"_s, u"TEXT NOT NULL"_s);
        d.wahl.indizes = {{u"idx_angebote_projekt"_s, u"projektId"_s},
                          {u"idx_angebote_kunde"_s, u"kundeId"_s},
                          {u"idx_angebote_status"_s, u"status"_s}};
        BereichsArt<A> &a = d.bereich;
        // Numbers come from the company's counter, so a unique index may guard them.
        a.tabelle = {
            u"angebote"_s, bereich::spaltenVon<A>(d.wahl), u"erstelltAm DESC"_s, u"nummer"_s};
        a.schema = bereich::dateiSchema(a.tabelle, d.wahl, dateiVersion);
        a.sammlung = sammlungen::angebote;
        a.firmenSammlung = sammlungen::angebote;
        a.tag = u"AngebotSync"_s;
        a.id = &A::id;
        a.geaendertAm = &A::geaendertAm;
        a.eigentuemerId = &A::eigentuemerId;
        a.lizenzSchluessel = &A::lizenzSchluessel;
        a.vollzugriffUids = &A::vollzugriffUids;
        a.eindeutig = &A::nummer;
        a.grabsteine = true;
        a.vor = [](const A &x, const A &y) { return x.erstelltAm > y.erstelltAm; };
        // The "AN" counter. Its state is no text, so a quote saved without number simply stays
        // the draft it is.
        d.art = belegdefinition::flussArt(u"angebot"_s);
        d.art.praefix = u"AN"_s;
        d.art.stornoStatus = u"storniert"_s;
        d.art.entwurfStatus.clear();
        d.felder = {
            &A::nummer, nullptr, nullptr, &A::positionen, &AngebotPosition::positionsNummer};
        // The creation time stays the first save's.
        d.behalten = [](A &neu, const A &gespeichert) { neu.erstelltAm = gespeichert.erstelltAm; };
        return d;
    }();
    return d;
}

} // namespace angebot
