#include "provider/lager/BestellungDefinition.h"

#include "plattform/cloud/Sammlungen.h"
#include "provider/lager/LagerBeleg.h"

#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

const QUuid bestellNamensraum {u"6b0f1c2e-3d5a-4f4e-9a41-5c2d8e7f9b13"_s};

} // namespace

namespace bestellung {

QString buchungsId(const QString &lieferungId, const QString &positionId)
{
    return QUuid::createUuidV5(bestellNamensraum,
                               u"wareneingang:"_s + lieferungId + u':' + positionId)
        .toString(QUuid::WithoutBraces);
}

const BelegDefinition<BestellungModel, BestellPositionModel> &definition()
{
    using A = BestellungModel;
    using P = BestellPositionModel;
    static const BelegDefinition<A, P> d = [] {
        // One row per purchase order with its lines, receipts and confirmation as JSON
        // children, not a table each: the row is what a sync mirrors and merges as a whole
        // (`vereinige` joins the receipts of two devices in one step), and the stock files and
        // the home's and server's collections already hold them so. The "BE" counter.
        BelegDefinition<A, P> d = lagerdb::beleg<A, P>(lagerdb::bestellungWahl(),
                                                       lagerdb::bestellungTabelle(),
                                                       sammlungen::bestellungen,
                                                       &A::erstelltAm,
                                                       u"bestellung"_s,
                                                       u"BE"_s);
        BereichsArt<A> &a = d.bereich;
        a.tag = u"BestellungSync"_s;
        // Two devices may each record a receipt while offline: a sync keeps both, with the
        // quantities they added, so no booked delivery is lost from the order. A cancellation
        // is undone by no copy.
        a.vereinige = [storno = belegdefinition::endStatusBleibt(
                           &A::status, BestellungStatus::storniert)](A &satz, const A &andere) {
            const bool lieferungen = bestellung::nimmLieferungenAuf(satz, andere.lieferungen);
            const bool storniert = storno(satz, andere);
            return lieferungen || storniert;
        };
        // What only the store's own steps move: a page's copy, opened before a receipt, a
        // confirmation or a cancellation, must not wind these back.
        d.behalten = [](A &neu, const A &gespeichert) {
            lagerdb::behalteAnlage(neu, gespeichert);
            // receipts are the store's: the copy's received quantities give way to them
            QHash<QString, double> geliefert;
            for (const BestellPositionModel &p : gespeichert.positionen)
                geliefert.insert(p.id, p.gelieferteMenge);
            for (BestellPositionModel &p : neu.positionen)
                p.gelieferteMenge = geliefert.value(p.id);
            neu.lieferungen = gespeichert.lieferungen;
            neu.abNummerLieferant = gespeichert.abNummerLieferant;
            neu.abDatum = gespeichert.abDatum;
            neu.abPdfPfad = gespeichert.abPdfPfad;
            // ordering dates it, and its retention runs from that date
            if (gespeichert.status != BestellungStatus::entwurf)
                neu.datum = gespeichert.datum;
            if (bestellung::istEndgueltig(gespeichert.status)) {
                neu.status = gespeichert.status;
                neu.interneNotiz = gespeichert.interneNotiz;
            } else if (gespeichert.status != BestellungStatus::entwurf) {
                // a line added to a delivered order opens it again
                neu.status = gespeichert.status;
                neu.status = neu.statusVorschlagAusPositionen();
                if (neu.status == BestellungStatus::bestellt
                    && gespeichert.status == BestellungStatus::bestaetigt)
                    neu.status = BestellungStatus::bestaetigt;
            } else {
                neu.status = BestellungStatus::entwurf;
            }
        };
        return d;
    }();
    return d;
}

} // namespace bestellung
