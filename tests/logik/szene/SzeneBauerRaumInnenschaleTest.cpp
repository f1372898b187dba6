/*
 * Checks the inner wall faces of a room and the openings cut into them. The schale helper sends a
 * floor polygon and a list of openings through the builder and returns the faces. Each polygon
 * edge yields one wall, whose id ends in the edge's index; an opening adds a hole to that wall
 * and, depending on its type and size, further faces that fill it.
 */
#include "logik/szene/SzeneBauerRaumInnenschale.h"

#include "logik/szene/SzenenPuffer.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using geo3d::Vec3;

namespace {

// Edge 0 runs from x = 0 to x = 3 at y = 0, so a position along it can be read directly as x.
const QList<Vec3> schalenRechteck {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}};

WandOeffnung oeffnung(WandOeffnungsTyp typ, int kante, double position, double breite)
{
    WandOeffnung oe;
    oe.id = u"o"_s;
    oe.typ = typ;
    oe.kanteIndex = kante;
    oe.positionEntlangM = position;
    oe.breiteM = breite;
    return oe;
}

QList<Flaeche3D>
schale(const QList<Vec3> &polygon, const QList<WandOeffnung> &oeffnungen, double hoehe = 2.5)
{
    QList<Flaeche3D> f;
    RaumModel raum;
    raum.id = u"r"_s;
    SzeneBauerRaumInnenschale::baueRaumInnenschaleWaende(
        f, {}, oeffnungen, raum, hoehe, u"r"_s, polygon, {}, LichtDienste {}, 500);
    return f;
}

} // namespace

TEST(RaumInnenschale, NormalenZeigenInDenRaum)
{
    // The same room with its corners in the opposite order. The normals must point inwards either
    // way.
    QList<Vec3> umgekehrt(schalenRechteck.rbegin(), schalenRechteck.rend());
    for (const auto &polygon : {schalenRechteck, umgekehrt}) {
        const auto flaechen = schale(polygon, {});
        ASSERT_EQ(flaechen.size(), 4);
        for (const auto &f : flaechen) {
            EXPECT_EQ(f.typ, Flaechentyp::wand);
            EXPECT_TRUE(f.id->startsWith(u"wandinnen:r:"_s));
            // Corners 0 and 2 are diagonal, so their mean is the centre of the wall. The room's
            // centre is then taken at the same height, which leaves only the horizontal direction
            // to compare.
            const Vec3 mitte = (f.punkte.at(0) + f.punkte.at(2)) * 0.5;
            EXPECT_GT(f.normale->dot(Vec3 {1.5, 1, mitte.z} - mitte), 0);
            EXPECT_FALSE(f.ausblendNormale.has_value());
        }
    }
}

TEST(RaumInnenschale, OeffnungenSchneidenUndFuellen)
{
    struct Fall
    {
        const char *name;
        WandOeffnung oe;
        double hoehe;
        // the cut-out along the edge and in height; none when nothing is cut
        std::optional<std::array<double, 4>> loch;
        int teile;
    };
    // Sill and height of 0 count as not given: the window then reaches from 0.9 to 2.1 m, and a
    // room of 2.0 m cuts it off at its ceiling.
    WandOeffnung fensterOhneMasse = oeffnung(WandOeffnungsTyp::fenster, 0, 1.5, 1);
    fensterOhneMasse.bruestungshoeheM = 0;
    fensterOhneMasse.fensterhoeheM = 0;
    WandOeffnung kleinesFenster = oeffnung(WandOeffnungsTyp::fenster, 0, 1.5, 0.3);
    kleinesFenster.bruestungshoeheM = 1;
    kleinesFenster.fensterhoeheM = 0.2;
    // At 0.15 m a third of the height is only 0.05 m, and a single face replaces the nine of a
    // framed window.
    WandOeffnung flachesFenster = kleinesFenster;
    flachesFenster.fensterhoeheM = 0.15;
    // The hole is given as start, end, bottom and top, and the last number counts the faces beyond
    // the four walls. The door asked for at 0.2 m moves to 0.45 m, half its width, and so spans 0
    // to 0.9. A passage is open over the full room height and gets no filling. An opening 0.03 m
    // wide, or one on edge 9 of a room with four edges, changes nothing.
    const Fall faelle[] = {
        // clamped to half its width from the edge's start
        {"Tuer am Anfang",
         oeffnung(WandOeffnungsTyp::tuer, 0, 0.2, 0.9),
         2.5,
         std::array {0.0, 0.9, 0.0, 2.1},
         1},
        {"Fenster ohne Masse", fensterOhneMasse, 2.5, std::array {1.0, 2.0, 0.9, 2.1}, 9},
        {"Fenster im niedrigen Raum", fensterOhneMasse, 2.0, std::array {1.0, 2.0, 0.9, 2.0}, 9},
        // g = 0.2 / 3 leaves room for the frame: reveals, bars and glass
        {"kleines Fenster", kleinesFenster, 2.5, std::array {1.35, 1.65, 1.0, 1.2}, 9},
        {"flaches Fenster", flachesFenster, 2.5, std::array {1.35, 1.65, 1.0, 1.15}, 1},
        {"Durchbruch",
         oeffnung(WandOeffnungsTyp::durchbruch, 0, 1.5, 1),
         2.5,
         std::array {1.0, 2.0, 0.0, 2.5},
         0},
        {"zu schmal", oeffnung(WandOeffnungsTyp::tuer, 0, 1.5, 0.03), 2.5, std::nullopt, 0},
        {"falsche Kante", oeffnung(WandOeffnungsTyp::tuer, 9, 1.5, 0.9), 2.5, std::nullopt, 0},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto flaechen = schale(schalenRechteck, {fall.oe}, fall.hoehe);
        ASSERT_EQ(flaechen.size(), 4 + fall.teile);
        // The wall is looked up by its id, as the filling faces share the list with the walls.
        const auto wand = std::find_if(flaechen.cbegin(), flaechen.cend(), [](const Flaeche3D &f) {
            return f.id == u"wandinnen:r:0"_s;
        });
        ASSERT_NE(wand, flaechen.cend());
        ASSERT_EQ(wand->loecher.size(), fall.loch ? 1 : 0);
        // Without an expected hole there is neither an optional value nor a list entry to read
        // below.
        if (!fall.loch)
            continue;
        const auto &l = wand->loecher.first();
        // The hole's corners start at the bottom: 0 and 1 are its two lower ends, 2 is on its
        // upper edge.
        EXPECT_NEAR(l.at(0).x, (*fall.loch)[0], 1e-12);
        EXPECT_NEAR(l.at(1).x, (*fall.loch)[1], 1e-12);
        EXPECT_NEAR(l.at(0).z, (*fall.loch)[2], 1e-12);
        EXPECT_NEAR(l.at(2).z, (*fall.loch)[3], 1e-12);
    }

    // on an edge shorter than the door, the door is centred
    const auto kurz = schale({{0, 0, 0}, {0.8, 0, 0}, {0.8, 2, 0}, {0, 2, 0}},
                             {oeffnung(WandOeffnungsTyp::tuer, 0, 0.2, 0.9)});
    // Keeping half the width, 0.45 m, clear of both ends would need a position of at least 0.45
    // and at most 0.35 m. No such position exists, so the middle of the 0.8 m edge is used.
    EXPECT_NEAR((kurz.at(0).punkte.at(0).x + kurz.at(0).punkte.at(1).x) / 2, 0.4, 1e-12);
}

TEST(RaumInnenschale, StockwerkHoehe)
{
    // a room of the second floor: base 3.0 m, floor height 3.0 m
    QList<Vec3> oben;
    for (const auto &p : schalenRechteck)
        oben.append(p + Vec3 {0, 0, 3});
    const auto flaechen = schale(oben, {}, 3);
    for (const auto &f : flaechen) {
        // The room height counts from the polygon's own z: 3 + 3 = 6. Taken as an absolute level,
        // it would leave a wall of height 0.
        EXPECT_DOUBLE_EQ(f.punkte.at(0).z, 3);
        EXPECT_DOUBLE_EQ(f.punkte.at(2).z, 6);
    }
}
