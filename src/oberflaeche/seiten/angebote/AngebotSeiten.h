#pragma once

class Router;
struct AngebotSeitenDienste;

namespace angebotseiten {

// The quote list and the quote page.
void registriereSeiten(Router &router, const AngebotSeitenDienste &dienste);

} // namespace angebotseiten
