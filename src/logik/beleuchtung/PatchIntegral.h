#pragma once

#include "logik/beleuchtung/Geometrie.h"

#include <initializer_list>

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
// (a callable returning double) is taken per piece, the rectangle split until each piece is
// small against its distance. Each piece counts with its exact solid angle, so a source of
// equal intensity gives its flux exactly whatever the split. `intensitaet` returns 0 for a
// piece it does not reach. A template, so the intensity of the direct light on every patch
// is called without an indirection per piece.
template <typename Intensitaet>
[[nodiscard]] double
lichtstromAufRechteck(const Vec3 &quelle, const Rechteck &r, const Intensitaet &intensitaet)
{
    // A piece is small enough when its half diagonal is below this share of its distance:
    // the intensity then varies little across it.
    constexpr double stueckAnteil = 0.15;
    constexpr int tiefsteTeilung = 10;
    const auto teilFluss =
        [&quelle, &intensitaet](const auto &selbst, const Rechteck &stueck, int tiefe) -> double {
        const Vec3 mitte = stueck.zentrum - quelle;
        const double halbDiagonale2 =
            stueck.halbU.dot(stueck.halbU) + stueck.halbV.dot(stueck.halbV);
        if (tiefe >= tiefsteTeilung
            || halbDiagonale2 < stueckAnteil * stueckAnteil * mitte.dot(mitte)) {
            const double i = intensitaet(mitte, stueck.zentrum);
            return i > 0 ? i * raumwinkel(quelle, stueck) : 0.0;
        }
        const Vec3 u = stueck.halbU * 0.5;
        const Vec3 v = stueck.halbV * 0.5;
        double summe = 0;
        for (const double su : {-1.0, 1.0})
            for (const double sv : {-1.0, 1.0})
                summe +=
                    selbst(selbst, Rechteck {stueck.zentrum + u * su + v * sv, u, v}, tiefe + 1);
        return summe;
    };
    return teilFluss(teilFluss, r, 0);
}

// Exact form factor from a differential area at `punkt` with unit normal `normale` to the
// part of the rectangle in front of it (contour integral of the rectangle clipped to that
// half-space). The rectangle's own facing is not checked.
[[nodiscard]] double
formfaktorPunktRechteck(const Vec3 &punkt, const Vec3 &normale, const Rechteck &r);

} // namespace beleuchtung
