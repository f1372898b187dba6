#include "logik/lichtansicht/MeshBvh.h"

#include "logik/szene/Mesh3D.h"

#include <gtest/gtest.h>

using namespace lichtansicht;
using geo3d::Vec3;

namespace {

// `n` unit triangles in the plane z = 0, side by side along x
Mesh3D streifen(int n)
{
    Mesh3D m;
    for (int i = 0; i < n; ++i) {
        const int b = int(m.vertices.size());
        m.vertices.append(Vertex3D {{double(i), 0, 0}, {0, 0, 1}, {}});
        m.vertices.append(Vertex3D {{i + 1.0, 0, 0}, {0, 0, 1}, {}});
        m.vertices.append(Vertex3D {{double(i), 1, 0}, {0, 0, 1}, {}});
        m.dreiecke.append({b, b + 1, b + 2, 0});
    }
    return m;
}

} // namespace

TEST(MeshBvh, BlaetterUndStreckentest)
{
    Mesh3D m = streifen(17);
    m.dreiecke.append({0, 1, 99, 0});
    const MeshBvh bvh = MeshBvh::ausMesh(m, geo3d::Mat4::verschiebung({0, 0, 1}));
    ASSERT_EQ(bvh.knoten().size(), 3u);
    EXPECT_EQ(bvh.knoten()[1].anzahl, 8);
    EXPECT_EQ(bvh.knoten()[2].anzahl, 9);
    EXPECT_EQ(bvh.dreiecke().size(), 17u) << "a triangle with an index outside is left out";

    struct Fall
    {
        const char *name;
        Vec3 a, b;
        bool soll;
    };
    const Fall faelle[] = {
        {"through a triangle", {12.2, 0.2, 0}, {12.2, 0.2, 2}, true},
        {"through the gap", {12.8, 0.8, 0}, {12.8, 0.8, 2}, false},
        {"starting on the surface", {3.2, 0.2, 1}, {3.2, 0.2, 3}, false},
        {"ending on the surface", {3.2, 0.2, -1}, {3.2, 0.2, 1}, false},
        {"beside the strip", {30, 0.2, 0}, {30, 0.2, 2}, false},
        {"degenerate", {3.2, 0.2, 0}, {3.2, 0.2, 0}, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(bvh.schneidetStrecke(f.a, f.b), f.soll);
    }
    EXPECT_FALSE(MeshBvh::ausMesh(Mesh3D {}, {}).schneidetStrecke({0, 0, 0}, {1, 1, 1}));
}

TEST(MeshBvh, CachePrueftInhaltUndLage)
{
    const Mesh3D m = streifen(20);
    const auto erste = holeOderBaueMeshBvh(QStringLiteral("stuhl-cache"), m, {});
    EXPECT_EQ(holeOderBaueMeshBvh(QStringLiteral("stuhl-cache"), m, {}), erste);
    // moved, or another model under the same id: built anew
    const auto verschoben =
        holeOderBaueMeshBvh(QStringLiteral("stuhl-cache"), m, geo3d::Mat4::verschiebung({1, 0, 0}));
    EXPECT_NE(verschoben, erste);
    EXPECT_EQ(verschoben->knoten().front().min.x, 1);
    const auto anders = holeOderBaueMeshBvh(
        QStringLiteral("stuhl-cache"), streifen(3), geo3d::Mat4::verschiebung({1, 0, 0}));
    EXPECT_EQ(anders->dreiecke().size(), 3u);
}
