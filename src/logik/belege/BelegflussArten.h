#pragma once

#include "logik/belege/BelegArt.h"

#include <QList>

namespace belegfluss {

// The kinds of the commercial areas as the document flow knows them, in the order a
// project's documents are gathered: quotes, orders, purchase orders, invoices, inquiries,
// supplier quotes, incoming invoices, delivery notes, complaints, returns, then trips, which
// take no part in the graph. Each area's store takes its descriptor from here.
[[nodiscard]] const QList<BelegArt> &arten();

} // namespace belegfluss
