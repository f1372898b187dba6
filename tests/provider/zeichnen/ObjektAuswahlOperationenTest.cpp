#include "provider/zeichnen/ObjektAuswahlOperationen.h"

#include "hilfen/TestHilfen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <gtest/gtest.h>

namespace objektauswahloperationentest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

TEST(ZeichenObjekte, AuswahlLeertAndereObjekteUndBehaeltUmrisse)
{
    ZeichenUmgebung u;
    const auto vorbereiten = [&u] {
        u.n.aendere([](ZeichenZustand &z) {
            z.auswahl.setze({ElementArt::moebel, u"m"_s, u"e"_s});
            z.aktiverTransformMode = TransformMode::rotate;
            z.auswahl.setze({ElementArt::zone, u"z"_s});
            z.auswahl.setze(ElementArt::unterverteilung, u"uv"_s);
            z.auswahl.setze({ElementArt::wandauslass, u"wa"_s, u"r1"_s});
            z.ausgewaehlteLeuchtenIds = {u"l"_s};
        });
    };
    vorbereiten();
    ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::treppe, u"t"_s});
    EXPECT_EQ(u.z().auswahl.id(ElementArt::treppe), u"t"_s);
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::moebel));
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::wandauslass));
    EXPECT_EQ(u.z().aktiverTransformMode, TransformMode::move);
    EXPECT_EQ(u.z().auswahl.id(ElementArt::zone), u"z"_s);
    EXPECT_EQ(u.z().auswahl.id(ElementArt::unterverteilung), u"uv"_s);
    EXPECT_EQ(u.z().ausgewaehlteLeuchtenIds, QSet<QString> {u"l"_s});

    // another kind takes the staircase away; letting one kind go leaves the others
    ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::schacht, u"s"_s});
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::treppe));
    vorbereiten();
    ObjektAuswahlOperationen {u.n}.elementAbwaehlen(ElementArt::schacht);
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::schacht));
    EXPECT_TRUE(u.z().auswahl.hat(ElementArt::moebel));

    ObjektAuswahlOperationen {u.n}.elementAbwaehlen(ElementArt::moebel);
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::moebel));
    EXPECT_TRUE(u.z().auswahl.hat(ElementArt::wandauslass));
    EXPECT_EQ(u.z().aktiverTransformMode, TransformMode::rotate);

    u.n.aendere([](ZeichenZustand &z) {
        z.auswahl.setze({ElementArt::raum, u"r1"_s});
        z.auswahl.setze({ElementArt::gelaende, u"g"_s});
        z.auswahl.setze(ElementArt::rettungszeichen, u"rz"_s);
    });
    ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::dach, u"b"_s});
    EXPECT_EQ(u.z().auswahl.id(ElementArt::dach), u"b"_s);
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::raum));
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::zone));
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::gelaende));
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::rettungszeichen));
}

// A tap-move of a sensor confirmed without a snap takes the cursor; of a board it records the
// kind and no room. Undo puts each back where it was.
TEST(ZeichenObjekte, TippVerschiebenIstEinSchritt)
{
    ZeichenUmgebung u;
    EtageModel &e = u.gespeicherteEtage();
    SensorInstanz s;
    s.id = u"s"_s;
    s.position = {1, 1};
    e.raeume[0].sensoren = {s};
    UnterverteilungInstanz uv;
    uv.id = u"uv"_s;
    uv.position = {2, 2};
    e.unterverteilungen = {uv};

    ObjektAuswahlOperationen {u.n}.tapVerschiebenStarten(u"s"_s, ElementArt::sensor, u"r1"_s);
    ASSERT_TRUE(u.z().tapVerschieben);
    EXPECT_EQ(u.z().tapVerschieben->startPosM, QPointF(1, 1));
    u.n.aendere([](ZeichenZustand &z) {
        z.cursorPosition = QPointF {150, 100};
        z.snapPosition = QPointF {10, 10};
    });
    ObjektAuswahlOperationen {u.n}.tapVerschiebenAbbrechen();
    u.abwarten();
    EXPECT_FALSE(u.z().tapVerschieben);
    EXPECT_EQ(u.raum(0).sensoren[0].position, QPointF(3, 2));

    ObjektAuswahlOperationen {u.n}.tapVerschiebenStarten(
        u"uv"_s, ElementArt::unterverteilung, std::nullopt);
    EXPECT_EQ(u.z().tapVerschieben->raumId, QString {});
    ObjektAuswahlOperationen {u.n}.tapVerschiebenAbbrechen();
    u.abwarten();
    EXPECT_EQ(u.etage().unterverteilungen[0].position, QPointF(3, 2));
    ASSERT_EQ(u.n.commandStack().groesse(), 2u);
    EXPECT_EQ(u.n.commandStack().letzter()->name(), u"ObjektVerschiebenCommand"_s);

    u.n.undo();
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.etage().unterverteilungen[0].position, QPointF(2, 2));
    EXPECT_EQ(u.raum(0).sensoren[0].position, QPointF(1, 1));

    // not found, or a wall outlet without a wall: no step
    ObjektAuswahlOperationen {u.n}.tapVerschiebenStarten(u"fehlt"_s, ElementArt::sensor, u"r1"_s);
    ObjektAuswahlOperationen {u.n}.tapVerschiebenAbbrechen();
    ObjektAuswahlOperationen {u.n}.tapVerschiebenStarten(u"s"_s, ElementArt::wandauslass, u"r1"_s);
    ObjektAuswahlOperationen {u.n}.tapVerschiebenAbbrechen();
    EXPECT_FALSE(u.n.kannUndo());
}

TEST(ZeichenObjekte, RahmenHandlesUndVorlagen)
{
    ZeichenUmgebung u;
    u.n.aendere([](ZeichenZustand &z) {
        z.ausgewaehlteLeuchtenIds = {u"alt"_s};
        z.auswahl.setze({ElementArt::leuchtenGruppe, u"g"_s});
    });
    ObjektAuswahlOperationen {u.n}.rahmenAuswaehlenStarten({10, 10});
    EXPECT_TRUE(u.z().ausgewaehlteLeuchtenIds.isEmpty());
    EXPECT_EQ(u.z().rahmenEnde, QPointF(10, 10));
    ObjektAuswahlOperationen {u.n}.rahmenAktualisieren({40, 30});
    EXPECT_EQ(u.z().rahmenStart, QPointF(10, 10));
    ObjektAuswahlOperationen {u.n}.rahmenAbschliessen({u"a"_s, u"b"_s});
    EXPECT_EQ(u.z().ausgewaehlteLeuchtenIds, (QSet<QString> {u"a"_s, u"b"_s}));
    EXPECT_FALSE(u.z().rahmenStart);
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::leuchtenGruppe));

    ObjektAuswahlOperationen {u.n}.pitchHandleDragStarten(
        u"e"_s, u"m"_s, Blickrichtung::ost, ElementArt::moebel, 15.0);
    EXPECT_EQ(u.z().dragPitchHandle,
              (PitchHandleZug {u"m"_s, u"e"_s, Blickrichtung::ost, 15.0, ElementArt::moebel}));
    ObjektAuswahlOperationen {u.n}.pitchHandleDragBeenden();
    EXPECT_FALSE(u.z().dragPitchHandle);

    ObjektAuswahlOperationen {u.n}.aktuellesBrandschutzSymbolSetzen(BrandschutzSymbol {});
    const auto symbol = u.z().aktuellesBrandschutzSymbol;
    ASSERT_TRUE(symbol);
    ObjektAuswahlOperationen {u.n}.aktuellesBrandschutzSymbolSetzen(std::nullopt);
    EXPECT_EQ(u.z().aktuellesBrandschutzSymbol, symbol);
    ObjektAuswahlOperationen {u.n}.aktuellesMoebelPresetSetzen(MoebelPreset {});
    ObjektAuswahlOperationen {u.n}.aktuellesMoebelPresetSetzen(std::nullopt);
    EXPECT_FALSE(u.z().aktuellesMoebelPreset);
}

} // namespace objektauswahloperationentest
