#pragma once

class Mitarbeiterkreis;
class QWidget;
class Router;
class StempelNachtragStore;

namespace nachtraegeseite {

// The correction requests: an approver of time records sees every request of the company and
// approves or rejects the waiting ones; everyone else sees his own and withdraws the waiting
// ones. The waiting ones first, then the 30 newest decided; read again whenever the store or
// the people change.
[[nodiscard]] QWidget *seite(StempelNachtragStore &store,
                             Mitarbeiterkreis &kreis,
                             Router *router,
                             QWidget *eltern = nullptr);

} // namespace nachtraegeseite
