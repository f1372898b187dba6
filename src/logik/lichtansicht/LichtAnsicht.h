#pragma once

#include "logik/lichtansicht/LeuchtenKoerper.h"
#include "logik/szene/LichtDienste.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/profil/NutzerprofilModel.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <memory>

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
        // loaded 3D models by luminaire type id
        LeuchtenMeshes leuchtenMeshes;
        // lightmap textures: 2 cm texels at `hoch`, 4 cm at `normal`, none at `schnell`
        DreiDQualitaet qualitaet = DreiDQualitaet::normal;
        // the floor's furniture and sanitary objects, whose shadows the lightmaps show
        QList<MoebelInstanz> moebel;
        QList<SanitaerInstanz> sanitaer;
        // loaded 3D models by furniture or sanitary piece id: such a piece is its model, and
        // its shadow is the model's, not its box's
        QHash<QString, std::shared_ptr<const Mesh3D>> moebelMeshes;
        // by piece id, the colours that replace the model's part colours
        QHash<QString, QMap<int, quint32>> teilFarben;
        // On a building or site of several floors: by room id, the furniture of the room's own
        // floor, which takes the place of the lists above for that room.
        struct EtagenMoebel
        {
            QList<MoebelInstanz> moebel;
            QList<SanitaerInstanz> sanitaer;
        };
        QHash<QString, EtagenMoebel> etagenMoebel;
    };

    LichtAnsicht();
    explicit LichtAnsicht(Eingaben eingaben);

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
    [[nodiscard]] std::shared_ptr<const SchattenLightmap>
    bodenLightmap(const RaumModel &raum, double weisspunktLux) const override;
    [[nodiscard]] std::shared_ptr<const SchattenLightmap>
    deckenLightmap(const RaumModel &raum, double weisspunktLux) const override;
    [[nodiscard]] std::shared_ptr<const SchattenLightmap>
    wandLightmap(const RaumModel &raum,
                 int kante,
                 const geo3d::Vec2 &start,
                 const geo3d::Vec2 &ende,
                 const geo3d::Vec3 &normale,
                 double hoeheM,
                 const QList<WandAussparung> &oeffnungen,
                 double weisspunktLux) const override;
    void baueLeuchten(QList<Flaeche3D> &flaechen,
                      QList<MeshInstanz3D> &meshes,
                      const QList<LeuchtenInstanz> &leuchten,
                      double zOffsetM) const override;
    void baueMoebelUndSanitaer(QList<Flaeche3D> &flaechen,
                               QList<MeshInstanz3D> &meshes,
                               const QList<MoebelInstanz> &moebel,
                               const QList<SanitaerInstanz> &sanitaer,
                               const QHash<QString, quint32> &moebelFarben,
                               const QList<RaumModel> &raeume,
                               double zOffsetM,
                               HindernisKarte *hindernisse) const override;
    void baueLichtUeberlagerung(QList<Flaeche3D> &flaechen,
                                const RaumModel &raum,
                                const QList<WandOeffnung> &oeffnungen,
                                const QList<RasterAabb> &hindernisse,
                                double zOffsetM,
                                double weisspunktLux) const override;

    // the obstacles that shadow a room's lightmaps, in room coordinates, collected once per
    // build
    [[nodiscard]] QList<RasterAabb> hindernisseFuer(const RaumModel &raum) const;

private:
    [[nodiscard]] std::optional<double> texelM() const;
    struct LightmapEingabe;
    [[nodiscard]] std::optional<LightmapEingabe> eingabe(const RaumModel &raum,
                                                         const std::optional<LuxSampler> &gesamt,
                                                         const std::optional<LuxSampler> &direkt,
                                                         double weisspunktLux) const;

    Eingaben m_e;
    // One build's state, shared by the copies of this view that the build hands around: the
    // obstacles per room id and the blocked pairs already logged.
    struct Bau;
    std::shared_ptr<Bau> m_bau;
};

} // namespace lichtansicht
