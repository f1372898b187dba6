#pragma once

#include "oberflaeche/seiten/anfragen/AnfrageSeiten.h"

class QWidget;
class Router;

namespace anfragenliste {

// "/anfragen": every inquiry the user may see, filtered by state, owner, creation range and
// search, and the way to a new one for a chosen supplier.
[[nodiscard]] QWidget *seite(const AnfrageSeitenDienste &dienste, Router *router, QWidget *eltern);

} // namespace anfragenliste
