#include "logik/szene/SzeneBauerBrandschutz.h"

#include "kern/Winkel.h"
#include "kern/geo3d/Mat4.h"
#include "logik/szene/SzenenPuffer.h"

#include <memory>

using geo3d::Vec2;
using geo3d::Vec3;

namespace {

// every sign hangs at eye height, whatever its mounting height in the plan
constexpr double schildMitteM = 1.7;
constexpr quint32 gruen = 0xFF158B43;
constexpr quint32 rot = 0xFFC8102E;
// a kind this build does not know, neither escape sign nor fire equipment
constexpr quint32 grau = 0xFF8C8C8C;

} // namespace

MeshInstanz3D SzeneBauerBrandschutz::baueBrandschutzMesh(quint32 farbe,
                                                         const QString &id,
                                                         const QPointF &positionM,
                                                         const QImage &bild,
                                                         double drehungGrad,
                                                         double groesseM,
                                                         double zOffsetM)
{
    const geo3d::Mat4 r = geo3d::Mat4::rotationZ(drehungGrad * winkel::rad);
    const Vec3 m {positionM.x(), positionM.y(), zOffsetM + schildMitteM};
    const double h = groesseM / 2;
    auto ecke = [&](double x, double y, double z) { return m + r.richtung({x, y, z}); };
    const Vec3 a = ecke(-h, -0.01, -h), b = ecke(h, -0.01, -h), c = ecke(h, 0.01, -h),
               d = ecke(-h, 0.01, -h);
    const Vec3 e = ecke(-h, -0.01, h), f = ecke(h, -0.01, h), g = ecke(h, 0.01, h),
               hh = ecke(-h, 0.01, h);
    auto mesh = std::make_shared<Mesh3D>();
    mesh->textur = bild;
    mesh->farbe = farbe;
    auto seite = [&](std::initializer_list<Vec3> ecken,
                     const Vec3 &normale,
                     std::initializer_list<Vec2> uvs) {
        const int k = int(mesh->vertices.size());
        auto uv = uvs.begin();
        for (const Vec3 &p : ecken)
            mesh->vertices.append({p, r.richtung(normale), *uv++});
        mesh->dreiecke.append({k, k + 1, k + 2, 0});
        mesh->dreiecke.append({k, k + 2, k + 3, 0});
    };
    const Vec2 rand {0.03, 0.03};
    seite({hh, g, c, d}, {0, 1, 0}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    seite({f, e, a, b}, {0, -1, 0}, {rand, rand, rand, rand});
    seite({e, hh, d, a}, {-1, 0, 0}, {rand, rand, rand, rand});
    seite({g, f, b, c}, {1, 0, 0}, {rand, rand, rand, rand});
    seite({e, f, g, hh}, {0, 0, 1}, {rand, rand, rand, rand});
    seite({d, c, b, a}, {0, 0, -1}, {rand, rand, rand, rand});
    MeshInstanz3D instanz;
    instanz.mesh = std::move(mesh);
    instanz.id = id;
    return instanz;
}

void SzeneBauerBrandschutz::baueBrandschutzSymbole(QList<Flaeche3D> &flaechen,
                                                   QList<MeshInstanz3D> &meshes,
                                                   const QList<BrandschutzSymbolInstanz> &symbole,
                                                   const PiktogrammQuelle &piktogramme,
                                                   double zOffsetM)
{
    SzenenPuffer puffer(flaechen);
    for (const auto &s : symbole) {
        const quint32 farbe = s.symbol == BrandschutzSymbol::unbekannt ? grau
            : elemente::istRettungszeichen(s.symbol)                   ? gruen
                                                                       : rot;
        const QImage bild = piktogramme.bild(s.symbol);
        if (!bild.isNull()) {
            meshes.append(baueBrandschutzMesh(
                farbe, s.id, s.positionM, bild, s.drehungGrad, s.groesseM, zOffsetM));
            continue;
        }
        if (!(s.groesseM > 0))
            continue;
        puffer.quader({s.positionM.x(), s.positionM.y(), zOffsetM + schildMitteM},
                      {s.groesseM, 0.02, s.groesseM},
                      s.drehungGrad * winkel::rad,
                      0,
                      0,
                      farbe,
                      Flaechentyp::moebel,
                      s.id);
    }
}

void SzeneBauerBrandschutz::baueSensoren(QList<Flaeche3D> &flaechen,
                                         const QList<SensorInstanz> &sensoren,
                                         double zOffsetM)
{
    SzenenPuffer puffer(flaechen);
    for (const auto &s : sensoren) {
        const double dicke = s.montageArt == SensorMontageArt::einbau ? 0.008 : 0.035;
        puffer.quader({s.position.x(), s.position.y(), zOffsetM + s.montagehoeheM - dicke / 2},
                      {0.11, 0.11, dicke},
                      0,
                      0,
                      0,
                      0xFFE8E8EA,
                      Flaechentyp::moebel,
                      s.id);
    }
}
