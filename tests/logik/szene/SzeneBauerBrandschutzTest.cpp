/*
 * Checks fire safety signs and sensors. A sign takes one of two paths: with a pictogram it becomes
 * a textured mesh instance, without one a plain coloured box in the face list. The tests steer
 * this through the pictogram source they pass in and then look at both output lists. Sensors end
 * up in the face list only, as boxes hanging below their mounting height.
 */
#include "logik/szene/SzeneBauerBrandschutz.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using geo3d::Vec3;

namespace {

// every pictogram loaded, as an 8 × 8 image
class AllePiktogramme : public PiktogrammQuelle
{
public:
    QImage bild(BrandschutzSymbol symbol) const override
    {
        // The two arrows return a null image, so that one source can drive both paths in a single
        // call.
        if (symbol == BrandschutzSymbol::rettungswegPfeilOben
            || symbol == BrandschutzSymbol::rettungswegPfeilRechts)
            return {};
        QImage b(8, 8, QImage::Format_RGBA8888);
        b.fill(Qt::white);
        return b;
    }
};

// Both signs in the first test are expected 1.7 m above the base, although hoeheM holds 1.4 here.
BrandschutzSymbolInstanz schild(BrandschutzSymbol symbol, double groesse, double drehung)
{
    BrandschutzSymbolInstanz s;
    s.id = u"s"_s;
    s.symbol = symbol;
    s.positionM = {2, 3};
    s.groesseM = groesse;
    s.drehungGrad = drehung;
    s.hoeheM = 1.4;
    return s;
}

} // namespace

TEST(Brandschutz, SchilderAlsTafelOderKasten)
{
    QList<Flaeche3D> flaechen;
    QList<MeshInstanz3D> meshes;
    SzeneBauerBrandschutz::baueBrandschutzSymbole(
        flaechen,
        meshes,
        {schild(BrandschutzSymbol::feuerloescher, 0.4, 90),
         schild(BrandschutzSymbol::rettungswegPfeilOben, 0.4, 0)},
        AllePiktogramme {},
        3);
    // the arrow has no pictogram: a green box around 1.7 m above the base
    ASSERT_EQ(flaechen.size(), 6);
    EXPECT_EQ(flaechen.first().farbe, 0xFF158B43u);
    // The limits start the wrong way round so that the first point replaces both.
    double zMin = 1e9, zMax = -1e9;
    for (const auto &f : flaechen)
        for (const auto &p : f.punkte) {
            zMin = std::min(zMin, p.z);
            zMax = std::max(zMax, p.z);
        }
    // The centre is 3 + 1.7 = 4.7 m and the sign is 0.4 m high, so it reaches from 4.5 to 4.9 m.
    EXPECT_NEAR(zMin, 4.5, 1e-12);
    EXPECT_NEAR(zMax, 4.9, 1e-12);

    // the extinguisher is a red panel centred at 4.7 m whose front faces −x
    ASSERT_EQ(meshes.size(), 1);
    const Mesh3D &m = *meshes.first().mesh;
    EXPECT_EQ(m.farbe, 0xFFC8102Eu);
    // Each of the six sides has four vertices of its own, so that it can carry its own normal and
    // texture coordinates, and two triangles.
    EXPECT_EQ(m.vertices.size(), 24);
    EXPECT_EQ(m.dreiecke.size(), 12);
    EXPECT_FALSE(m.textur.isNull());
    Vec3 mitte;
    // The mean of all 24 vertices is the centre of the panel, because each corner of the box
    // occurs equally often.
    for (const auto &v : m.vertices)
        mitte += v.position / 24.0;
    EXPECT_NEAR(mitte.x, 2, 1e-12);
    EXPECT_NEAR(mitte.y, 3, 1e-12);
    EXPECT_NEAR(mitte.z, 4.7, 1e-12);
    // The textured front must come first in the vertex list, starting at texture corner (0, 0).
    // The turn by 90 degrees is what makes it face −x.
    EXPECT_NEAR(m.vertices.first().normale.x, -1, 1e-12);
    EXPECT_EQ(m.vertices.first().uv, (geo3d::Vec2 {0, 0}));
    EXPECT_EQ(meshes.first().id, u"s"_s);

    // without pictograms every sign is a box; a sign without size is nothing
    QList<Flaeche3D> kaesten;
    QList<MeshInstanz3D> keine;
    SzeneBauerBrandschutz::baueBrandschutzSymbole(kaesten,
                                                  keine,
                                                  {schild(BrandschutzSymbol::feuerloescher, 0.4, 0),
                                                   schild(BrandschutzSymbol::feuerloescher, 0, 0)},
                                                  PiktogrammQuelle {});
    // The plain PiktogrammQuelle supplies no image. Six faces are the first sign's box; the
    // second, of size 0, adds none.
    EXPECT_EQ(kaesten.size(), 6);
    EXPECT_TRUE(keine.isEmpty());
}

TEST(Brandschutz, SensorenUnterIhrerMontagehoehe)
{
    struct Fall
    {
        SensorMontageArt art;
        double unten;
    };
    // A recessed sensor reaches 8 mm below its mounting height and a surface-mounted one 35 mm:
    // 2.5 - 0.008 = 2.492 and 2.5 - 0.035 = 2.465.
    for (const auto &fall :
         {Fall {SensorMontageArt::einbau, 2.492}, Fall {SensorMontageArt::anbau, 2.465}}) {
        SensorInstanz s;
        s.id = u"sensor"_s;
        s.montagehoeheM = 2.5;
        s.montageArt = fall.art;
        QList<Flaeche3D> flaechen;
        SzeneBauerBrandschutz::baueSensoren(flaechen, {s});
        ASSERT_EQ(flaechen.size(), 6);
        // Face 0 is the top at the mounting height and face 1 the underside, so the sensor hangs
        // down from that height.
        EXPECT_NEAR(flaechen.at(0).punkte.first().z, 2.5, 1e-12);
        EXPECT_NEAR(flaechen.at(1).punkte.first().z, fall.unten, 1e-12);
    }
    QList<Flaeche3D> leer;
    SzeneBauerBrandschutz::baueSensoren(leer, {});
    EXPECT_TRUE(leer.isEmpty());
}
