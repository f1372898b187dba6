#pragma once

#include "models/elemente/HakKonfiguration.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"

#include <QList>
#include <QString>

#include <optional>

namespace elektro {

// The board that also serves as the building's house-connection box: the first flagged one in
// floor and board order; null when none is.
[[nodiscard]] const UnterverteilungInstanz *findeHakErsatzUv(const GebaeudeModel &gebaeude);

// The configuration in force: the combined board's, else the building's, else the site's.
[[nodiscard]] std::optional<HakKonfiguration>
effektiveHakKonfiguration(const GrundstueckModel &grundstueck, const GebaeudeModel &gebaeude);

// The rooms one board supplies. Pointers into the building they were taken from.
struct UvRaeume
{
    QString uvId;
    QList<const RaumModel *> raeume;
};

// Every board of the building in floor and board order with the rooms it supplies: a room's
// own board when it names one of this building, else the board nearest to its floor number
// (the lower floor on a tie, the first board of a floor). Every room lands in exactly one list;
// a building without boards gives an empty list.
[[nodiscard]] QList<UvRaeume> zuordnungRaumZuUv(const GebaeudeModel &gebaeude);

} // namespace elektro
