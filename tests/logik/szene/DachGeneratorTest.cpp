/*
 * Checks the roof generator on rectangular house outlines in drawing units, at 50 units per metre.
 * Small helpers build an outline and a roof description, which go through berechneDach; the tests
 * then read face counts, face types and single corner points of the returned mesh. Some checks
 * pick faces and corners by fixed index, so the order in which the generator emits them is part of
 * what is tested.
 */
#include "logik/szene/DachGenerator.h"

#include "kern/Log.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// drawing-unit arithmetic on values of a few hundred
constexpr double dachToleranz = 1e-9;

// The rectangle is turned by winkelRad about its first corner, which then lies at (100, 200). With
// the house off the origin, a mix-up between local and drawing coordinates changes the results.
// 500 × 300 stands for 10 × 6 m.
QList<QPointF> hausUmriss(double breite, double tiefe, double winkelRad = 0)
{
    const double c = std::cos(winkelRad);
    const double s = std::sin(winkelRad);
    QList<QPointF> r;
    for (const QPointF &p :
         {QPointF(0, 0), QPointF(breite, 0), QPointF(breite, tiefe), QPointF(0, tiefe)})
        r.append(QPointF(100 + p.x() * c - p.y() * s, 200 + p.x() * s + p.y() * c));
    return r;
}

// Heights and overhang are in metres and the ridge angle in degrees, unlike the outline, which is
// in drawing units. An overhang of 0.5 therefore becomes 25 units in the mesh.
DachData dach(DachForm form, double traufe, double first, double ueberstand, double winkel = 0)
{
    DachData d;
    d.form = form;
    d.traufhoeheM = traufe;
    d.firsthoeheM = first;
    d.ueberstandM = ueberstand;
    d.firstWinkelGrad = winkel;
    return d;
}

// The start value lies far below every height used here, so the first point replaces it. A mesh
// without points returns -1e300 and so fails the comparison with an expected peak.
double hoechstesZ(const DachMesh &m)
{
    double z = -1e300;
    for (const auto &f : m.flaechen)
        for (const auto &p : f.punkte)
            z = std::max(z, p.z);
    return z;
}

} // namespace

TEST(DachGenerator, RechteckUndFirstrichtung)
{
    struct Fall
    {
        const char *name;
        QList<QPointF> umriss;
        double winkelGrad;
    };
    // The angle follows the longer side: 300 × 500 expects 90 although its first edge runs along
    // x.
    const Fall faelle[] = {
        {"10 x 6", hausUmriss(500, 300), 0},
        {"um 30 Grad gedreht", hausUmriss(500, 300, std::numbers::pi / 6), 30},
        {"6 x 10", hausUmriss(300, 500), 90},
        // a repeated corner gives an edge of length 0, which is passed over
        {"doppelte Ecke", {{0, 0}, {0, 0}, {500, 0}, {500, 300}, {0, 300}}, 0},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_NEAR(dachgenerator::findeBesteRotation(fall.umriss).winkelRad * 180
                        / std::numbers::pi,
                    fall.winkelGrad,
                    1e-9);
    }

    struct Richtung
    {
        double grad;
        bool entlang;
    };
    // The ridge runs across x from 45 up to, but not including, 135 degrees, so both limits are
    // tested on each side. A negative angle is accepted: -30 has the same direction as 150 and
    // counts as along. NaN must give false.
    const Richtung richtungen[] = {{0, true},
                                   {44.9, true},
                                   {45, false},
                                   {90, false},
                                   {134.9, false},
                                   {135, true},
                                   {-30, true},
                                   {std::nan(""), false}};
    for (const auto &r : richtungen)
        EXPECT_EQ(dachgenerator::firstEntlangX(r.grad), r.entlang) << r.grad;
}

TEST(DachGenerator, FormenAusEinemUmriss)
{
    logbuch::Mitschnitt mitschnitt;
    const QList<QPointF> haus = hausUmriss(500, 300);
    struct Fall
    {
        const char *name;
        DachData dach;
        int flaechen;
        int giebel;
    };
    // A flat roof gains four parapet faces once traufhoeheM is above 0: 1 + 4 = 5. A gable roof
    // has two planes and two gables; an overhang adds two more faces of type giebel, so 6 and 4.
    // The pitched roof without overhang is one plane closed by three upright faces.
    const Fall faelle[] = {
        {"Flachdach ohne Attika", dach(DachForm::flachdach, 0, 0, 0), 1, 0},
        {"Flachdach mit Attika", dach(DachForm::flachdach, 1, 0, 0), 5, 0},
        {"Satteldach ohne Ueberstand", dach(DachForm::satteldach, 0, 3, 0), 4, 2},
        {"Satteldach mit Ueberstand", dach(DachForm::satteldach, 0, 3, 0.5), 6, 4},
        {"Satteldach quer", dach(DachForm::satteldach, 0, 3, 0.5, 90), 6, 4},
        {"Pultdach ohne Ueberstand", dach(DachForm::pultdach, 0, 3, 0), 4, 3},
        {"Walmdach", dach(DachForm::walmdach, 0, 3, 0.5), 4, 0},
        {"Zeltdach", dach(DachForm::zeltdach, 0, 3, 0.5), 4, 0},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const DachMesh m = dachgenerator::berechneDach(fall.dach, haus, 300);
        EXPECT_EQ(m.flaechen.size(), fall.flaechen);
        int giebel = 0;
        for (const auto &f : m.flaechen)
            giebel += f.typ == DachFlaechenTyp::giebel ? 1 : 0;
        EXPECT_EQ(giebel, fall.giebel);
        EXPECT_EQ(m.umriss.size(), 4);
        // A flat roof peaks at its traufhoeheM, the other forms at firsthoeheM, both above the
        // base of 300. A ridge of 3 m gives 300 + 3 × 50 = 450.
        const double spitze = fall.dach.form == DachForm::flachdach
            ? 300 + fall.dach.traufhoeheM * 50
            : 300 + fall.dach.firsthoeheM * 50;
        EXPECT_NEAR(hoechstesZ(m), spitze, dachToleranz);
    }
    // The logged rectangle is the house without its overhang, which is listed separately as 0.5 m
    // × 50 = 25 px.
    EXPECT_TRUE(mitschnitt.enthaelt(
        u"[DachGen-OBB] form=satteldach winkel=0.0° lokalRect=500.0×300.0 px ueberstand=25.0 px footprintN=4"_s));
    // An empty outline must come back as a mesh without faces.
    EXPECT_TRUE(
        dachgenerator::berechneDach(dach(DachForm::satteldach, 0, 3, 0), {}, 0).flaechen.isEmpty());
}

TEST(DachGenerator, SatteldachWandhoeheUnterDemUeberstand)
{
    logbuch::Mitschnitt mitschnitt;
    // 0.5 m overhang on a 6 m deep house with a 3 m ridge: f = 25 / 175
    const DachMesh m =
        dachgenerator::berechneDach(dach(DachForm::satteldach, 0, 3, 0.5), hausUmriss(500, 300), 0);
    // Stops the test here if faces are absent, since the next line reads index 4.
    ASSERT_EQ(m.flaechen.size(), 6);
    const DachFlaeche &streifen = m.flaechen.at(4);
    EXPECT_EQ(streifen.typ, DachFlaechenTyp::giebel);
    // The plane climbs 150 units over half the depth plus overhang, 150 + 25 = 175. The wall
    // stands 25 units in from the eave, so the roof is 150 × 25 / 175 high there.
    EXPECT_NEAR(streifen.punkte.at(2).z, 150.0 * 25 / 175, dachToleranz);
    EXPECT_NEAR(streifen.punkte.at(2).z, 21.43, 0.01);
}

TEST(DachGenerator, WalmdachFirstKreuztSichNie)
{
    logbuch::Mitschnitt mitschnitt;
    const QList<QPointF> haus = hausUmriss(500, 300);
    // along: on the 11 × 7 m overhang rectangle the ridge is 11 − 7 = 4 m long
    const DachMesh entlang =
        dachgenerator::berechneDach(dach(DachForm::walmdach, 0, 3, 0.5), haus, 0);
    ASSERT_EQ(entlang.flaechen.size(), 4);
    // Corners 2 and 3 of the first plane are the two ends of the ridge, in falling x order.
    const DachPunkt p2 = entlang.flaechen.at(0).punkte.at(2);
    const DachPunkt p1 = entlang.flaechen.at(0).punkte.at(3);
    // The overhang widens both sides by 2 × 25, giving 550 × 350. Equal slopes take half the depth
    // off each end, which leaves 550 - 350 = 200 units.
    EXPECT_NEAR(p2.x - p1.x, 550 - 350, dachToleranz);
    EXPECT_EQ(entlang.flaechen.at(2).punkte.size(), 3);

    // across the longer side the equal slopes cannot form a ridge: the planes meet in one apex
    const DachMesh quer =
        dachgenerator::berechneDach(dach(DachForm::walmdach, 0, 3, 0.5, 90), haus, 0);
    // The same formula would give 350 - 550 = -200 here, a ridge whose ends have passed each
    // other. All four faces must be triangles instead.
    ASSERT_EQ(quer.flaechen.size(), 4);
    for (const auto &f : quer.flaechen) {
        ASSERT_EQ(f.punkte.size(), 3);
        // The apex is the centre of the house: 100 + 500 / 2 = 350 and 200 + 300 / 2 = 350.
        EXPECT_NEAR(f.punkte.at(2).x, 350, dachToleranz);
        EXPECT_NEAR(f.punkte.at(2).y, 350, dachToleranz);
    }

    // a nearly square overhang rectangle is a pyramid as well
    const DachMesh quadrat =
        dachgenerator::berechneDach(dach(DachForm::walmdach, 0, 3, 0), hausUmriss(300, 299.5), 0);
    for (const auto &f : quadrat.flaechen)
        EXPECT_EQ(f.punkte.size(), 3);
}
