#pragma once

#include "logik/beleuchtung/Eingaben.h"
#include "models/elemente/LeuchtenInstanz.h"

#include <QList>

// Stored placements as the engine reads them, for the calculations that start from project
// records (layouts, the outdoor site).
namespace beleuchtung {

[[nodiscard]] LeuchtenInstanz eingabeAus(const ::LeuchtenInstanz &leuchte);
[[nodiscard]] QList<LeuchtenInstanz> eingabenAus(const QList<::LeuchtenInstanz> &leuchten);

} // namespace beleuchtung
