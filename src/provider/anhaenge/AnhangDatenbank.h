#pragma once

#include "plattform/Datenbank.h"
#include "provider/bereich/BereichsTabelle.h"

// The attachment file "torvalumen_anhaenge.db": the records of files attached to documents and
// their tombstones. Version 2 adds the change time and company key that let the records merge
// per id; a version 1 file is brought up with the upload time as change time.
namespace anhangdb {

inline constexpr int version = 2;
inline const QString dateiName = QStringLiteral("torvalumen_anhaenge.db");

[[nodiscard]] const BereichsTabelle &tabelle();
[[nodiscard]] const DatenbankSchema &schema();

} // namespace anhangdb
