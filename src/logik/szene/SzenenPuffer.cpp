#include "logik/szene/SzenenPuffer.h"

#include "kern/geo3d/Polygon.h"

#include <algorithm>
#include <cmath>
#include <utility>

using geo3d::Vec2;
using geo3d::Vec3;

namespace szene {

QList<Vec2> planMeter(const QList<QPointF> &einheiten)
{
    QList<Vec2> r;
    r.reserve(einheiten.size());
    for (const auto &p : einheiten)
        r.append(planMeter(p));
    return r;
}

QList<Vec3> aufHoehe(const QList<Vec2> &punkte, double z)
{
    QList<Vec3> r;
    r.reserve(punkte.size());
    for (const auto &p : punkte)
        r.append({p.x, p.y, z});
    return r;
}

quint32 farbeSkaliert(quint32 argb, double faktor)
{
    auto kanal = [faktor](quint32 wert) {
        const double v = std::clamp(std::round(double(wert) * faktor), 0.0, 255.0);
        return quint32(v);
    };
    return (argb & 0xFF000000u) | (kanal((argb >> 16) & 0xFF) << 16)
        | (kanal((argb >> 8) & 0xFF) << 8) | kanal(argb & 0xFF);
}

} // namespace szene

Flaeche3D &SzenenPuffer::flaeche(QList<Vec3> punkte,
                                 quint32 farbe,
                                 Flaechentyp typ,
                                 std::optional<QString> id,
                                 std::optional<Vec3> normale)
{
    Flaeche3D f;
    f.punkte = std::move(punkte);
    f.farbe = farbe;
    f.typ = typ;
    f.id = std::move(id);
    f.normale = normale;
    m_flaechen.append(std::move(f));
    return m_flaechen.last();
}

Flaeche3D &SzenenPuffer::quad(const Vec3 &a,
                              const Vec3 &b,
                              const Vec3 &c,
                              const Vec3 &d,
                              quint32 farbe,
                              Flaechentyp typ,
                              std::optional<QString> id,
                              std::optional<Vec3> normale)
{
    return flaeche({a, b, c, d}, farbe, typ, std::move(id), normale);
}

void SzenenPuffer::zweiseitig(const Flaeche3D &vorn,
                              std::optional<quint32> rueckFarbe,
                              bool rueckOhneId)
{
    Flaeche3D rueck = vorn;
    std::reverse(rueck.punkte.begin(), rueck.punkte.end());
    for (auto &loch : rueck.loecher)
        std::reverse(loch.begin(), loch.end());
    if (rueck.normale)
        rueck.normale = -*rueck.normale;
    if (rueck.ausblendNormale)
        rueck.ausblendNormale = -*rueck.ausblendNormale;
    if (rueckFarbe)
        rueck.farbe = *rueckFarbe;
    if (rueckOhneId)
        rueck.id.reset();
    // the back's per-corner values follow its reversed corners
    if (rueck.eckenHelligkeit)
        std::reverse(rueck.eckenHelligkeit->begin(), rueck.eckenHelligkeit->end());
    if (rueck.eckenDeckkraft)
        std::reverse(rueck.eckenDeckkraft->begin(), rueck.eckenDeckkraft->end());
    m_flaechen.append(vorn);
    m_flaechen.append(std::move(rueck));
}

void SzenenPuffer::quader(const Vec3 &mitte,
                          const Vec3 &groesse,
                          double rzRad,
                          double ryRad,
                          double rxRad,
                          quint32 farbe,
                          Flaechentyp typ,
                          const std::optional<QString> &id)
{
    if (!(groesse.x > 0) || !(groesse.y > 0) || !(groesse.z > 0))
        return;
    const geo3d::Mat4 drehung = geo3d::Mat4::verschiebung(mitte) * geo3d::Mat4::rotationZ(rzRad)
        * geo3d::Mat4::rotationY(ryRad) * geo3d::Mat4::rotationX(rxRad);
    const double hx = groesse.x / 2;
    const double hy = groesse.y / 2;
    const double hz = groesse.z / 2;
    auto p = [&](double x, double y, double z) { return drehung.punkt({x, y, z}); };
    auto n = [&](double x, double y, double z) { return drehung.richtung({x, y, z}); };
    // corners counter-clockwise seen from outside, so the corner normal agrees with the given one
    quad(
        p(-hx, -hy, hz), p(hx, -hy, hz), p(hx, hy, hz), p(-hx, hy, hz), farbe, typ, id, n(0, 0, 1));
    quad(p(-hx, -hy, -hz),
         p(-hx, hy, -hz),
         p(hx, hy, -hz),
         p(hx, -hy, -hz),
         farbe,
         typ,
         id,
         n(0, 0, -1));
    quad(p(-hx, -hy, -hz),
         p(hx, -hy, -hz),
         p(hx, -hy, hz),
         p(-hx, -hy, hz),
         farbe,
         typ,
         id,
         n(0, -1, 0));
    quad(
        p(hx, hy, -hz), p(-hx, hy, -hz), p(-hx, hy, hz), p(hx, hy, hz), farbe, typ, id, n(0, 1, 0));
    quad(p(-hx, hy, -hz),
         p(-hx, -hy, -hz),
         p(-hx, -hy, hz),
         p(-hx, hy, hz),
         farbe,
         typ,
         id,
         n(-1, 0, 0));
    quad(
        p(hx, -hy, -hz), p(hx, hy, -hz), p(hx, hy, hz), p(hx, -hy, hz), farbe, typ, id, n(1, 0, 0));
}

void SzenenPuffer::prisma(const QList<Vec2> &grundriss,
                          double z0,
                          double z1,
                          quint32 farbe,
                          Flaechentyp typ,
                          const std::optional<QString> &id)
{
    if (grundriss.size() < 3)
        return;
    // a counter-clockwise ring (y up) keeps its order on top; its edges' outward side is right
    QList<Vec2> ring = grundriss;
    if (geo3d::doppelteFlaeche(ring) < 0)
        std::reverse(ring.begin(), ring.end());
    flaeche(szene::aufHoehe(ring, z1), farbe, typ, id, Vec3 {0, 0, 1});
    QList<Vec2> unten(ring.rbegin(), ring.rend());
    flaeche(szene::aufHoehe(unten, z0), farbe, typ, id, Vec3 {0, 0, -1});
    const qsizetype k = ring.size();
    for (qsizetype i = 0; i < k; ++i) {
        const Vec2 &a = ring.at(i);
        const Vec2 &b = ring.at((i + 1) % k);
        const Vec2 aussen = Vec2 {b.y - a.y, a.x - b.x}.normiert();
        quad({a.x, a.y, z0},
             {b.x, b.y, z0},
             {b.x, b.y, z1},
             {a.x, a.y, z1},
             farbe,
             typ,
             id,
             Vec3 {aussen.x, aussen.y, 0});
    }
}
