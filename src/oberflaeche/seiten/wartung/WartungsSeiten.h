#pragma once

#include "oberflaeche/seiten/wartung/WartungsSeitenDienste.h"

class Router;

namespace wartungsseiten {

// Registers the contracts page and the contract page with the router.
void registriereSeiten(Router &router, const WartungsSeitenDienste &dienste);

} // namespace wartungsseiten
