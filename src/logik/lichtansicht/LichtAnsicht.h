#pragma once

#include "logik/szene/LichtDienste.h"

namespace lichtansicht {

// The light view's answers to the scene builders: samplers over the engine's grids, the tone
// map against the white point, and every luminaire as a light-exit panel that picking reports
// by the luminaire's id.
class LichtAnsicht : public LichtDienste
{
public:
    [[nodiscard]] std::optional<LuxSampler> bodenSampler(const RaumModel &raum) const override;
    [[nodiscard]] std::optional<LuxSampler> deckenSampler(const RaumModel &raum) const override;
    [[nodiscard]] std::optional<LuxSampler>
    direktBodenSampler(const RaumModel &raum) const override;
    [[nodiscard]] std::optional<LuxSampler>
    direktDeckenSampler(const RaumModel &raum) const override;
    [[nodiscard]] std::optional<LuxSampler> wandSampler(const RaumModel &raum,
                                                        int kante) const override;
    [[nodiscard]] double mittlererWandLux(const RaumModel &raum, int kante) const override;
    [[nodiscard]] double shadingFaktor(double lux, double weisspunktLux) const override;
    void baueLeuchten(QList<Flaeche3D> &flaechen,
                      QList<MeshInstanz3D> &meshes,
                      const QList<LeuchtenInstanz> &leuchten,
                      double zOffsetM) const override;
};

} // namespace lichtansicht
