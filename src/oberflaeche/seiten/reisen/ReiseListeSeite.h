#pragma once

class QWidget;
class ReiseStore;
class Router;

namespace reiseliste {

// "/reisen", the entry to business trips: the user's own trips and, for who may approve, those
// waiting for approval and all of the company. A tile opens the trip; "Neue Reise" starts one.
[[nodiscard]] QWidget *seite(ReiseStore &store, Router *router, QWidget *eltern = nullptr);

} // namespace reiseliste
