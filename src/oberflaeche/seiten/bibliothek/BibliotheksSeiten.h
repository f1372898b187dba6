#pragma once

#include "oberflaeche/seiten/bibliothek/BibliothekSeite.h"

class Router;

namespace bibliotheksseiten {

// The pages of the library: "Meine Bibliothek", the norms and, with its services, the
// furniture submission (as the sheet of "Möbel einreichen" and as its own page).
void registriereSeiten(Router &router, BibliothekSeitenDienste bibliothek = {});

} // namespace bibliotheksseiten
