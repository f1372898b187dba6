#include "logik/plan/Schnitt.h"
#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/GelaenderInstanz.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/elemente/SchachtInstanz.h"
#include "models/elemente/SchornsteinInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/TreppeInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/zeichnen/ElementArt.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/SchnittZug.h"
#include "provider/zeichnen/ZeichenEnums.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <gtest/gtest.h>
#include <optional>

namespace schnittbauteiletest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

// A floor 3 m high with a column of 0.4 × 0.2 m at (2, 1) m without a height of its own, a
// chimney of 0.6 × 0.5 m at (4, 2) m, 2 m high, and a WC of 0.4 × 0.6 m at (6, 1) m, 0.4 m high
// and 0.1 m above the floor.
struct BauteilUmgebung : ZeichenUmgebung
{
    BauteilUmgebung()
    {
        EtageModel &e = gespeicherteEtage();
        e.deckenhoehe = 3;
        StuetzeInstanz s;
        s.id = u"st"_s;
        s.positionM = {2, 1};
        s.abmessungXM = 0.4;
        s.abmessungYM = 0.2;
        e.stuetzen = {s};
        SchornsteinInstanz k;
        k.id = u"ka"_s;
        k.positionM = {4, 2};
        k.aussenBreiteM = 0.6;
        k.aussenTiefeM = 0.5;
        k.hoeheM = 2;
        e.schornsteine = {k};
        SanitaerInstanz wc;
        wc.id = u"wc"_s;
        wc.positionM = {6, 1};
        wc.breiteM = 0.4;
        wc.tiefeM = 0.6;
        wc.hoeheM = 0.4;
        wc.bodenabstandM = 0.1;
        e.sanitaer = {wc};
    }

    void waehle(ElementArt art, const QString &id, TransformMode modus)
    {
        n.aendere([&](ZeichenZustand &z) {
            z.auswahl = {{art, id, u"e"_s}};
            z.aktiverTransformMode = modus;
        });
    }

    schnitt::Eingabe schnitt(schnitt::Richtung r = schnitt::Richtung::sued) const
    {
        schnitt::Eingabe e;
        e.richtung = r;
        for (const CadPolygon &p : z().raumPolygone)
            e.raeume.append({p.id, p.punkte});
        e.raumHoeheM = etage().deckenhoehe;
        e.moebel = etage().moebel;
        e.sanitaer = etage().sanitaer;
        e.etage = etage();
        return e;
    }

    static std::optional<QRectF> kasten(const schnitt::Eingabe &e, const QString &id)
    {
        for (const schnitt::Objekt &o : schnitt::objektGeometrien(e))
            if (o.instanzId == id)
                return o.rect;
        return std::nullopt;
    }

    const StuetzeInstanz &stuetze() const { return etage().stuetzen[0]; }
    const SchornsteinInstanz &schornstein() const { return etage().schornsteine[0]; }
};

// Columns and chimneys are found in a section where their profiles stand, by their kind; a
// column without a height reaches the ceiling; seen from the east the depth lies along the axis.
TEST(SchnittBauteile, KaestenWieDieProfileUndTrefferNachArt)
{
    BauteilUmgebung u;
    struct Fall
    {
        const char *name;
        schnitt::Richtung richtung;
        QString id;
        ElementArt art;
        QRectF kasten;
    };
    const Fall faelle[] {
        {"column from the south",
         schnitt::Richtung::sued,
         u"st"_s,
         ElementArt::stuetze,
         QRectF(QPointF(90, -150), QPointF(110, 0))},
        {"column from the east",
         schnitt::Richtung::ost,
         u"st"_s,
         ElementArt::stuetze,
         QRectF(QPointF(-55, -150), QPointF(-45, 0))},
        {"chimney from the south",
         schnitt::Richtung::sued,
         u"ka"_s,
         ElementArt::schornstein,
         QRectF(QPointF(185, -100), QPointF(215, 0))},
        {"chimney from the west",
         schnitt::Richtung::west,
         u"ka"_s,
         ElementArt::schornstein,
         QRectF(QPointF(87.5, -100), QPointF(112.5, 0))},
        {"WC above the floor from the south",
         schnitt::Richtung::sued,
         u"wc"_s,
         ElementArt::sanitaer,
         QRectF(QPointF(290, -25), QPointF(310, -5))},
    };
    for (const Fall &f : faelle) {
        const schnitt::Eingabe e = u.schnitt(f.richtung);
        const auto k = BauteilUmgebung::kasten(e, f.id);
        ASSERT_TRUE(k) << f.name;
        EXPECT_NEAR(k->left(), f.kasten.left(), 1e-9) << f.name;
        EXPECT_NEAR(k->right(), f.kasten.right(), 1e-9) << f.name;
        EXPECT_NEAR(k->top(), f.kasten.top(), 1e-9) << f.name;
        EXPECT_NEAR(k->bottom(), f.kasten.bottom(), 1e-9) << f.name;
        const auto treffer = schnitt::hitTestObjekte(e, k->center());
        ASSERT_EQ(treffer.size(), 1) << f.name;
        EXPECT_EQ(treffer[0].art, f.art) << f.name;
    }
    // without the stored floor the section has neither
    schnitt::Eingabe ohne = u.schnitt();
    ohne.etage.reset();
    EXPECT_FALSE(BauteilUmgebung::kasten(ohne, u"st"_s));
}

// A selected column or chimney tilts by its handle 40 units below its middle in the turning mode,
// about y seen from the south and about x seen from the east, within ±90°; the end is one step,
// and undo takes it back.
TEST(SchnittBauteile, StuetzeUndSchornsteinNeigenAmGriff)
{
    struct Fall
    {
        const char *name;
        ElementArt art;
        QString id;
        schnitt::Richtung richtung;
        QPointF zeiger;
        double umY;
        double umX;
    };
    const Fall faelle[] {
        {"column towards growing x",
         ElementArt::stuetze,
         u"st"_s,
         schnitt::Richtung::sued,
         {40, 40},
         45,
         0},
        {"column from the east",
         ElementArt::stuetze,
         u"st"_s,
         schnitt::Richtung::ost,
         {-40, 40},
         0,
         -45},
        {"chimney pulled over the top stops at 90°",
         ElementArt::schornstein,
         u"ka"_s,
         schnitt::Richtung::sued,
         {40, -40},
         90,
         0},
    };
    for (const Fall &f : faelle) {
        BauteilUmgebung u;
        u.waehle(f.art, f.id, TransformMode::rotate);
        const schnitt::Eingabe e = u.schnitt(f.richtung);
        const QPointF mitte = BauteilUmgebung::kasten(e, f.id)->center();

        // beside the handle the press finds no tilt
        const auto daneben = SchnittZug::greifen(u.z(), e, mitte + QPointF(45, 40), 1);
        EXPECT_FALSE(daneben && daneben->art() == SchnittZug::Art::neigung) << f.name;

        auto zug = SchnittZug::greifen(u.z(), e, mitte + QPointF(0, 40), 1);
        ASSERT_TRUE(zug && zug->art() == SchnittZug::Art::neigung) << f.name;
        EXPECT_EQ(zug->neigungsArt(), f.art) << f.name;
        zug->bewegen(mitte + f.zeiger);

        // the picture shows it before anything is stored
        schnitt::Eingabe vorschau = e;
        zug->zeigeIn(vorschau);
        const double gezeigt = f.art == ElementArt::stuetze
            ? vorschau.etage->stuetzen[0].rotationYGrad + vorschau.etage->stuetzen[0].rotationXGrad
            : vorschau.etage->schornsteine[0].rotationYGrad;
        EXPECT_NEAR(gezeigt, f.umY + f.umX, 1e-9) << f.name;
        EXPECT_EQ(u.stuetze().rotationYGrad, 0) << f.name;

        u.n.commandAusfuehren(zug->schritt(u.n.etagenKontext()));
        u.abwarten();
        EXPECT_EQ(u.n.commandStack().groesse(), 1u) << f.name;
        const double y = f.art == ElementArt::stuetze ? u.stuetze().rotationYGrad
                                                      : u.schornstein().rotationYGrad;
        const double x = f.art == ElementArt::stuetze ? u.stuetze().rotationXGrad
                                                      : u.schornstein().rotationXGrad;
        EXPECT_NEAR(y, f.umY, 1e-9) << f.name;
        EXPECT_NEAR(x, f.umX, 1e-9) << f.name;
        u.n.undo();
        u.abwarten();
        for (const double grad : {u.stuetze().rotationXGrad,
                                  u.stuetze().rotationYGrad,
                                  u.schornstein().rotationXGrad,
                                  u.schornstein().rotationYGrad})
            EXPECT_EQ(grad, 0) << f.name;
    }
}

// A chimney is sized by a corner of its box in the scaling mode: its foot stays on the floor,
// the width along the section and the height follow the pointer; one without a height of its own
// gets none back by undo. A column has no size handles.
TEST(SchnittBauteile, SchornsteinGroesseAmFussUndSaeuleOhneGriffe)
{
    BauteilUmgebung u;
    u.gespeicherteEtage().schornsteine[0].hoeheM.reset();
    u.waehle(ElementArt::schornstein, u"ka"_s, TransformMode::scale);
    const schnitt::Eingabe e = u.schnitt();
    const QRectF k = *BauteilUmgebung::kasten(e, u"ka"_s);
    // 0.6 m wide at x = 4 m, as high as the floor's 3 m
    EXPECT_NEAR(k.top(), -150, 1e-9);

    // the bottom right corner dragged 10 units right and 20 up: the foot stays, the width grows
    auto zug = SchnittZug::greifen(u.z(), e, k.bottomRight(), 1);
    ASSERT_TRUE(zug && zug->art() == SchnittZug::Art::groesse);
    zug->bewegen(k.bottomRight() + QPointF(10, -20));
    EXPECT_NEAR(zug->koerperJetzt().breiteM, 0.8, 1e-9);
    EXPECT_NEAR(zug->koerperJetzt().hoeheM, 3, 1e-9);
    EXPECT_EQ(zug->koerperJetzt().bodenabstandM, 0);
    // by the top right corner the bottom left one stays, and the middle moves along the axis
    zug = SchnittZug::greifen(u.z(), e, k.topRight(), 1);
    ASSERT_TRUE(zug && zug->art() == SchnittZug::Art::groesse);
    zug->bewegen(k.topRight() + QPointF(10, 25));
    EXPECT_NEAR(zug->koerperJetzt().breiteM, 0.8, 1e-9);
    EXPECT_NEAR(zug->koerperJetzt().hoeheM, 2.5, 1e-9);
    EXPECT_NEAR(zug->koerperJetzt().positionM.x(), 4.1, 1e-9);
    EXPECT_NEAR(zug->koerperJetzt().tiefeM, 0.5, 1e-9);

    u.n.commandAusfuehren(zug->schritt(u.n.etagenKontext()));
    u.abwarten();
    EXPECT_NEAR(u.schornstein().aussenBreiteM, 0.8, 1e-9);
    EXPECT_EQ(u.schornstein().hoeheM, std::optional<double>(2.5));
    EXPECT_NEAR(u.schornstein().positionM.x(), 4.1, 1e-9);
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.schornstein().hoeheM, std::nullopt);
    EXPECT_NEAR(u.schornstein().aussenBreiteM, 0.6, 1e-9);
    EXPECT_NEAR(u.schornstein().positionM.x(), 4, 1e-9);

    u.waehle(ElementArt::stuetze, u"st"_s, TransformMode::scale);
    const QRectF s = *BauteilUmgebung::kasten(u.schnitt(), u"st"_s);
    const auto saeule = SchnittZug::greifen(u.z(), u.schnitt(), s.topRight(), 1);
    EXPECT_FALSE(saeule && saeule->art() == SchnittZug::Art::groesse);
}

// A chimney sized in a section keeps 0.3 … 50 m of height and 0.15 … 5 m of width, each to the
// centimetre; the corner across stays where it was.
TEST(SchnittBauteile, SchornsteinGrenzenUndZentimeter)
{
    BauteilUmgebung u;
    u.waehle(ElementArt::schornstein, u"ka"_s, TransformMode::scale);
    // the chimney spans 185 … 215 units and 2 m; by its top right corner the bottom left stays
    struct Fall
    {
        const char *name;
        QPointF zeiger;
        double breite;
        double hoehe;
        double mitteX;
    };
    const Fall faelle[] {
        {"the top pulled below 0.3 m", {215, -10}, 0.6, 0.3, 4},
        {"wider than 5 m", {445, -100}, 5.0, 2, 6.2},
        {"0.456 m wide", {207.8, -100}, 0.46, 2, 3.93},
        {"past the corner, narrower than 0.15 m", {183, -40}, 0.15, 0.8, 3.625},
    };
    for (const Fall &f : faelle) {
        const schnitt::Eingabe e = u.schnitt();
        auto zug = SchnittZug::greifen(u.z(), e, QPointF(215, -100), 1);
        ASSERT_TRUE(zug && zug->art() == SchnittZug::Art::groesse) << f.name;
        zug->bewegen(f.zeiger);
        const SchnittZug::Koerper &k = zug->koerperJetzt();
        EXPECT_NEAR(k.breiteM, f.breite, 1e-9) << f.name;
        EXPECT_NEAR(k.hoeheM, f.hoehe, 1e-9) << f.name;
        EXPECT_NEAR(k.tiefeM, 0.5, 1e-9) << f.name;
        EXPECT_NEAR(k.positionM.x(), f.mitteX, 1e-9) << f.name;
        EXPECT_NEAR(k.positionM.y(), 2, 1e-9) << f.name;
    }
}

// Beside them a lift of 2 × 1.6 m at 8..10 m without a height of its own, a shaft whose
// corners lie unevenly (three of four at x = 14 m), 2 m high, a stair from (15, 1) to (17, 1) m
// with 16 rises of 0.175 m, and a railing of 1.1 m from (19, 1) to (21, 1) m.
struct ArchitekturUmgebung : BauteilUmgebung
{
    ArchitekturUmgebung()
    {
        EtageModel &e = gespeicherteEtage();
        AufzugInstanz a;
        a.id = u"auf"_s;
        a.schachtPolygon = {{400, 300}, {500, 300}, {500, 380}, {400, 380}};
        e.aufzuege = {a};
        SchachtInstanz sch;
        sch.id = u"sch"_s;
        sch.polygon = {{600, 0}, {700, 0}, {700, 100}, {700, 50}};
        sch.hoeheM = 2;
        e.schaechte = {sch};
        TreppeInstanz t;
        t.id = u"tr"_s;
        t.antrittM = {15, 1};
        t.austrittM = {17, 1};
        t.steigungM = 0.175;
        t.anzahlSteigungen = 16;
        e.treppen = {t};
        GelaenderInstanz g;
        g.id = u"ge"_s;
        g.punkteM = {{19, 1}, {21, 1}};
        g.hoeheM = 1.1;
        e.gelaender = {g};
    }
};

// Lifts, shafts, stairs and railings are found in a section where their profiles stand: a lift
// or shaft across its outline, centred on the mean of its corners, as high as the ceiling
// without a height of its own; a stair as high as its rises; a railing as high as itself. One
// without an outline to draw is not there.
TEST(SchnittBauteile, AufzugSchachtTreppeUndGelaenderWieIhreProfile)
{
    struct Fall
    {
        const char *name;
        schnitt::Richtung richtung;
        QString id;
        ElementArt art;
        QRectF kasten;
    };
    const Fall faelle[] {
        {"lift from the south",
         schnitt::Richtung::sued,
         u"auf"_s,
         ElementArt::aufzug,
         QRectF(QPointF(400, -150), QPointF(500, 0))},
        {"lift from the east",
         schnitt::Richtung::ost,
         u"auf"_s,
         ElementArt::aufzug,
         QRectF(QPointF(-380, -150), QPointF(-300, 0))},
        {"shaft centred on its corners' mean",
         schnitt::Richtung::sued,
         u"sch"_s,
         ElementArt::schacht,
         QRectF(QPointF(625, -100), QPointF(725, 0))},
        {"stair from the north",
         schnitt::Richtung::nord,
         u"tr"_s,
         ElementArt::treppe,
         QRectF(QPointF(-850, -140), QPointF(-750, 0))},
        {"railing from the south",
         schnitt::Richtung::sued,
         u"ge"_s,
         ElementArt::gelaender,
         QRectF(QPointF(950, -55), QPointF(1050, 0))},
    };
    ArchitekturUmgebung u;
    for (const Fall &f : faelle) {
        const schnitt::Eingabe e = u.schnitt(f.richtung);
        const auto k = BauteilUmgebung::kasten(e, f.id);
        ASSERT_TRUE(k) << f.name;
        EXPECT_NEAR(k->left(), f.kasten.left(), 1e-9) << f.name;
        EXPECT_NEAR(k->right(), f.kasten.right(), 1e-9) << f.name;
        EXPECT_NEAR(k->top(), f.kasten.top(), 1e-9) << f.name;
        EXPECT_NEAR(k->bottom(), f.kasten.bottom(), 1e-9) << f.name;
        const auto treffer = schnitt::hitTestObjekte(e, k->center());
        ASSERT_EQ(treffer.size(), 1) << f.name;
        EXPECT_EQ(treffer[0].art, f.art) << f.name;
        EXPECT_EQ(treffer[0].etageId, u"e"_s) << f.name;
    }
    EtageModel &e = u.gespeicherteEtage();
    e.aufzuege[0].schachtPolygon.clear();
    e.schaechte[0].polygon.clear();
    e.gelaender[0].punkteM = {{19, 1}};
    const schnitt::Eingabe ohne = u.schnitt();
    for (const QString &id : {u"auf"_s, u"sch"_s, u"ge"_s})
        EXPECT_FALSE(BauteilUmgebung::kasten(ohne, id)) << id.toStdString();
}

// A press in a section selects the element under it. Lifts, shafts, stairs, railings, columns
// and chimneys are only selected: a drag moves none of them and leaves no step. Furniture and
// sanitary objects move along the section and off the floor, up to the ceiling less their
// height, in one step that undo takes back.
TEST(SchnittBauteile, DruckWaehltJedeArtUndNurKoerperZiehen)
{
    ArchitekturUmgebung u;
    const schnitt::Eingabe e = u.schnitt();
    for (const auto &[id, art] : {std::pair(u"auf"_s, ElementArt::aufzug),
                                  std::pair(u"sch"_s, ElementArt::schacht),
                                  std::pair(u"tr"_s, ElementArt::treppe),
                                  std::pair(u"ge"_s, ElementArt::gelaender),
                                  std::pair(u"st"_s, ElementArt::stuetze),
                                  std::pair(u"ka"_s, ElementArt::schornstein)}) {
        const QPointF mitte = BauteilUmgebung::kasten(e, id)->center();
        auto zug = SchnittZug::greifen(u.z(), e, mitte, 1);
        ASSERT_TRUE(zug) << id.toStdString();
        EXPECT_EQ(zug->art(), SchnittZug::Art::objekt) << id.toStdString();
        EXPECT_EQ(zug->auswahl(), (ElementRef {art, id, u"e"_s})) << id.toStdString();
        EXPECT_FALSE(zug->bewegen(mitte + QPointF(40, -40))) << id.toStdString();
        EXPECT_FALSE(zug->schritt(u.n.etagenKontext())) << id.toStdString();
    }

    // the WC of 0.4 m stands 0.1 m above the floor at x = 6 m, under a ceiling of 3 m
    auto zug = SchnittZug::greifen(u.z(), e, {300, -15}, 1);
    ASSERT_TRUE(zug && zug->art() == SchnittZug::Art::koerper);
    EXPECT_EQ(zug->auswahl(), (ElementRef {ElementArt::sanitaer, u"wc"_s, u"e"_s}));
    EXPECT_FALSE(zug->bewegen({303, -15})) << "within the threshold nothing moves";
    EXPECT_TRUE(zug->bewegen({350, -25}));
    EXPECT_NEAR(zug->koerperJetzt().positionM.x(), 7, 1e-9);
    EXPECT_NEAR(zug->koerperJetzt().bodenabstandM, 0.3, 1e-9);
    zug->bewegen({350, -1000});
    EXPECT_NEAR(zug->koerperJetzt().bodenabstandM, 2.6, 1e-9) << "the top stops at the ceiling";
    zug->bewegen({350, 100});
    EXPECT_EQ(zug->koerperJetzt().bodenabstandM, 0) << "nor sinks below the floor";
    schnitt::Eingabe vorschau = e;
    zug->zeigeIn(vorschau);
    EXPECT_NEAR(vorschau.sanitaer[0].positionM.x(), 7, 1e-9);
    EXPECT_NEAR(u.etage().sanitaer[0].positionM.x(), 6, 1e-9) << "stored only at the end";

    u.n.commandAusfuehren(zug->schritt(u.n.etagenKontext()));
    u.abwarten();
    EXPECT_EQ(u.n.commandStack().groesse(), 1u);
    EXPECT_NEAR(u.etage().sanitaer[0].positionM.x(), 7, 1e-9);
    EXPECT_EQ(u.etage().sanitaer[0].bodenabstandM, 0);
    EXPECT_NEAR(u.etage().sanitaer[0].positionM.y(), 1, 1e-9);
    u.n.undo();
    u.abwarten();
    EXPECT_NEAR(u.etage().sanitaer[0].positionM.x(), 6, 1e-9);
    EXPECT_NEAR(u.etage().sanitaer[0].bodenabstandM, 0.1, 1e-9);
}

// Presses at one spot step through the elements under it, the smallest first; a press more
// than 5 units away starts again with the smallest; one element alone is always the one.
TEST(SchnittBauteile, DrueckeAnEinerStelleWechselnDurch)
{
    ArchitekturUmgebung u;
    // a railing along the stair: its box lies within the stair's
    u.gespeicherteEtage().gelaender[0].punkteM = {{15, 1}, {17, 1}};
    const schnitt::Eingabe e = u.schnitt();
    SchnittZug::Zyklus zyklus;
    const auto gewaehlt = [&](QPointF q) {
        const auto zug = SchnittZug::greifen(u.z(), e, q, 1, &zyklus);
        return zug && zug->auswahl() ? zug->auswahl()->id : QString();
    };
    EXPECT_EQ(gewaehlt({800, -20}), u"ge"_s);
    EXPECT_EQ(gewaehlt({803, -23}), u"tr"_s);
    EXPECT_EQ(gewaehlt({800, -20}), u"ge"_s);
    EXPECT_EQ(gewaehlt({808, -20}), u"ge"_s) << "further than 5 units: the smallest again";
    EXPECT_EQ(gewaehlt({100, -20}), u"st"_s);
    EXPECT_EQ(gewaehlt({101, -20}), u"st"_s);
}

// A luminaire dragged in a section moves along the section's axis as well as up and down, seen
// from the east along the plan's y; the end is one step, and undo takes both back.
TEST(SchnittBauteile, LeuchteWandertEntlangDesSchnitts)
{
    BauteilUmgebung u;
    LeuchtenOperationen {u.n}.leuchteSetzen(u"r1"_s, {100, 75}, u"kat"_s, 2.5);
    u.abwarten();
    const LeuchtenInstanz vorher = u.z().leuchtenProRaum.value(u"r1"_s)[0];
    schnitt::Eingabe e = u.schnitt(schnitt::Richtung::ost);
    for (const auto &liste : u.z().leuchtenProRaum)
        e.leuchten += liste;
    const QPointF mitte = BauteilUmgebung::kasten(e, vorher.id)->center();
    auto zug = SchnittZug::greifen(u.z(), e, mitte, 1);
    ASSERT_TRUE(zug && zug->art() == SchnittZug::Art::leuchte);
    // seen from the east the axis runs against the plan's y
    ASSERT_TRUE(zug->bewegen(mitte + QPointF(25, 10)));
    EXPECT_NEAR(zug->hoeheM(), 2.3, 1e-9);
    EXPECT_NEAR(zug->koerperJetzt().positionM.x(), vorher.position.x(), 1e-9);
    EXPECT_NEAR(zug->koerperJetzt().positionM.y(), vorher.position.y() - 0.5, 1e-9);

    u.n.commandAusfuehren(zug->schritt(u.n.etagenKontext()));
    u.abwarten();
    EXPECT_EQ(u.n.commandStack().groesse(), 2u);
    const LeuchtenInstanz nachher = u.raum(0).leuchten[0];
    EXPECT_NEAR(nachher.montagehoeheM, 2.3, 1e-9);
    EXPECT_NEAR(nachher.position.y(), vorher.position.y() - 0.5, 1e-9);
    EXPECT_EQ(u.z().leuchtenProRaum.value(u"r1"_s)[0].position, nachher.position);
    u.n.undo();
    u.abwarten();
    EXPECT_NEAR(u.raum(0).leuchten[0].montagehoeheM, 2.5, 1e-9);
    EXPECT_EQ(u.raum(0).leuchten[0].position, vorher.position);
}

} // namespace

} // namespace schnittbauteiletest
