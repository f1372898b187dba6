#pragma once

#include "oberflaeche/seiten/bibliothek/BibliothekSeite.h"

class Router;

namespace bibliotheksseiten {

// The pages of the library: "Meine Bibliothek" and the norms.
void registriereSeiten(Router &router, BibliothekSeitenDienste bibliothek = {});

} // namespace bibliotheksseiten
