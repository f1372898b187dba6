#pragma once

#include "oberflaeche/seiten/aufgaben/AufgabenSeitenDienste.h"

class QWidget;
class Router;

namespace aufgabenliste {

// The user's tasks and those shared with him on the list frame: search, filter chips (open,
// today, overdue, no date), priorities and order; the chosen task's actions ("Erledigt",
// "Bearbeiten", "Löschen") stand as buttons above the list, where a phone would swipe. The
// second tab holds the history, which the user can export as a semicolon file.
[[nodiscard]] QWidget *seite(const AufgabenSeitenDienste &dienste, Router *router, QWidget *eltern);

} // namespace aufgabenliste
