#pragma once

#include "models/belege/AusgangsLieferscheinModel.h"
#include "models/belege/EingangsRechnungModel.h"
#include "models/belege/RechnungModel.h"
#include "models/firma/Modul.h"
#include "models/reisen/Geschaeftsreise.h"
#include "provider/start/StartDaten.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

// The tiles of the sales and the purchasing hub: each shown only when the user may see its
// module, each with a status line from the areas' counts.
namespace hub {

using Sichtbar = std::function<bool(Modul)>;

struct HubInhalt
{
    QString titel;
    QString untertitel;
    QList<Kachel> kacheln;
};

[[nodiscard]] HubInhalt vertrieb(const BereichsZahlen &zahlen, const Sichtbar &sichtbar);
[[nodiscard]] HubInhalt einkauf(const BereichsZahlen &zahlen, const Sichtbar &sichtbar);
// The stock area: the stock page and the own article catalogue.
[[nodiscard]] HubInhalt lager(const BereichsZahlen &zahlen, const Sichtbar &sichtbar);

// What the bookkeeping hub counts of the outgoing invoices.
struct BuchhaltungsZahlen
{
    int rechnungen = 0;
    // plain invoices the customer still owes money on
    int offeneRechnungen = 0;
    // invoices that were dunned, whatever their state now
    int gemahnt = 0;
    qint64 forderungenInCent = 0;
    qint64 ueberfaelligInCent = 0;
    int eingangsRechnungen = 0;
    // supplier invoices still to be paid by us
    int offeneEingangsRechnungen = 0;
    // supplier invoices at a dunning level
    int eingangGemahnt = 0;
    qint64 verbindlichkeitenInCent = 0;
    qint64 verbindlichkeitenUeberfaelligInCent = 0;
    int lieferscheine = 0;
    // neither delivered nor cancelled
    int offeneLieferscheine = 0;
    // business trips released for accounting, waiting for the collective run
    int reisenBereit = 0;
};

// Open receivables are what the customer still owes on an issued invoice after payments and
// credit notes; drafts, cancellations and credit notes owe nothing.
[[nodiscard]] BuchhaltungsZahlen buchhaltungsZahlen(const QList<RechnungModel> &rechnungen,
                                                    const QDateTime &jetzt);
// What we still owe suppliers: the gross total less what was paid of every invoice still to be
// paid, the part due before now as overdue; an overpaid invoice adds nothing.
void zaehleEingang(BuchhaltungsZahlen &zahlen,
                   const QList<EingangsRechnungModel> &rechnungen,
                   const QDateTime &jetzt);
void zaehleLieferscheine(BuchhaltungsZahlen &zahlen,
                         const QList<AusgangsLieferscheinModel> &lieferscheine);
void zaehleReisen(BuchhaltungsZahlen &zahlen, const QList<Geschaeftsreise> &reisen);
// The bookkeeping hub's tiles, in the order shown, each behind the right that opens its page.
[[nodiscard]] HubInhalt
buchhaltung(const BuchhaltungsZahlen &zahlen, const Sichtbar &sichtbar, bool vollzugriff);

} // namespace hub
