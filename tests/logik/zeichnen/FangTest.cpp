#include "logik/zeichnen/Fang.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Rounding to 1/10000 m leaves the grid exact to far below a drawing unit.
constexpr double fangRasterToleranz = 1e-9;

} // namespace

TEST(Fang, RasterRundetHalbeVonNullWeg)
{
    struct FangFall
    {
        double skala;
        double ein;
        double aus;
    };
    const FangFall faelle[] = {
        {1.5, 2.5, 5}, // 0.05 m onto the 0.1 m grid, half away from zero
        {1.5, -2.5, -5},
        {1.5, 123.4, 125},
        {2.5, 1.2, 0}, // 0.05 m grid
        {0.5, 13, 25}, // 0.5 m grid
        {0.3, 26, 50}, // 1 m grid
        {0.1, 124, 0}, // 5 m grid
        {0.1, 126, 250},
        {3.0, 123.4, 123.4}, // zoomed in: no grid
    };
    for (const FangFall &f : faelle) {
        SCOPED_TRACE(f.skala);
        SCOPED_TRACE(f.ein);
        const zeichnen::FangErgebnis e = zeichnen::fangen({f.ein, 0}, {}, f.skala);
        EXPECT_NEAR(e.position.x(), f.aus, fangRasterToleranz);
        EXPECT_FALSE(e.objekt);
    }
}

TEST(Fang, ObjektVorEckpunktVorRaster)
{
    const QList<QList<QPointF>> ecken {{{4, 0}, {100, 100}}};
    const zeichnen::FangKandidat nah {u"uv"_s, u"UV"_s, {30, 0}};
    const zeichnen::FangKandidat naeher {u"wa"_s, u"WA"_s, {1, 0}};

    // The earlier candidate in the list wins even when another is nearer.
    zeichnen::FangErgebnis e = zeichnen::fangen({0, 0}, ecken, 1.0, {nah, naeher});
    ASSERT_TRUE(e.objekt);
    EXPECT_EQ(e.objekt->id, u"uv"_s);
    EXPECT_EQ(e.position, QPointF(30, 0));

    // Exactly on the radius does not snap.
    e = zeichnen::fangen({0, 0}, {}, 1.0, {{u"x"_s, u"X"_s, {56, 0}}});
    EXPECT_FALSE(e.objekt);

    // At scale 0.3 a vertex 4 units away wins over the 1 m grid (radius 10 / 0.3).
    e = zeichnen::fangen({0, 0}, ecken, 0.3);
    EXPECT_EQ(e.position, QPointF(4, 0));
    e = zeichnen::fangen({0, 0}, {{{10, 0}}}, 1.0);
    EXPECT_EQ(e.position, QPointF(0, 0));
}
