#pragma once

#include "oberflaeche/seiten/lieferanten/LieferantenSeitenDienste.h"

class Router;

namespace lieferantenseiten {

// The supplier list, a supplier's page and the bonus page.
void registriereSeiten(Router &router, const LieferantenSeitenDienste &dienste);

} // namespace lieferantenseiten
