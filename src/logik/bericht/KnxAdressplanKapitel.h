#pragma once

#include "logik/bericht/BerichtDokument.h"

struct ProjektModel;

namespace bericht {

inline const QString knxAdressplanTitel = QStringLiteral("KNX-Adressplan");

// "Licht", "Heizung", …, "Sonstige" beyond the known main groups.
[[nodiscard]] QString hauptgruppenName(int haupt);

// The project's group-address plan, one section per main group, each on a page of its own.
[[nodiscard]] Kapitel knxAdressplanKapitel(const ProjektModel &projekt);

} // namespace bericht
