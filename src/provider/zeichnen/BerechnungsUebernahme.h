#pragma once

#include "provider/projekte/ProjektBerechnung.h"

#include <QList>
#include <QString>
#include <QStringList>

class ZeichenZustandNotifier;

namespace zeichnen {

// Shows the rooms of a whole-project run on the open floor: the lux grids of its rooms become the
// plan's isolux overlays (replacing those shown before), and every calculated room is current
// again. One change of the drawing state.
void berechnungUebernehmen(ZeichenZustandNotifier &n, const QList<RaumBerechnungsErgebnis> &raeume);
// The same for one room calculated on its own: its overlay joins the others, and the light
// distribution layer is shown.
void raumBerechnungUebernehmen(ZeichenZustandNotifier &n, const RaumBerechnungsErgebnis &raum);

// The notice after a run: "1 Raum berechnet – …", "3 Räume berechnet – …", or that no room
// with luminaires was found; below it one line per room whose luminaires outside the room the
// calculation left out, so a result that lacks their light never looks complete.
[[nodiscard]] QString berechnungsHinweis(qsizetype berechnet, const QStringList &hinweise = {});

} // namespace zeichnen
