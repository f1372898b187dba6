#include "provider/zeichnen/Griffe.h"

#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SchornsteinInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"

#include <QLineF>

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

constexpr double griffToleranz = 1e-9;

void griffPunkt(QPointF ist, QPointF soll)
{
    EXPECT_NEAR(ist.x(), soll.x(), griffToleranz);
    EXPECT_NEAR(ist.y(), soll.y(), griffToleranz);
}

// A site column, a building with a column, and its floor with a table, a floor column and a
// chimney.
ProjektModel griffeProjekt()
{
    MoebelInstanz tisch;
    tisch.id = u"tisch"_s;
    tisch.positionM = {2, 3};
    tisch.breiteM = 1.2;
    tisch.tiefeM = 0.5;
    tisch.winkelGrad = 30;
    SchornsteinInstanz kamin;
    kamin.id = u"kamin"_s;
    kamin.positionM = {5, 5};
    StuetzeInstanz s;
    s.id = u"s-etage"_s;
    EtageModel e;
    e.id = u"e"_s;
    e.moebel = {tisch};
    e.schornsteine = {kamin};
    e.stuetzen = {s};
    GebaeudeModel b;
    b.id = u"b"_s;
    s.id = u"s-haus"_s;
    b.stuetzen = {s};
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    s.id = u"s-platz"_s;
    g.stuetzen = {s};
    g.gebaeude = {b};
    ProjektModel p;
    p.id = u"p"_s;
    p.grundstuecke = {g};
    return p;
}

} // namespace

// Where the handles of a 1.2 × 0.5 m table turned by 30° sit and what a drag makes of it: the
// knob 0.95 m out along the turn, the squares ±0.6 / ±0.25 m along the plan's axes; the pointer
// below, above and left of the centre turns it to 90°, −90° and 180°; a square dragged onto or
// across its fixed corner leaves sides of at least 0.05 m with the centre midway.
TEST(Griffe, TischDrehenUndSkalieren)
{
    const ElementLage tisch {{2, 3}, 1.2, 0.5, 30};
    EXPECT_NEAR(griffe::drehgriffAbstandM(ElementArt::moebel, tisch), 0.95, griffToleranz);
    const double t = 30 * std::numbers::pi / 180;
    griffPunkt(griffe::drehgriff(ElementArt::moebel, tisch),
               (QPointF(2, 3) + 0.95 * QPointF(std::cos(t), std::sin(t))) * 50);
    // a small stool keeps its knob clear of it, a column less far
    EXPECT_NEAR(griffe::drehgriffAbstandM(ElementArt::moebel, {{}, 0.3, 0.3, 0}), 0.7, 1e-9);
    EXPECT_NEAR(griffe::drehgriffAbstandM(ElementArt::stuetze, {{}, 0.3, 0.3, 0}), 0.6, 1e-9);
    const auto ecken = griffe::skalierEcken(tisch);
    griffPunkt(ecken[0], {1.4, 2.75});
    griffPunkt(ecken[1], {2.6, 2.75});
    griffPunkt(ecken[2], {1.4, 3.25});
    griffPunkt(ecken[3], {2.6, 3.25});

    const QPointF mitte = tisch.mitteM * 50;
    EXPECT_NEAR(griffe::winkelZumZeiger(tisch.mitteM, mitte + QPointF(0, 40)), 90, 1e-9);
    EXPECT_NEAR(griffe::winkelZumZeiger(tisch.mitteM, mitte + QPointF(0, -40)), -90, 1e-9);
    EXPECT_NEAR(griffe::winkelZumZeiger(tisch.mitteM, mitte + QPointF(-40, 0)), 180, 1e-9);

    struct Fall
    {
        QPointF zeigerM;
        ElementLage erwartet;
    };
    const QPointF anker = ecken[0];
    const Fall faelle[] = {
        {{3.4, 3.75}, {{2.4, 3.25}, 2.0, 1.0, 30}},
        {anker, {anker, 0.05, 0.05, 30}},
        {{0.4, 2.25}, {{0.9, 2.5}, 1.0, 0.5, 30}},
    };
    for (const Fall &f : faelle) {
        const ElementLage neu = griffe::skaliert(tisch, anker, f.zeigerM);
        griffPunkt(neu.mitteM, f.erwartet.mitteM);
        EXPECT_NEAR(neu.breiteM, f.erwartet.breiteM, griffToleranz);
        EXPECT_NEAR(neu.tiefeM, f.erwartet.tiefeM, griffToleranz);
        EXPECT_EQ(neu.winkelGrad, 30);
    }
}

// Which element a selection's handles belong to: the table on the floor the selection names; a
// column wherever the project holds it, with its holder; a chimney only on the open floor; a
// selected element that is gone gives way to the next kind.
TEST(Griffe, ZielDerAuswahl)
{
    const ProjektModel p = griffeProjekt();
    const projekte::KnotenPfad offen {u"p"_s, u"g"_s, u"b"_s, u"e"_s};
    ZeichenZustand z;
    EXPECT_FALSE(griffe::auswahlZiel(z, p, offen));
    z.auswahl.setze({ElementArt::moebel, u"tisch"_s, u"e"_s});
    auto ziel = griffe::auswahlZiel(z, p, offen);
    ASSERT_TRUE(ziel);
    EXPECT_EQ(ziel->art, ElementArt::moebel);
    EXPECT_EQ(ziel->halter, griffe::Halter::etage);
    EXPECT_EQ(ziel->lage, (ElementLage {{2, 3}, 1.2, 0.5, 30}));
    // a stair or a room has no handles
    ZeichenZustand treppe;
    treppe.auswahl.setze(ElementArt::treppe, u"t"_s);
    EXPECT_FALSE(griffe::auswahlZiel(treppe, p, offen));

    struct Fall
    {
        QString stuetze;
        griffe::Halter halter;
        projekte::KnotenPfad ort;
    };
    const Fall faelle[] = {
        {u"s-platz"_s, griffe::Halter::grundstueck, {u"p"_s, u"g"_s}},
        {u"s-haus"_s, griffe::Halter::gebaeude, {u"p"_s, u"g"_s, u"b"_s}},
        {u"s-etage"_s, griffe::Halter::etage, offen},
    };
    for (const Fall &f : faelle) {
        ZeichenZustand s;
        // the furniture selected is no longer there: the column comes next
        s.auswahl.setze({ElementArt::moebel, u"weg"_s, u"e"_s});
        s.auswahl.setze(ElementArt::stuetze, f.stuetze);
        const auto fund = griffe::auswahlZiel(s, p, std::nullopt);
        ASSERT_TRUE(fund) << f.stuetze.toStdString();
        EXPECT_EQ(fund->halter, f.halter);
        EXPECT_EQ(fund->ort, f.ort);
    }
    ZeichenZustand k;
    k.auswahl.setze(ElementArt::schornstein, u"kamin"_s);
    EXPECT_FALSE(griffe::auswahlZiel(k, p, std::nullopt));
    ASSERT_TRUE(griffe::auswahlZiel(k, p, offen));
    EXPECT_EQ(griffe::auswahlZiel(k, p, offen)->lage.breiteM, 0.5);
}
