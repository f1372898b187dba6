#pragma once

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/seiten/aufgaben/AufgabenSeitenDienste.h"

#include <QString>

struct AufgabeModel;
class QDateTime;
class QWidget;
class Router;

namespace aufgabenliste {

// The user's tasks and those shared with him on the list frame: search, filter chips (open,
// today, overdue, no date), priorities and order; the chosen task's actions ("Erledigt",
// "Bearbeiten", "Löschen") stand as buttons above the list, where a phone would swipe. The
// second tab holds the history, which the user can export as a semicolon file.
[[nodiscard]] QWidget *seite(const AufgabenSeitenDienste &dienste, Router *router, QWidget *eltern);

// A task's state as its tile and its page show it: "Erledigt" in green, "Überfällig" in red,
// else "Offen" in the priority's tone.
struct Marke
{
    QString text;
    Ton ton = Ton::neutral;
};
[[nodiscard]] Marke marke(const AufgabeModel &a, const QDateTime &jetzt);
// "fällig 05.03.2026 14:30", "überfällig seit …", "erledigt"; empty without a due moment
[[nodiscard]] QString faelligkeit(const AufgabeModel &a, const QDateTime &jetzt);

} // namespace aufgabenliste
