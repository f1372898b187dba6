#pragma once

#include "models/belege/BestellungModel.h"
#include "provider/belege/BelegDefinition.h"

// The purchase order as a document kind. Its rows live in the stock file beside the bookings
// its receipts cause, one row per order with its lines and receipts in columns, so an order is
// always written in one statement.
namespace bestellung {

[[nodiscard]] const BelegDefinition<BestellungModel, BestellPositionModel> &definition();

// What the stock booking of one received line is stored under: the receipt and the line, so
// that it counts once however often the order is saved, synced or booked again.
[[nodiscard]] QString buchungsId(const QString &lieferungId, const QString &positionId);

} // namespace bestellung
