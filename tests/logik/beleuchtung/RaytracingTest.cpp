#include "LeuchtenTypen.h"
#include "kern/Log.h"
#include "logik/beleuchtung/Messraster.h"
#include "logik/beleuchtung/RaytracingEngine.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace raytracingtest {

using namespace beleuchtung;

// The solid angle under which a point source h above the plane sees the rectangle
// [x1, x2] × [y1, y2] (coordinates from the foot of the source): the sum over its corners of
// atan(x·y / (h·√(x² + y² + h²))). The flux of an isotropic source of I cd on it is I·Ω.
double raumwinkel(double x1, double x2, double y1, double y2, double h)
{
    const auto f = [h](double x, double y) {
        return std::atan(x * y / (h * std::sqrt(x * x + y * y + h * h)));
    };
    return f(x2, y2) - f(x1, y2) - f(x2, y1) + f(x1, y1);
}

// With black surfaces the work plane gets only direct light, and the cell means of an isotropic
// point source follow in closed form from the cells' solid angles. The tracer's minimum, mean
// and maximum are those of the analytic cells: counted from rays, the minimum of the cells lay
// more than a quarter too low.
TEST(Raytracing, DirektlichtWieDieAnalytischenZellen)
{
    const logbuch::Mitschnitt still;
    RadiosityParameter schwarz;
    schwarz.reflexionDecke = schwarz.reflexionWaende = schwarz.reflexionBoden = 0;
    schwarz.istVerkehrsflaeche = true;
    schwarz.wartungsfaktor = 1;
    const double fluss = 20000;
    const QPointF quelle(3, 3);
    const double hoehe = 2.85;
    const QList<QPointF> raum = testtypen::rechteck(6, 6);
    const auto e = RaytracingEngine::berechne(
        {testtypen::paar(testtypen::isotrop(fluss), quelle.x(), quelle.y(), hoehe)},
        {},
        schwarz,
        raum);
    ASSERT_GT(e.emMittelwert, 0);

    // the figures' grid: at most 0.5 m, the room's extent
    const auto raster = nutzebenenRaster(grenzenVon(raum), schwarz, {{4, 9, 16, 25}, 0.0, 0.5});
    ASSERT_TRUE(raster);
    const Messraster &z = raster->raster;
    const double cd = fluss / (4 * std::numbers::pi);
    const double h = hoehe - schwarz.nutzebeneM;
    double minimum = 1e300;
    double maximum = 0;
    double summe = 0;
    for (int i = 0; i < z.ny; ++i)
        for (int j = 0; j < z.nx; ++j) {
            const double x1 = z.x0 + j * z.dx - quelle.x();
            const double y1 = z.y0 + i * z.dy - quelle.y();
            const double lux = cd * raumwinkel(x1, x1 + z.dx, y1, y1 + z.dy, h) / (z.dx * z.dy);
            minimum = std::min(minimum, lux);
            maximum = std::max(maximum, lux);
            summe += lux;
        }
    const double mittel = summe / static_cast<double>(z.anzahl());
    // the cells' means from 4 × 4 points each
    constexpr double zellenmittel = 0.01;
    EXPECT_NEAR(e.emMinimum / minimum, 1.0, zellenmittel);
    EXPECT_NEAR(e.emMittelwert / mittel, 1.0, zellenmittel);
    EXPECT_NEAR(e.emMaximum / maximum, 1.0, zellenmittel);
}

} // namespace raytracingtest
