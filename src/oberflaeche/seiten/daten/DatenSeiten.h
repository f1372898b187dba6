#pragma once

class AppKontext;
class Router;

namespace datenseiten {

// Registers the backup and data page with the router, with the system's file dialogs.
void registriereSeiten(Router &router, AppKontext &kontext);

} // namespace datenseiten
