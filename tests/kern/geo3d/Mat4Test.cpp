#include "kern/geo3d/Mat4.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using geo3d::Mat4;
using geo3d::Vec3;
using geo3d::Vec4;

namespace {

// products of a few double operations on values near 1
constexpr double rechenToleranz = 1e-12;

void erwarteNahe(const Vec3 &ist, const Vec3 &soll)
{
    EXPECT_NEAR(ist.x, soll.x, rechenToleranz);
    EXPECT_NEAR(ist.y, soll.y, rechenToleranz);
    EXPECT_NEAR(ist.z, soll.z, rechenToleranz);
}

} // namespace

TEST(Mat4, SpeichertSpaltenweiseWieGltf)
{
    const Mat4 v = Mat4::verschiebung({1, 2, 3});
    EXPECT_EQ(v.m[12], 1);
    EXPECT_EQ(v.m[13], 2);
    EXPECT_EQ(v.m[14], 3);
    EXPECT_EQ(v.at(0, 3), 1);
    // a glTF node matrix read in storage order keeps its translation
    const Mat4 g = Mat4::ausSpalten({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1});
    erwarteNahe(g.punkt({0, 0, 0}), {5, 6, 7});
    erwarteNahe(g.richtung({1, 0, 0}), {1, 0, 0});
}

TEST(Mat4, DrehungenUndReihenfolge)
{
    const double viertel = std::numbers::pi / 2;
    struct Fall
    {
        Mat4 drehung;
        Vec3 ein;
        Vec3 aus;
    };
    const Fall faelle[] = {
        {Mat4::rotationZ(viertel), {1, 0, 0}, {0, 1, 0}},
        {Mat4::rotationX(viertel), {0, 1, 0}, {0, 0, 1}},
        {Mat4::rotationY(viertel), {0, 0, 1}, {1, 0, 0}},
        {Mat4::rotationQuaternion(0, 0, std::sin(viertel / 2), std::cos(viertel / 2)),
         {1, 0, 0},
         {0, 1, 0}},
        // an unnormalised quaternion is normalised first; a zero one is no rotation
        {Mat4::rotationQuaternion(0, 0, 2, 2), {1, 0, 0}, {0, 1, 0}},
        {Mat4::rotationQuaternion(0, 0, 0, 0), {1, 2, 3}, {1, 2, 3}},
    };
    for (const auto &fall : faelle)
        erwarteNahe(fall.drehung.punkt(fall.ein), fall.aus);

    // in a * b, b applies first: rotate about the origin, then move
    const Mat4 t = Mat4::verschiebung({10, 0, 0}) * Mat4::rotationZ(viertel);
    erwarteNahe(t.punkt({1, 0, 0}), {10, 1, 0});
    erwarteNahe(t.richtung({1, 0, 0}), {0, 1, 0});
}

TEST(Mat4, InverseUndDeterminante)
{
    const Mat4 a = Mat4::verschiebung({1, -2, 3}) * Mat4::rotationX(0.3) * Mat4::rotationZ(1.1)
        * Mat4::skalierung({2, 0.5, 4});
    EXPECT_NEAR(a.determinante(), 4.0, rechenToleranz);
    const auto inv = a.invertiert();
    ASSERT_TRUE(inv.has_value());
    const Mat4 eins = *inv * a;
    for (int z = 0; z < 4; ++z)
        for (int s = 0; s < 4; ++s)
            EXPECT_NEAR(eins.at(z, s), z == s ? 1.0 : 0.0, rechenToleranz);
    // a full projective matrix inverts too
    const Mat4 p = Mat4::perspektive(0.8, 1.5, 0.05, 500) * a;
    const Mat4 pe = *p.invertiert() * p;
    for (int z = 0; z < 4; ++z)
        for (int s = 0; s < 4; ++s)
            EXPECT_NEAR(pe.at(z, s), z == s ? 1.0 : 0.0, 1e-9);

    EXPECT_FALSE(Mat4::skalierung({1, 0, 1}).invertiert().has_value());
    EXPECT_EQ(Mat4::skalierung({1, 0, 1}).determinante(), 0);
    EXPECT_EQ(a.transponiert().transponiert(), a);
}

TEST(Mat4, BlickUndPerspektive)
{
    const Vec3 auge {3, -4, 2};
    const Vec3 ziel {3, 0, 2};
    const Mat4 blick = Mat4::blickAuf(auge, ziel, {0, 0, 1});
    erwarteNahe(blick.punkt(auge), {0, 0, 0});
    // the target lies straight ahead on the camera's -z axis, world up stays up
    erwarteNahe(blick.punkt(ziel), {0, 0, -4});
    erwarteNahe(blick.richtung({0, 0, 1}), {0, 1, 0});
    erwarteNahe(blick.richtung({1, 0, 0}), {1, 0, 0});

    const double nah = 0.05;
    const double fern = 500;
    const double halbeHoehe = std::tan(25.0 * std::numbers::pi / 180);
    const Mat4 p = Mat4::perspektive(50.0 * std::numbers::pi / 180, 2.0, nah, fern);
    struct Fall
    {
        Vec3 kamera;
        Vec3 ndc;
    };
    const Fall faelle[] = {
        {{0, 0, -nah}, {0, 0, -1}},
        {{0, 0, -fern}, {0, 0, 1}},
        // top edge of the view at distance 10, and the right edge at twice the width
        {{0, 10 * halbeHoehe, -10}, {0, 1, 0}},
        {{20 * halbeHoehe, 0, -10}, {1, 0, 0}},
    };
    for (const auto &fall : faelle) {
        const Vec4 clip = p * Vec4 {fall.kamera.x, fall.kamera.y, fall.kamera.z, 1};
        EXPECT_NEAR(clip.w, -fall.kamera.z, rechenToleranz);
        const Vec3 ndc = clip.xyz() / clip.w;
        EXPECT_NEAR(ndc.x, fall.ndc.x, 1e-9);
        EXPECT_NEAR(ndc.y, fall.ndc.y, 1e-9);
        if (fall.ndc.z != 0) {
            EXPECT_NEAR(ndc.z, fall.ndc.z, 1e-9);
        }
    }
}
