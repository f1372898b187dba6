#pragma once

#include "models/belege/AngebotModel.h"
#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QMap>
#include <QString>

// The quote's "Verteilung" section: the devices of every board counted by type, house-connection
// parts a combined board lacks added, each type one position priced from the user's own-article
// mapping or named by its short label.
namespace stueckliste {

class ArtikelIndex;

[[nodiscard]] QList<AngebotPosition> verteilungPositionen(const ProjektModel &projekt,
                                                          double aufschlag,
                                                          const QMap<QString, QString> &mapping,
                                                          const ArtikelIndex &index);

} // namespace stueckliste
