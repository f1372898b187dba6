#pragma once

#include "models/kunden/FeldVergleich.h"

#include <QList>

struct LieferantModel;

namespace lieferanten {

// The differences of `neu` against `alt` as the change log records them: 35 fields, then the
// contacts and the shipping addresses by their ids.
[[nodiscard]] QList<FeldDifferenz> vergleiche(const LieferantModel &neu, const LieferantModel &alt);

} // namespace lieferanten
