#pragma once

#include "kern/NamensTabelle.h"

#include <QString>

// Surface or flush mounting of a sub-distribution board or a heating-circuit manifold.
enum class UvMontageArt { aufputz, unterputz };

const NamensTabelle<UvMontageArt> &namensTabelle(UvMontageArt);

namespace elemente {
[[nodiscard]] QString uvMontageArtBezeichnung(UvMontageArt art);
} // namespace elemente
