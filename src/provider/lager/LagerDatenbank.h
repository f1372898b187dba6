#pragma once

#include "plattform/Datenbank.h"
#include "provider/bereich/BereichsArt.h"
#include "provider/bereich/BereichsTabelle.h"

struct LagerArtikelModel;
struct LagerBuchungModel;

// The stock file "torvalumen_lager.db": stock articles, one per own article, and their
// bookings, each with its tombstones.
namespace lagerdb {

inline constexpr int version = 1;
inline const QString dateiName = QStringLiteral("torvalumen_lager.db");

[[nodiscard]] const BereichsTabelle &artikelTabelle();
[[nodiscard]] const BereichsTabelle &buchungenTabelle();
[[nodiscard]] const DatenbankSchema &schema();

[[nodiscard]] const BereichsArt<LagerArtikelModel> &artikelArt();
[[nodiscard]] const BereichsArt<LagerBuchungModel> &buchungenArt();

} // namespace lagerdb
