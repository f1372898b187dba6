#pragma once

#include "logik/stueckliste/AngebotPositionen.h"
#include "provider/artikel/AppArtikel.h"

#include <QList>

namespace appartikel {

// The own articles as the bill-of-materials matching reads them.
[[nodiscard]] QList<stueckliste::EigenerArtikel> fuerStueckliste(const QList<AppArtikel> &liste);

} // namespace appartikel
