#pragma once

#include "logik/beleuchtung/Geometrie.h"

#include <functional>

// Light transfers integrated over a rectangle instead of taken at its centre: the centre rule
// fails where the rectangle is not small against its distance, next to a luminaire or a
// receiver point.
namespace beleuchtung {

// A rectangle by its centre and half edges: corners zentrum ± halbU ± halbV.
struct Rechteck
{
    Vec3 zentrum;
    Vec3 halbU;
    Vec3 halbV;
};

// Solid angle in sr that the rectangle subtends at `punkt`.
[[nodiscard]] double raumwinkel(const Vec3 &punkt, const Rechteck &r);

// ∫ I dΩ over the rectangle seen from `quelle`, in lm: `intensitaet(richtung, stueckMitte)`
// is taken per piece, the rectangle split until each piece is small against its distance.
// Each piece counts with its exact solid angle, so a source of equal intensity gives its
// flux exactly whatever the split. `intensitaet` returns 0 for a piece it does not reach.
[[nodiscard]] double lichtstromAufRechteck(
    const Vec3 &quelle,
    const Rechteck &r,
    const std::function<double(const Vec3 &richtung, const Vec3 &mitte)> &intensitaet);

// Exact form factor from a differential area at `punkt` with unit normal `normale` to the
// part of the rectangle in front of it (contour integral of the rectangle clipped to that
// half-space). The rectangle's own facing is not checked.
[[nodiscard]] double
formfaktorPunktRechteck(const Vec3 &punkt, const Vec3 &normale, const Rechteck &r);

} // namespace beleuchtung
