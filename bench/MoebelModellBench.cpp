// A furniture piece drawn as its 3D model in a lit room: the brightness of each of its 100,000
// vertices from six luminaires with the shadows of the room's furniture, the floor's bounce and
// the engine's inter-reflected light, as the scene build computes it in its worker (goal
// ≤ 300 ms), and the repeated build of an unchanged piece, answered from the cache by its
// signature (goal ≤ 1 ms).
//
// Release, one core (5) of a machine at load 14–20, a sphere of 99,856 vertices among 88
// obstacles (20 pieces split into their parts, the wall slabs, the model itself):
//   vertexHelligkeit  166–279 ms (one Lambert sum per vertex over six luminaires)
//   cacheTreffer      4.6–5.5 µs (the room's grids, 88 boxes and six luminaires signed)
// Callgrind: half the instructions are the light sums' obstacle loop, a fifth of them the
// wall-slab name test it makes before each box test.
#include "BenchProgramm.h"
#include "logik/lichtansicht/LichtHindernisse.h"
#include "logik/lichtansicht/LichtMoebel.h"
#include "logik/lichtansicht/LichtUeberlagerung.h"
#include "logik/lichtansicht/MeshBvh.h"
#include "logik/lichtansicht/MoebelMesh.h"
#include "logik/szene/SzenenPuffer.h"
#include "models/elemente/MoebelFaceLuxEintrag.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>

namespace bench_moebelmodell {
QV_BENCH_DATEI(bench_moebelmodell)

namespace {

using geo3d::Vec3;

// a sphere of 316 × 316 vertices (about 100,000), its normals pointing every way
Mesh3D kugel()
{
    const int n = 316;
    Mesh3D m;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const double t = std::numbers::pi * j / (n - 1);
            const double p = 2 * std::numbers::pi * i / n;
            const Vec3 r {std::sin(t) * std::cos(p), std::cos(t), std::sin(t) * std::sin(p)};
            m.vertices.append(Vertex3D {r * 0.5, r, {}});
        }
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * n + i, b = j * n + (i + 1) % n;
            m.dreiecke.append({a, b, a + n, 0});
            m.dreiecke.append({b, b + n, a + n, 0});
        }
    return m;
}

LeuchteModel panel()
{
    LeuchteModel t;
    t.id = QStringLiteral("panel");
    t.lichtstromLm = 3600;
    t.lorl = 1;
    t.cAngles = {0, 90, 180, 270};
    t.gAngles = {0, 30, 60, 90};
    for (int c = 0; c < 4; ++c)
        t.candelaMatrix.append({320, 270, 150, 5});
    return t;
}

struct Raum
{
    QHash<QString, LeuchteModel> typen {{QStringLiteral("panel"), panel()}};
    RaumModel raum;
    QList<MoebelInstanz> moebel;
    QList<RasterAabb> hindernisse;
    QList<lichtansicht::LambertQuelle> quellen;
    Mesh3D mesh = kugel();
    geo3d::Mat4 lage =
        geo3d::Mat4::verschiebung({3, 2.5, 0.8}) * geo3d::Mat4::skalierung({1.2, 1.2, 1.2});
    lichtansicht::MoebelLicht licht;

    Raum()
    {
        raum.id = QStringLiteral("buero");
        raum.deckenhoehe = 2.8;
        raum.polygon = {{0, 0}, {300, 0}, {300, 250}, {0, 250}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j) {
                LeuchtenInstanz l;
                l.id = QStringLiteral("l%1%2").arg(i).arg(j);
                l.leuchtenId = QStringLiteral("panel");
                l.position = {1 + 2.0 * i, 1.25 + 2.5 * j};
                l.montagehoeheM = 2.8;
                raum.leuchten.append(l);
            }
        // twenty pieces around the model: desks, chairs and cupboards
        for (int k = 0; k < 20; ++k) {
            MoebelInstanz m;
            m.id = QStringLiteral("m%1").arg(k);
            m.typ = k % 3 == 0 ? MoebelTyp::schreibtisch
                : k % 3 == 1   ? MoebelTyp::buerostuhl
                               : MoebelTyp::aktenschrank;
            m.positionM = {0.4 + 0.28 * k, k % 2 ? 0.6 : 4.4};
            m.breiteM = k % 3 == 2 ? 0.8 : 1.2;
            m.tiefeM = 0.6;
            m.hoeheM = k % 3 == 2 ? 2.0 : 0.75;
            moebel.append(m);
        }
        MoebelInstanz modell;
        modell.id = QStringLiteral("skulptur");
        modell.positionM = {3, 2.5};
        modell.breiteM = modell.tiefeM = modell.hoeheM = 1.2;
        modell.bodenabstandM = 0.2;
        moebel.append(modell);
        projekt::Gitter boden(21, 25);
        for (int j = 0; j <= 20; ++j)
            std::ranges::fill(boden.beschreibbareZeile(j), 400.0 + 10 * j);
        raum.bodenLuxGitter = boden;
        raum.bodenLuxOriginXM = raum.bodenLuxOriginYM = 0;
        raum.bodenLuxSchrittXM = raum.bodenLuxSchrittYM = 0.25;
        MoebelFaceLuxEintrag oben;
        oben.nz = 1;
        oben.direktLux = 500;
        oben.lux = 620;
        raum.moebelLuxGitter = projekt::MoebelLux {{QStringLiteral("skulptur"), {oben}}};

        hindernisse =
            lichtansicht::raumLichtHindernisse(moebel, raum, szene::planMeter(raum.polygon), {});
        (void)lichtansicht::mitMeshTest(hindernisse, QStringLiteral("skulptur"), mesh, lage);
        quellen = lichtansicht::lichtQuellen(raum.leuchten, typen);
        licht.hindernisse = &hindernisse;
        licht.quellen = &quellen;
        licht.boden = [](double, double y) { return 400.0 + 40 * y; };
        licht.moebel = lichtansicht::moebelLuxSampler(raum);
        licht.reflexionsgradBoden = 0.2;
        licht.weisspunktLux = 750;
    }
};

Raum &raum()
{
    static Raum r;
    return r;
}

void vertexHelligkeit(benchmark::State &state)
{
    Raum &r = raum();
    for (auto _ : state) {
        lichtansicht::leereAoCache();
        benchmark::DoNotOptimize(lichtansicht::meshVertexHelligkeit(
            QStringLiteral("skulptur"),
            r.mesh,
            r.lage,
            r.licht,
            DreiDQualitaet::normal,
            lichtansicht::raumLichtSignatur(r.raum, QStringLiteral("skulptur"))));
    }
    state.counters["vertices"] = double(r.mesh.vertices.size());
    state.counters["hindernisse"] = double(r.hindernisse.size());
}

// what an unchanged piece costs on the next build: the room's and the piece's signature and a
// lookup
void cacheTreffer(benchmark::State &state)
{
    Raum &r = raum();
    const auto rechne = [&r] {
        return lichtansicht::meshVertexHelligkeit(
            QStringLiteral("skulptur"),
            r.mesh,
            r.lage,
            r.licht,
            DreiDQualitaet::normal,
            lichtansicht::raumLichtSignatur(r.raum, QStringLiteral("skulptur")));
    };
    const auto erste = rechne();
    for (auto _ : state)
        benchmark::DoNotOptimize(rechne().get());
    state.counters["gleich"] = double(rechne() == erste);
}

} // namespace

BENCHMARK(vertexHelligkeit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(cacheTreffer)->Unit(benchmark::kMicrosecond);

QV_BENCH_HAUPT(benchprogramm::standardHaupt)

} // namespace bench_moebelmodell
