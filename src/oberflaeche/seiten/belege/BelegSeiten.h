#pragma once

#include "oberflaeche/seiten/belege/BelegflussSeite.h"

class Router;

// The pages shared by every document kind.
namespace belegseiten {

void registriereSeiten(Router &router, const BelegflussSeite::Dienste &dienste);

} // namespace belegseiten
