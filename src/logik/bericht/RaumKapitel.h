#pragma once

#include "logik/bericht/BerichtDokument.h"

struct ProjektModel;

namespace bericht {

inline const QString raumKapitelTitel = QStringLiteral("Räume & Lichtberechnung");

// The stored photometry of every room, one table per floor in project order.
[[nodiscard]] Kapitel raumKapitel(const ProjektModel &projekt);

} // namespace bericht
