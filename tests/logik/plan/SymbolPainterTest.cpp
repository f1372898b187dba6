/*
 * Runs the luminaire painter on a recording QPainter and looks up what it drew by exact ARGB
 * colour, so a count or a bounding box can be checked without comparing pixels. Positions go in as
 * metres and come out in plan units, 50 to the metre. The tests of the exit sign need no
 * recording: they call the static geometry functions of its painter directly.
 */
#include "AufzeichnungsGeraet.h"
#include "logik/plan/Ansicht.h"
#include "logik/plan/LeuchtenSymbolPainter.h"
#include "logik/plan/RettungszeichenSymbolPainter.h"
#include "models/elemente/LeuchtenInstanz.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Geometry is handed over unrasterised: only floating-point noise of the transforms remains.
constexpr double lsToleranz = 1e-9;
// Parts of a symbol share their RGB value and are told apart by alpha: 0xE6 is the body's edge and
// 0x99 the lines of the mark, while the tests below also look up 0x80 for the dot and 0x73 for the
// arcs.
constexpr QRgb lsKoerperRand = 0xE600ACC1;
constexpr QRgb lsMarkeStrich = 0x9900ACC1;

LeuchtenInstanz symbolLeuchte(QPointF m)
{
    LeuchtenInstanz l;
    l.id = u"l"_s;
    l.position = m;
    return l;
}

Aufzeichnung maleSymbol(const LeuchtenInstanz &l,
                        const plan::LeuchtenSymbolDaten &d,
                        const plan::Ansicht &a = {{}, 1})
{
    return zeichneAuf([&](QPainter &p) {
        const QTransform vorher = p.worldTransform();
        plan::LeuchtenSymbolPainter::zeichneInstanz(p, a, l, d);
        // every painter leaves the world transform as it found it
        EXPECT_EQ(p.worldTransform(), vorher);
    });
}

} // namespace

TEST(LeuchtenSymbol, KoerperAusKatalogGroesse)
{
    struct Fall
    {
        const char *was;
        double laengeM, breiteM, durchmesserM;
        bool quer;
        bool rund;
        QSizeF halb;
    };
    // Half extents are metres × 50 / 2, so 0.6 m gives 15. quer swaps the sides: 1.2 × 0.2 m
    // becomes 5 × 30. A missing width falls back to 7.5, and a diameter of 0.05 m, which would
    // come to 1.25, is raised to 4.
    const Fall faelle[] = {
        // a type that is not loaded: a disc of 0.3 m
        {"ungeladen", 0, 0, 0, false, true, {7.5, 7.5}},
        {"quadrat", 0.6, 0.6, 0, false, false, {15, 15}},
        // 2.4 m is cut to 1.92 m across: 96 units
        {"lang", 2.4, 0.2, 0, false, false, {48, 5}},
        {"quer", 1.2, 0.2, 0, true, false, {5, 30}},
        {"nurLaenge", 1.2, 0, 0, false, false, {30, 7.5}},
        {"downlight", 0, 0, 0.05, false, true, {4, 4}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        LeuchtenInstanz l = symbolLeuchte({2, 1});
        l.querAusgerichtet = f.quer;
        plan::LeuchtenSymbolDaten d;
        d.laengeM = f.laengeM;
        d.breiteM = f.breiteM;
        d.durchmesserM = f.durchmesserM;
        EXPECT_EQ(plan::LeuchtenSymbolPainter::istRund(d), f.rund);
        EXPECT_EQ(plan::LeuchtenSymbolPainter::halbAusdehnung(l, d), f.halb);
        const auto a = maleSymbol(l, d);
        const auto koerper = a.pfadeIn(lsKoerperRand);
        // first() needs a non-empty list, so a wrong count has to end the test here.
        ASSERT_EQ(koerper.size(), 1);
        const QRectF box = koerper.first().boundingRect();
        EXPECT_NEAR(box.width(), 2 * f.halb.width(), lsToleranz);
        EXPECT_NEAR(box.height(), 2 * f.halb.height(), lsToleranz);
        EXPECT_NEAR(box.center().x(), 100, lsToleranz);
        EXPECT_NEAR(box.center().y(), 50, lsToleranz);
    }
}

TEST(LeuchtenSymbol, SymmetrieMarkeNachCode)
{
    struct Fall
    {
        int isym;
        int striche;
        int punkte;
        int boegen;
    };
    // In order: code, lines, dots, arcs. The zeros count as well, as they show that a code draws
    // no second kind of mark.
    const Fall faelle[] = {{0, 0, 1, 0}, {1, 1, 0, 0}, {2, 1, 0, 0}, {3, 2, 0, 0}, {4, 0, 0, 4}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.isym);
        plan::LeuchtenSymbolDaten d;
        d.isym = f.isym;
        const auto a = maleSymbol(symbolLeuchte({1, 1}), d);
        EXPECT_EQ(a.linienIn(lsMarkeStrich).size(), f.striche);
        EXPECT_EQ(a.fuellungenIn(0x8000ACC1).size(), f.punkte);
        EXPECT_EQ(a.pfadeIn(0x7300ACC1).size(), f.boegen);
    }
    // the unloaded default is a cross of two lines t = 3.75 long either side
    const auto kreuz = maleSymbol(symbolLeuchte({0, 0}), {}).linienIn(lsMarkeStrich);
    ASSERT_EQ(kreuz.size(), 2);
    // The symbol sits at the origin, so these are plain offsets; 3.75 is half the radius of 7.5
    // that the unloaded disc has.
    EXPECT_EQ(kreuz[0], QLineF(-3.75, 0, 3.75, 0));
}

TEST(LeuchtenSymbol, AuswahlNotzeichenUndLabels)
{
    // d is carried through the whole test and changed step by step, so a later check depends on
    // what was set or cleared before it.
    plan::LeuchtenSymbolDaten d;
    d.laengeM = 1.2;
    d.breiteM = 0.3;
    d.artikelNummer = u""_s;
    d.hersteller = u"Lux AG"_s;
    d.labels = true;
    // an empty article number is skipped: the maker moves up to the first line
    EXPECT_EQ(maleSymbol(symbolLeuchte({1, 1}), d).texte, QStringList {u"Lux AG"_s});
    // at 0.5 px per unit the half-height of 7.5 units is under 6 px: no labels
    EXPECT_TRUE(maleSymbol(symbolLeuchte({1, 1}), d, {{}, 0.5}).texte.isEmpty());

    d.labels = false;
    d.kennzeichnung = true;
    // Only the RGB part reaches the body's edge: 0xFF2ECC71 is looked up as 0xE62ECC71, with the
    // same alpha as in the default colour.
    d.farbe = 0xFF2ECC71;
    const auto gruen = maleSymbol(symbolLeuchte({1, 1}), d);
    EXPECT_EQ(gruen.texte, QStringList {u"N"_s});
    EXPECT_EQ(gruen.pfadeIn(0xE62ECC71).size(), 1);

    // Without a colour of its own, the body can only get its orange from the selection.
    // kennzeichnung is still set, so the N stays.
    d.farbe.reset();
    d.ausgewaehlt = true;
    LeuchtenInstanz l = symbolLeuchte({1, 1});
    l.rotationZ = 90;
    const auto gewaehlt = maleSymbol(l, d);
    EXPECT_EQ(gewaehlt.texte, QStringList {u"N"_s});
    EXPECT_EQ(gewaehlt.pfadeIn(0xE6F39C12).size(), 1);
    // the handle turns with the luminaire: from the body edge 10 px out along its local −y
    const auto griff = gewaehlt.linienIn(0x80F39C12);
    ASSERT_EQ(griff.size(), 1);
    // A turn by 90 takes local −y to +x: 50 for the centre, 7.5 for half the 0.3 m width and 10
    // for the handle make 67.5. A turn the other way would end at 32.5.
    EXPECT_NEAR(griff.first().p2().x(), 50 + 7.5 + 10, lsToleranz);
    EXPECT_NEAR(griff.first().p2().y(), 50, lsToleranz);
}

TEST(RettungszeichenSymbol, BalkenUndWandabstand)
{
    struct Fall
    {
        double erkennungsweiteM;
        double laenge;
    };
    // 20 is taken over as it is, 2 is raised to the shortest bar of 6 and 500 is cut to the
    // longest of 80.
    const Fall faelle[] = {{20, 20}, {2, 6}, {500, 80}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.erkennungsweiteM);
        LeuchtenInstanz z;
        z.erkennungsweiteM = f.erkennungsweiteM;
        EXPECT_NEAR(plan::RettungszeichenSymbolPainter::balkenLaenge(z), f.laenge, lsToleranz);
    }
    LeuchtenInstanz z;
    z.position = {1, 1};
    // The position alone would give 50; with the default mounting the sign's centre lies 1 unit
    // further along +y.
    EXPECT_NEAR(plan::RettungszeichenSymbolPainter::mitte(z).y(), 51, lsToleranz);
    z.montageArtInstanz = MontageArt::einbau;
    // Recessed mounting moves the centre to the other side of the position, 0.9 units along −y.
    EXPECT_NEAR(plan::RettungszeichenSymbolPainter::mitte(z).y(), 49.1, lsToleranz);
    // The offset turns with the sign: (0, −0.9) becomes (0.9, 0), hence x = 50.9.
    z.rotationZ = 90;
    EXPECT_NEAR(plan::RettungszeichenSymbolPainter::mitte(z).x(), 50.9, lsToleranz);
}
