/*
 * Builds tiny textures with texturAus and compares nearest and bilinear samples with values worked
 * out by hand. Coordinates run from 0 to 1 across the texture, and those beyond the edge or NaN
 * must still give a texel. A texel list that does not fit its size must give a fixed grey.
 */
#include "logik/raster/RasterTextur.h"

#include <gtest/gtest.h>
#include <limits>

namespace rastertexturtest {

using namespace raster;

namespace {

// 3 × 2 texels; R carries the texel's index so a sample shows which one was read.
RasterTextur indexTextur()
{
    std::vector<std::uint32_t> pixel;
    for (std::uint32_t i = 0; i < 6; ++i)
        pixel.push_back(0x80000000u | (i * 10));
    return texturAus(3, 2, std::move(pixel));
}

} // namespace

TEST(RasterTextur, NaechsterTexelKlemmtAnDenRand)
{
    const RasterTextur t = indexTextur();
    struct Fall
    {
        double u, v;
        std::uint32_t index;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // For (−0.2, 0.5), u clamps to column 0 and v · 2 = 1 picks row 1, so the index is 1 · 3 + 0 =
    // 3. NaN must land on texel 0.
    const Fall faelle[] = {
        {0.0, 0.0, 0}, {1.0, 1.0, 5}, {-0.2, 0.5, 3}, {0.5, 0.2, 1}, {7.0, -3.0, 2}, {nan, nan, 0}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.u << ", " << f.v);
        EXPECT_EQ(t.abtasten(f.u, f.v) & 0xFF, f.index * 10);
    }
}

TEST(RasterTextur, BilinearImTexelzentrumUngemischtSonstGewichtet)
{
    const RasterTextur t = indexTextur();
    // The centre of texel 0, so its own grey 0 and alpha 0x80 = 128 come back. Further down,
    // texels 1 and 4 mix to (10 + 40) / 2 = 25.
    const auto mitte = t.abtastenBilinearGreyAlpha(0.5 / 3, 0.5 / 2);
    EXPECT_DOUBLE_EQ(mitte.grau, 0);
    EXPECT_DOUBLE_EQ(mitte.deckung, 128);
    // halfway between texels 0 and 1 of the top row
    EXPECT_DOUBLE_EQ(t.abtastenBilinearGreyAlpha(1.0 / 3, 0.25).grau, 5);
    // halfway between the rows under texel 1
    EXPECT_DOUBLE_EQ(t.abtastenBilinearGreyAlpha(1.5 / 3, 0.5).grau, 25);

    const RasterTextur eins = texturAus(1, 1, {0x40000099u});
    for (double u : {-1.0, 0.3, 2.0}) {
        EXPECT_EQ(eins.abtasten(u, u), 0x40000099u);
        const auto probe = eins.abtastenBilinearGreyAlpha(u, 1 - u);
        EXPECT_DOUBLE_EQ(probe.grau, 0x99);
        EXPECT_DOUBLE_EQ(probe.deckung, 0x40);
    }
}

TEST(RasterTextur, UngueltigeTexturLiefertDasGrau)
{
    // Three values cannot fill 4 × 4 = 16 texels.
    const RasterTextur kaputt = texturAus(4, 4, {1, 2, 3});
    EXPECT_FALSE(kaputt.gueltig());
    EXPECT_EQ(kaputt.abtasten(0.5, 0.5), 0xFFBDBDBDu);
    EXPECT_EQ(fallbackTextur().abtasten(0.9, 0.1), 0xFFBDBDBDu);
}

} // namespace rastertexturtest
