// Where the transform chip of the canvas anchors: the selected element's centre and size in the
// plan (metres) and in a section (screen pixels), looked up in the stored project.

#include "provider/zeichnen/ObjektZentrum.h"

#include "hilfen/TestHilfen.h"
#include "models/projekt/ProjektModel.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Centres are sums and halves of a few metres.
constexpr double zentrumToleranz = 1e-9;

LeuchtenInstanz objektZentrumLeuchte(const QString &id, QPointF positionM, double hoeheM)
{
    LeuchtenInstanz l;
    l.id = id;
    l.position = positionM;
    l.montagehoeheM = hoeheM;
    return l;
}

// One site with a building of two floors; the room of the upper floor holds a luminaire, a
// window and a door; the building and the site each hold a column of their own.
ProjektModel objektZentrumProjekt()
{
    RaumModel r;
    r.id = u"raum"_s;
    r.polygon = {{0, 0}, {200, 0}, {200, 100}, {0, 100}};
    r.leuchten = {objektZentrumLeuchte(u"l"_s, {2, 3}, 2.5),
                  objektZentrumLeuchte(u"tief"_s, {2, 1}, 0)};
    WandOeffnung fenster;
    fenster.id = u"fenster"_s;
    fenster.typ = WandOeffnungsTyp::fenster;
    // edge 5 of four is edge 1, from (200, 0) to (200, 100)
    fenster.kanteIndex = 5;
    fenster.positionEntlangM = 1;
    fenster.bruestungshoeheM = 0.9;
    fenster.fensterhoeheM = 1.2;
    WandOeffnung tuer;
    tuer.id = u"tuer"_s;
    tuer.typ = WandOeffnungsTyp::tuer;
    tuer.kanteIndex = -4;
    tuer.positionEntlangM = 2;
    tuer.tuerhoeheM = 2.1;
    r.oeffnungen = {fenster, tuer};

    EtageModel eg;
    eg.id = u"eg"_s;
    eg.deckenhoehe = 3.0;
    TreppeInstanz t;
    t.id = u"treppe"_s;
    t.antrittM = {1, 1};
    t.austrittM = {3, 1};
    AufzugInstanz a;
    a.id = u"aufzug"_s;
    a.schachtPolygon = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    AufzugInstanz leer;
    leer.id = u"leer"_s;
    GelaenderInstanz g;
    g.id = u"gelaender"_s;
    g.punkteM = {{0, 0}, {4, 0}, {4, 2}};
    SchornsteinInstanz s;
    s.id = u"schornstein"_s;
    s.positionM = {5, 5};
    s.aussenTiefeM = 0.6;
    SchachtInstanz sch;
    sch.id = u"schacht"_s;
    sch.polygon = {{100, 100}, {200, 100}};
    sch.hoeheM = 4;
    MoebelInstanz m;
    m.id = u"tisch"_s;
    m.positionM = {3, 2};
    m.tiefeM = 0.8;
    m.hoeheM = 0.75;
    m.bodenabstandM = 0.1;
    eg.treppen = {t};
    eg.aufzuege = {leer, a};
    eg.gelaender = {g};
    eg.schornsteine = {s};
    eg.schaechte = {sch};
    eg.moebel = {m};

    EtageModel og;
    og.id = u"og"_s;
    og.deckenhoehe = 2.8;
    og.raeume = {r};
    og.moebel = {m};
    og.moebel.first().positionM = {7, 7};

    GebaeudeModel b;
    b.id = u"b"_s;
    b.etagen = {eg, og};
    StuetzeInstanz haus;
    haus.id = u"hausstuetze"_s;
    haus.positionM = {6, 1};
    haus.abmessungYM = 0.4;
    b.stuetzen = {haus};
    GrundstueckModel gr;
    gr.id = u"g"_s;
    gr.gebaeude = {b};
    StuetzeInstanz hof;
    hof.id = u"hofstuetze"_s;
    hof.positionM = {20, 1};
    hof.hoeheM = 4;
    gr.stuetzen = {hof};
    ProjektModel p;
    p.id = u"p"_s;
    p.grundstuecke = {gr};
    return p;
}

void erwarteZentrum(const std::optional<zeichnen::ObjektZentrum> &ist,
                    QPointF mitte,
                    double groesse)
{
    ASSERT_TRUE(ist);
    EXPECT_NEAR(ist->mitte.x(), mitte.x(), zentrumToleranz);
    EXPECT_NEAR(ist->mitte.y(), mitte.y(), zentrumToleranz);
    EXPECT_NEAR(ist->groesse, groesse, zentrumToleranz);
}

struct ZentrumFall
{
    const char *name;
    std::function<void(ZeichenZustand &)> waehle;
    std::optional<QPointF> mitte;
    double groesse = 0;
};

} // namespace

TEST(ObjektZentrum, ImPlan)
{
    const ProjektModel p = objektZentrumProjekt();
    const ZentrumFall faelle[] = {
        {"Leuchte",
         [](ZeichenZustand &z) {
             z.auswahl.setze({ElementArt::leuchte, u"l"_s, u"raum"_s});
         },
         QPointF(2, 3),
         0.3},
        // furniture is searched on the selection's floor only
        {"Möbel im OG",
         [](ZeichenZustand &z) {
             z.auswahl.setze({ElementArt::moebel, u"tisch"_s, u"og"_s});
         },
         QPointF(7, 7),
         0.8},
        {"Treppe",
         [](ZeichenZustand &z) { z.auswahl.setze(ElementArt::treppe, u"treppe"_s); },
         QPointF(2, 1),
         2.0},
        {"Aufzug",
         [](ZeichenZustand &z) { z.auswahl.setze(ElementArt::aufzug, u"aufzug"_s); },
         QPointF(1, 1),
         2.0},
        {"Aufzug ohne Umriss",
         [](ZeichenZustand &z) { z.auswahl.setze(ElementArt::aufzug, u"leer"_s); },
         std::nullopt},
        {"Geländer",
         [](ZeichenZustand &z) { z.auswahl.setze(ElementArt::gelaender, u"gelaender"_s); },
         QPointF(8.0 / 3, 2.0 / 3),
         0.2},
        {"Stütze des Gebäudes",
         [](ZeichenZustand &z) { z.auswahl.setze(ElementArt::stuetze, u"hausstuetze"_s); },
         QPointF(6, 1),
         0.4},
        {"Schornstein",
         [](ZeichenZustand &z) { z.auswahl.setze(ElementArt::schornstein, u"schornstein"_s); },
         QPointF(5, 5),
         0.6},
        {"Schacht",
         [](ZeichenZustand &z) { z.auswahl.setze(ElementArt::schacht, u"schacht"_s); },
         QPointF(3, 2),
         2.0},
        // an opening has no plan anchor
        {"Öffnung",
         [](ZeichenZustand &z) {
             z.auswahl.setze({ElementArt::oeffnung, u"tuer"_s, u"raum"_s});
         },
         std::nullopt},
        // a luminaire the drawing holds but the project does not yet: no chip
        {"ungespeicherte Leuchte",
         [](ZeichenZustand &z) {
             z.auswahl.setze({ElementArt::leuchte, u"neu"_s, u"raum"_s});
         },
         std::nullopt},
        // a selection not found passes on to the next kind
        {"fehlende Leuchte, dann Treppe",
         [](ZeichenZustand &z) {
             z.auswahl.setze({ElementArt::leuchte, u"neu"_s, u"raum"_s});
             z.auswahl.setze(ElementArt::treppe, u"treppe"_s);
         },
         QPointF(2, 1),
         2.0},
    };
    for (const ZentrumFall &f : faelle) {
        SCOPED_TRACE(f.name);
        ZeichenZustand z;
        f.waehle(z);
        const auto ist = zeichnen::objektZentrumPlan(z, &p);
        if (!f.mitte)
            EXPECT_FALSE(ist);
        else
            erwarteZentrum(ist, *f.mitte, f.groesse);
    }
    ZeichenZustand z;
    z.auswahl.setze(ElementArt::treppe, u"treppe"_s);
    EXPECT_FALSE(zeichnen::objektZentrumPlan(z, nullptr));
}

TEST(ObjektZentrum, ImSchnitt)
{
    const ProjektModel p = objektZentrumProjekt();
    const plan::Ansicht eins {{0, 0}, 1};
    const ZentrumFall faelle[] = {
        {"Leuchte",
         [](ZeichenZustand &z) {
             z.auswahl.setze({ElementArt::leuchte, u"l"_s, u"raum"_s});
         },
         QPointF(100, -125),
         15},
        // without a mounting height the section hangs it at the ceiling (2.8 m on the upper
        // floor), and the chip stands over that box rather than at a fixed 2.5 m
        {"Leuchte ohne Höhe",
         [](ZeichenZustand &z) {
             z.auswahl.setze({ElementArt::leuchte, u"tief"_s, u"raum"_s});
         },
         QPointF(100, -140),
         15},
        {"Möbel im EG",
         [](ZeichenZustand &z) {
             z.auswahl.setze({ElementArt::moebel, u"tisch"_s, u"eg"_s});
         },
         QPointF(150, -23.75),
         37.5},
        // a building's column without a height stands 2.8 m; the site's has its own
        {"Stütze des Gebäudes",
         [](ZeichenZustand &z) { z.auswahl.setze(ElementArt::stuetze, u"hausstuetze"_s); },
         QPointF(300, -70),
         140},
        {"Stütze des Grundstücks",
         [](ZeichenZustand &z) { z.auswahl.setze(ElementArt::stuetze, u"hofstuetze"_s); },
         QPointF(1000, -100),
         200},
        {"Schornstein bis zur Decke",
         [](ZeichenZustand &z) { z.auswahl.setze(ElementArt::schornstein, u"schornstein"_s); },
         QPointF(250, -75),
         150},
        {"Aufzug",
         [](ZeichenZustand &z) { z.auswahl.setze(ElementArt::aufzug, u"aufzug"_s); },
         QPointF(50, -75),
         150},
        {"Schacht",
         [](ZeichenZustand &z) { z.auswahl.setze(ElementArt::schacht, u"schacht"_s); },
         QPointF(150, -100),
         200},
        // the window sits 1 m along edge 1 (kanteIndex 5 mod 4), 1.5 m high, 1.2 m tall
        {"Fenster",
         [](ZeichenZustand &z) {
             z.auswahl.setze({ElementArt::oeffnung, u"fenster"_s, u"raum"_s});
         },
         QPointF(200, -75),
         60},
        // a negative edge index counts from the end: -4 mod 4 is edge 0
        {"Tür",
         [](ZeichenZustand &z) {
             z.auswahl.setze({ElementArt::oeffnung, u"tuer"_s, u"raum"_s});
         },
         QPointF(100, -52.5),
         105},
        {"Treppe",
         [](ZeichenZustand &z) { z.auswahl.setze(ElementArt::treppe, u"treppe"_s); },
         std::nullopt},
    };
    for (const ZentrumFall &f : faelle) {
        SCOPED_TRACE(f.name);
        ZeichenZustand z;
        f.waehle(z);
        const auto ist = zeichnen::objektZentrumSchnitt(z, &p, schnitt::Richtung::sued, eins);
        if (!f.mitte)
            EXPECT_FALSE(ist);
        else
            erwarteZentrum(ist, *f.mitte, f.groesse);
    }

    // looking from the north the axis turns round; scale and offset apply to both axes
    ZeichenZustand z;
    z.auswahl.setze({ElementArt::leuchte, u"l"_s, u"raum"_s});
    erwarteZentrum(
        zeichnen::objektZentrumSchnitt(z, &p, schnitt::Richtung::nord, eins), {-100, -125}, 15);
    erwarteZentrum(zeichnen::objektZentrumSchnitt(z, &p, schnitt::Richtung::sued, {{10, 20}, 2}),
                   {210, -230},
                   30);
}

TEST(ObjektZentrum, TransformWahl)
{
    struct Fall
    {
        const char *name;
        std::function<void(ZeichenZustand &)> waehle;
        zeichnen::TransformWahl plan;
        zeichnen::TransformWahl schnitt;
    };
    const Fall faelle[] = {
        {"Leuchte",
         [](ZeichenZustand &z) {
             z.auswahl.setze({ElementArt::leuchte, u"l"_s, u"r"_s});
         },
         {true, false},
         {true, false}},
        {"Möbel",
         [](ZeichenZustand &z) {
             z.auswahl.setze({ElementArt::moebel, u"m"_s, u"e"_s});
         },
         {true, true},
         {true, true}},
        {"Stütze",
         [](ZeichenZustand &z) { z.auswahl.setze(ElementArt::stuetze, u"s"_s); },
         {true, true},
         {true, false}},
        {"Öffnung",
         [](ZeichenZustand &z) {
             z.auswahl.setze({ElementArt::oeffnung, u"o"_s, u"r"_s});
         },
         {true, true},
         {false, true}},
        {"Schornstein",
         [](ZeichenZustand &z) { z.auswahl.setze(ElementArt::schornstein, u"s"_s); },
         {true, true},
         {true, true}},
        {"Treppe",
         [](ZeichenZustand &z) { z.auswahl.setze(ElementArt::treppe, u"t"_s); },
         {true, true},
         {false, false}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        ZeichenZustand z;
        f.waehle(z);
        EXPECT_EQ(zeichnen::transformWahlPlan(z), f.plan);
        EXPECT_EQ(zeichnen::transformWahlSchnitt(z), f.schnitt);
    }
}
