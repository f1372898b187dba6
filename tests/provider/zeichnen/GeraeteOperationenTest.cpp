#include "provider/zeichnen/GeraeteOperationen.h"

#include "hilfen/TestHilfen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <gtest/gtest.h>

namespace geraeteoperationentest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

// Positions are tenths of metres from drawing units divided by 50; far below any step.
constexpr double geraeteToleranz = 1e-9;

struct GeraeteUmgebung : ZeichenUmgebung
{
    GeraeteUmgebung()
    {
        EtageModel &e = gespeicherteEtage();
        WandauslassInstanz wa;
        wa.id = u"wa"_s;
        wa.raumId = u"r1"_s;
        wa.position = {0, 1};
        e.raeume[0].wandauslaesse = {wa};
        SensorInstanz s;
        s.id = u"s"_s;
        s.raumId = u"r1"_s;
        s.position = {1, 1};
        e.raeume[0].sensoren = {s};
        UnterverteilungInstanz uvA;
        uvA.id = u"uvA"_s;
        uvA.position = {2, 2};
        UnterverteilungInstanz uvB;
        uvB.id = u"uvB"_s;
        e.unterverteilungen = {uvA, uvB};
        HeizkreisverteilerInstanz h;
        h.id = u"h"_s;
        h.position = QPointF {3, 1};
        e.heizkreisverteiler = {h};
    }

    QPointF sensorPos() const { return raum(0).sensoren[0].position; }
    QPointF waPos() const { return raum(0).wandauslaesse[0].position; }
    QPointF uvPos() const { return etage().unterverteilungen[0].position; }

    void cursor(QPointF px)
    {
        n.aendere([px](ZeichenZustand &z) { z.cursorPosition = px; });
    }
};

void erwartePunkt(QPointF ist, QPointF soll)
{
    EXPECT_NEAR(ist.x(), soll.x(), geraeteToleranz);
    EXPECT_NEAR(ist.y(), soll.y(), geraeteToleranz);
}

} // namespace

// A drag is one step when the device moved; undo brings it back. A manifold moves without one.
TEST(ZeichenGeraete, ZuegeZeichnenEinenSchrittAuf)
{
    GeraeteUmgebung u;
    u.n.geraete().sensorDragStarten(u"r1"_s, u"s"_s);
    u.cursor({100, 25});
    u.n.geraete().sensorDragBeenden();
    u.abwarten();
    erwartePunkt(u.sensorPos(), {2, 0.5});
    EXPECT_EQ(u.n.commandStack().letzter()->name(), u"SensorVerschiebenCommand"_s);
    EXPECT_FALSE(u.z().zug);

    u.n.geraete().uvDragStarten(u"uvA"_s);
    u.n.aendere([](ZeichenZustand &z) {
        z.snapAktiv = true;
        z.snapPosition = QPointF {250, 50};
    });
    u.n.geraete().uvDragBeenden();
    u.abwarten();
    erwartePunkt(u.uvPos(), {5, 1});

    u.n.geraete().hkvDragStarten(u"h"_s);
    u.n.geraete().hkvDragBeenden();
    u.abwarten();
    ASSERT_TRUE(u.etage().heizkreisverteiler[0].position);
    erwartePunkt(*u.etage().heizkreisverteiler[0].position, {5, 1});
    EXPECT_EQ(u.n.commandStack().groesse(), 2u);

    u.n.undo();
    u.n.undo();
    u.abwarten();
    erwartePunkt(u.uvPos(), {2, 2});
    erwartePunkt(u.sensorPos(), {1, 1});
    erwartePunkt(*u.etage().heizkreisverteiler[0].position, {5, 1});
}

// Ending where it began, or a wall outlet without a wall to snap to, records and writes nothing.
TEST(ZeichenGeraete, ZugOhneBewegungOderOhneWandBleibt)
{
    GeraeteUmgebung u;
    u.n.geraete().sensorDragStarten(u"r1"_s, u"s"_s);
    u.cursor({50, 50});
    u.n.geraete().sensorDragBeenden();

    u.n.geraete().wandauslassDragStarten(u"r1"_s, u"wa"_s);
    u.cursor({150, 100});
    u.n.geraete().wandauslassDragBeenden();

    // a device the project does not hold has no start, so nothing is recorded for it
    u.n.geraete().sensorDragStarten(u"r1"_s, u"fehlt"_s);
    u.n.geraete().sensorDragBeenden();
    u.abwarten();
    EXPECT_FALSE(u.n.kannUndo());
    EXPECT_EQ(u.store.uebernahmen, 0);
    erwartePunkt(u.waPos(), {0, 1});

    u.n.geraete().wandauslassDragStarten(u"r1"_s, u"wa"_s);
    u.n.geraete().wandSnapBerechnen({-5, 100}, u.z().raumPolygone, 1.0);
    ASSERT_TRUE(u.z().wandSnap);
    u.n.geraete().wandauslassDragBeenden();
    u.abwarten();
    erwartePunkt(u.waPos(), {0, 2});
    EXPECT_FALSE(u.z().wandSnap);
    EXPECT_FALSE(u.z().zug);
    u.n.undo();
    u.abwarten();
    erwartePunkt(u.waPos(), {0, 1});
}

TEST(ZeichenGeraete, UnterverteilungEntfernenUndOhneEtagenId)
{
    GeraeteUmgebung u;
    u.n.geraete().uvEntfernen(ZeichenUmgebung::etagenPfad(), u"uvA"_s);
    u.abwarten();
    ASSERT_EQ(u.etage().unterverteilungen.size(), 1);
    u.n.undo();
    u.abwarten();
    ASSERT_EQ(u.etage().unterverteilungen.size(), 2);
    // back at the end of the list, not at its former place
    EXPECT_EQ(u.etage().unterverteilungen[1].id, u"uvA"_s);

    u.n.geraete().uvPositionSetzenIntern(QString {}, u"uvA"_s, {7, 7});
    u.abwarten();
    erwartePunkt(u.etage().unterverteilungen[1].position, {7, 7});
    u.n.geraete().uvPositionSetzenIntern(u"andere"_s, u"uvA"_s, {8, 8});
    u.abwarten();
    erwartePunkt(u.etage().unterverteilungen[1].position, {7, 7});
}

TEST(ZeichenGeraete, WandFang)
{
    const auto umriss = [](const QString &id, const QList<QPointF> &punkte) {
        CadPolygon p;
        p.id = id;
        p.punkte = punkte;
        return p;
    };
    const CadPolygon gross = umriss(u"A"_s, {{0, 0}, {200, 0}, {200, 200}, {0, 200}});
    const CadPolygon klein = umriss(u"B"_s, {{90, 90}, {110, 90}, {110, 110}, {90, 110}});
    const CadPolygon doppelt = umriss(u"C"_s, {{0, 0}, {0, 0}, {200, 0}, {200, 200}});
    struct Fall
    {
        const char *name;
        QList<CadPolygon> raeume;
        QPointF cursor;
        double massstab;
        std::optional<WandSnap> soll;
    };
    const Fall faelle[] = {
        // inside A only A's walls count, though B's wall is nearer
        {"nur der Raum unter dem Zeiger", {gross, klein}, {85, 100}, 1.0, std::nullopt},
        {"Schlusskante", {gross}, {-5, 50}, 1.0, WandSnap {3, 3.0, u"A"_s, {0, 50}}},
        {"genau an der Grenze", {gross}, {-28, 50}, 2.0, std::nullopt},
        {"knapp innerhalb", {gross}, {-27.5, 50}, 2.0, WandSnap {3, 3.0, u"A"_s, {0, 50}}},
        {"kurze Kante", {doppelt}, {-3, -3}, 1.0, WandSnap {0, 0.0, u"C"_s, {0, 0}}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        ZeichenUmgebung u;
        u.n.geraete().wandSnapBerechnen(fall.cursor, fall.raeume, fall.massstab);
        EXPECT_EQ(u.z().wandSnap, fall.soll);
        EXPECT_EQ(u.z().cursorPosition, fall.cursor);
    }
}

TEST(ZeichenGeraete, AuswahlenLeerenIhreArten)
{
    ZeichenUmgebung u;
    u.n.aendere([](ZeichenZustand &z) {
        z.auswahl.setze({ElementArt::sensor, u"s"_s, u"r1"_s});
        z.auswahl.setze(ElementArt::heizkreisverteiler, u"h"_s);
        z.auswahl.setze({ElementArt::moebel, u"m"_s, u"e"_s});
        z.auswahl.setze({ElementArt::zone, u"z"_s});
    });
    ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::verteilerdose, u"vd"_s, u"r1"_s});
    EXPECT_TRUE(u.z().auswahl.hat(ElementArt::sensor));
    EXPECT_TRUE(u.z().auswahl.hat(ElementArt::moebel));

    ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::unterverteilung, u"uv"_s});
    EXPECT_EQ(u.z().auswahl.id(ElementArt::unterverteilung), u"uv"_s);
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::sensor));
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::heizkreisverteiler));
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::moebel));
    EXPECT_TRUE(u.z().auswahl.hat(ElementArt::verteilerdose));
    EXPECT_EQ(u.z().auswahl.id(ElementArt::zone), u"z"_s);

    ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::wandauslass, u"wa"_s, u"r1"_s});
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::verteilerdose));
    EXPECT_EQ(u.z().auswahl.id(ElementArt::unterverteilung), u"uv"_s);
    ObjektAuswahlOperationen {u.n}.elementAbwaehlen(ElementArt::wandauslass);
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::wandauslass));
    EXPECT_EQ(u.z().auswahl.id(ElementArt::unterverteilung), u"uv"_s);
}

// Two placements while the cloud check of the first still runs: both reach the room, and each
// step takes back only its own device.
TEST(ZeichenGeraete, SchnellePlatzierungenVerlierenNichts)
{
    GeraeteUmgebung u;
    u.store.zurueckhalten = true;
    WandauslassInstanz a;
    a.position = {0, 0.5};
    WandauslassInstanz b;
    b.position = {0, 2.5};
    u.n.geraete().wandauslassSetzen(u"r1"_s, a);
    u.n.geraete().wandauslassSetzen(u"r1"_s, b);
    u.abwarten();
    ASSERT_EQ(u.raum(0).wandauslaesse.size(), 1);
    u.store.freigeben();
    u.abwarten();
    ASSERT_EQ(u.raum(0).wandauslaesse.size(), 3);
    EXPECT_FALSE(u.raum(0).wandauslaesse[1].id.isEmpty());
    EXPECT_NE(u.raum(0).wandauslaesse[1].id, u.raum(0).wandauslaesse[2].id);
    u.n.undo();
    u.abwarten();
    ASSERT_EQ(u.raum(0).wandauslaesse.size(), 2);
    erwartePunkt(u.raum(0).wandauslaesse[1].position, {0, 0.5});

    u.store.scheitert = true;
    u.n.geraete().sensorSetzen(u"r1"_s, SensorInstanz {});
    u.abwarten();
    EXPECT_EQ(u.n.commandStack().groesse(), 1u);
    EXPECT_EQ(u.raum(0).sensoren.size(), 1);
    EXPECT_EQ(u.hinweise.size(), 1);
}

} // namespace geraeteoperationentest
