#pragma once

#include "kern/geo3d/Vec3.h"
#include "logik/szene/RasterAabb.h"

#include <QList>
#include <QString>

#include <optional>

namespace raster {

enum class Sichtbarkeit { ohne, mit };

// The renderer's light model: a sky-and-ground hemisphere from the ambient level, a directional
// light and the luminaires as point lights with distance falloff, optionally blocked by boxes.
// Baked into the triangles once per scene version.
class RasterBeleuchtung
{
public:
    RasterBeleuchtung(const std::optional<geo3d::Vec3> &lichtRichtung,
                      QList<geo3d::Vec3> punktLichter,
                      QList<RasterAabb> hindernisse,
                      double umgebungsLicht,
                      double direktLicht);

    // light from above, slightly from the side
    [[nodiscard]] static geo3d::Vec3 standardLichtRichtung();

    // Brightness of a surface point with the normal `normale` (any length):
    // aufgehellt(ohneLampen(normale), lampen(...), hellsteFlaeche()).
    [[nodiscard]] double faktor(const geo3d::Vec3 &normale,
                                const geo3d::Vec3 &punkt,
                                Sichtbarkeit sichtbarkeit = Sichtbarkeit::ohne,
                                const std::optional<QString> &eigenIdSkip = std::nullopt) const;
    // The luminaires' light on the point, their shares summed without bound; with visibility,
    // point lights are tested against the boxes except those of `eigenIdSkip`. None for a zero
    // normal.
    [[nodiscard]] double lampen(const geo3d::Vec3 &normale,
                                const geo3d::Vec3 &punkt,
                                Sichtbarkeit sichtbarkeit = Sichtbarkeit::ohne,
                                const std::optional<QString> &eigenIdSkip = std::nullopt) const;
    // A face of brightness `ohne` without the luminaires, lit by `lampen`: lifted ever less the
    // more light falls, towards a height that stays below full brightness by half of how much
    // darker than `hellste`, the brightest face of the scene, it is. So more light is always
    // brighter, and faces of different orientation keep their order and stay apart however
    // strong the light.
    [[nodiscard]] static double aufgehellt(double ohne, double lampen, double hellste);

    [[nodiscard]] bool segmentBlockiert(const std::optional<QString> &eigenIdSkip,
                                        const geo3d::Vec3 &punkt,
                                        const geo3d::Vec3 &delta) const;

    [[nodiscard]] double hellOben() const { return m_hellOben; }
    [[nodiscard]] double hellUnten() const { return m_hellUnten; }
    // The brightness the sky and the sun alone give a face with the normal `normale` (any
    // length, not zero): a face whose light comes from a lightmap takes its orientation from it.
    [[nodiscard]] double ohneLampen(const geo3d::Vec3 &normale) const;
    // The same for the vertical face that gets the least of them: what walls are lifted from.
    [[nodiscard]] double dunkelsteWand() const;
    // The same for the vertical face and for any face that gets the most of them.
    [[nodiscard]] double hellsteWand() const;
    [[nodiscard]] double hellsteFlaeche() const;

private:
    [[nodiscard]] double himmelUndSonne(const geo3d::Vec3 &normale, double laenge) const;

    geo3d::Vec3 m_lichtRichtung;
    QList<geo3d::Vec3> m_punktLichter;
    QList<RasterAabb> m_hindernisse;
    double m_hellOben = 0;
    double m_hellUnten = 0;
    double m_direkt = 0;
};

} // namespace raster
