#pragma once

#include "oberflaeche/seiten/bibliothek/BibliothekSeite.h"

class Router;

namespace bibliotheksseiten {

// The pages of the library: "Meine Bibliothek", the norms and, with their services, the
// submissions: furniture (as the sheet of "Möbel einreichen" and as its own page) and
// textures (the sheet of "Textur einreichen").
void registriereSeiten(Router &router, BibliothekSeitenDienste bibliothek = {});

} // namespace bibliotheksseiten
