/*
 * Checks the solids built for stairs, railings, columns, chimneys and shafts. The helpers fill one
 * element each, baue runs the builder on a fresh face list, and the tests look at the number of
 * faces or at the bounding box of a range of them. A box contributes six faces, so expected counts
 * are written as boxes × 6, and the faces of one box are taken to lie next to each other in the
 * list.
 */
#include "logik/szene/SzeneBauerArchitektur.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;
using geo3d::Vec3;

namespace {

// Starts inside out, with min above max, so that the first point sets both corners. Without any
// point it stays inside out.
struct Huelle
{
    Vec3 min {std::numeric_limits<double>::max(),
              std::numeric_limits<double>::max(),
              std::numeric_limits<double>::max()};
    Vec3 max {-std::numeric_limits<double>::max(),
              -std::numeric_limits<double>::max(),
              -std::numeric_limits<double>::max()};
};

// Covers the half-open range from von to bis; a negative bis means up to the end of the list.
Huelle huelle(const QList<Flaeche3D> &flaechen, qsizetype von = 0, qsizetype bis = -1)
{
    Huelle h;
    if (bis < 0)
        bis = flaechen.size();
    for (qsizetype i = von; i < bis; ++i)
        for (const auto &p : flaechen.at(i).punkte) {
            h.min = {std::min(h.min.x, p.x), std::min(h.min.y, p.y), std::min(h.min.z, p.z)};
            h.max = {std::max(h.max.x, p.x), std::max(h.max.y, p.y), std::max(h.max.z, p.z)};
        }
    return h;
}

// The walking line is 3 m long. A tread of 0 is derived from it, 3 / 16 = 0.1875 m for 16 risers,
// and a riser height of 0 from the floor height, 2.8 / 16 = 0.175 m.
TreppeInstanz treppe(int steigungen, double auftritt, double breite = 1)
{
    TreppeInstanz t;
    t.id = u"t"_s;
    t.antrittM = {0, 0};
    t.austrittM = {3, 0};
    t.anzahlSteigungen = steigungen;
    t.auftrittM = auftritt;
    t.steigungM = 0;
    t.laufbreiteM = breite;
    return t;
}

GelaenderInstanz gelaender(GelaenderTyp typ, QList<QPointF> punkte)
{
    GelaenderInstanz g;
    g.id = u"g"_s;
    g.typ = typ;
    g.punkteM = std::move(punkte);
    return g;
}

// hoehe is the floor height and z the level of the floor, to which the builder adds all heights.
QList<Flaeche3D> baue(const SzeneBauerArchitektur::Elemente &e, double hoehe = 2.8, double z = 0)
{
    QList<Flaeche3D> f;
    SzeneBauerArchitektur::baueArchitektur(f, e, {}, hoehe, z);
    return f;
}

} // namespace

TEST(Architektur, TreppenUndGelaender)
{
    struct Fall
    {
        const char *name;
        SzeneBauerArchitektur::Elemente e;
        qsizetype flaechen;
    };
    // The elements are given by position: stairs first, railings third, then columns, chimneys and
    // shafts. With a tread of 0.25 m the 12th block is centred at 2.875 m and still fits. The 0.3
    // m railing is shorter than one post spacing and still gets three boxes, while one without
    // length keeps a single box.
    const Fall faelle[] = {
        {"16 Steigungen", {{treppe(16, 0)}, {}, {}, {}, {}, {}}, 16 * 6},
        // the 13th tread would be centred at 3.125 m, beyond the 3 m walking line
        {"Auftritt 0,25", {{treppe(16, 0.25)}, {}, {}, {}, {}, {}}, 12 * 6},
        {"ohne Laufbreite", {{treppe(16, 0, 0)}, {}, {}, {}, {}, {}}, 0},
        // a riser count typed in by mistake stays bounded
        {"eine Milliarde Steigungen",
         {{treppe(1000000000, 0)}, {}, {}, {}, {}, {}},
         SzeneBauerArchitektur::maxTeile * 6},
        // posts at 0, 1.2 and 2.4 m and the handrail
        {"Stabwerk 2,4 m",
         {{}, {}, {gelaender(GelaenderTyp::stabwerk, {{0, 0}, {2.4, 0}})}, {}, {}, {}},
         4 * 6},
        {"Stabwerk 0,3 m",
         {{}, {}, {gelaender(GelaenderTyp::stabwerk, {{0, 0}, {0.3, 0}})}, {}, {}, {}},
         3 * 6},
        {"Stabwerk ohne Laenge",
         {{}, {}, {gelaender(GelaenderTyp::stabwerk, {{1, 1}, {1, 1}})}, {}, {}, {}},
         6},
        {"Bruestung ohne Laenge",
         {{}, {}, {gelaender(GelaenderTyp::bruestung, {{1, 1}, {1, 1}})}, {}, {}, {}},
         0},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(baue(fall.e).size(), fall.flaechen);
    }

    // the last of 16 blocks of a 3 m stair is 16 × 0.175 = 2.8 m high; tread 3 / 16
    const auto stufen = baue({{treppe(16, 0)}, {}, {}, {}, {}, {}});
    // Faces 90 to 95 belong to the 16th block.
    const Huelle letzte = huelle(stufen, 15 * 6, 16 * 6);
    EXPECT_NEAR(letzte.max.z, 2.8, 1e-12);
    EXPECT_NEAR(letzte.max.x - letzte.min.x, 0.1875, 1e-12);
    EXPECT_NEAR(huelle(stufen, 0, 6).max.z, 0.175, 1e-12);
    for (const auto &f : stufen) {
        EXPECT_EQ(f.typ, Flaechentyp::moebel);
        EXPECT_EQ(f.id, u"t"_s);
        EXPECT_EQ(f.farbe, 0xFFBFA98Cu);
    }
}

TEST(Architektur, StuetzenSchornsteinSchacht)
{
    StuetzeInstanz rund;
    rund.id = u"rund"_s;
    rund.querschnitt = StuetzenQuerschnitt::rund;
    rund.abmessungXM = 0.3;
    // A round column takes its diameter from abmessungXM alone; the 9 is there to show up if it
    // were used. The edge lies at 1 + 0.3 / 2 = 1.15.
    rund.abmessungYM = 9;
    rund.positionM = {1, 1};
    const auto runde = baue({{}, {}, {}, {rund}, {}, {}});
    // The circle is drawn with 16 side faces, plus top and bottom.
    ASSERT_EQ(runde.size(), 16 + 2);
    EXPECT_NEAR(huelle(runde).max.x, 1.15, 1e-12);

    StuetzeInstanz gedreht;
    gedreht.id = u"eckig"_s;
    gedreht.abmessungXM = 0.2;
    gedreht.abmessungYM = 0.4;
    gedreht.winkelGrad = 90;
    const Huelle h = huelle(baue({{}, {}, {}, {gedreht}, {}, {}}, 3, 1));
    // After a quarter turn the 0.4 m side lies along x. The column then fills the floor height of
    // 3 m from its base at 1 m, so it ends at 4 m.
    EXPECT_NEAR(h.max.x - h.min.x, 0.4, 1e-12);
    EXPECT_NEAR(h.min.z, 1, 1e-12);
    EXPECT_NEAR(h.max.z, 4, 1e-12);

    SchornsteinInstanz schornstein;
    schornstein.id = u"s"_s;
    schornstein.hoeheUeberFirstM = 0.8;
    // The floor height passed is 0, yet the chimney must rise 3.3 m above its base at 2 m, which
    // is 2.5 m more than its hoeheUeberFirstM.
    EXPECT_NEAR(huelle(baue({{}, {}, {}, {}, {schornstein}, {}}, 0, 2)).max.z, 2 + 3.3, 1e-12);

    SchachtInstanz schacht;
    schacht.id = u"sch"_s;
    // The shaft's polygon is in drawing units, unlike the column's position in metres: 100 / 50 =
    // 2 m.
    schacht.polygon = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const Huelle s = huelle(baue({{}, {}, {}, {}, {}, {schacht}}));
    EXPECT_NEAR(s.max.x - s.min.x, 2, 1e-12);
    EXPECT_NEAR(s.max.y - s.min.y, 2, 1e-12);
}
