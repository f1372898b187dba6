#pragma once

#include "models/belege/AngebotModel.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"

class QWidget;
class Router;

namespace angebotliste {

// "/angebote": every quote, newest first, with state filters and a search over number,
// customer and commission; a new quote starts from the customer choice; a tile opens the quote.
[[nodiscard]] QWidget *seite(const AngebotSeitenDienste &dienste, Router *router, QWidget *eltern);
// The tone of a quote's state, on its tile and on its page alike.
[[nodiscard]] Ton ton(AngebotStatus status);

} // namespace angebotliste
