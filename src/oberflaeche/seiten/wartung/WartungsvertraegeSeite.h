#pragma once

#include "oberflaeche/seiten/wartung/WartungsSeitenDienste.h"

class QWidget;
class Router;

namespace wartungsliste {

// "/wartungsvertraege": all maintenance contracts as tiles with state, title, customer,
// interval, next due date and amount per period; generates the due invoices on request,
// creates contracts, opens one on a click and offers pausing, activating and deleting from its
// menu.
[[nodiscard]] QWidget *seite(const WartungsSeitenDienste &dienste, Router *router, QWidget *eltern);

} // namespace wartungsliste
