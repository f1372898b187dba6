#include "logik/plan/BemassungRenderer.h"

#include "AufzeichnungsGeraet.h"
#include "models/elemente/BemassungInstanz.h"

#include <QPainter>

#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double bmToleranz = 1e-9;
constexpr QRgb bmLinie = 0xFF1A1A1A;

BemassungInstanz kette(QList<QPointF> punkteM)
{
    BemassungInstanz b;
    b.stuetzpunkteM = std::move(punkteM);
    return b;
}

Aufzeichnung bmZeichne(const BemassungInstanz &b)
{
    return zeichneAuf([&](QPainter &p) {
        const QTransform vorher = p.worldTransform();
        plan::BemassungRenderer::zeichne(b, p, 0xFFFFFFFF, bmLinie);
        EXPECT_EQ(p.worldTransform(), vorher);
    });
}

} // namespace

TEST(BemassungRenderer, LaengenText)
{
    struct Fall
    {
        double m;
        QString text;
    };
    const Fall faelle[] = {
        {0.996, u"100"_s},
        {1.0, u"1,00"_s},
        {0.004, u"0"_s},
        {0.85, u"85"_s},
        {0.005, u"1"_s},
        {2.5, u"2,50"_s},
        {12.345, u"12,35"_s},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.m);
        EXPECT_EQ(plan::BemassungRenderer::formatMeter(f.m), f.text);
    }
}

TEST(BemassungRenderer, NichtsOhneLaenge)
{
    EXPECT_TRUE(bmZeichne(kette({{1, 1}})).leer());
    // first and last point 0.005 units apart: nothing, also with a point far away between them
    EXPECT_TRUE(bmZeichne(kette({{1, 1}, {5, 5}, {1.0001, 1}})).leer());
}

TEST(BemassungRenderer, SeiteTexteUndManuelleZahlen)
{
    BemassungInstanz b = kette({{0, 0}, {1, 0}, {1.5, 0}});
    b.manuelleMasszahlen = QMap<int, QString> {{1, u"x"_s}, {7, u"nie"_s}};
    b.bezeichnung = u""_s;
    const auto rechts = bmZeichne(b);
    EXPECT_EQ(rechts.texte, (QStringList {u"1,00"_s, u"x"_s}));
    // rechts on a chain to the right: the dimension line 1 m (50 units) below the points
    const auto linien = rechts.linienIn(bmLinie);
    ASSERT_FALSE(linien.isEmpty());
    EXPECT_EQ(linien.first(), QLineF(0, 50, 75, 50));
    // extension lines run 2 units past the dimension line
    EXPECT_EQ(linien[1], QLineF(0, 0, 0, 52));

    b.seite = MasskettenSeite::links;
    EXPECT_EQ(bmZeichne(b).linienIn(bmLinie).first(), QLineF(0, -50, 75, -50));

    // right to left with rechts: the line lies above and the texts still read left to right
    BemassungInstanz rueck = kette({{2, 0}, {0, 0}});
    const auto r = bmZeichne(rueck);
    EXPECT_EQ(r.linienIn(bmLinie).first(), QLineF(100, -50, 0, -50));
    EXPECT_EQ(r.texte, QStringList {u"2,00"_s});
}

TEST(BemassungRenderer, PfeileZeigenZumLetztenPunkt)
{
    BemassungInstanz b = kette({{0, 0}, {2, 0}});
    b.pfeilStil = MasspfeilStil::pfeil;
    for (const auto seite : {MasskettenSeite::rechts, MasskettenSeite::links}) {
        b.seite = seite;
        const auto spitzen = bmZeichne(b).fuellungenIn(bmLinie);
        ASSERT_EQ(spitzen.size(), 2);
        // tip at the point, base 3 units back towards the first point
        EXPECT_NEAR(spitzen[1].boundingRect().right(), 100, bmToleranz);
        EXPECT_NEAR(spitzen[1].boundingRect().left(), 97, bmToleranz);
    }
    b.pfeilStil = MasspfeilStil::punkt;
    EXPECT_NEAR(bmZeichne(b).fuellungenIn(bmLinie).first().boundingRect().width(), 3, bmToleranz);
}
