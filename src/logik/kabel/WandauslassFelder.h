#pragma once

#include "models/elemente/WandauslassFeldTyp.h"
#include "models/projekt/WandauslassInstanz.h"

#include <algorithm>
#include <initializer_list>

namespace kabel {

// The outlet carries one of these inserts in its upper or lower row.
[[nodiscard]] inline bool hatFeld(const WandauslassInstanz &w,
                                  std::initializer_list<WandauslassFeldTyp> typen)
{
    const auto drin = [&typen](WandauslassFeldTyp f) {
        return std::find(typen.begin(), typen.end(), f) != typen.end();
    };
    return std::any_of(w.felderOben.cbegin(), w.felderOben.cend(), drin)
        || std::any_of(w.felderUnten.cbegin(), w.felderUnten.cend(), drin);
}

} // namespace kabel
