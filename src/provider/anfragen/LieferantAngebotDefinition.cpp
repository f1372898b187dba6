#include "provider/anfragen/LieferantAngebotDefinition.h"

#include "plattform/cloud/Sammlungen.h"

using namespace Qt::StringLiterals;

namespace lieferantangebot {

const BelegDefinition<LieferantAngebotModel, LieferantAngebotPosition> &definition()
{
    using A = LieferantAngebotModel;
    using P = LieferantAngebotPosition;
    static const BelegDefinition<A, P> d = [] {
        BelegDefinition<A, P> d;
        d.dateiName = u"torvalumen_lieferant_angebote.db"_s;
        d.wahl.definitionen.insert(u"lieferantId"_s, u"TEXT NOT NULL"_s);
        d.wahl.definitionen.insert(u"angebotsdatum"_s, u"TEXT NOT NULL"_s);
        d.wahl.definitionen.insert(u"eingangsdatum"_s, u"TEXT NOT NULL"_s);
        d.wahl.definitionen.insert(u"erstelltAm"_s, u"TEXT NOT NULL"_s);
        d.wahl.definitionen.insert(u"geaendertAm"_s, u"TEXT NOT NULL"_s);
        d.wahl.indizes = {{u"idx_lieferant_angebote_lieferant"_s, u"lieferantId"_s},
                          {u"idx_lieferant_angebote_anfrage"_s, u"anfrageId"_s},
                          {u"idx_lieferant_angebote_status"_s, u"status"_s}};
        BereichsArt<A> &a = d.bereich;
        // Numbers come from the company's counter, so a unique index may guard them.
        a.tabelle = {u"lieferant_angebote"_s,
                     bereich::spaltenVon<A>(d.wahl),
                     u"eingangsdatum DESC, id ASC"_s,
                     u"nummer"_s};
        a.schema = bereich::dateiSchema(a.tabelle, d.wahl, dateiVersion);
        a.sammlung = sammlungen::lieferantAngebote;
        a.firmenSammlung = sammlungen::lieferantAngebote;
        a.tag = u"LieferantAngebotSync"_s;
        a.id = &A::id;
        a.geaendertAm = &A::geaendertAm;
        a.eigentuemerId = &A::eigentuemerId;
        a.lizenzSchluessel = &A::lizenzSchluessel;
        a.vollzugriffUids = &A::vollzugriffUids;
        a.eindeutig = &A::nummer;
        a.grabsteine = true;
        a.vor = [](const A &x, const A &y) {
            return x.eingangsdatum != y.eingangsdatum ? x.eingangsdatum > y.eingangsdatum
                                                      : x.id < y.id;
        };
        // A rejection made on one device is undone by no later edit of another.
        a.vereinige = [](A &satz, const A &andere) {
            if (andere.status != LieferantAngebotStatus::abgelehnt
                || satz.status == LieferantAngebotStatus::abgelehnt)
                return false;
            satz.status = LieferantAngebotStatus::abgelehnt;
            satz.interneNotiz = andere.interneNotiz;
            return true;
        };
        d.art = belegdefinition::flussArt(u"lieferantangebot"_s);
        d.art.praefix = u"LA"_s;
        d.art.stornoStatus.clear();
        d.art.entwurfStatus.clear();
        // the lines keep the numbers the inquiry gave them
        d.felder = {&A::nummer, nullptr, nullptr, nullptr, &P::positionsNummer};
        // What only the store's own steps move: a page's working copy, opened before a
        // rejection, must not wind it back; "Abgelehnt" is set only with its reason.
        d.behalten = [](A &neu, const A &gespeichert) {
            neu.erstelltAm = gespeichert.erstelltAm;
            neu.bestellungId = gespeichert.bestellungId;
            neu.bestellungNummer = gespeichert.bestellungNummer;
            neu.freigegebeneUids = gespeichert.freigegebeneUids;
            neu.vollzugriffUids = gespeichert.vollzugriffUids;
            if (neu.eigentuemerId.isEmpty())
                neu.eigentuemerId = gespeichert.eigentuemerId;
            if (neu.lizenzSchluessel.isEmpty())
                neu.lizenzSchluessel = gespeichert.lizenzSchluessel;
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
