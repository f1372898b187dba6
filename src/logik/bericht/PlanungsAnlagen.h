#pragma once

#include "logik/bericht/BerichtKontext.h"

namespace bericht {

// The electrical planning as the report reads it: the circuits of the cable plan the report
// prints beside them and the arc-fault duty of every room. The grid connection's overview is
// worked out by its chapter from the project itself.
class PlanungsAnlagen final : public AnlagenQuelle
{
public:
    [[nodiscard]] QList<HakAngabe> hak(const ProjektModel &) const override { return {}; }
    [[nodiscard]] QList<Stromkreis> stromkreise(const ProjektModel &p) const override;
    [[nodiscard]] QList<AfddPflicht> afdd(const ProjektModel &p) const override;
    [[nodiscard]] bool ausDerPlanung() const override { return true; }
};

} // namespace bericht
