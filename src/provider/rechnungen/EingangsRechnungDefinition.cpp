#include "provider/rechnungen/EingangsRechnungDefinition.h"

#include <QDateTime>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace eingangsrechnung {

namespace {

// What only the store's own steps move: a page's working copy, opened before a payment, a
// reminder or a cancellation, must not wind these back.
void behalten(EingangsRechnungModel &neu, const EingangsRechnungModel &gespeichert)
{
    const std::optional<QDateTime> gemeldetAm = neu.bezahltAm;
    neu.bezahltAm = gespeichert.bezahltAm;
    neu.bezahlterBetragInCent = gespeichert.bezahlterBetragInCent;
    neu.mitSkontoGezahlt = gespeichert.mitSkontoGezahlt;
    neu.mahnstufeLieferant = gespeichert.mahnstufeLieferant;
    neu.letzteMahnungAm = gespeichert.letzteMahnungAm;
    neu.mahnSperre = gespeichert.mahnSperre;
    neu.mahnSperreGrund = gespeichert.mahnSperreGrund;
    neu.erfasstVon = gespeichert.erfasstVon;
    neu.freigegebenVon = gespeichert.freigegebenVon;
    neu.freigegebenAm = gespeichert.freigegebenAm;
    // A cancelled invoice is a booking record kept for its retention: only its note may grow.
    // A cancellation goes through the store with its reason, never a save.
    if (gespeichert.status == EingangsRechnungStatus::storniert) {
        const QString notiz = neu.interneNotiz;
        neu = gespeichert;
        if (notiz.startsWith(gespeichert.interneNotiz))
            neu.interneNotiz = notiz;
        return;
    }
    if (neu.status == EingangsRechnungStatus::storniert)
        neu.status = gespeichert.status;
    // Marking an open invoice paid is its payment: the day, the amount and whether the cash
    // discount was taken, which the accountant's batch books. Later saves keep them.
    const bool mitSkonto = neu.status == EingangsRechnungStatus::mitSkonto;
    if ((mitSkonto || neu.status == EingangsRechnungStatus::bezahlt)
        && eingangsrechnung::istOffen(gespeichert.status)) {
        neu.bezahltAm = gemeldetAm.value_or(neu.geaendertAm);
        const qint64 skonto = mitSkonto ? std::max<qint64>(0, neu.skontoBetragInCent) : 0;
        neu.mitSkontoGezahlt = skonto > 0;
        neu.bezahlterBetragInCent = neu.bruttoSummeInCent - skonto;
    }
}

} // namespace

const BelegDefinition<EingangsRechnungModel, EingangsRechnungOhnePosition> &definition()
{
    static const auto d = belegdefinition::lieferantenBeleg<EingangsRechnungOhnePosition>(
        u"eingangsrechnung"_s,
        &EingangsRechnungModel::rechnungsdatum,
        EingangsRechnungStatus::storniert,
        &behalten);
    return d;
}

} // namespace eingangsrechnung
