#pragma once

#include "models/belege/AngebotModel.h"
#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QMap>
#include <QString>

// The quote's "Verteilung" section: the devices of every board counted by type, house-connection
// parts a combined board lacks added, each type one position priced from the user's own-article
// mapping, else from the standard part or the cabinet maker's search term; then per board its
// ready-made cabinet with field modules and accessories.
namespace stueckliste {

class ArtikelIndex;

[[nodiscard]] QList<AngebotPosition> verteilungPositionen(const ProjektModel &projekt,
                                                          double aufschlag,
                                                          const QMap<QString, QString> &mapping,
                                                          const ArtikelIndex &index);

} // namespace stueckliste
