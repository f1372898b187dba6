#pragma once

#include "oberflaeche/seiten/bestellungen/BestellungSeiten.h"

class QWidget;
class Router;

namespace bestellungseiten {

// "/bestellungen": every purchase order the user may see, by state, owner, order-date range and
// a search over number, supplier and customer order, newest first.
[[nodiscard]] QWidget *
liste(const BestellungSeitenDienste &dienste, Router *router, QWidget *eltern);

} // namespace bestellungseiten
