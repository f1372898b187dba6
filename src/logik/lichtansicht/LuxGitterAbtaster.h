#pragma once

#include "models/projekt/Gitter.h"

#include <optional>

namespace lichtansicht {

// Bilinear illuminance over one of the lighting engine's regular grids: row j at
// v = ursprungV + j · schrittV, column i at u = ursprungU + i · schrittU. Cells at or below
// `leerSchwelle` have no value and leave their weight to the valid neighbours, so the edge of
// the lit area is not pulled towards the empty marker. Queries outside take the border values.
class LuxGitterAbtaster
{
public:
    // None for fewer than 2 × 2 cells or a step that is not positive. A ragged grid is read to
    // its shortest row.
    [[nodiscard]] static std::optional<LuxGitterAbtaster> aus(const projekt::Gitter &gitter,
                                                              double ursprungU,
                                                              double ursprungV,
                                                              double schrittU,
                                                              double schrittV,
                                                              double leerSchwelle = 0);

    [[nodiscard]] double operator()(double u, double v) const;
    [[nodiscard]] int spalten() const { return m_spalten; }
    [[nodiscard]] int zeilen() const { return int(m_gitter.size()); }

private:
    projekt::Gitter m_gitter;
    int m_spalten = 0;
    double m_ursprungU = 0, m_ursprungV = 0, m_schrittU = 1, m_schrittV = 1;
    double m_leer = 0;
};

// Mean of the cells above `leerSchwelle`; 0 for none.
[[nodiscard]] double mittlererLuxImGitter(const projekt::Gitter &gitter, double leerSchwelle = 0);

} // namespace lichtansicht
