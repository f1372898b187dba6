#pragma once

#include "models/belege/EingangsRechnungModel.h"
#include "provider/belege/BelegDefinition.h"

// A document without lines: the positions member of the frame stays unset.
struct EingangsRechnungOhnePosition
{
    qint64 positionsNummer = 0;
};

// The incoming invoice as a document kind, in a file of its own: one row per invoice, its
// numbers from the company's "ER" counter, tombstones beside.
namespace eingangsrechnung {

inline constexpr int dateiVersion = 1;

[[nodiscard]] const BelegDefinition<EingangsRechnungModel, EingangsRechnungOhnePosition> &
definition();

} // namespace eingangsrechnung
