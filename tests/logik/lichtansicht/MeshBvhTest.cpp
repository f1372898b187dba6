#include "logik/lichtansicht/MeshBvh.h"

#include "kern/geo3d/Schnitt.h"
#include "logik/szene/Mesh3D.h"

#include <cmath>
#include <cstddef>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <utility>

namespace meshbvhtest {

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

// The cache compares serials, not contents: whatever path a mesh takes, a hierarchy from the
// cache must be the one of the mesh as it is now.
TEST(MeshBvh, CacheTrifftNurDieselbeSerie)
{
    const QString id = QStringLiteral("regal-serie");
    Mesh3D m = streifen(20);
    const auto erste = holeOderBaueMeshBvh(id, m, {});
    // handing the mesh to a scene moves it: the same content, a hit
    const auto geteilt = std::make_shared<const Mesh3D>(std::move(m));
    EXPECT_EQ(holeOderBaueMeshBvh(id, *geteilt, {}), erste);

    // a copy changed in place
    Mesh3D kopie = *geteilt;
    kopie.vertices[0].position.z = -5;
    const auto ausKopie = holeOderBaueMeshBvh(id, kopie, {});
    EXPECT_NE(ausKopie, erste);
    EXPECT_EQ(ausKopie->knoten().front().min.z, -5);

    // a change in place that renews the serial, and an append that forgot to
    kopie.vertices[0].position.z = -7;
    kopie.serie.erneuern();
    EXPECT_EQ(holeOderBaueMeshBvh(id, kopie, {})->knoten().front().min.z, -7);
    kopie.vertices.append(Vertex3D {{0, 0, -9}, {0, 0, 1}, {}});
    kopie.dreiecke.append({0, 1, int(kopie.vertices.size()) - 1, 0});
    EXPECT_EQ(holeOderBaueMeshBvh(id, kopie, {})->knoten().front().min.z, -9);
}

// Whatever the split, the hierarchy must answer as a test of every triangle would: a soup of
// clustered and scattered triangles (unbalanced splits), a stack of equal centroids (no split by
// position) and a triangle with a NaN corner, against many segments.
TEST(MeshBvh, AntwortetWieJedesDreieck)
{
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> weit(-10, 10), nah(0, 0.5), klein(-0.3, 0.3);
    Mesh3D m;
    const auto dreieck = [&m](const Vec3 &a, const Vec3 &b, const Vec3 &c) {
        const int i = int(m.vertices.size());
        for (const Vec3 &p : {a, b, c})
            m.vertices.append(Vertex3D {p, {0, 0, 1}, {}});
        m.dreiecke.append({i, i + 1, i + 2, 0});
    };
    for (int i = 0; i < 1500; ++i) {
        const Vec3 c = i % 3 == 0 ? Vec3 {weit(zufall), weit(zufall), weit(zufall)}
                                  : Vec3 {nah(zufall), nah(zufall), nah(zufall)};
        dreieck(c + Vec3 {klein(zufall), klein(zufall), klein(zufall)},
                c + Vec3 {klein(zufall), klein(zufall), klein(zufall)},
                c + Vec3 {klein(zufall), klein(zufall), klein(zufall)});
    }
    for (int i = 0; i < 40; ++i)
        dreieck({-1, -1, 3.0 + i * 0.01}, {1, -1, 3.0 + i * 0.01}, {0, 2, 3.0 + i * 0.01});
    dreieck({std::nan(""), 0, 0}, {1, 0, 0}, {0, 1, 0});
    const geo3d::Mat4 lage = geo3d::Mat4::verschiebung({0.5, -0.25, 1});
    const MeshBvh bvh = MeshBvh::ausMesh(m, lage);
    ASSERT_EQ(bvh.dreiecke().size(), std::size_t(m.dreiecke.size()));
    int treffer = 0;
    for (int i = 0; i < 3000; ++i) {
        const Vec3 a {weit(zufall), weit(zufall), weit(zufall)};
        const Vec3 b = i % 2 ? Vec3 {weit(zufall), weit(zufall), weit(zufall)}
                             : Vec3 {nah(zufall), nah(zufall), nah(zufall) + 1};
        bool soll = false;
        for (const MeshBvh::Dreieck &t : bvh.dreiecke())
            soll = soll || geo3d::segmentTrifftDreieck(a, b - a, t.a, t.b, t.c, geo3d::fensterMesh);
        ASSERT_EQ(bvh.schneidetStrecke(a, b), soll) << i;
        treffer += soll;
    }
    EXPECT_GT(treffer, 300);
    EXPECT_LT(treffer, 2700);
}

} // namespace meshbvhtest
