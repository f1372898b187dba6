#pragma once

#include "oberflaeche/seiten/rechnungen/RechnungsSeiten.h"

class QWidget;

namespace rechnungsseiten {

// "/rechnungen": all outgoing invoices, credit notes and cancellation invoices, newest first,
// each with its shown state and gross amount, under the counts of all and what is open; a tap
// opens the invoice; the bar leads to the dunning overview and the booking journal's export.
[[nodiscard]] QWidget *
liste(const RechnungsSeitenDienste &dienste, Router *router, QWidget *eltern);

} // namespace rechnungsseiten
