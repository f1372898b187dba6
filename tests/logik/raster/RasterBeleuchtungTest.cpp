#include "logik/raster/RasterBeleuchtung.h"

#include <gtest/gtest.h>

namespace rasterbeleuchtungtest {

using namespace raster;
using geo3d::Vec3;

namespace {
// the cases are quoted to four decimals
constexpr double vierStellen = 5e-5;
constexpr Vec3 oben {0, 0, 1};
constexpr Vec3 unten {0, 0, -1};
constexpr Vec3 seite {1, 0, 0};
} // namespace

TEST(RasterBeleuchtung, HalbkugelRichtungslichtUndLampen)
{
    struct Fall
    {
        const char *name;
        double umgebung, direkt;
        QList<Vec3> lampen;
        Vec3 normale;
        double soll;
    };
    const Fall faelle[] = {
        {"up, ambient 1", 1, 0, {}, oben, 1.0},
        {"down, ambient 1", 1, 0, {}, unten, 0.55},
        {"vertical, ambient 1", 1, 0, {}, seite, 0.775},
        {"up, 0.45 and sun", 0.45, 1, {}, oben, 0.9691},
        {"down, 0.45 and sun", 0.45, 1, {}, unten, 0.2475},
        {"zero normal", 0.45, 1, {{0, 0, 0}}, {0, 0, 0}, (0.5175 + 0.2475) / 2},
        {"lamp 4 m above", 0, 0, {{0, 0, 4}}, oben, 0.3},
        {"lamp on the point", 0, 0, {{0, 0, 0}}, oben, 0.6},
        {"lamp behind", 0, 0, {{0, 0, -2}}, oben, 0},
        {"many lamps capped", 1, 1, {{0, 0, 0.1}, {0, 0, 0.2}, {0, 0, 0.3}}, oben, 1.35},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const RasterBeleuchtung b(std::nullopt, f.lampen, {}, f.umgebung, f.direkt);
        EXPECT_NEAR(b.faktor(f.normale, {0, 0, 0}), f.soll, vierStellen);
    }
}

TEST(RasterBeleuchtung, KastenVerdecktNurMitSichtbarkeitUndNichtSichSelbst)
{
    RasterAabb kasten;
    kasten.minX = -1;
    kasten.minY = -1;
    kasten.minZ = 1;
    kasten.maxX = 1;
    kasten.maxY = 1;
    kasten.maxZ = 2;
    kasten.id = QStringLiteral("tisch");
    const RasterBeleuchtung b(std::nullopt, {{0, 0, 4}}, {kasten}, 0, 0);
    EXPECT_NEAR(b.faktor(oben, {}), 0.3, vierStellen);
    EXPECT_EQ(b.faktor(oben, {}, Sichtbarkeit::mit), 0);
    EXPECT_NEAR(b.faktor(oben, {}, Sichtbarkeit::mit, QStringLiteral("tisch")), 0.3, vierStellen);

    // a box whose face the segment touches only at its very end does not block
    RasterAabb amLicht = kasten;
    amLicht.minZ = 3.9999;
    amLicht.maxZ = 5;
    EXPECT_FALSE(RasterBeleuchtung(std::nullopt, {}, {amLicht}, 0, 0)
                     .segmentBlockiert(std::nullopt, {}, {0, 0, 4}));

    // the exact body test decides for a box the segment crosses
    RasterAabb fein = kasten;
    fein.feinTest = [](double, double, double, double, double, double) { return false; };
    EXPECT_FALSE(RasterBeleuchtung(std::nullopt, {}, {fein}, 0, 0)
                     .segmentBlockiert(std::nullopt, {}, {0, 0, 4}));
}

} // namespace rasterbeleuchtungtest
