#include "logik/lichtansicht/MoebelMesh.h"

#include "kern/LruCache.h"
#include "kern/geo3d/Vec3.h"
#include "logik/lichtansicht/LichtHindernisse.h"
#include "logik/lichtansicht/LichtUeberlagerung.h"
#include "logik/lichtansicht/MeshBvh.h"
#include "models/elemente/MoebelFaceLuxEintrag.h"
#include "models/leuchte/LeuchteModel.h"

#include <QHashFunctions>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <optional>

using geo3d::Vec3;

namespace lichtansicht {

namespace {

constexpr std::size_t aoCacheGroesse = 50;
// a vertex farther than this from the face of its own box that it looks at is inside the body's
// outline, where the engine's face result does not reach
constexpr double eigeneFlaecheM = 0.15;

QMutex &aoSperre()
{
    static QMutex sperre;
    return sperre;
}

LruCache<QString, QList<double>, quint64> &aoCache()
{
    static LruCache<QString, QList<double>, quint64> cache(aoCacheGroesse);
    return cache;
}

size_t mit(size_t h, const std::optional<double> &w)
{
    return qHashMulti(h, w.has_value(), w.value_or(0.0));
}

size_t mit(size_t h, const std::optional<projekt::Gitter> &g)
{
    return g ? qHashMulti(h, true, *g) : qHashMulti(h, false);
}

// the inter-reflected light of the piece for a vertex at `p` looking along `n`
double indirekt(const QString &id,
                const Vec3 &p,
                const Vec3 &n,
                const MoebelLicht &licht,
                const RasterAabb *eigene)
{
    if (!licht.moebel)
        return 0;
    if (eigene) {
        const int a = std::abs(n.z) >= std::abs(n.x) && std::abs(n.z) >= std::abs(n.y) ? 2
            : std::abs(n.x) >= std::abs(n.y)                                           ? 0
                                                                                       : 1;
        const double richtung[3] = {n.x, n.y, n.z};
        const double ort[3] = {p.x, p.y, p.z};
        const double lo[3] = {eigene->minX, eigene->minY, eigene->minZ};
        const double hi[3] = {eigene->maxX, eigene->maxY, eigene->maxZ};
        const double ebene = richtung[a] > 0 ? hi[a] : lo[a];
        if (std::abs(ort[a] - ebene) > eigeneFlaecheM)
            return 0;
    }
    const std::optional<MoebelLux> m = (*licht.moebel)(id, n);
    return m ? std::max(0.0, m->gesamt - m->direkt) : 0;
}

} // namespace

quint64 raumLichtSignatur(const RaumModel &raum, const QString &id)
{
    size_t h = qHashMulti(0, raum.id, raum.reflexionsgradBoden);
    h = mit(h, raum.bodenLuxGitter);
    h = mit(mit(mit(mit(h, raum.bodenLuxOriginXM), raum.bodenLuxOriginYM), raum.bodenLuxSchrittXM),
            raum.bodenLuxSchrittYM);
    h = mit(h, raum.luxGitterDaten);
    h = mit(
        mit(mit(mit(h, raum.luxGitterOriginXM), raum.luxGitterOriginYM), raum.luxGitterSchrittXM),
        raum.luxGitterSchrittYM);
    if (raum.moebelLuxGitter)
        for (const MoebelFaceLuxEintrag &e : raum.moebelLuxGitter->value(id))
            h = qHashMulti(h, e.nx, e.ny, e.nz, e.direktLux, e.lux);
    return h;
}

quint64 aoSignatur(const Mesh3D &mesh,
                   const geo3d::Mat4 &transform,
                   const MoebelLicht &licht,
                   DreiDQualitaet qualitaet,
                   quint64 raumSignatur)
{
    size_t h = qHashMulti(meshSignatur(mesh, transform),
                          int(qualitaet),
                          licht.zOffsetM,
                          licht.weisspunktLux,
                          licht.reflexionsgradBoden,
                          licht.boden.has_value(),
                          licht.moebel.has_value(),
                          raumSignatur);
    if (licht.hindernisse)
        for (const RasterAabb &b : *licht.hindernisse)
            h = qHashMulti(h, b.minX, b.minY, b.minZ, b.maxX, b.maxY, b.maxZ, b.id);
    if (licht.quellen)
        for (const LambertQuelle &q : *licht.quellen) {
            const beleuchtung::LeuchtenInstanz &l = q.instanz;
            h = qHashMulti(h,
                           l.posX,
                           l.posY,
                           l.montagehoeheM,
                           l.dimmlevel,
                           l.rotationZ,
                           l.neigungTilt,
                           l.eigendrehungGrad,
                           l.leuchtenId);
            // the type's photometry: a re-imported table lights the piece anew
            if (const LeuchteModel *t = q.modell)
                h = qHashMulti(h,
                               t->lichtstromLm,
                               t->lichtstromProMeterLm,
                               t->lorl,
                               t->cAngles,
                               t->gAngles,
                               t->candelaMatrix);
        }
    return h;
}

std::shared_ptr<const QList<double>> meshVertexHelligkeit(const QString &id,
                                                          const Mesh3D &mesh,
                                                          const geo3d::Mat4 &transform,
                                                          const MoebelLicht &licht,
                                                          DreiDQualitaet qualitaet,
                                                          quint64 raumSignatur)
{
    if (mesh.vertices.isEmpty() || !licht.quellen || licht.quellen->isEmpty())
        return nullptr;
    const quint64 signatur = aoSignatur(mesh, transform, licht, qualitaet, raumSignatur);
    {
        const QMutexLocker sperre(&aoSperre());
        if (std::shared_ptr<const QList<double>> alt = aoCache().hole(id, signatur))
            return alt;
    }
    const RasterAabb *eigene = nullptr;
    if (licht.hindernisse)
        for (const RasterAabb &h : *licht.hindernisse)
            if (h.id == id) {
                eigene = &h;
                break;
            }
    // the boxes a light sum passes over anyway (the piece's own, the wall slabs), left out once
    // here instead of for every vertex and luminaire
    QList<RasterAabb> andere;
    if (licht.hindernisse)
        for (const RasterAabb &h : *licht.hindernisse)
            if (h.id != id && !istWandSlab(h))
                andere.append(h);
    const LambertUmgebung umgebung {
        licht.quellen, &andere, licht.zOffsetM, nullptr, licht.diagnose};
    QList<double> werte(mesh.vertices.size(), 0.0);
    for (qsizetype i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex3D &v = mesh.vertices[i];
        const Vec3 p = transform.punkt(v.position);
        Vec3 n = transform.richtung(v.normale);
        const double laenge = n.laenge();
        if (!(laenge >= 1e-9))
            continue;
        n = n / laenge;
        double e = lambertLux(id, n, umgebung, p);
        if (licht.boden && n.z < 0)
            e += (*licht.boden)(p.x, p.y) * licht.reflexionsgradBoden * (-n.z * 0.5);
        e += indirekt(id, p, n, licht, eigene);
        werte[i] = std::clamp(helleOpazitaet(e, licht.weisspunktLux), 0.0, moebelHellHoechstens);
    }
    auto liste = std::make_shared<const QList<double>>(std::move(werte));
    const QMutexLocker sperre(&aoSperre());
    aoCache().lege(id, signatur, liste);
    return liste;
}

void leereAoCache()
{
    const QMutexLocker sperre(&aoSperre());
    aoCache().leeren();
}

} // namespace lichtansicht
