#pragma once

#include "logik/lichtansicht/LeuchtenKoerper.h"
#include "logik/szene/LichtDienste.h"
#include "models/leuchte/LeuchteModel.h"

#include <QHash>
#include <QString>

namespace lichtansicht {

// The light view's answers to the scene builders: samplers over the engine's grids, the tone
// map against the white point, exit signs as sign boxes and luminaires as bodies of their
// catalogue type, each picked by the placement's id.
class LichtAnsicht : public LichtDienste
{
public:
    struct Eingaben
    {
        // catalogue luminaires by id
        QHash<QString, LeuchteModel> typen;
        // the photometric-solid layer is shown
        bool lvkKoerper = false;
        RzlPiktogramme piktogramme;
    };

    LichtAnsicht() = default;
    explicit LichtAnsicht(Eingaben eingaben)
        : m_e(std::move(eingaben))
    {}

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

private:
    Eingaben m_e;
};

} // namespace lichtansicht
