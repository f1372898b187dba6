#pragma once

class QWidget;
class ZeichenZustandNotifier;

// Notices of what the drawing let go without being asked: the undo steps a change of floor
// dropped, and an outline left unfinished when another tool or layer was chosen, which
// "Rückgängig" takes up again where it stood.
namespace verlaufhinweise {

void zeigen(QWidget *seite, ZeichenZustandNotifier &notifier);

} // namespace verlaufhinweise
