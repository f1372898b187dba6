#pragma once

// The enumerations a luminaire placement refers to belong to the luminaire type.
#include "models/leuchte/LeuchteEnums.h"

#include <QString>

namespace elemente {
// As the luminaire information bar shows it.
[[nodiscard]] QString anzeige(MontageArt art);
} // namespace elemente
