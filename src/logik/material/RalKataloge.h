#pragma once

#include "models/material/Material.h"

#include <QList>

// The RAL colours as materials, so that a surface painted in a standard colour gets a matching
// reflectance. Both lists are built once and never change.
namespace ralkatalog {

// RAL Classic: 213 named colours with fixed sRGB values, ids "ral-<code>".
[[nodiscard]] const QList<Material> &classic();
// RAL Design: the hue × lightness × chroma grid converted from L*a*b*, without the
// combinations outside the sRGB gamut; ids "ral-d-h040-l60-c30".
[[nodiscard]] const QList<Material> &design();

// Build the lists anew; the accessors above keep their first result.
[[nodiscard]] QList<Material> baueClassic();
[[nodiscard]] QList<Material> baueDesign();

// The reflectance of a grid colour: the lightness's own luminance where the rounded sRGB
// colour agrees with it to 0.05, which keeps greys exact; else the colour's.
[[nodiscard]] double designReflexion(double lichtheit, qint64 farbe);

} // namespace ralkatalog
