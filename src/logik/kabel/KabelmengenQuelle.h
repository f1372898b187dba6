#pragma once

#include "logik/projektseiten/KabelSchaetzung.h"

namespace kabel {

// What the bill of materials and the quotes read per floor: the take-off from the floor's
// strands once it has any, its estimate before, all designations.
class KabelmengenQuelle final : public projektseiten::KabelSchaetzung
{
public:
    [[nodiscard]] QMap<QString, double> etage(const EtageModel &etage) const override;
};

} // namespace kabel
