#pragma once

class AppKontext;
class Router;

namespace datenseiten {

// Registers the backup and data page, with the system's file dialogs, and the data
// maintenance page with the router.
void registriereSeiten(Router &router, AppKontext &kontext);

} // namespace datenseiten
