#pragma once

#include "kern/geo3d/Mat4.h"
#include "kern/geo3d/Vec3.h"
#include "logik/raster/RasterDreieck.h"
#include "logik/raster/WeltDreieck.h"

#include <optional>
#include <span>
#include <vector>

namespace raster {

// What the worker knows of the camera for one frame.
struct KameraDaten
{
    geo3d::Mat4 viewProjektion;
    int breite = 1;
    int hoehe = 1;
    geo3d::Vec3 kameraPosition;
    // the point the cut-away compares with; none: nothing is cut away
    std::optional<geo3d::Vec3> raumZentrum;
    bool einzelraum = false;
};

namespace pipeline {

// Whether a triangle is not drawn: it stands between the camera and the room (cut-away), or is
// an opaque face seen from its back. Picking asks the same, so what is not seen is not hit.
// Inlined: the projection asks it for every world triangle of a frame.
[[nodiscard, gnu::always_inline]] inline bool
verborgen(const geo3d::Vec3 &p0,
          const geo3d::Vec3 &p1,
          const geo3d::Vec3 &p2,
          bool ausblendbar,
          bool cutawayNurEinzelraum,
          const std::optional<geo3d::Vec3> &normale,
          const std::optional<geo3d::Vec3> &aussenNormale,
          double opazitaet,
          const KameraDaten &kamera)
{
    const geo3d::Vec3 c = (p0 + p1 + p2) / 3.0;
    const geo3d::Vec3 zurKamera = kamera.kameraPosition - c;
    if (ausblendbar && kamera.raumZentrum) {
        if (cutawayNurEinzelraum && aussenNormale) {
            if (kamera.einzelraum && aussenNormale->dot(zurKamera) > 0)
                return true;
        } else if (!cutawayNurEinzelraum || kamera.einzelraum) {
            const geo3d::Vec3 n = (p1 - p0).kreuz(p2 - p0);
            if (n.dot(zurKamera) * n.dot(*kamera.raumZentrum - c) < 0)
                return true;
        }
    }
    return normale && opazitaet >= 1 && normale->dot(zurKamera) <= 0;
}

// Screen triangles with the texture coordinates their `uvs` point to.
struct Projektion
{
    std::vector<RasterDreieck> dreiecke;
    std::vector<RasterUvs> uvs;
};

// Culls, clips at w > 1e-5 and maps to pixels; each world triangle gives 0, 1 or 2 screen
// triangles, in input order.
[[nodiscard]] Projektion projiziere(const std::vector<WeltDreieck> &dreiecke,
                                    const KameraDaten &kamera);
// A frame's triangles sorted as they are written: the opaque ones in list order, the
// transparent ones each with the sum of its corners' depths (−∞ where that is no number).
struct Aufteilung
{
    struct Schluessel
    {
        double tiefe;
        const RasterDreieck *d;
    };
    std::vector<const RasterDreieck *> opak;
    std::vector<Schluessel> transparent;
};

// The same into `ausgabe` and `uvs`, which are cleared first and keep their capacity. The
// triangles' `uvs` point into `uvs`, which is not to grow until they are drawn. With
// `aufteilung`, whose lists are cleared first, every triangle is also sorted there; `ausgabe`
// then takes room for two triangles of each world triangle first, so it never moves while its
// places are handed out.
void projiziereIn(std::span<const WeltDreieck> dreiecke,
                  const KameraDaten &kamera,
                  std::vector<RasterDreieck> &ausgabe,
                  std::vector<RasterUvs> &uvs,
                  Aufteilung *aufteilung = nullptr);

} // namespace pipeline
} // namespace raster
