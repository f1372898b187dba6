#include "logik/material/FarbReflexion.h"

#include "logik/material/RalKataloge.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Reference values were computed separately from the published formulas (IEC 61966-2-1 sRGB
// transfer, BT.709 luminance weights, CIE L*a*b* with the D65 white point), not with this code.
constexpr double farbToleranz = 5e-6;
} // namespace

TEST(FarbReflexion, RelativeLuminanz)
{
    struct Fall
    {
        qint64 farbe;
        double rho;
    };
    const Fall faelle[] = {
        {0xFFFFFF, 1.0},
        {0x000000, 0.0},
        {0x808080, 0.2158605},
        {0xFF808080, 0.2158605}, // alpha bits are ignored
        {0xFF0000, 0.2126},
        {0x00FF00, 0.7152},
        {0x0000FF, 0.0722},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.farbe);
        EXPECT_NEAR(material::reflexionsgradAusRgb(f.farbe), f.rho, farbToleranz);
    }
    EXPECT_DOUBLE_EQ(material::aufDreiStellen(material::reflexionsgradAusRgb(0xCDBA88)), 0.499);
    EXPECT_DOUBLE_EQ(material::aufDreiStellen(material::reflexionsgradAusRgb(0xD7D7D7)), 0.68);
}

TEST(FarbReflexion, LabZuSrgb)
{
    struct Fall
    {
        double l;
        double a;
        double b;
        std::optional<qint64> farbe;
    };
    const Fall faelle[] = {
        {50, 0, 0, 0x777777},
        {20, 40, 0, 0x620932},
        {20, 50, 0, std::nullopt},
        {100, 0, 0, 0xFFFFFF},
        {0, 0, 0, 0x000000},
        {60, 30 * 0.766044443118978, 30 * 0.6427876096865393, 0xC18170},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.l);
        EXPECT_EQ(material::labZuSrgbHex(f.l, f.a, f.b), f.farbe);
    }
}

TEST(RalKataloge, ClassicUndDesignGitter)
{
    const QList<Material> &classic = ralkatalog::classic();
    ASSERT_EQ(classic.size(), 213);
    EXPECT_EQ(classic.first().id, u"ral-1000"_s);
    EXPECT_EQ(classic.first().bezeichnung, u"RAL 1000 Grünbeige"_s);
    QHash<QString, const Material *> classicNachId;
    for (const Material &m : classic)
        classicNachId.insert(m.id, &m);
    ASSERT_TRUE(classicNachId.contains(u"ral-9010"_s));
    EXPECT_DOUBLE_EQ(classicNachId[u"ral-9010"_s]->licht->rho, 1.0);
    EXPECT_DOUBLE_EQ(classicNachId[u"ral-7035"_s]->licht->rho, 0.68);
    EXPECT_DOUBLE_EQ(classicNachId[u"ral-1000"_s]->licht->rho, 0.499);
    EXPECT_EQ(classicNachId[u"ral-7016"_s]->bezeichnung, u"RAL 7016 Anthrazitgrau"_s);

    const QList<Material> &design = ralkatalog::design();
    ASSERT_EQ(design.size(), 1580);
    QHash<int, int> proChroma;
    QHash<QString, const Material *> nachId;
    for (const Material &m : design) {
        nachId.insert(m.id, &m);
        ++proChroma[m.id.right(2).toInt()];
    }
    EXPECT_EQ(nachId.size(), 1580);
    const QHash<int, int> erwartet {
        {0, 288}, {10, 288}, {20, 280}, {30, 237}, {40, 184}, {50, 132}, {60, 99}, {70, 72}};
    EXPECT_EQ(proChroma, erwartet);
    EXPECT_TRUE(nachId.contains(u"ral-d-h000-l20-c40"_s));
    EXPECT_FALSE(nachId.contains(u"ral-d-h000-l20-c50"_s));
    ASSERT_TRUE(nachId.contains(u"ral-d-h090-l85-c70"_s));
    const Material &gelb = *nachId[u"ral-d-h090-l85-c70"_s];
    EXPECT_EQ(gelb.optik->rgbHex, 0xF8D147);
    EXPECT_EQ(gelb.bezeichnung, u"RAL D H090 L85 C70"_s);
    EXPECT_EQ(gelb.quelle, u"RAL Design Plus"_s);
    EXPECT_DOUBLE_EQ(gelb.licht->rho, 0.66);
    // greys take the lightness's own luminance
    EXPECT_DOUBLE_EQ(nachId[u"ral-d-h200-l50-c00"_s]->licht->rho, 0.184);
    EXPECT_DOUBLE_EQ(nachId[u"ral-d-h040-l60-c30"_s]->licht->rho, 0.281);
}
