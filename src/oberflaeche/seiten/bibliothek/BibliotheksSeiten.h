#pragma once

class Router;

namespace bibliotheksseiten {

// The pages of the norms and materials library.
void registriereSeiten(Router &router);

} // namespace bibliotheksseiten
