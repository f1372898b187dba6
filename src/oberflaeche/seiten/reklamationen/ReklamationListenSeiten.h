#pragma once

#include "oberflaeche/seiten/reklamationen/ReklamationSeiten.h"

class QWidget;
class Router;

namespace reklamationseiten {

// "/reklamationen": the customers' complaints by state and search, and a new one for a
// customer chosen in the picker.
[[nodiscard]] QWidget *
reklamationenListe(const ReklamationSeitenDienste &dienste, Router *router, QWidget *eltern);
// "/retouren": the returns to suppliers by state and search, and a new one for a chosen
// supplier.
[[nodiscard]] QWidget *
retourenListe(const ReklamationSeitenDienste &dienste, Router *router, QWidget *eltern);

} // namespace reklamationseiten
