#include "provider/lager/LieferscheinDefinition.h"

#include "plattform/cloud/Sammlungen.h"
#include "provider/lager/LagerAbgaenge.h"
#include "provider/lager/LagerBeleg.h"

#include <QList>
#include <QString>

using namespace Qt::StringLiterals;

namespace lieferschein {

const BelegDefinition<AusgangsLieferscheinModel, AusgangsLieferscheinPosition> &definition()
{
    using A = AusgangsLieferscheinModel;
    using P = AusgangsLieferscheinPosition;
    static const BelegDefinition<A, P> d = [] {
        // the "LS" counter
        BelegDefinition<A, P> d = lagerdb::beleg<A, P>(lagerdb::lieferscheinWahl(),
                                                       lagerdb::lieferscheinTabelle(),
                                                       sammlungen::ausgangsLieferscheine,
                                                       &A::lieferdatum,
                                                       u"ausgangslieferschein"_s,
                                                       u"LS"_s);
        BereichsArt<A> &a = d.bereich;
        a.tag = u"AusgangsLieferscheinSync"_s;
        // Another device's copy may be older in what it booked or not know of a cancellation:
        // a sync keeps every booked line and never undoes a cancellation.
        a.vereinige = [storno = belegdefinition::endStatusBleibt(
                           &A::status, AusgangsLieferscheinStatus::storniert)](A &satz,
                                                                               const A &andere) {
            const qsizetype vorher = satz.gebuchtePositionIds.size();
            lagerabgaenge::vermerke(satz.gebuchtePositionIds, andere.gebuchtePositionIds);
            const bool storniert = storno(satz, andere);
            return satz.gebuchtePositionIds.size() != vorher || storniert;
        };
        // What only the store and other pages move: a page's copy must not rewind it.
        d.behalten = [](A &neu, const A &gespeichert) {
            lagerdb::behalteAnlage(neu, gespeichert);
            // booked stays booked, whatever the copy still says
            QList<QString> gebucht = gespeichert.gebuchtePositionIds;
            lagerabgaenge::vermerke(gebucht, neu.gebuchtePositionIds);
            neu.gebuchtePositionIds = gebucht;
            // a cancellation is undone by no save
            if (gespeichert.status == AusgangsLieferscheinStatus::storniert) {
                neu.status = AusgangsLieferscheinStatus::storniert;
                neu.interneNotiz = gespeichert.interneNotiz;
            }
        };
        return d;
    }();
    return d;
}

} // namespace lieferschein
