#pragma once

#include "oberflaeche/seiten/kunden/KundenSeitenDienste.h"

class Router;

namespace kundenseiten {

// Registers the customer list and the customer page with the router.
void registriereSeiten(Router &router, const KundenSeitenDienste &dienste);

} // namespace kundenseiten
