/*
 * Cuts single openings into one fixed straight wall and checks both results of the builder: the
 * hole rings it returns for the two wall faces and the faces it appends to the list. Since the
 * wall runs along x, an opening is described by its extent in x and z alone. The first test
 * compares the rings with the expected extents, including openings that have to be moved, clipped
 * or left out. The other two pick the appended faces by id, colour and normals to check frame,
 * leaf, threshold, reveals and glass.
 */
#include "logik/szene/SzeneBauerWandOeffnung.h"

#include "logik/szene/SzenenPuffer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;
using geo3d::Vec2;
using geo3d::Vec3;

namespace {

// Absorbs rounding from sums such as 2 - 0.45; it is far below any size that matters here.
constexpr double oeffnungsToleranz = 1e-9;

// a wall 4 m long along +x from the origin, 0.24 m thick, 0 to 2.5 m high
const WandRahmen rahmen {{0, 0}, {1, 0}, {0, 1}};
constexpr double wandLaenge = 4;
// Half the wall's thickness: the two wall faces lie at y = +0.12 and y = -0.12.
constexpr double halb = 0.12;

// Starts inverted, so the first point sets all four limits. The member order matters because the
// expected values are listed as x0, x1, z0, z1.
struct Ausdehnung
{
    double x0 = std::numeric_limits<double>::max();
    double x1 = -std::numeric_limits<double>::max();
    double z0 = std::numeric_limits<double>::max();
    double z1 = -std::numeric_limits<double>::max();
};

Ausdehnung ausdehnung(const QList<Vec3> &punkte)
{
    Ausdehnung a;
    for (const auto &p : punkte) {
        a.x0 = std::min(a.x0, p.x);
        a.x1 = std::max(a.x1, p.x);
        a.z0 = std::min(a.z0, p.z);
        a.z1 = std::max(a.z1, p.z);
    }
    return a;
}

// Gathers the points of all faces with the id, since a part such as the door leaf consists of
// several. If none match, the extent stays inverted and the checks on it fail.
Ausdehnung ausdehnungMitId(const QList<Flaeche3D> &flaechen, const QString &id)
{
    QList<Vec3> alle;
    for (const auto &f : flaechen)
        if (f.id == id)
            alle += f.punkte;
    return ausdehnung(alle);
}

// The position is the opening's middle along the wall, not its start: 0.9 m at 2 covers 1.55 to
// 2.45. Parts of the opening get ids derived from "o", such as "o#fuellung".
WandOeffnung oeffnung(WandOeffnungsTyp typ, double breite, double position)
{
    WandOeffnung oe;
    oe.id = u"o"_s;
    oe.typ = typ;
    oe.breiteM = breite;
    oe.positionEntlangM = position;
    return oe;
}

} // namespace

TEST(WandOeffnung, LochHatDieGroesseDerOeffnung)
{
    struct Fall
    {
        const char *name;
        WandOeffnung oe;
        // When set, it takes precedence over the position stored in the opening. Its projection
        // onto the wall counts, so (3.9, 0.3) means 3.9 m along, and the 0.9 m door is pushed back
        // to a middle of 3.55.
        std::optional<Vec2> mittelpunkt;
        // expected hole: along x0..x1, height z0..z1; none when nothing is built
        std::optional<Ausdehnung> loch;
    };
    WandOeffnung fenster = oeffnung(WandOeffnungsTyp::fenster, 1.2, 2);
    fenster.bruestungshoeheM = 0.9;
    fenster.fensterhoeheM = 1.2;
    WandOeffnung fensterOhneMasse = fenster;
    fensterOhneMasse.bruestungshoeheM = 0;
    fensterOhneMasse.fensterhoeheM = 0;
    WandOeffnung hoheTuer = oeffnung(WandOeffnungsTyp::tuer, 1, 2);
    // Higher than the 2.5 m wall, so the hole has to stop at the wall's top.
    hoheTuer.tuerhoeheM = 3;
    // Centred at 0.3 it would begin at -0.3; the middle moves to 0.6. An opening wider than the
    // wall cannot be fitted that way and is centred instead: 5 m around 2 gives -0.5 to 4.5.
    WandOeffnung durchbruch = oeffnung(WandOeffnungsTyp::durchbruch, 1.2, 0.3);
    const Fall faelle[] = {
        {"Tuer",
         oeffnung(WandOeffnungsTyp::tuer, 0.9, 2),
         std::nullopt,
         Ausdehnung {1.55, 2.45, 0, 2.1}},
        {"Fenster", fenster, std::nullopt, Ausdehnung {1.4, 2.6, 0.9, 2.1}},
        // a window without sizes gets the same 0.9–2.1 m as the room's inner shell shows
        {"Fenster ohne Masse", fensterOhneMasse, std::nullopt, Ausdehnung {1.4, 2.6, 0.9, 2.1}},
        {"Tuer hoeher als die Wand", hoheTuer, std::nullopt, Ausdehnung {1.5, 2.5, 0, 2.5}},
        // moved inwards so that it ends at the wall start; full wall height without own height
        {"Durchbruch am Ende", durchbruch, std::nullopt, Ausdehnung {0, 1.2, 0, 2.5}},
        // the midpoint projects 0.1 m from the wall end: moved flush with the end
        {"Mittelpunkt am Ende",
         oeffnung(WandOeffnungsTyp::tuer, 0.9, 0),
         Vec2 {3.9, 0.3},
         Ausdehnung {3.1, 4, 0, 2.1}},
        {"breiter als die Wand",
         oeffnung(WandOeffnungsTyp::durchbruch, 5, 1),
         std::nullopt,
         Ausdehnung {-0.5, 4.5, 0, 2.5}},
        {"zu schmal", oeffnung(WandOeffnungsTyp::fenster, 0.03, 2), std::nullopt, std::nullopt},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        QList<Flaeche3D> flaechen;
        const auto loecher = SzeneBauerWandOeffnung::baueWandOeffnung(
            flaechen, fall.mittelpunkt, fall.oe, {}, wandLaenge, 2.5, halb, rahmen, 0, 2.5, 0);
        ASSERT_EQ(loecher.has_value(), fall.loch.has_value());
        if (!loecher) {
            // An opening that is too narrow must leave no trace: neither a hole nor loose faces.
            EXPECT_TRUE(flaechen.isEmpty());
            continue;
        }
        // Both wall faces get a hole of the same extent; the checks on y below tell which ring
        // belongs to which side.
        for (const auto &ring : {loecher->plus, loecher->minus}) {
            const Ausdehnung a = ausdehnung(ring);
            EXPECT_NEAR(a.x0, fall.loch->x0, oeffnungsToleranz);
            EXPECT_NEAR(a.x1, fall.loch->x1, oeffnungsToleranz);
            EXPECT_NEAR(a.z0, fall.loch->z0, oeffnungsToleranz);
            EXPECT_NEAR(a.z1, fall.loch->z1, oeffnungsToleranz);
        }
        EXPECT_DOUBLE_EQ(loecher->plus.first().y, halb);
        EXPECT_DOUBLE_EQ(loecher->minus.first().y, -halb);
    }
}

TEST(WandOeffnung, TuerMitZargeBlattUndSchwelle)
{
    QList<Flaeche3D> flaechen;
    WandOeffnung tuer = oeffnung(WandOeffnungsTyp::tuer, 0.9, 2);
    SzeneBauerWandOeffnung::baueWandOeffnung(flaechen,
                                             std::nullopt,
                                             tuer,
                                             {{u"o#fuellung"_s, 0xFF010203}},
                                             wandLaenge,
                                             2.5,
                                             halb,
                                             rahmen,
                                             0,
                                             2.5,
                                             0);
    // frame 0.07 m wide: the leaf spans 0.76 m from 0.02 m up to 2.03 m
    const Ausdehnung blatt = ausdehnungMitId(flaechen, u"o#fuellung"_s);
    EXPECT_NEAR(blatt.x1 - blatt.x0, 0.76, oeffnungsToleranz);
    // The leaf starts exactly where the threshold ends, at 0.02 m. The threshold runs across the
    // full 0.9 m opening, whereas the leaf loses the frame's width on both sides.
    EXPECT_NEAR(blatt.z0, 0.02, oeffnungsToleranz);
    EXPECT_NEAR(blatt.z1, 2.03, oeffnungsToleranz);
    const Ausdehnung schwelle = ausdehnungMitId(flaechen, u"o#schwelle"_s);
    EXPECT_NEAR(schwelle.x1 - schwelle.x0, 0.9, oeffnungsToleranz);
    EXPECT_NEAR(schwelle.z1, 0.02, oeffnungsToleranz);
    for (const auto &f : flaechen)
        if (f.id == u"o#fuellung"_s) {
            // The colour given for "o#fuellung" has to reach every face of the leaf, not just the
            // first.
            EXPECT_EQ(f.farbe, 0xFF010203u);
        }
    // 6 threshold faces, 4 leaf faces, 3 frame boxes of 6 faces, and no reveals
    EXPECT_EQ(flaechen.size(), 6 + 4 + 18);

    // a door only 0.03 m high gets reveals in door brown instead of a frame
    QList<Flaeche3D> niedrig;
    SzeneBauerWandOeffnung::baueWandOeffnung(
        niedrig, std::nullopt, tuer, {}, wandLaenge, 2.5, halb, rahmen, 0, 0.03, 0);
    // Id and brown alone are not specific enough, so the missing normal is part of the filter for
    // reveals.
    const auto laibungen = std::count_if(niedrig.cbegin(), niedrig.cend(), [](const Flaeche3D &f) {
        return f.id == u"o"_s && f.farbe == 0xFF6E4F35 && !f.normale;
    });
    // the two jambs; the wall top and bottom leave no room for a lintel soffit or sill
    EXPECT_EQ(laibungen, 2);
}

TEST(WandOeffnung, FensterLaibungenNachLage)
{
    struct Fall
    {
        const char *name;
        double bruestung;
        double hoehe;
        // Whether a soffit above and a sill below are expected. Each is dropped when the window
        // comes too close to the wall's edge: a sill 0.005 m above the bottom, or a top at 0.9 +
        // 1.595 = 2.495 m under the wall's 2.5 m.
        bool sturz;
        bool bank;
    };
    const Fall faelle[] = {
        {"mitten", 0.9, 1.2, true, true},
        {"am Boden", 0.005, 1.2, true, false},
        {"bis zur Decke", 0.9, 1.595, false, true},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        WandOeffnung fenster = oeffnung(WandOeffnungsTyp::fenster, 1, 2);
        fenster.bruestungshoeheM = fall.bruestung;
        fenster.fensterhoeheM = fall.hoehe;
        QList<Flaeche3D> flaechen;
        SzeneBauerWandOeffnung::baueWandOeffnung(
            flaechen, std::nullopt, fenster, {}, wandLaenge, 2.5, halb, rahmen, 0, 2.5, 0);
        // Counts the horizontal reveals; the ones at the sides are told apart by their hide
        // direction.
        int waagrecht = 0;
        for (const auto &f : flaechen)
            if (f.typ == Flaechentyp::fenster && f.id == u"o"_s && !f.ausblendNormale)
                ++waagrecht;
        EXPECT_EQ(waagrecht, (fall.sturz ? 1 : 0) + (fall.bank ? 1 : 0));
        const auto glas = std::find_if(flaechen.cbegin(), flaechen.cend(), [](const Flaeche3D &f) {
            return f.id == u"o#fuellung"_s;
        });
        // Stops the case here, because the iterator is dereferenced next to check that the pane is
        // see-through.
        ASSERT_NE(glas, flaechen.cend());
        EXPECT_DOUBLE_EQ(glas->deckkraft, 0.18);
    }
}
