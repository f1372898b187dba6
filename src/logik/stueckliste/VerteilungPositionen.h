#pragma once

#include "models/belege/AngebotModel.h"
#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QMap>
#include <QString>

// The quote's "Verteilung" section: per board the proposed meter cabinet (housing, field modules,
// accessories), then the devices of every board counted by type, house-connection parts a
// combined board lacks added, each type one position from the user's own-article mapping, the
// standard maker part, the cabinet maker's search term or, failing all, its short label.
namespace stueckliste {

class ArtikelIndex;

[[nodiscard]] QList<AngebotPosition> verteilungPositionen(const ProjektModel &projekt,
                                                          double aufschlag,
                                                          const QMap<QString, QString> &mapping,
                                                          const ArtikelIndex &index);

} // namespace stueckliste
