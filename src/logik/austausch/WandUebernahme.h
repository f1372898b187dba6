#pragma once

#include <QList>
#include <QString>

struct EtageModel;

// A floor's walls are derived from its room outlines whenever the floor is read, so a wall taken
// from another program is kept only as the derived wall it stands for: the one along the same
// room edge, within the imported wall's body. That wall takes the imported one's id, name,
// thickness, heights, material and GlobalId; the floor is then what the next read gives.
namespace austausch {

// Replaces the floor's walls (in plan metres, as imported) by the derived ones with the
// imported settings and links its openings. Returns the ids of the imported walls along no room
// edge: those the floor cannot hold.
[[nodiscard]] QStringList waendeUebernehmen(EtageModel &etage);

} // namespace austausch
