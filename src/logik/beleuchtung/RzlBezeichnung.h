#pragma once

#include "models/leuchte/LeuchteEnums.h"

#include <QString>

// Labels of luminaire lines in bills of materials, by placement context and mounting.
namespace beleuchtung {

[[nodiscard]] QString rzlTypBezeichnung(MontageArt montage);
[[nodiscard]] QString leuchtenTypBezeichnung(LeuchtenKontext kontext, MontageArt montage);

} // namespace beleuchtung
