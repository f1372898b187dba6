#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include "hilfen/TestHilfen.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/EtageLaden.h"
#include "provider/zeichnen/HintergrundBildOperationen.h"
#include "provider/zeichnen/KabelOperationen.h"
#include "provider/zeichnen/KabelRouting.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/LeuchtenZugOperationen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/OeffnungsOperationen.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/PunktOperationen.h"
#include "provider/zeichnen/RettungswegOperationen.h"
#include "provider/zeichnen/SicherheitsOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace zeichenzustandnotifiertest {

using namespace Qt::StringLiterals;

using namespace zeichentest;

// The stack keeps 50 steps; undo takes a strip point first, then an outline point, then a step.
TEST(ZeichenCommandStack, KapazitaetUndUndoReihenfolge)
{
    ZeichenUmgebung u;
    for (int i = 0; i < 51; ++i)
        PolygonOperationen {u.n}.polygonSpeichern(QString::number(i),
                                                  ZeichenEbene::zone,
                                                  std::nullopt,
                                                  QList<QPointF> {{0, 0}, {10, 0}, {10, 10}});
    EXPECT_EQ(u.n.commandStack().groesse(), 50u);
    EXPECT_EQ(u.z().zonenPolygone.size(), 51 + 2);

    u.n.aendere([](ZeichenZustand &z) {
        z.stripeAktivePunkte = {{1, 1}};
        z.aktivePunkte = {{0, 0}, {5, 5}};
    });
    u.n.undo();
    EXPECT_TRUE(u.z().stripeAktivePunkte.isEmpty());
    EXPECT_EQ(u.z().aktivePunkte.size(), 2);
    u.n.undo();
    u.n.undo();
    EXPECT_TRUE(u.z().aktivePunkte.isEmpty());
    EXPECT_EQ(u.n.commandStack().groesse(), 50u);
    for (int i = 0; i < 60; ++i)
        u.n.undo();
    EXPECT_FALSE(u.n.kannUndo());
    // The first outline's step was pushed out, so it stays.
    ASSERT_EQ(u.z().zonenPolygone.size(), 3);
    EXPECT_EQ(u.z().zonenPolygone.last().id, u"0"_s);

    PolygonOperationen {u.n}.polygonSpeichern(
        u"x"_s, ZeichenEbene::zone, std::nullopt, QList<QPointF> {{0, 0}, {1, 0}, {1, 1}});
    const int sequenz = u.z().commandStackVerwurfSequenz;
    u.n.commandStackLeeren();
    EXPECT_EQ(u.z().commandStackVerwurfAnzahl, 1);
    EXPECT_EQ(u.z().commandStackVerwurfSequenz, sequenz + 1);
    u.n.commandStackLeeren();
    EXPECT_EQ(u.z().commandStackVerwurfSequenz, sequenz + 1);
}

TEST(ZeichenEtageLaden, StandardzonenUndNormwerte)
{
    RaumModel empfang = zeichenRaum(u"r1"_s, 0);
    empfang.normBereich = u"Bürogebäude – Empfangsbereich (Theke)"_s;
    empfang.leuchten = {zeichenLeuchte(u"l"_s, {1, 1})};
    RaumModel ohneNorm = zeichenRaum(u"r2"_s, 300);
    ohneNorm.normBereich = u"Unbekannt"_s;
    ohneNorm.deckenhoehe = 0;
    ohneNorm.nutzebeneM = 0.7;
    ZonenModel umgebung;
    umgebung.id = u"z"_s;
    umgebung.name = u"Platz 1 Umgebungsbereich"_s;
    umgebung.gruppenId = u"g"_s;
    umgebung.normBereich = u"Bürogebäude – Schreiben, Lesen"_s;
    umgebung.geometrie = {{0, 0}, {10, 0}, {10, 10}};
    ohneNorm.zusatzZonen = {umgebung};
    ZeichenUmgebung u({empfang, ohneNorm});

    const ZonenModel &z1 = u.z().zonenModelle.value(u"r1"_s);
    EXPECT_EQ(z1.emSoll, 300);
    EXPECT_EQ(z1.parameter.nutzebeneM, 0.85);
    EXPECT_EQ(z1.parameter.hoeheM, 2.8);
    const ZonenModel &z2 = u.z().zonenModelle.value(u"r2"_s);
    EXPECT_EQ(z2.emSoll, 500);
    EXPECT_EQ(z2.parameter.nutzebeneM, 0.7);
    EXPECT_EQ(z2.parameter.hoeheM, 3.0);
    EXPECT_EQ(u.z().zonenModelle.value(u"z"_s).emSoll, 300);
    EXPECT_EQ(u.z().zonenModelle.value(u"z"_s).parameter.nutzebeneM, 0.75);

    EXPECT_EQ(u.z().raumZonenZuordnung.value(u"r2"_s), (QStringList {u"r2"_s, u"z"_s}));
    ASSERT_EQ(u.z().arbeitsplatzPolygone.size(), 1);
    EXPECT_EQ(u.z().arbeitsplatzPolygone[0].farbe, 0xFFF39C12);
    EXPECT_EQ(u.z().raumPolygone.size(), 2);
    EXPECT_EQ(u.z().zonenPolygone.size(), 2);
    EXPECT_TRUE(u.z().leuchtenProRaum.contains(u"r1"_s));
    EXPECT_FALSE(u.z().leuchtenProRaum.contains(u"r2"_s));
    EXPECT_TRUE(u.z().luxGitter.isEmpty());
    EXPECT_EQ(u.z().aktivesWerkzeug, ZeichenWerkzeug::auswaehlen);
}

// Near the first point of three the tap closes the outline: 20 screen pixels at the view scale.
TEST(ZeichenPolygon, SchliessRadiusFolgtDerAnsicht)
{
    struct ZeichenFall
    {
        QList<QPointF> vorher;
        QPointF tipp;
        double skala;
        bool schliesst;
    };
    const ZeichenFall faelle[] = {
        {{{0, 0}, {100, 0}, {100, 100}}, {3, 4}, 1, true},
        {{{0, 0}, {100, 0}, {100, 100}}, {150, 10}, 0.1, true},
        {{{0, 0}, {100, 0}, {100, 100}}, {20, 0}, 1, false},
        {{{0, 0}, {100, 0}}, {3, 4}, 1, false},
    };
    for (const ZeichenFall &f : faelle) {
        ZeichenUmgebung u;
        u.n.aendere([&](ZeichenZustand &z) { z.aktivePunkte = f.vorher; });
        bool geschlossen = false;
        PolygonOperationen {u.n}.punktHinzufuegen(
            f.tipp, [&] { geschlossen = true; }, f.skala);
        EXPECT_EQ(geschlossen, f.schliesst);
        EXPECT_EQ(u.z().aktivePunkte.size(), f.vorher.size() + (f.schliesst ? 0 : 1));
    }
}

TEST(ZeichenPunkte, EckzugOhneBewegungZeichnetNichtsAuf)
{
    ZeichenUmgebung u;
    u.n.aendere([](ZeichenZustand &z) { z.auswahl.setze({ElementArt::raum, u"r1"_s}); });
    const int vorher = u.store.uebernahmen;
    u.n.punkte().dragStarten(UmrissArt::raum, 2);
    u.n.punkte().dragBewegen(UmrissArt::raum, {250, 180});
    u.n.punkte().dragBewegen(UmrissArt::raum, {200, 150});
    u.n.punkte().dragBeenden(UmrissArt::raum);
    u.abwarten();
    EXPECT_FALSE(u.n.kannUndo());
    EXPECT_EQ(u.store.uebernahmen, vorher);
    EXPECT_FALSE(u.z().punktZug);

    u.n.punkte().dragStarten(UmrissArt::raum, 2);
    u.n.punkte().dragBewegen(UmrissArt::raum, {250, 180});
    u.n.punkte().dragBeenden(UmrissArt::raum);
    u.abwarten();
    EXPECT_EQ(u.n.commandStack().groesse(), 1u);
    EXPECT_EQ(u.raum(0).polygon[2], QPointF(250, 180));
    EXPECT_TRUE(u.z().veralteteRaumIds.contains(u"r1"_s));
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.z().raumPolygone[0].punkte[2], QPointF(200, 150));
    EXPECT_EQ(u.raum(0).polygon[2], QPointF(200, 150));
}

TEST(ZeichenLeuchten, EinfuegenZentriertMitNeuerGruppe)
{
    ZeichenUmgebung u;
    u.n.aendere([](ZeichenZustand &z) {
        z.zwischenablage = {zeichenLeuchte(u"a"_s, {1, 1}, u"alt"_s),
                            zeichenLeuchte(u"b"_s, {3, 1}, u"alt"_s),
                            zeichenLeuchte(u"c"_s, {2, 4})};
        z.zwischenablage[0].neigungTilt = 15;
    });
    LeuchtenOperationen {u.n}.leuchtenEinfuegen(u"r2"_s, {10, 10});
    u.abwarten();
    const QList<LeuchtenInstanz> kopien = u.z().leuchtenProRaum.value(u"r2"_s);
    ASSERT_EQ(kopien.size(), 3);
    EXPECT_EQ(kopien[0].position, QPointF(9, 9));
    EXPECT_EQ(kopien[2].position, QPointF(10, 12));
    EXPECT_EQ(kopien[0].neigungTilt, 0);
    ASSERT_TRUE(kopien[0].gruppenId);
    EXPECT_NE(*kopien[0].gruppenId, u"alt"_s);
    EXPECT_EQ(kopien[2].gruppenId, kopien[0].gruppenId);
    EXPECT_FALSE(idsIn(kopien).contains(u"a"_s));
    EXPECT_EQ(idsIn(u.raum(1).leuchten), idsIn(kopien));

    // A single copy keeps its group.
    u.n.aendere([](ZeichenZustand &z) { z.zwischenablage = {z.zwischenablage[0]}; });
    LeuchtenOperationen {u.n}.leuchtenEinfuegen(u"r1"_s, {0, 0});
    EXPECT_EQ(u.z().leuchtenProRaum.value(u"r1"_s).last().gruppenId, u"alt"_s);
}

// A single placement lands on the absolute 0.1 m grid; a group moves in whole steps keeping its
// offsets, as one undo step however many placements it holds.
TEST(ZeichenLeuchten, EinzelzugAbsolutGruppenzugRelativ)
{
    ZeichenUmgebung u;
    QList<LeuchtenInstanz> gruppe;
    for (int i = 0; i < 5; ++i)
        gruppe.append(zeichenLeuchte(u"g"_s + QString::number(i), {1.234 + i, 2}, u"G"_s));
    LeuchtenOperationen {u.n}.leuchtenMassenSetzen(u"r1"_s, gruppe);
    LeuchtenOperationen {u.n}.leuchtenMassenSetzen(u"r2"_s, {zeichenLeuchte(u"e"_s, {1.234, 1})});
    u.abwarten();
    const std::size_t schritte = u.n.commandStack().groesse();

    u.n.leuchtenZug().leuchtenDragStarten(u"r2"_s, u"e"_s, QPointF(1.234, 1) * 50);
    u.n.leuchtenZug().leuchtenDragBewegen(QPointF(1.254, 1) * 50);
    u.n.leuchtenZug().leuchtenDragBeenden();
    u.abwarten();
    const QPointF einzel = u.z().leuchtenProRaum.value(u"r2"_s)[0].position;
    EXPECT_NEAR(einzel.x(), 1.3, zeichenToleranz);
    EXPECT_NEAR(u.raum(1).leuchten[0].position.x(), 1.3, zeichenToleranz);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte + 1);

    u.n.leuchtenZug().leuchtenGruppeDragStarten(u"G"_s, {100, 100});
    u.n.leuchtenZug().leuchtenGruppeDragBewegen(QPointF(2.02, 2.01) * 50);
    EXPECT_EQ(u.z().leuchtenProRaum.value(u"r1"_s)[0].position, QPointF(1.234, 2));
    u.n.leuchtenZug().leuchtenGruppeDragBewegen(QPointF(2.26, 2) * 50);
    u.n.leuchtenZug().leuchtenGruppeDragBeenden();
    u.abwarten();
    EXPECT_NEAR(u.z().leuchtenProRaum.value(u"r1"_s)[0].position.x(), 1.534, zeichenToleranz);
    EXPECT_NEAR(u.raum(0).leuchten[4].position.x(), 5.534, zeichenToleranz);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte + 2);

    u.n.undo();
    u.abwarten();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(u.z().leuchtenProRaum.value(u"r1"_s)[i].position, gruppe[i].position);
        EXPECT_EQ(u.raum(0).leuchten[i].position, gruppe[i].position);
    }
}

TEST(ZeichenKabel, TippZustandsmaschine)
{
    ZeichenUmgebung u;
    u.n.aendere([](ZeichenZustand &z) { z.kabelstrangHauptId = u"haupt"_s; });
    KabelOperationen &k = u.n.kabel();

    // A second tap close to the single point: no strand, but the follow point.
    k.kabelstrangPunktHinzufuegen({0, 0}, u"uv"_s);
    EXPECT_EQ(u.z().aktiverAstStartObjektId, u"uv"_s);
    k.kabelstrangPunktHinzufuegen({10, 0}, std::nullopt);
    EXPECT_TRUE(u.z().kabelstrangPolylines.isEmpty());
    EXPECT_EQ(u.z().kabelstrangFolgePunkt, QPointF(0, 0));
    EXPECT_EQ(u.z().aktiverKabelstrangAst.size(), 1);

    // Exactly 20 units away adds a point; a device closes the branch.
    k.kabelstrangPunktHinzufuegen({20, 0}, std::nullopt);
    EXPECT_EQ(u.z().aktiverKabelstrangAst.size(), 2);
    k.kabelstrangPunktHinzufuegen({100, 0}, u"wa"_s);
    ASSERT_EQ(u.z().kabelstrangPolylines.size(), 1);
    const CadPolyline strang = u.z().kabelstrangPolylines[0];
    EXPECT_EQ(strang.bezeichnung, u"Kabelstrang 1"_s);
    EXPECT_EQ(strang.aeste[0].size(), 3);
    EXPECT_EQ(u.z().kabelstrangSnapIds.value(strang.id)[0], (KabelAstEnden {u"uv"_s, u"wa"_s}));
    EXPECT_TRUE(u.z().kabelstrangWartetAufVerlegungsart);
    EXPECT_EQ(u.z().kabelstrangFolgeSnapId, u"wa"_s);

    // The laying method is kept under the closed strand's own id, where the write-back reads it.
    k.kabelstrangVerlegungsartSetzen(
        KabelVerlegungsart::kabelkanal, KabelkanalGroesse::k40x25, std::nullopt, std::nullopt);
    EXPECT_TRUE(u.z().kabelAstVerlegungsarten.contains(strang.id + u":0"_s));
    EXPECT_FALSE(u.z().kabelAstVerlegungsarten.contains(u"haupt:0"_s));
    EXPECT_FALSE(u.z().kabelstrangWartetAufVerlegungsart);

    k.kabelstrangFolgePunktStarten();
    EXPECT_EQ(u.z().aktiverKabelstrangAst, (QList<QPointF> {{100, 0}}));
    EXPECT_EQ(u.z().aktiverAstStartObjektId, u"wa"_s);

    // Undo: the follow branch's state is no command; the finish gives back the first point.
    k.kabelstrangAstVerwerfen();
    u.n.undo();
    EXPECT_TRUE(u.z().kabelstrangPolylines.isEmpty());
    EXPECT_EQ(u.z().aktiverKabelstrangAst, (QList<QPointF> {{0, 0}}));
    u.n.undo();
    u.n.undo();
    EXPECT_TRUE(u.z().aktiverKabelstrangAst.isEmpty());
    EXPECT_FALSE(u.z().aktiverAstStartObjektId);
}

class FesteRouting final : public KabelRouting
{
public:
    QList<KabelstrangModel> ergebnis;
    QList<KabelstrangModel> autoRouteEtage(const EtageModel &) override { return ergebnis; }
};

// Routing replaces the drawn strands; undo brings them back, in the drawing and the project.
TEST(ZeichenKabel, AutoRoutingIstRueckgaengigZuMachen)
{
    ZeichenUmgebung u;
    KabelstrangModel gezeichnet;
    gezeichnet.id = u"alt"_s;
    KabelstrangAst gezeichneterAst;
    gezeichneterAst.punkte = {{0, 0}, {10, 0}};
    gezeichnet.aeste = {gezeichneterAst};
    u.store.liste[0].grundstuecke[0].gebaeude[0].etagen[0].kabelstraenge = {gezeichnet};
    u.n.etageOeffnen({u"p"_s, u"g"_s, u"b"_s, u"e"_s});
    FesteRouting routing;
    KabelstrangModel neu;
    neu.id = u"neu"_s;
    KabelstrangAst ast;
    ast.punkte = {{0, 0}, {0, 100}};
    ast.istEintrittsAst = true;
    ast.startObjektId = u"uv"_s;
    neu.aeste = {ast};
    routing.ergebnis = {neu};

    u.n.kabel().kabelAutoGenerieren(u.etage(), routing);
    u.abwarten();
    ASSERT_EQ(u.z().kabelstrangPolylines.size(), 1);
    EXPECT_EQ(u.z().kabelstrangPolylines[0].eintrittsAstIndizes, QSet<int> {0});
    EXPECT_EQ(u.etage().kabelstraenge, QList<KabelstrangModel> {neu});
    EXPECT_EQ(u.z().aktiveEbene, ZeichenEbene::kabelstrang);

    u.n.undo();
    u.abwarten();
    ASSERT_EQ(u.z().kabelstrangPolylines.size(), 1);
    EXPECT_EQ(u.z().kabelstrangPolylines[0].id, u"alt"_s);
    EXPECT_EQ(u.etage().kabelstraenge, QList<KabelstrangModel> {gezeichnet});
}

// Each emergency luminaire of a group leaves its own room and comes back there, once.
TEST(ZeichenSicherheit, GruppeAusMehrerenRaeumen)
{
    RaumModel r1 = zeichenRaum(u"r1"_s, 0);
    RaumModel r2 = zeichenRaum(u"r2"_s, 300);
    r1.leuchten = {zeichenLeuchte(u"n1"_s, {1, 1}, u"NG"_s), zeichenLeuchte(u"x"_s, {2, 2})};
    r2.leuchten = {zeichenLeuchte(u"n2"_s, {7, 1}, u"NG"_s)};
    ZeichenUmgebung u({r1, r2});
    u.n.aendere([](ZeichenZustand &z) {
        z.notleuchteReihen = {{u"reihe"_s, {}, {}, u"w"_s, u"NG"_s}};
    });
    SicherheitsOperationen {u.n}.notleuchtenGruppeEntfernen(u"NG"_s);
    u.abwarten();
    EXPECT_EQ(u.n.commandStack().groesse(), 1u);
    EXPECT_EQ(idsIn(u.raum(0).leuchten), QStringList {u"x"_s});
    EXPECT_TRUE(u.raum(1).leuchten.isEmpty());
    EXPECT_TRUE(u.z().notleuchteReihen.isEmpty());

    u.n.undo();
    u.abwarten();
    EXPECT_EQ(idsIn(u.z().leuchtenProRaum.value(u"r1"_s)), (QStringList {u"x"_s, u"n1"_s}));
    EXPECT_EQ(idsIn(u.z().leuchtenProRaum.value(u"r2"_s)), QStringList {u"n2"_s});
    EXPECT_EQ(idsIn(u.raum(0).leuchten), (QStringList {u"x"_s, u"n1"_s}));
    EXPECT_EQ(idsIn(u.raum(1).leuchten), QStringList {u"n2"_s});
}

TEST(ZeichenRettungsweg, EntfernenUndoBringtLeuchtenZurueck)
{
    RaumModel r1 = zeichenRaum(u"r1"_s, 0);
    LeuchtenInstanz nl = zeichenLeuchte(u"nl"_s, {1, 1});
    nl.kontext = LeuchtenKontext::notbeleuchtung;
    nl.rettungswegId = u"w"_s;
    r1.leuchten = {nl};
    ZeichenUmgebung u({r1});
    RettungswegModel weg;
    weg.id = u"w"_s;
    weg.bezeichnung = u"Flur Nord"_s;
    weg.breiteM = 2;
    RettungswegAst haupt;
    haupt.id = u"a1"_s;
    haupt.punkte = {{0, 0}, {100, 0}};
    RettungswegAst abzweig;
    abzweig.id = u"a2"_s;
    abzweig.punkte = {{50, 0}, {50, 80}};
    weg.aeste = {haupt, abzweig};
    u.store.liste[0].grundstuecke[0].gebaeude[0].etagen[0].rettungswege = {weg};
    u.n.etageOeffnen({u"p"_s, u"g"_s, u"b"_s, u"e"_s});

    u.n.rettungswege().rettungswegEntfernen(u"w"_s);
    u.abwarten();
    EXPECT_TRUE(u.etage().rettungswege.isEmpty());
    EXPECT_TRUE(u.raum(0).leuchten.isEmpty());
    EXPECT_TRUE(u.z().rettungswegPolylines.isEmpty());

    u.n.undo();
    u.abwarten();
    ASSERT_EQ(u.etage().rettungswege.size(), 1);
    EXPECT_EQ(u.etage().rettungswege[0], weg);
    EXPECT_EQ(idsIn(u.raum(0).leuchten), QStringList {u"nl"_s});
    ASSERT_EQ(u.z().rettungswegPolylines.size(), 1);
    EXPECT_EQ(u.z().rettungswegPolylines[0].aeste.size(), 2);
}

TEST(ZeichenWerkzeuge, WerkzeugwechselParktDasPolygon)
{
    ZeichenUmgebung u;
    WerkzeugOperationen {u.n}.ebeneWechseln(ZeichenEbene::raum);
    u.n.aendere([](ZeichenZustand &z) { z.aktivePunkte = {{0, 0}, {1, 0}, {1, 1}}; });
    WerkzeugOperationen {u.n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
    ASSERT_TRUE(u.z().verworfenesPolygon);
    EXPECT_EQ(u.z().verworfenesPolygon->ebene, ZeichenEbene::raum);
    EXPECT_EQ(u.z().verworfenesPolygonSequenz, 1);
    EXPECT_EQ(u.z().aktiveEbene, ZeichenEbene::leuchten);
    WerkzeugOperationen {u.n}.werkzeugWaehlen(ZeichenWerkzeug::leuchteSetzen);
    EXPECT_EQ(u.z().verworfenesPolygonSequenz, 1);

    EXPECT_TRUE(u.z().ebeneIstSichtbar(ZeichenEbene::arbeitsplatz));
    WerkzeugOperationen {u.n}.ebeneToggle(ZeichenEbene::arbeitsplatz);
    EXPECT_FALSE(u.z().ebeneIstSichtbar(ZeichenEbene::arbeitsplatz));
}

TEST(ZeichenOeffnungen, AenderungUndUndoSchreibenDieListen)
{
    ZeichenUmgebung u;
    WandOeffnung tuer;
    tuer.id = u"t"_s;
    OeffnungsOperationen {u.n}.oeffnungenAendern(
        {u"r1"_s, {}, {tuer}, u"r2"_s, std::nullopt, {{tuer}}});
    u.abwarten();
    EXPECT_EQ(u.raum(0).oeffnungen.size(), 1);
    // Without the neighbour's list before, undo leaves the neighbour as it is.
    EXPECT_EQ(u.raum(1).oeffnungen.size(), 1);
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.raum(0).oeffnungen.isEmpty());
    EXPECT_EQ(u.raum(1).oeffnungen.size(), 1);

    OeffnungsOperationen {u.n}.oeffnungsmasseSetzen({.durchbruchHoeheM = 2.1});
    OeffnungsOperationen {u.n}.oeffnungsmasseSetzen({});
    EXPECT_FALSE(u.z().pendingOeffnungsDurchbruchHoeheM);
}

TEST(ZeichenLeuchten, EigenschaftenUndGruppenpanel)
{
    RaumModel r1 = zeichenRaum(u"r1"_s, 0);
    RaumModel r2 = zeichenRaum(u"r2"_s, 300);
    for (int i = 0; i < 4; ++i) {
        LeuchtenInstanz l = zeichenLeuchte(u"g"_s + QString::number(i), {double(i), 0}, u"G"_s);
        l.rotationZ = 300;
        l.querAusgerichtet = i < 2;
        (i % 2 ? r2 : r1).leuchten.append(l);
    }
    ZeichenUmgebung u({r1, r2});

    LeuchtenEigenschaften {u.n}.leuchtenHoeheSetzen(u"g0"_s, 7.5);
    LeuchtenEigenschaften {u.n}.leuchtenInstanzDrehungSetzen(
        u"g0"_s, std::nullopt, 15, std::nullopt);
    u.n.leuchtenZug().gruppeRotieren(u"G"_s, 90);
    u.n.leuchtenZug().gruppeQuerAusrichtenToggle(u"G"_s);
    u.abwarten();
    const LeuchtenInstanz &g0 = u.raum(0).leuchten[0];
    // not above the room's 2.8 m ceiling
    EXPECT_EQ(g0.montagehoeheM, 2.8);
    EXPECT_EQ(g0.neigungTilt, 15);
    EXPECT_EQ(g0.rotationZ, 30);
    for (const RaumModel &r : u.etage().raeume)
        for (const LeuchtenInstanz &l : r.leuchten)
            EXPECT_TRUE(l.querAusgerichtet);
    EXPECT_EQ(u.z().leuchtenProRaum.value(u"r1"_s)[0], g0);
    EXPECT_FALSE(u.n.kannUndo());

    u.n.aendere([](ZeichenZustand &z) { z.ausgewaehlteLeuchtenIds = {u"g0"_s, u"g1"_s}; });
    u.n.leuchtenZug().mehrfachLeuchtenDrehen(-60);
    u.abwarten();
    EXPECT_EQ(u.n.commandStack().groesse(), 2u);
    EXPECT_EQ(u.raum(1).leuchten[0].rotationZ, 330);
    u.n.undo();
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.raum(1).leuchten[0].rotationZ, 30);
}

TEST(ZeichenPolygon, ZonenUndAuswahl)
{
    ZeichenUmgebung u;
    ZonenModel zone;
    zone.id = u"z"_s;
    PolygonOperationen {u.n}.weitereZoneRegistrieren(u"r1"_s, u"z"_s, zone);
    zone.name = u"zweite"_s;
    PolygonOperationen {u.n}.weitereZoneRegistrieren(u"r1"_s, u"z"_s, zone);
    EXPECT_EQ(u.z().raumZonenZuordnung.value(u"r1"_s), (QStringList {u"r1"_s, u"z"_s}));
    EXPECT_EQ(u.z().zonenModelle.value(u"z"_s).name, u"zweite"_s);
    PolygonOperationen {u.n}.zonenModellLoeschen(u"r1"_s, u"z"_s);
    EXPECT_EQ(u.z().raumZonenZuordnung.value(u"r1"_s), QStringList {u"r1"_s});
    EXPECT_FALSE(u.z().zonenModelle.contains(u"z"_s));

    ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::zone, u"r2"_s});
    ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::raum, u"r1"_s});
    EXPECT_EQ(u.z().auswahl.id(ElementArt::raum), u"r1"_s);
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::zone));
    PolygonOperationen {u.n}.umrisseAbwaehlen();
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::raum));
}

TEST(ZeichenSicherheit, EinzelneUndReihen)
{
    ZeichenUmgebung u;
    LeuchtenInstanz rz = zeichenLeuchte(u"rz"_s, {1, 1});
    rz.kontext = LeuchtenKontext::rettungszeichen;
    SicherheitsOperationen {u.n}.rettungszeichenEinzelSetzen(u"r2"_s, rz);
    u.n.aendere([](ZeichenZustand &z) { z.auswahl.setze(ElementArt::rettungszeichen, u"rz"_s); });
    SicherheitsOperationen {u.n}.rettungszeichenEntfernen(u"unbekannt"_s);
    EXPECT_EQ(u.z().auswahl.id(ElementArt::rettungszeichen), u"rz"_s);
    SicherheitsOperationen {u.n}.rettungszeichenEntfernen(u"rz"_s);
    u.abwarten();
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::rettungszeichen));
    EXPECT_TRUE(u.raum(1).leuchten.isEmpty());
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(idsIn(u.raum(1).leuchten), QStringList {u"rz"_s});

    const std::size_t schritte = u.n.commandStack().groesse();
    SicherheitsOperationen {u.n}.notleuchteReiheHinzufuegen({u"a"_s, {}, {}, u"w"_s, u"g"_s});
    SicherheitsOperationen {u.n}.notleuchteReiheEntfernen(u"fehlt"_s);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte + 1);
    u.n.undo();
    EXPECT_TRUE(u.z().notleuchteReihen.isEmpty());
}

TEST(ZeichenRettungsweg, AntipanikSchaltetUndSchreibtDasKennzeichen)
{
    ZeichenUmgebung u;
    const QList<QPointF> raum {{0, 0}, {200, 0}, {200, 150}, {0, 150}};
    u.n.rettungswege().antipanikBereichSetzenOderEntfernen(u"r1"_s, raum);
    u.abwarten();
    ASSERT_TRUE(u.z().antipanikBereiche.contains(u"r1"_s));
    EXPECT_EQ(u.z().antipanikBereiche.value(u"r1"_s).first(), QPointF(25, 25));
    EXPECT_TRUE(u.raum(0).hatAntipanikBereich);
    u.n.rettungswege().antipanikBereichSetzenOderEntfernen(u"r1"_s, raum);
    u.abwarten();
    EXPECT_FALSE(u.z().antipanikBereiche.contains(u"r1"_s));
    EXPECT_FALSE(u.raum(0).hatAntipanikBereich);
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.raum(0).hatAntipanikBereich);
}

TEST(ZeichenHintergrundBild, SetzenDekodiertUndEntfernen)
{
    ZeichenUmgebung u;
    QImage bild(4, 3, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    HintergrundBildModel modell;
    modell.bytes = png;

    auto gesetzt = HintergrundBildOperationen {u.n}.hintergrundBildSetzen(modell);
    u.abwarten();
    ASSERT_TRUE(gesetzt.isFinished());
    EXPECT_EQ(gesetzt.result().ausgang, Ausgang::angewendet);
    ASSERT_TRUE(u.etage().hintergrundBild);
    ASSERT_TRUE(u.z().hintergrundBildImage);
    EXPECT_EQ(u.z().hintergrundBildImage->size(), QSize(4, 3));

    HintergrundBildOperationen {u.n}.hintergrundBildTransformieren(std::nullopt, 0.3);
    u.abwarten();
    EXPECT_EQ(u.etage().hintergrundBild->opazitaet, 0.3);

    // A failed write leaves the state as it was.
    u.store.scheitert = true;
    auto fehlgeschlagen = HintergrundBildOperationen {u.n}.hintergrundBildSetzen(std::nullopt);
    u.abwarten();
    EXPECT_EQ(fehlgeschlagen.result().ausgang, Ausgang::fehlgeschlagen);
    EXPECT_TRUE(u.z().hintergrundBild);
    u.store.scheitert = false;
    HintergrundBildOperationen {u.n}.hintergrundBildSetzen(std::nullopt);
    u.abwarten();
    EXPECT_FALSE(u.z().hintergrundBild);
    EXPECT_FALSE(u.z().hintergrundBildImage);
    EXPECT_FALSE(u.etage().hintergrundBild);
}

// A strand's branch is selected as its part; the objects go, the outlines stay, and letting the
// strand go takes its branch along.
TEST(ZeichenKabel, AstAuswahl)
{
    ZeichenUmgebung u;
    u.n.aendere([](ZeichenZustand &z) {
        z.auswahl.setze({ElementArt::leuchte, u"l"_s, u"r1"_s});
        z.auswahl.setze({ElementArt::raum, u"r1"_s});
    });
    const ElementRef ast {ElementArt::kabelstrang, u"s"_s, {}, ElementTeil {1, 0}};
    ObjektAuswahlOperationen {u.n}.elementAuswaehlen(ast);
    EXPECT_EQ(u.z().auswahl.von(ElementArt::kabelstrang), ast);
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::leuchte));
    EXPECT_EQ(u.z().auswahl.id(ElementArt::raum), u"r1"_s);
    WerkzeugOperationen {u.n}.ebeneWechseln(ZeichenEbene::raum);
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::kabelstrang));
}

// Deselecting everything empties the cable strand and its branch but keeps the escape route.
TEST(ZeichenWerkzeuge, AllesAbwaehlen)
{
    ZeichenUmgebung u;
    u.n.aendere([](ZeichenZustand &z) {
        z.auswahl.setze({ElementArt::kabelstrang, u"s"_s, {}, ElementTeil {0, 0}});
        z.auswahl.setze(ElementArt::rettungsweg, u"w"_s);
        z.auswahl.setze({ElementArt::stripe, u"st"_s, u"r1"_s});
        z.ausgewaehlteLeuchtenIds = {u"l"_s};
        z.auswahl.setze(ElementArt::schacht, u"sch"_s);
        z.auswahl.setze({ElementArt::verteilerdose, u"vd"_s, u"r1"_s});
        z.rahmenStart = QPointF {1, 1};
    });
    WerkzeugOperationen {u.n}.allesAbwaehlen();
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::kabelstrang));
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::schacht));
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::verteilerdose));
    EXPECT_FALSE(u.z().rahmenStart);
    EXPECT_TRUE(u.z().ausgewaehlteLeuchtenIds.isEmpty());
    EXPECT_EQ(u.z().auswahl.id(ElementArt::rettungsweg), u"w"_s);
    EXPECT_TRUE(u.z().auswahl.hat(ElementArt::stripe));

    WerkzeugOperationen {u.n}.ebeneSichtbarSetzen();
    EXPECT_TRUE(u.z().ebeneIstSichtbar(ZeichenEbene::lvkDraufsicht));
    const QDateTime mittag(QDate(2026, 6, 21), QTime(12, 0));
    WerkzeugOperationen {u.n}.sonnenZeitpunktSetzen(mittag);
    EXPECT_EQ(u.z().sonnenZeitpunktEffektiv(QDate(2026, 1, 1)), mittag);
    WerkzeugOperationen {u.n}.sonnenZeitpunktSetzen(std::nullopt);
    EXPECT_FALSE(u.z().sonnenZeitpunkt);
}

} // namespace zeichenzustandnotifiertest
