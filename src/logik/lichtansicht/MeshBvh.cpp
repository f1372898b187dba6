#include "logik/lichtansicht/MeshBvh.h"

#include "kern/LruCache.h"
#include "kern/geo3d/Schnitt.h"
#include "logik/szene/Mesh3D.h"

#include <QHashFunctions>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace lichtansicht {

using geo3d::Vec3;

namespace {
constexpr int blattGroesse = 16;
constexpr int maxTiefe = 24;
constexpr std::size_t bvhCacheGroesse = 50;

void erweitere(MeshBvh::Knoten &k, const Vec3 &p)
{
    // a NaN coordinate changes nothing
    k.min.x = p.x < k.min.x ? p.x : k.min.x;
    k.min.y = p.y < k.min.y ? p.y : k.min.y;
    k.min.z = p.z < k.min.z ? p.z : k.min.z;
    k.max.x = p.x > k.max.x ? p.x : k.max.x;
    k.max.y = p.y > k.max.y ? p.y : k.max.y;
    k.max.z = p.z > k.max.z ? p.z : k.max.z;
}

double achse(const Vec3 &v, int a)
{
    return a == 0 ? v.x : a == 1 ? v.y : v.z;
}
} // namespace

MeshBvh MeshBvh::ausMesh(const Mesh3D &mesh, const geo3d::Mat4 &transform)
{
    MeshBvh bvh;
    const qsizetype n = mesh.vertices.size();
    std::vector<Vec3> welt(n);
    for (qsizetype i = 0; i < n; ++i)
        welt[i] = transform.punkt(mesh.vertices[i].position);
    bvh.m_dreiecke.reserve(mesh.dreiecke.size());
    for (const Dreieck3D &d : mesh.dreiecke) {
        if (d.a < 0 || d.b < 0 || d.c < 0 || d.a >= n || d.b >= n || d.c >= n)
            continue;
        const Vec3 &a = welt[d.a], &b = welt[d.b], &c = welt[d.c];
        bvh.m_dreiecke.push_back({a, b, c, (a + b + c) / 3.0});
    }
    if (!bvh.m_dreiecke.empty())
        bvh.baue(0, int(bvh.m_dreiecke.size()), 0);
    return bvh;
}

int MeshBvh::baue(int start, int ende, int tiefe)
{
    const int index = int(m_knoten.size());
    m_knoten.push_back({});
    Knoten k;
    Knoten mitten;
    for (int i = start; i < ende; ++i) {
        erweitere(k, m_dreiecke[i].a);
        erweitere(k, m_dreiecke[i].b);
        erweitere(k, m_dreiecke[i].c);
        erweitere(mitten, m_dreiecke[i].mitte);
    }
    if (ende - start > blattGroesse && tiefe < maxTiefe) {
        const Vec3 e = k.max - k.min;
        const int a = e.x >= e.y && e.x >= e.z ? 0 : e.y >= e.z ? 1 : 2;
        // Split at the middle of the centroids' extent on the longest axis: one pass that moves
        // each triangle at most once. Where that leaves a side empty (centroids all alike, or
        // NaN), the lower half by centroid goes left instead, NaN keys last.
        const double schnitt = (achse(mitten.min, a) + achse(mitten.max, a)) / 2;
        const auto teil =
            std::partition(m_dreiecke.begin() + start,
                           m_dreiecke.begin() + ende,
                           [a, schnitt](const Dreieck &p) { return achse(p.mitte, a) < schnitt; });
        int mitte = int(teil - m_dreiecke.begin());
        if (mitte == start || mitte == ende) {
            mitte = start + (ende - start) / 2;
            std::nth_element(m_dreiecke.begin() + start,
                             m_dreiecke.begin() + mitte,
                             m_dreiecke.begin() + ende,
                             [a](const Dreieck &p, const Dreieck &q) {
                                 const double x = achse(p.mitte, a), y = achse(q.mitte, a);
                                 if (std::isnan(x))
                                     return false;
                                 return std::isnan(y) || x < y;
                             });
        }
        k.links = baue(start, mitte, tiefe + 1);
        k.rechts = baue(mitte, ende, tiefe + 1);
    } else {
        k.start = start;
        k.anzahl = ende - start;
    }
    m_knoten[index] = k;
    return index;
}

bool MeshBvh::schneidetStrecke(const Vec3 &a, const Vec3 &b) const
{
    if (m_knoten.empty() || m_dreiecke.empty())
        return false;
    const Vec3 d = b - a;
    if (d.laengeQuadrat() < 1e-12)
        return false;
    int stapel[2 * maxTiefe + 4];
    int oben = 0;
    stapel[oben++] = 0;
    while (oben > 0) {
        const Knoten &k = m_knoten[stapel[--oben]];
        if (!geo3d::segmentTrifftBox(a, d, {k.min, k.max}, geo3d::fensterLichtweg))
            continue;
        if (k.links >= 0) {
            stapel[oben++] = k.links;
            stapel[oben++] = k.rechts;
            continue;
        }
        for (int i = k.start; i < k.start + k.anzahl; ++i) {
            const Dreieck &t = m_dreiecke[i];
            if (geo3d::segmentTrifftDreieck(a, d, t.a, t.b, t.c, geo3d::fensterMesh))
                return true;
        }
    }
    return false;
}

quint64 meshSignatur(const Mesh3D &mesh, const geo3d::Mat4 &transform)
{
    // The serial names the content, so a hit costs a lookup and not a pass over 100,000
    // vertices; the counts also catch an append that forgot to renew the serial.
    const quint64 kopf[3] = {
        mesh.serie.wert(), quint64(mesh.vertices.size()), quint64(mesh.dreiecke.size())};
    const size_t h = qHashBits(kopf, sizeof(kopf));
    return qHashBits(transform.m.data(), sizeof(double) * transform.m.size(), h);
}

std::shared_ptr<const MeshBvh>
holeOderBaueMeshBvh(const QString &id, const Mesh3D &mesh, const geo3d::Mat4 &transform)
{
    static QMutex sperre;
    static LruCache<QString, MeshBvh, quint64> cache(bvhCacheGroesse);
    const quint64 signatur = meshSignatur(mesh, transform);
    {
        QMutexLocker lock(&sperre);
        if (std::shared_ptr<const MeshBvh> bvh = cache.hole(id, signatur))
            return bvh;
    }
    auto bvh = std::make_shared<const MeshBvh>(MeshBvh::ausMesh(mesh, transform));
    QMutexLocker lock(&sperre);
    cache.lege(id, signatur, bvh);
    return bvh;
}

RasterAabb *mitMeshTest(QList<RasterAabb> &hindernisse,
                        const QString &id,
                        const Mesh3D &mesh,
                        const geo3d::Mat4 &transform)
{
    for (RasterAabb &h : hindernisse) {
        if (h.id != id)
            continue;
        h.feinTest = [bvh = holeOderBaueMeshBvh(id, mesh, transform)](
                         double ax, double ay, double az, double bx, double by, double bz) {
            return bvh->schneidetStrecke({ax, ay, az}, {bx, by, bz});
        };
        return &h;
    }
    return nullptr;
}

} // namespace lichtansicht
