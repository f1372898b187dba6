#pragma once

#include "provider/planung/KiPlacementNotifier.h"
#include "provider/projekte/ProjektBaum.h"

#include <QString>

#include <functional>

class LeuchtenStore;
class ProjektListeNotifier;
class QWidget;
class ZeichenZustandNotifier;

// The assisted placement on the canvas: what the assistant reads and writes for the open floor,
// and the run from "KI-Vorschlag" to the stored layout.
namespace kivorschlag {

// The room is read from the project as it is now; an accepted proposal goes through the
// canvas's write path as one undo step that keeps emergency luminaires, exit signs and strips.
// A room of another floor than the open one is not written.
[[nodiscard]] KiPlacementNotifier::Dienste dienste(const ProjektListeNotifier &projekte,
                                                   ZeichenZustandNotifier &zeichnung,
                                                   const projekte::KnotenPfad &etage,
                                                   const LeuchtenStore *leuchten);

// Asks for a proposal for the room under the waiting dialog, which closes however the request
// ends, then shows the preview; messages go to `melde`.
void starte(QWidget *seite,
            KiPlacementNotifier &ki,
            const ProjektListeNotifier &projekte,
            ZeichenZustandNotifier &zeichnung,
            const projekte::KnotenPfad &etage,
            const LeuchtenStore *leuchten,
            const QString &raumId,
            std::function<void(const QString &)> melde);

} // namespace kivorschlag
