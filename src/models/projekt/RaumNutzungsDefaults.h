#pragma once

#include "models/projekt/RaumNutzungsProfil.h"

#include <optional>

namespace projekt {

// The default profile of a type of use (new id, empty note). With the room volume in m³ the
// target reverberation time is derived for the types that have one.
[[nodiscard]] RaumNutzungsProfil profilFuer(RaumNutzungsTyp typ,
                                            std::optional<double> volumenM3 = std::nullopt);

// The target reverberation time in seconds from the room volume; none for types without a
// target and for a missing or non-positive volume.
[[nodiscard]] std::optional<double> nachhallSollFuer(RaumNutzungsTyp typ,
                                                     std::optional<double> volumenM3);

} // namespace projekt
