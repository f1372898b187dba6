#pragma once

#include "models/belege/AuftragModel.h"

struct AppArtikel;
struct DatanormArtikel;

namespace auftrag {

// The price a line takes over with a trade article: its price per piece when it has one, else
// the own article's purchase price.
[[nodiscard]] qint64 datanormPreisInCent(const DatanormArtikel &handel, const AppArtikel &eigen);

// The order line once the trade article came in through its own article: linked to it, named
// and bought as it, sold at the take-over price (the line's own when there is none), bought
// from the line's supplier or else the article's. Quantity, markup, carriage and order unit
// stay as the user set them.
[[nodiscard]] AuftragPosition
datanormUebernehmen(AuftragPosition zeile, const DatanormArtikel &handel, const AppArtikel &eigen);

} // namespace auftrag
