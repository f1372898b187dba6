/*
 * Checks the section geometry on plain numbers, without a painter: projection onto the section
 * axis, hit tests for ceiling, openings and objects, and the stacking of storeys. The expected
 * values use 50 drawing units per metre, with the ground at y = 0 and heights going negative, so
 * 2.8 m lies at y = -140. The hit tests start from one shared room and change their own copy of
 * it, so no state passes between tests.
 */
#include "logik/plan/Schnitt.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double schnittToleranz = 1e-9;

// The corner order matters: edge i starts at corner i, so edge 2 is the side with the larger y
// that the window test uses. The room measures 8 × 6 m.
schnitt::Eingabe einRaum(schnitt::Richtung r)
{
    schnitt::Eingabe e;
    e.richtung = r;
    e.raeume = {{u"r1"_s, {{0, 0}, {400, 0}, {400, 300}, {0, 300}}}};
    e.raumHoeheM = 2.8;
    return e;
}

} // namespace

TEST(Schnitt, Projektion)
{
    using R = schnitt::Richtung;
    // North and east flip the sign, so opposite views mirror each other: x = 100 lands at 100 from
    // the south and at -100 from the north. Iso projects like south.
    const std::pair<R, double> faelle[] = {
        {R::nord, -100}, {R::sued, 100}, {R::ost, -40}, {R::west, 40}, {R::iso, 100}};
    for (const auto &[r, erwartet] : faelle)
        EXPECT_EQ(schnitt::projiziere({100, 40}, r), erwartet);
}

TEST(Schnitt, DeckeTreffen)
{
    const auto e = einRaum(schnitt::Richtung::sued);
    struct Fall
    {
        QPointF p;
        bool treffer;
    };
    // The ceiling at y = -140 is caught within 12 units, limits included: -152 and -128 hit,
    // -152.5 misses. The same 12 units extend it sideways past the room's 0 … 400.
    const Fall faelle[] = {{{200, -152}, true},
                           {{200, -128}, true},
                           {{200, -152.5}, false},
                           {{-12, -140}, true},
                           {{412, -140}, true},
                           {{413, -140}, false}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.p.y());
        EXPECT_EQ(schnitt::hitTestDecke(e, f.p), f.treffer);
    }
    auto gebaeude = e;
    // A list that is set but empty already counts as building mode, where the ceiling cannot be
    // grabbed.
    gebaeude.gebaeudeEtagen = QList<EtageModel> {};
    EXPECT_FALSE(schnitt::hitTestDecke(gebaeude, {200, -140}));
}

TEST(Schnitt, FensterTrefferBox)
{
    // a south section sees the room's lower edge (larger y); the window sits at x = 200
    auto e = einRaum(schnitt::Richtung::sued);
    WandOeffnung fenster;
    fenster.id = u"f"_s;
    fenster.typ = WandOeffnungsTyp::fenster;
    fenster.kanteIndex = 2;
    fenster.positionEntlangM = 4;
    fenster.breiteM = 1;
    fenster.bruestungshoeheM = 0.9;
    // The position is the window's centre, so 1 m of width spans x 175 … 225, and sill plus height
    // span y -45 … -105. The hit box adds 10 units on each side, edges included.
    fenster.fensterhoeheM = 1.2;
    // edge 2 runs from (400, 300) to (0, 300): 4 m along it is x = 200
    const QList<std::pair<QPointF, bool>> faelle {{{165, -115}, true},
                                                  {{235, -35}, true},
                                                  {{164.9, -75}, false},
                                                  {{200, -115.1}, false},
                                                  {{200, -34.9}, false}};
    e.raumOeffnungen.insert(u"r1"_s, {fenster});
    for (const auto &[p, treffer] : faelle) {
        SCOPED_TRACE(p.x());
        EXPECT_EQ(schnitt::hitTestOeffnungen(e, p).size(), treffer ? 1 : 0);
    }
    // the north section looks at the other side and does not see it
    e.richtung = schnitt::Richtung::nord;
    // Seen from the north, x = 200 projects to -200, so the point lies where the window would be
    // if that side showed it.
    EXPECT_TRUE(schnitt::hitTestOeffnungen(e, {-200, -75}).isEmpty());
}

TEST(Schnitt, ObjekteKleinsteZuerst)
{
    auto e = einRaum(schnitt::Richtung::sued);
    MoebelInstanz schrank;
    schrank.id = u"schrank"_s;
    schrank.positionM = {2, 1};
    schrank.breiteM = 1.2;
    schrank.tiefeM = 0.6;
    schrank.hoeheM = 2;
    LeuchtenInstanz leuchte;
    leuchte.id = u"leuchte"_s;
    leuchte.position = {2, 1};
    leuchte.montagehoeheM = 1.5;
    e.moebel = {schrank};
    e.leuchten = {leuchte};
    // The point lies inside both bodies; the smaller lamp must come first although the cupboard
    // encloses it.
    const auto treffer = schnitt::hitTestObjekte(e, {100, -75});
    ASSERT_EQ(treffer.size(), 2);
    EXPECT_EQ(treffer[0].instanzId, u"leuchte"_s);
    EXPECT_EQ(treffer[1].instanzId, u"schrank"_s);
    // the cupboard spans x 70..130; 8 units left of it hits, 8 right does not
    e.leuchten.clear();
    EXPECT_EQ(schnitt::hitTestObjekte(e, {62, -50}).size(), 1);
    EXPECT_TRUE(schnitt::hitTestObjekte(e, {138, -50}).isEmpty());
}

TEST(Schnitt, LeuchteOhneMontagehoeheHaengtAnDerDecke)
{
    auto e = einRaum(schnitt::Richtung::sued);
    // Without a room height the ceiling falls back to 2.8 m.
    e.raumHoeheM.reset();
    LeuchtenInstanz l;
    l.id = u"l"_s;
    l.position = {1, 1};
    // A mounting height up to and including 0.1 m counts as not set, and the lamp moves to the
    // ceiling; 0.11 m is kept.
    l.montagehoeheM = 0.1;
    e.leuchten = {l};
    const auto g = schnitt::objektGeometrien(e);
    ASSERT_EQ(g.size(), 1);
    EXPECT_NEAR(g[0].rect.center().y(), -140, schnittToleranz);
    EXPECT_EQ(g[0].rect.size(), QSizeF(30, 26));
    EXPECT_EQ(schnitt::leuchtenHoeheM(0.1, 3), 3);
    EXPECT_EQ(schnitt::leuchtenHoeheM(0.11, 3), 0.11);
}

TEST(Schnitt, EtagenStapeln)
{
    EtageModel eg, og;
    eg.id = u"eg"_s;
    eg.deckenhoehe = 3;
    eg.etageNummer = 0;
    og.id = u"og"_s;
    og.deckenhoehe = 2.5;
    og.etageNummer = 1;
    // listed upside down: the numbers decide
    const auto stapel = schnitt::etagenStapel({og, eg}, 0);
    ASSERT_EQ(stapel.size(), 2);
    // The numbers are top, then bottom: 3 m gives -150, and the next 2.5 m end at -275.
    EXPECT_EQ(stapel[0], (schnitt::Geschoss {u"eg"_s, -150, 0}));
    EXPECT_EQ(stapel[1], (schnitt::Geschoss {u"og"_s, -275, -150}));
    // A positive offset lowers the whole stack: the ground moves to y = 50, so the upper storey's
    // bottom moves from -150 to -100.
    const auto tiefer = schnitt::etagenStapel({og, eg}, 50);
    EXPECT_EQ(tiefer[1], (schnitt::Geschoss {u"og"_s, -225, -100}));
}
