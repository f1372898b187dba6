#pragma once

#include "kern/geo3d/Mat4.h"
#include "kern/geo3d/Vec3.h"
#include "logik/raster/RasterDreieck.h"
#include "logik/raster/WeltDreieck.h"

#include <array>
#include <cstddef>
#include <cstdint>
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
// Inlined: the projection asks it for every world triangle of a frame. A normal given as null
// is none.
[[nodiscard, gnu::always_inline]] inline bool verborgen(const geo3d::Vec3 &p0,
                                                        const geo3d::Vec3 &p1,
                                                        const geo3d::Vec3 &p2,
                                                        bool ausblendbar,
                                                        bool cutawayNurEinzelraum,
                                                        const geo3d::Vec3 *normale,
                                                        const geo3d::Vec3 *aussenNormale,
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

[[nodiscard]] inline bool verborgen(const geo3d::Vec3 &p0,
                                    const geo3d::Vec3 &p1,
                                    const geo3d::Vec3 &p2,
                                    bool ausblendbar,
                                    bool cutawayNurEinzelraum,
                                    const std::optional<geo3d::Vec3> &normale,
                                    const std::optional<geo3d::Vec3> &aussenNormale,
                                    double opazitaet,
                                    const KameraDaten &kamera)
{
    return verborgen(p0,
                     p1,
                     p2,
                     ausblendbar,
                     cutawayNurEinzelraum,
                     normale ? &*normale : nullptr,
                     aussenNormale ? &*aussenNormale : nullptr,
                     opazitaet,
                     kamera);
}

// What the projection reads of a world triangle, half its size in three cache lines: a frame
// reads every triangle of its scene from memory, and reading the whole world triangles was a
// large share of a frame on one core. Textures and their coordinates lie apart in the list's
// `texturen`, which a textured one names.
struct alignas(64) ProjektionsDreieck
{
    enum Merkmal : std::uint8_t {
        ausblendbar = 1,
        cutawayNurEinzelraum = 2,
        mitNormale = 4,
        mitAussenNormale = 8,
        einseitig = 16,
        texturiert = 32,
    };

    geo3d::Vec3 p0, p1, p2;
    double hell0, hell1, hell2;
    double alpha0, alpha1, alpha2;
    double opazitaet;
    // each only with its flag
    geo3d::Vec3 normale, aussenNormale;
    std::uint32_t farbe;
    // a textured triangle's place in the list's `texturen`
    std::uint32_t texturPlatz;
    std::uint8_t merkmale;
};
static_assert(sizeof(ProjektionsDreieck) == 192);

// The textures of a textured world triangle and its corners' coordinates in them.
struct TexturEcken
{
    std::optional<RasterTextur> textur;
    std::optional<RasterTextur> lightmapTextur;
    RasterUvs uvs;
};

// A scene's triangles as the projection reads them, built once per scene. It holds all a frame
// reads, so the world triangles it came from need not live on; a worker that builds one scene
// after another fills the same list again and keeps its memory.
struct Projektionsliste
{
    // Consecutive opaque triangles, at most `lauflaenge`, with the box around their corners: a
    // frame tests a run against what it drew before and projects its triangles only when they
    // may show. Without a box (`begrenzt` false: a corner no number, or a face moved towards the
    // camera as it is projected) a run is always projected.
    struct OpakerLauf
    {
        std::uint32_t von = 0, bis = 0;
        geo3d::Vec3 min, max;
        bool begrenzt = true;
    };
    static constexpr std::uint32_t lauflaenge = 128;

    std::vector<ProjektionsDreieck> dreiecke;
    // of the textured triangles only, in their order; frames point into it, so it does not
    // change while one is drawn
    std::vector<TexturEcken> texturen;
    // every opaque triangle in one run, in list order
    std::vector<OpakerLauf> opakeLaeufe;

    // Empties the list, keeping its memory, with room for `anzahl` triangles: on huge pages, as
    // every frame reads the list from one end to the other.
    void leeren(std::size_t anzahl);
    // `welt` after the triangles there; throws std::length_error past four billion
    void anhaengen(WeltDreieck &&welt);
};

[[nodiscard]] Projektionsliste projektionslisteVon(std::span<const WeltDreieck> welt);
// The corners of the triangles from `von` on, as many as `original` holds, set to those
// corners moved by `versatz`.
void eckenVerschieben(Projektionsliste &liste,
                      std::size_t von,
                      std::span<const std::array<geo3d::Vec3, 3>> original,
                      const geo3d::Vec3 &versatz);

// Screen triangles with the texture coordinates their `uvs` point to, and the list of the
// scene their textures point into.
struct Projektion
{
    std::vector<RasterDreieck> dreiecke;
    std::vector<RasterUvs> uvs;
    Projektionsliste liste;
};

// whether the projection sorts a triangle of this opacity into the opaque ones
[[nodiscard]] inline bool opak(double opazitaet)
{
    return opazitaet >= 1 || opazitaet != opazitaet;
}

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

// The triangles [von, bis) of `liste` the same into `ausgabe` and `uvs`, which are cleared
// first and keep their capacity. The triangles' `uvs` point into `uvs`, which is not to grow
// until they are drawn. With `aufteilung`, whose lists are cleared first, every triangle is also
// sorted there; `ausgabe` then takes room for two triangles of each world triangle first, so it
// never moves while its places are handed out. `ohneOpake`: the opaque triangles are passed over
// (a frame projects them run by run where they may show).
void projiziereIn(const Projektionsliste &liste,
                  std::size_t von,
                  std::size_t bis,
                  const KameraDaten &kamera,
                  std::vector<RasterDreieck> &ausgabe,
                  std::vector<RasterUvs> &uvs,
                  Aufteilung *aufteilung = nullptr,
                  bool ohneOpake = false);

} // namespace pipeline
} // namespace raster
