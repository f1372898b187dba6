#include "logik/raster/HitTest3D.h"

#include "logik/szene/Szene3D.h"

#include <gtest/gtest.h>

namespace hittest3dtest {

using namespace raster;
using geo3d::Vec2;
using geo3d::Vec3;

namespace {

const QSizeF groesse(200, 200);
const Vec2 mitte {100, 100};

// the eye at (−10, 0, 0) looking along +x
Kamera3D kamera()
{
    Kamera3D k;
    k.azimutGrad = 180;
    k.elevationGrad = 0;
    k.distanz = 10;
    return k;
}

// a square facing the camera at `x`, half size `h`
Flaeche3D quer(double x, const char *id, Flaechentyp typ = Flaechentyp::wand, double h = 1)
{
    Flaeche3D f;
    f.typ = typ;
    f.punkte = {{x, -h, -h}, {x, h, -h}, {x, h, h}, {x, -h, h}};
    if (id)
        f.id = QString::fromLatin1(id);
    return f;
}

} // namespace

TEST(HitTest3D, NaechsteFlaecheGewinntBeiGleicherTiefeDieFruehere)
{
    Szene3D s;
    EXPECT_FALSE(hittest::treffer(s, kamera(), mitte, groesse));
    s.flaechen = {quer(3, "hinten"), quer(1, nullptr), quer(2, "a"), quer(2, "b")};
    EXPECT_EQ(hittest::treffer(s, kamera(), mitte, groesse), QStringLiteral("a"))
        << "a face without id neither wins nor hides";
    EXPECT_FALSE(hittest::treffer(s, kamera(), mitte, QSizeF(0, 200)));

    // a face with a corner behind the camera is passed over
    Flaeche3D schraeg = quer(1, "schraeg");
    schraeg.punkte[0].x = -20;
    s.flaechen = {schraeg, quer(3, "hinten")};
    EXPECT_EQ(hittest::treffer(s, kamera(), mitte, groesse), QStringLiteral("hinten"));
}

TEST(HitTest3D, WasDasBildAusblendetWirdNichtGetroffen)
{
    // The wall between the camera and the room is cut away in the frame; a tap there must
    // reach the furniture behind it.
    auto mesh = std::make_shared<Mesh3D>();
    mesh->vertices = {
        {{0, -1, -1}, {}, {}}, {{0, 1, -1}, {}, {}}, {{0, 0, 1}, {}, {}}, {{0, 0, 0}, {}, {}}};
    mesh->dreiecke = {{0, 1, 2, 4}, {0, 1, 4, 0}};
    MeshInstanz3D stuhl;
    stuhl.mesh = mesh;
    stuhl.id = QStringLiteral("stuhl");
    stuhl.transform = geo3d::Mat4::verschiebung({3, 0, 0});
    Szene3D s;
    s.flaechen = {quer(1, "wand")};
    s.meshes = {stuhl};
    EXPECT_EQ(hittest::treffer(s, kamera(), mitte, groesse), QStringLiteral("wand"));
    const Ausschnitt raum {Vec3 {4, 0, 0}, false};
    EXPECT_EQ(hittest::treffer(s, kamera(), mitte, groesse, raum), QStringLiteral("stuhl"));
    const std::optional<MalZiel3D> ziel =
        hittest::malZielTreffer(s, kamera(), mitte, groesse, raum);
    ASSERT_TRUE(ziel);
    EXPECT_EQ(*ziel, (MalZiel3D {QStringLiteral("stuhl"), Flaechentyp::moebel, 4}));

    // an opaque face turning its back is neither drawn nor hit
    Flaeche3D ruecken = quer(1, "ruecken");
    ruecken.normale = Vec3 {1, 0, 0};
    s.flaechen = {ruecken};
    EXPECT_EQ(hittest::treffer(s, kamera(), mitte, groesse), QStringLiteral("stuhl"));
}

TEST(HitTest3D, MalenKantenNaeheLoecherUndDecken)
{
    // a wall seen edge-on, a line on screen, is paintable within 5 px
    Flaeche3D kante;
    kante.typ = Flaechentyp::wand;
    kante.id = QStringLiteral("kante");
    kante.punkte = {{2, 0, -1}, {6, 0, -1}, {6, 0, 1}, {2, 0, 1}};
    Szene3D s;
    s.flaechen = {kante};
    EXPECT_TRUE(hittest::malZielTreffer(s, kamera(), {104, 100}, groesse));
    EXPECT_FALSE(hittest::malZielTreffer(s, kamera(), {107, 100}, groesse));
    EXPECT_FALSE(hittest::treffer(s, kamera(), {104, 100}, groesse)) << "selection is exact";

    // a tap in the window hole reaches the window, not the wall
    Flaeche3D wand = quer(2, "wand", Flaechentyp::wand, 2);
    wand.loecher = {quer(2, nullptr, Flaechentyp::wand, 0.5).punkte};
    s.flaechen = {wand, quer(4, "fenster", Flaechentyp::fenster)};
    EXPECT_EQ(hittest::malZielTreffer(s, kamera(), mitte, groesse)->id, QStringLiteral("fenster"));
    s.flaechen = {quer(2, "moebel", Flaechentyp::moebel)};
    EXPECT_FALSE(hittest::malZielTreffer(s, kamera(), mitte, groesse)) << "not paintable";

    // a ceiling seen from above is paintable only in a single-room view
    Kamera3D vonOben = kamera();
    vonOben.elevationGrad = 89;
    Flaeche3D decke;
    decke.typ = Flaechentyp::decke;
    decke.id = QStringLiteral("decke");
    decke.punkte = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    s.flaechen = {decke};
    EXPECT_FALSE(hittest::malZielTreffer(s, vonOben, mitte, groesse));
    EXPECT_TRUE(hittest::malZielTreffer(s, vonOben, mitte, groesse, {std::nullopt, true}));
}

} // namespace hittest3dtest
