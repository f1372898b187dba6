#include "logik/szene/PolygonRegion.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace polygonregiontest {

using geo3d::Vec2;

// Two axis-parallel rectangles overlap without Clipper's edges; the result is Clipper's to the
// last bit and in its corner order: checked against Clipper itself, which takes the first
// rectangle with a fifth corner in the middle of its first edge (on the edge, so the same area).
// Rooms in every corner order and turn, tiles inside, across, on an edge, at a corner, beside,
// equal and apart, on quarter metres (edges that meet exactly) and anywhere.
TEST(PolygonRegion, RechteckeUeberlappenWieInClipper)
{
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> wert(-1, 5);
    const auto ziehe = [&](bool raster) {
        const double v = wert(zufall);
        return raster ? std::round(v * 4) / 4 : v;
    };
    int ueberlappt = 0;
    for (int k = 0; k < 4000; ++k) {
        const bool raster = k % 2 == 0;
        const double a0 = ziehe(raster), a1 = ziehe(raster), b0 = ziehe(raster), b1 = ziehe(raster);
        const double x0 = std::min(a0, a1), x1 = std::max(a0, a1);
        const double y0 = std::min(b0, b1), y1 = std::max(b0, b1);
        QList<Vec2> raum {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        std::rotate(raum.begin(), raum.begin() + k % 4, raum.end());
        if (k % 8 >= 4)
            std::reverse(raum.begin(), raum.end());
        const double c0 = ziehe(raster), c1 = ziehe(raster), d0 = ziehe(raster), d1 = ziehe(raster);
        QList<Vec2> kachel {{std::min(c0, c1), std::min(d0, d1)},
                            {std::max(c0, c1), std::min(d0, d1)},
                            {std::max(c0, c1), std::max(d0, d1)},
                            {std::min(c0, c1), std::max(d0, d1)}};
        if (k % 3 == 0)
            kachel = raum;
        QList<Vec2> fuenf = raum;
        fuenf.insert(1, (raum[0] + raum[1]) / 2);
        const QList<PolygonRegion> schnell = szene::polygonSchnitt(raum, kachel);
        EXPECT_EQ(schnell, szene::polygonSchnitt(fuenf, kachel)) << "case " << k;
        ueberlappt += schnell.isEmpty() ? 0 : 1;
    }
    EXPECT_GT(ueberlappt, 1000);
}

} // namespace polygonregiontest
