#pragma once

#include "plattform/geo/GeoPosition.h"

#include <QPointF>

// The spherical Mercator projection of web maps (EPSG:3857) in pixels of 256-pixel tiles.
namespace webmercator {

inline constexpr int kachelPixel = 256;
// Deepest level raster tile servers offer; deeper views scale these tiles up.
inline constexpr int maxServerZoom = 19;
// The projection ends here; beyond, latitudes are clamped.
inline constexpr double maxBreitengrad = 85.0511287798;

// Pixel position on the whole world map at `zoom` (may be fractional).
[[nodiscard]] QPointF weltPixel(const GeoPosition &position, double zoom);
[[nodiscard]] GeoPosition ausWeltPixel(const QPointF &pixel, double zoom);

} // namespace webmercator
