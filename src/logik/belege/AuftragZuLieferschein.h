#pragma once

#include "models/belege/AuftragModel.h"
#include "models/belege/AusgangsLieferscheinModel.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// What a delivery note takes from a customer order, and which orders are due for one.
namespace lieferschein {

// Whether an order line goes onto a delivery note: goods or work, not a heading, a subtotal,
// the empty quick-entry row or a cancelled line (cancelled goods are not delivered and must not
// leave the stock).
[[nodiscard]] bool wirdGeliefert(const AuftragPosition &p);

// The order's deliverable lines as new lines 10, 20, 30 … with the full ordered quantity.
[[nodiscard]] QList<AusgangsLieferscheinPosition> positionenAus(const AuftragModel &auftrag);

// An unsaved draft for the order: customer, project, commission, delivery address and lines.
[[nodiscard]] AusgangsLieferscheinModel
ausAuftrag(const AuftragModel &auftrag, const QDateTime &jetzt, const QString &id);

// The id of the automatic draft of an order: the same on every device and for every member of
// the company, so drafts made at once by two devices are one note once synced.
[[nodiscard]] QString autoEntwurfId(const QString &auftragId);

// The id of the stock exit of one line of a note, the same however often it is booked.
[[nodiscard]] QString buchungsId(const QString &lieferscheinId, const QString &schluessel);

// Orders due for an automatic draft on `heute`: confirmed, not delivered, a delivery date not
// after today, and no delivery note yet (a cancelled one counts).
[[nodiscard]] QList<AuftragModel> faelligeAuftraege(const QList<AuftragModel> &auftraege,
                                                    const QList<AusgangsLieferscheinModel> &notes,
                                                    const QDate &heute);

} // namespace lieferschein
