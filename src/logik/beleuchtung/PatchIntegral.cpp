#include "logik/beleuchtung/PatchIntegral.h"

#include "logik/beleuchtung/Arkustangens.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

namespace beleuchtung {
namespace {

Vec3 kreuz(const Vec3 &a, const Vec3 &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

[[gnu::always_inline]] inline std::array<Vec3, 4> ecken(const Rechteck &r)
{
    return {r.zentrum - r.halbU - r.halbV,
            r.zentrum + r.halbU - r.halbV,
            r.zentrum + r.halbU + r.halbV,
            r.zentrum - r.halbU + r.halbV};
}

} // namespace

double raumwinkel(const Vec3 &punkt, const Rechteck &r)
{
    const auto e = ecken(r);
    const Vec3 a = e[0] - punkt;
    const Vec3 b = e[1] - punkt;
    const Vec3 c = e[2] - punkt;
    const Vec3 d = e[3] - punkt;
    // The two triangles a, b, c and a, c, d by Van Oosterom and Strackee: the signed solid angle
    // of each is 2 · atan2(zähler, nenner), its sign following the winding. Both turn the same
    // way and together stay below 2π, so the sum of the two angles is the angle of the product
    // of (nenner + i·zähler) of both: one arc tangent per rectangle instead of two. The lengths
    // to a and c serve both triangles.
    const double la = a.laenge();
    const double lb = b.laenge();
    const double lc = c.laenge();
    const double ld = d.laenge();
    const double ac = a.dot(c);
    const double z1 = a.dot(kreuz(b, c));
    const double n1 = la * lb * lc + a.dot(b) * lc + ac * lb + b.dot(c) * la;
    const double z2 = a.dot(kreuz(c, d));
    const double n2 = la * lc * ld + ac * ld + a.dot(d) * lc + c.dot(d) * la;
    return std::abs(2 * arkustangens2(z1 * n2 + z2 * n1, n1 * n2 - z1 * z2));
}

namespace {

// The form factor depends only on the rectangle relative to the point: it is computed from
// that alone, so equal relative geometry gives equal bits wherever it occurs.
double formfaktorRelativ(const Vec3 &normale, const Rechteck &relativ);

// The near transfers of a room repeat: patches on regular grids meet the same neighbours at
// the same offsets along every edge of the room. A small direct-mapped table per thread keeps
// the last form factor of each relative geometry; as the value is a function of the key alone,
// results do not depend on what the table held before.
class FormfaktorTabelle
{
public:
    double wert(const Vec3 &normale, const Rechteck &relativ)
    {
        const Schluessel s {{relativ.zentrum.x,
                             relativ.zentrum.y,
                             relativ.zentrum.z,
                             normale.x,
                             normale.y,
                             normale.z,
                             relativ.halbU.x,
                             relativ.halbU.y,
                             relativ.halbU.z,
                             relativ.halbV.x,
                             relativ.halbV.y,
                             relativ.halbV.z}};
        std::uint64_t h = 0;
        for (const double w : s.werte) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &w, sizeof bits);
            // the values of regular grids differ in their high bits: fold them down
            h = (h ^ bits ^ (bits >> 32)) * 0x9E3779B97F4A7C15ULL;
        }
        h ^= h >> 29;
        Eintrag &e = m_eintraege[(h >> 20) % groesse];
        if (e.belegt && std::memcmp(e.schluessel.werte.data(), s.werte.data(), sizeof s.werte) == 0)
            return e.wert;
        e = {s, formfaktorRelativ(normale, relativ), true};
        return e.wert;
    }

private:
    struct Schluessel
    {
        std::array<double, 12> werte;
    };
    struct Eintrag
    {
        Schluessel schluessel;
        double wert = 0;
        bool belegt = false;
    };
    static constexpr std::size_t groesse = 1024;
    std::vector<Eintrag> m_eintraege = std::vector<Eintrag>(groesse);
};

double formfaktorRelativ(const Vec3 &normale, const Rechteck &relativ)
{
    // Clip the rectangle to the half-space in front of the receiver (one Sutherland–Hodgman
    // step): a convex polygon of at most five corners, relative to the point.
    const auto e = ecken(relativ);
    std::array<Vec3, 8> poly;
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        const Vec3 &a = e[k];
        const Vec3 &b = e[(k + 1) % 4];
        const double ha = normale.dot(a);
        const double hb = normale.dot(b);
        if (ha > 0)
            poly[n++] = a;
        if ((ha > 0) != (hb > 0) && ha != hb) {
            const double t = ha / (ha - hb);
            poly[n++] = a + (b - a) * t;
        }
    }
    if (n < 3)
        return 0;
    // Lambert's contour integral: each edge adds its angle times the cosine between the
    // receiver normal and the normal of the plane through the point and the edge.
    double summe = 0;
    for (int k = 0; k < n; ++k) {
        const Vec3 &a = poly[k];
        const Vec3 &b = poly[(k + 1) % n];
        const Vec3 c = kreuz(a, b);
        // An edge in a plane through the normal adds nothing: the vertical edges of a wall
        // patch seen from the floor, half the edges of every perpendicular pair.
        const double neigung = normale.dot(c);
        if (neigung == 0)
            continue;
        const double lc = c.laenge();
        if (!(lc > 0))
            continue;
        const double winkel = arkustangens2(lc, a.dot(b));
        summe += winkel * neigung / lc;
    }
    return std::abs(summe) / (2 * std::numbers::pi);
}

} // namespace

double formfaktorPunktRechteck(const Vec3 &punkt, const Vec3 &normale, const Rechteck &r)
{
    thread_local FormfaktorTabelle tabelle;
    return tabelle.wert(normale, {r.zentrum - punkt, r.halbU, r.halbV});
}

} // namespace beleuchtung
