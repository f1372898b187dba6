#include "logik/lichtansicht/LeuchtenKoerper.h"

#include "kern/geo3d/Mat4.h"
#include "logik/eulumdat/LdtParser.h"
#include "logik/szene/SzenenPuffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lichtansicht {

using geo3d::Vec3;

namespace {

constexpr double grad = std::numbers::pi / 180;
constexpr double mindestAustrittM = 0.02;
// a recessed body protrudes this far below its mounting plane
constexpr double einbauUeberstandM = 0.035;
// the light-exit face lies just under the body so the two never fight for a pixel
constexpr double austrittAbstandM = 0.004;
constexpr double rzlTiefeM = 0.04;
constexpr double rzlAbstandAufbauM = 0.02;
constexpr double rzlAbstandEinbauM = -0.018;

double positivOder(double wert, double sonst)
{
    return wert > 0 ? wert : sonst;
}

// A light exit never larger than its body. Below the smallest exit size the body itself is
// the limit, so a tiny body gets an exit of its own size instead of an inverted range.
double austritt(double gegeben, double koerper)
{
    const double wunsch = gegeben > 0 ? gegeben : 0.85 * koerper;
    return std::clamp(wunsch, std::min(mindestAustrittM, koerper), koerper);
}

Flaeche3D
flaeche(QList<Vec3> punkte, quint32 farbe, Flaechentyp typ, const QString &id, const Vec3 &normale)
{
    Flaeche3D f;
    f.punkte = std::move(punkte);
    f.farbe = farbe;
    f.typ = typ;
    f.id = id;
    f.normale = normale;
    return f;
}

} // namespace

LeuchtenLage LeuchtenLage::von(const LeuchtenInstanz &l, double zOffsetM)
{
    LeuchtenLage lage;
    lage.eigendrehungRad = std::isfinite(l.eigendrehungGrad) ? l.eigendrehungGrad * grad : 0;
    lage.neigungRad = std::isfinite(l.neigungTilt) ? l.neigungTilt * grad : 0;
    lage.drehungRad = std::isfinite(l.rotationZ) ? l.rotationZ * grad : 0;
    lage.ursprung = {l.position.x(), l.position.y(), l.montagehoeheM + zOffsetM};
    return lage;
}

Vec3 LeuchtenLage::dreh(const Vec3 &v) const
{
    const double ce = std::cos(eigendrehungRad), se = std::sin(eigendrehungRad);
    const double ct = std::cos(neigungRad), st = std::sin(neigungRad);
    const double cr = std::cos(drehungRad), sr = std::sin(drehungRad);
    const double x1 = v.x * ce - v.y * se;
    const double y1 = v.x * se + v.y * ce;
    const double x2 = x1 * ct - v.z * st;
    const double z2 = x1 * st + v.z * ct;
    return {x2 * cr - y1 * sr, x2 * sr + y1 * cr, z2};
}

Vec3 LeuchtenLage::zurueck(const Vec3 &w) const
{
    const double ce = std::cos(eigendrehungRad), se = std::sin(eigendrehungRad);
    const double ct = std::cos(neigungRad), st = std::sin(neigungRad);
    const double cr = std::cos(drehungRad), sr = std::sin(drehungRad);
    const double x2 = w.x * cr + w.y * sr;
    const double y1 = -w.x * sr + w.y * cr;
    const double x1 = x2 * ct + w.z * st;
    const double z = -x2 * st + w.z * ct;
    return {x1 * ce + y1 * se, -x1 * se + y1 * ce, z};
}

KoerperMasse koerperMasse(const LeuchteModel &t)
{
    KoerperMasse m;
    m.laenge = positivOder(t.laengeM, positivOder(t.durchmesserM, 0.3));
    m.breite = positivOder(t.breiteM, positivOder(t.durchmesserM, 0.3));
    m.hoehe = positivOder(t.hoeheM, 0.08);
    m.austrittLaenge = austritt(t.lichtaustrittLaengeM, m.laenge);
    m.austrittBreite = austritt(t.lichtaustrittBreiteM, m.breite);
    return m;
}

bool eingebaut(const LeuchtenInstanz &l, const LeuchteModel &t)
{
    if (l.montageArtInstanz)
        return *l.montageArtInstanz == MontageArt::einbau;
    return t.montageArten.contains(MontageArt::einbau);
}

void baueEinzelleuchte(QList<Flaeche3D> &flaechen,
                       const LeuchtenInstanz &l,
                       const LeuchteModel &t,
                       double zOffsetM)
{
    const KoerperMasse m = koerperMasse(t);
    const bool einbau = eingebaut(l, t);
    const double zb = einbau ? -einbauUeberstandM : -m.hoehe;
    const double zt = einbau ? m.hoehe - einbauUeberstandM : 0;
    const LeuchtenLage lage = LeuchtenLage::von(l, zOffsetM);
    const double a = m.laenge / 2, b = m.breite / 2;
    auto w = [&lage](double x, double y, double z) { return lage.welt({x, y, z}); };
    auto seite = [&](QList<Vec3> punkte, const Vec3 &n) {
        flaechen.append(
            flaeche(std::move(punkte), koerperFarbe, Flaechentyp::moebel, l.id, lage.dreh(n)));
    };
    seite({w(-a, -b, zb), w(a, -b, zb), w(a, -b, zt), w(-a, -b, zt)}, {0, -1, 0});
    seite({w(a, -b, zb), w(a, b, zb), w(a, b, zt), w(a, -b, zt)}, {1, 0, 0});
    seite({w(a, b, zb), w(-a, b, zb), w(-a, b, zt), w(a, b, zt)}, {0, 1, 0});
    seite({w(-a, b, zb), w(-a, -b, zb), w(-a, -b, zt), w(-a, b, zt)}, {-1, 0, 0});
    seite({w(-a, -b, zt), w(a, -b, zt), w(a, b, zt), w(-a, b, zt)}, {0, 0, 1});
    seite({w(-a, -b, zb), w(a, -b, zb), w(a, b, zb), w(-a, b, zb)}, {0, 0, -1});

    const double al = m.austrittLaenge / 2, ab = m.austrittBreite / 2;
    const double za = zb - austrittAbstandM;
    flaechen.append(
        flaeche({w(-al, -ab, za), w(al, -ab, za), w(al, ab, za), w(-al, ab, za)},
                l.kontext == LeuchtenKontext::notbeleuchtung ? notAustrittFarbe : austrittFarbe,
                Flaechentyp::leuchte,
                l.id,
                lage.dreh({0, 0, -1})));
}

std::optional<MeshInstanz3D> meshInstanz(const QString &id,
                                         const std::shared_ptr<const Mesh3D> &mesh,
                                         const QPointF &positionM,
                                         double breiteM,
                                         double hoeheM,
                                         double tiefeM,
                                         double winkelGrad,
                                         double basisHoeheM,
                                         double rotationXGrad,
                                         double rotationYGrad)
{
    if (!mesh || mesh->vertices.isEmpty() || !(breiteM > 0) || !(hoeheM > 0) || !(tiefeM > 0))
        return std::nullopt;
    Vec3 lo {INFINITY, INFINITY, INFINITY}, hi {-INFINITY, -INFINITY, -INFINITY};
    for (const Vertex3D &v : mesh->vertices) {
        const Vec3 &p = v.position;
        if (!std::isnan(p.x)) {
            lo.x = std::min(lo.x, p.x);
            hi.x = std::max(hi.x, p.x);
        }
        if (!std::isnan(p.y)) {
            lo.y = std::min(lo.y, p.y);
            hi.y = std::max(hi.y, p.y);
        }
        if (!std::isnan(p.z)) {
            lo.z = std::min(lo.z, p.z);
            hi.z = std::max(hi.z, p.z);
        }
    }
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(lo.z) || !std::isfinite(hi.x)
        || !std::isfinite(hi.y) || !std::isfinite(hi.z))
        return std::nullopt;
    const auto ausdehnung = [](double d) { return d < 1e-6 ? 1.0 : d; };
    const double ex = ausdehnung(hi.x - lo.x), ey = ausdehnung(hi.y - lo.y),
                 ez = ausdehnung(hi.z - lo.z);
    const Vec3 mitte = (lo + hi) / 2;
    const auto bogen = [](double g) { return std::isfinite(g) ? g * grad : 0; };
    using geo3d::Mat4;
    MeshInstanz3D i;
    i.mesh = mesh;
    i.id = id;
    i.transform = Mat4::verschiebung({positionM.x(), positionM.y(), basisHoeheM})
        * Mat4::verschiebung({0, 0, hoeheM / 2}) * Mat4::rotationZ(bogen(winkelGrad))
        * Mat4::rotationY(bogen(rotationYGrad)) * Mat4::rotationX(bogen(rotationXGrad))
        * Mat4::skalierung({breiteM / ex, tiefeM / ez, hoeheM / ey})
        * Mat4::rotationX(std::numbers::pi / 2) * Mat4::verschiebung(-mitte);
    return i;
}

void baueAllgemeineLeuchten(QList<Flaeche3D> &flaechen,
                            QList<MeshInstanz3D> &meshes,
                            const QList<LeuchtenInstanz> &leuchten,
                            const QHash<QString, LeuchteModel> &typen,
                            const LeuchtenMeshes &modelle,
                            bool lvkKoerper,
                            double zOffsetM)
{
    for (const LeuchtenInstanz &l : leuchten) {
        if (l.kontext == LeuchtenKontext::rettungszeichen || l.istStripeStuetzstelle)
            continue;
        const auto typ = typen.constFind(l.leuchtenId);
        if (typ == typen.constEnd())
            continue;
        if (const auto modell = modelle.constFind(typ->id); modell != modelle.constEnd()) {
            const KoerperMasse m = koerperMasse(*typ);
            if (auto instanz = meshInstanz(l.id,
                                           *modell,
                                           l.position,
                                           m.laenge,
                                           m.hoehe,
                                           m.breite,
                                           l.rotationZ,
                                           l.montagehoeheM - m.hoehe + zOffsetM))
                meshes.append(std::move(*instanz));
        } else {
            baueEinzelleuchte(flaechen, l, *typ, zOffsetM);
        }
        if (lvkKoerper)
            baueLvkKoerper(flaechen, l, *typ);
    }
}

Vec3 rzlMitte(const LeuchtenInstanz &l, double zOffsetM)
{
    const double r = std::isfinite(l.rotationZ) ? l.rotationZ * grad : 0;
    const bool einbau = l.montageArtInstanz == MontageArt::einbau;
    const double s = einbau ? rzlAbstandEinbauM : rzlAbstandAufbauM;
    return {l.position.x() - std::sin(r) * s,
            l.position.y() + std::cos(r) * s,
            l.montagehoeheM + zOffsetM};
}

MeshInstanz3D baueRzlMesh(
    const LeuchtenInstanz &l, const Vec3 &mitte, const QImage &bild, double breiteM, double hoeheM)
{
    LeuchtenLage lage = LeuchtenLage::von(l, 0);
    lage.ursprung = mitte;
    auto mesh = std::make_shared<Mesh3D>();
    mesh->textur = bild;
    mesh->farbe = sicherheitsGruen;
    const double w = breiteM / 2, h = hoeheM / 2, d = rzlTiefeM / 2;
    // every face but the front takes the image's colour near its top-left corner
    const geo3d::Vec2 rand {0.03, 0.03};
    auto seite =
        [&](const std::array<Vec3, 4> &ecken, const Vec3 &n, const std::array<geo3d::Vec2, 4> &uv) {
            const int erste = int(mesh->vertices.size());
            for (int i = 0; i < 4; ++i)
                mesh->vertices.append(Vertex3D {lage.welt(ecken[i]), lage.dreh(n), uv[i]});
            mesh->dreiecke.append({erste, erste + 1, erste + 2, 0});
            mesh->dreiecke.append({erste, erste + 2, erste + 3, 0});
        };
    const std::array<geo3d::Vec2, 4> ueberall {rand, rand, rand, rand};
    seite({Vec3 {-w, d, h}, {w, d, h}, {w, d, -h}, {-w, d, -h}},
          {0, 1, 0},
          {geo3d::Vec2 {0, 0}, {1, 0}, {1, 1}, {0, 1}});
    seite({Vec3 {w, -d, h}, {-w, -d, h}, {-w, -d, -h}, {w, -d, -h}}, {0, -1, 0}, ueberall);
    seite({Vec3 {-w, -d, h}, {-w, d, h}, {-w, d, -h}, {-w, -d, -h}}, {-1, 0, 0}, ueberall);
    seite({Vec3 {w, d, h}, {w, -d, h}, {w, -d, -h}, {w, d, -h}}, {1, 0, 0}, ueberall);
    seite({Vec3 {-w, -d, h}, {w, -d, h}, {w, d, h}, {-w, d, h}}, {0, 0, 1}, ueberall);
    seite({Vec3 {-w, d, -h}, {w, d, -h}, {w, -d, -h}, {-w, -d, -h}}, {0, 0, -1}, ueberall);
    MeshInstanz3D instanz;
    instanz.mesh = std::move(mesh);
    instanz.id = l.id;
    return instanz;
}

void baueRettungszeichenleuchten(QList<Flaeche3D> &flaechen,
                                 QList<MeshInstanz3D> &meshes,
                                 const QList<LeuchtenInstanz> &leuchten,
                                 const RzlPiktogramme &piktogramme,
                                 double zOffsetM)
{
    SzenenPuffer puffer(flaechen);
    for (const LeuchtenInstanz &l : leuchten) {
        if (l.kontext != LeuchtenKontext::rettungszeichen)
            continue;
        const double h = l.hoeheM();
        const Vec3 mitte = rzlMitte(l, zOffsetM);
        const QImage bild = piktogramme ? piktogramme(l) : QImage();
        if (bild.isNull()) {
            const double r = std::isfinite(l.rotationZ) ? l.rotationZ * grad : 0;
            puffer.quader(
                mitte, {2 * h, rzlTiefeM, h}, r, 0, 0, sicherheitsGruen, Flaechentyp::moebel, l.id);
        } else {
            meshes.append(baueRzlMesh(l, mitte, bild, 2 * h, h));
        }
    }
}

void baueLvkKoerper(QList<Flaeche3D> &flaechen, const LeuchtenInstanz &l, const LeuchteModel &t)
{
    if (t.candelaMatrix.isEmpty() || t.cAngles.isEmpty() || t.gAngles.isEmpty())
        return;
    double iMax = 0;
    for (const QList<double> &zeile : t.candelaMatrix)
        for (double wert : zeile)
            if (std::isfinite(wert))
                iMax = std::max(iMax, wert);
    const double g0 = t.gAngles.first(), g1 = t.gAngles.last();
    if (!(iMax > 0) || !(g1 > g0))
        return;
    LeuchtenLage lage = LeuchtenLage::von(l, 0);
    constexpr int meridiane = 25;
    constexpr int schritte = 15;
    std::array<std::array<Vec3, schritte>, meridiane> p {};
    for (int i = 0; i < meridiane; ++i)
        for (int j = 0; j < schritte; ++j) {
            const double c = i * 15.0;
            const double g = g0 + j * (g1 - g0) / (schritte - 1);
            const double r = std::clamp(eulumdat::interpoliereCandela(t, c, g) / iMax, 0.0, 1.0);
            const double gr = g * grad, cr = c * grad;
            p[i][j] = lage.welt({r * std::sin(gr) * std::cos(cr),
                                 r * std::sin(gr) * std::sin(cr),
                                 -r * std::cos(gr)});
        }
    auto dreieck = [&](const Vec3 &a, const Vec3 &b, const Vec3 &c) {
        if ((b - a).kreuz(c - a).laengeQuadrat() < 1e-10)
            return;
        Flaeche3D f;
        f.punkte = {a, b, c};
        f.farbe = lvkFarbe;
        f.typ = Flaechentyp::leuchte;
        f.deckkraft = lvkDeckkraft;
        f.id = l.id;
        flaechen.append(std::move(f));
    };
    for (int i = 0; i + 1 < meridiane; ++i)
        for (int j = 0; j + 1 < schritte; ++j) {
            dreieck(p[i][j], p[i + 1][j], p[i + 1][j + 1]);
            dreieck(p[i][j], p[i + 1][j + 1], p[i][j + 1]);
        }
}

} // namespace lichtansicht
