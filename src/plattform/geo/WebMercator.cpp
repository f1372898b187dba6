#include "plattform/geo/WebMercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace webmercator {

QPointF weltPixel(const GeoPosition &position, double zoom)
{
    const double welt = kachelPixel * std::exp2(zoom);
    const double breite = std::clamp(position.breitengrad, -maxBreitengrad, maxBreitengrad);
    const double phi = breite * std::numbers::pi / 180.0;
    const double x = (position.laengengrad + 180.0) / 360.0 * welt;
    const double y =
        (1.0 - std::log(std::tan(phi) + 1.0 / std::cos(phi)) / std::numbers::pi) / 2.0 * welt;
    return {x, y};
}

GeoPosition ausWeltPixel(const QPointF &pixel, double zoom)
{
    const double welt = kachelPixel * std::exp2(zoom);
    const double laenge = pixel.x() / welt * 360.0 - 180.0;
    const double n = std::numbers::pi * (1.0 - 2.0 * pixel.y() / welt);
    const double breite = std::atan(std::sinh(n)) * 180.0 / std::numbers::pi;
    return {breite, laenge};
}

} // namespace webmercator
