/*
 * Cuts a box into grids of tiles and works out how bright each grid corner is, then appends the
 * tiles as faces of the 3D scene. baueQuaderKacheliert turns size, position and angle into corner
 * points and edge vectors and hands them on face by face to flaecheKacheliert, which samples
 * lambertLux at the grid corners and adds light from the floor and the indirect share read through
 * the sampler in MoebelLicht. moebelLuxSampler makes such a sampler from the room's calculated
 * values. Box and lamp heights are both raised by zOffsetM, so they meet in one frame.
 */
#include "logik/lichtansicht/LichtMoebel.h"

#include "kern/geo3d/Vec3.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using geo3d::Vec2;
using geo3d::Vec3;

namespace lichtansicht {

namespace {

constexpr double kachelM = 0.1;
constexpr int hoechstensKacheln = 200;

// An edge of 0.85 m gives ceil(8.5) = 9 tiles of about 9.4 cm. An edge of 25 m would need 250 but
// gets 200 tiles of 12.5 cm, so beyond 20 m the tiles grow past kachelM.
int kachelAnzahl(double laenge)
{
    const double n = std::ceil(laenge / kachelM);
    // Negated so that NaN also ends here; converting it to int would be undefined.
    if (!(n >= 1))
        return 1;
    return n > hoechstensKacheln ? hoechstensKacheln : int(n);
}

// The face starts at corner o and spans the edge vectors u and v. Brightness is worked out once
// per grid corner and shared by the tiles that meet there, so neighbouring tiles show no step.
// `id` must be the piece's own id, because lambertLux uses it to keep the piece from shading
// itself.
void flaecheKacheliert(QList<Flaeche3D> &flaechen,
                       const Vec3 &normale,
                       quint32 farbe,
                       const QString &id,
                       const Vec3 &u,
                       const Vec3 &o,
                       const Vec3 &v,
                       const MoebelLicht &licht)
{
    // Both lengths are divisors below, so a face without extent in either direction is dropped
    // here.
    const double lu = u.laenge(), lv = v.laenge();
    if (!(lu >= 1e-6) || !(lv >= 1e-6))
        return;
    const int nu = kachelAnzahl(lu), nv = kachelAnzahl(lv);
    const double su = lu / nu, sv = lv / nv;
    const Vec3 eu = u / lu, ev = v / lv;
    // only an underside sees the floor
    const double k = normale.z < 0 ? 0.5 * std::abs(normale.z) : 0;
    const LambertUmgebung umgebung {
        licht.quellen, licht.hindernisse, licht.zOffsetM, nullptr, licht.diagnose};
    // One value for the whole face. Only the part beyond the engine's direct light is taken, as
    // lambertLux already supplies the direct part corner by corner; the lower bound of 0 keeps a
    // total below the direct value from darkening the face.
    double indirekt = 0;
    if (licht.moebel)
        if (const std::optional<MoebelLux> m = (*licht.moebel)(id, normale))
            indirekt = std::max(0.0, m->gesamt - m->direkt);
    const auto punkt = [&](double s, double t) { return o + eu * s + ev * t; };
    std::vector<double> hell(std::size_t(nv + 1) * std::size_t(nu + 1));
    for (int i = 0; i <= nv; ++i)
        for (int j = 0; j <= nu; ++j) {
            const Vec3 p = punkt(j * su, i * sv);
            // With 300 lux on the floor, a reflectance of 0.2 and k = 0.5, a level underside gains
            // 30 lux on top of the lamps' light.
            double e = lambertLux(id, normale, umgebung, p);
            if (k > 0 && licht.boden)
                e += (*licht.boden)(p.x, p.y) * licht.reflexionsgradBoden * k;
            e += indirekt;
            hell[std::size_t(i) * (nu + 1) + j] =
                std::clamp(helleOpazitaet(e, licht.weisspunktLux), 0.0, moebelHellHoechstens);
        }
    const auto b = [&](int i, int j) { return hell[std::size_t(i) * (nu + 1) + j]; };
    for (int i = 0; i < nv; ++i)
        for (int j = 0; j < nu; ++j) {
            Flaeche3D f;
            f.punkte = {punkt(j * su, i * sv),
                        punkt((j + 1) * su, i * sv),
                        punkt((j + 1) * su, (i + 1) * sv),
                        punkt(j * su, (i + 1) * sv)};
            f.farbe = farbe;
            f.typ = Flaechentyp::moebel;
            // Same corner order as in f.punkte; the two lists have to change together.
            f.eckenHelligkeit = QList<double> {b(i, j), b(i, j + 1), b(i + 1, j + 1), b(i + 1, j)};
            f.id = id;
            f.normale = normale;
            flaechen.append(std::move(f));
        }
}

} // namespace

std::optional<MoebelLuxSampler> moebelLuxSampler(const RaumModel &raum)
{
    if (!raum.moebelLuxGitter || raum.moebelLuxGitter->isEmpty())
        return std::nullopt;
    // The grid is captured by value, so the sampler stays usable after `raum` is gone.
    return MoebelLuxSampler(
        [gitter = *raum.moebelLuxGitter](const QString &id,
                                         const Vec3 &richtung) -> std::optional<MoebelLux> {
            const auto eintraege = gitter.constFind(id);
            const double laenge = richtung.laenge();
            if (eintraege == gitter.constEnd() || eintraege->isEmpty() || !(laenge >= 1e-9))
                return std::nullopt;
            const Vec3 r = richtung / laenge;
            const MoebelFaceLuxEintrag *bester = nullptr;
            double besteNaehe = -INFINITY;
            for (const MoebelFaceLuxEintrag &e : *eintraege) {
                // The dot product with the unit direction ranks the faces: looking up, a top face
                // (0, 0, 1) scores 1 and a side (1, 0, 0) scores 0. On a tie the earlier entry
                // stays.
                const double naehe = e.nx * r.x + e.ny * r.y + e.nz * r.z;
                if (naehe > besteNaehe) {
                    besteNaehe = naehe;
                    bester = &e;
                }
            }
            // a face turned away from the direction lights nothing there
            if (!(besteNaehe >= 0))
                return std::nullopt;
            return MoebelLux {bester->direktLux, bester->lux};
        });
}

void baueQuaderKacheliert(QList<Flaeche3D> &flaechen,
                          quint32 farbe,
                          const QString &id,
                          double bodenabstandM,
                          double breiteM,
                          double hoeheM,
                          double tiefeM,
                          double winkelGrad,
                          const Vec2 &positionM,
                          const MoebelLicht &licht)
{
    if (!(breiteM > 0) || !(tiefeM > 0) || !(hoeheM > 0))
        return;
    const double a = winkelGrad * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    const auto rot = [&](double x, double y) { return Vec2 {x * c - y * s, x * s + y * c}; };
    const double w = breiteM / 2, d = tiefeM / 2;
    const double z0 = licht.zOffsetM + bodenabstandM, z1 = z0 + hoeheM;
    const auto unten = [&](const Vec2 &p) { return Vec3 {p.x, p.y, z0}; };
    const Vec3 p0 = unten(positionM + rot(-w, -d)), p1 = unten(positionM + rot(w, -d)),
               p2 = unten(positionM + rot(w, d)), p3 = unten(positionM + rot(-w, d));
    const Vec3 h {0, 0, z1 - z0};
    const auto seite = [&](double x, double y) {
        const Vec2 n = rot(x, y);
        return Vec3 {n.x, n.y, 0};
    };
    // In all six calls u × v points into the box, against the normal passed along, so the corners
    // wind the same way on each face; a changed call has to keep that.
    flaecheKacheliert(flaechen, {0, 0, 1}, farbe, id, p2 - p3, p3 + h, p0 - p3, licht);
    flaecheKacheliert(flaechen, seite(0, -1), farbe, id, p0 - p1, p1, h, licht);
    flaecheKacheliert(flaechen, seite(1, 0), farbe, id, p1 - p2, p2, h, licht);
    flaecheKacheliert(flaechen, seite(0, 1), farbe, id, p1 - p0, p3, h, licht);
    flaecheKacheliert(flaechen, seite(-1, 0), farbe, id, p2 - p1, p0, h, licht);
    if (bodenabstandM >= 0.01)
        flaecheKacheliert(flaechen, {0, 0, -1}, farbe, id, p1 - p0, p0, p2 - p1, licht);
}

} // namespace lichtansicht
