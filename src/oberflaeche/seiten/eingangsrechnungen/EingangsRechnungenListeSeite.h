#pragma once

#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungSeiten.h"

class QWidget;
class Router;

namespace eingangsrechnungseiten {

// "/eingangsrechnungen": the suppliers' invoices by a search over the numbers and the supplier
// and by "nur offen", newest invoice date first, each with its cash-discount window and when
// it is overdue; a new one, and the period's booking batch for the accountant.
[[nodiscard]] QWidget *
liste(const EingangsRechnungSeitenDienste &dienste, Router *router, QWidget *eltern);

} // namespace eingangsrechnungseiten
