#include "provider/projekte/ProjektOperationen.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/projekte/BaumRegeln.h"
#include "provider/projekte/ElementOperationen.h"
#include "provider/projekte/GeometrieOperationen.h"
#include "provider/projekte/ProjektListeZugang.h"
#include "provider/projekte/RaumOperationen.h"
#include "provider/projekte/StrukturOperationen.h"

#include <QPromise>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A project list store that records what it is handed and answers conflict checks when told.
class FakeListe final : public ProjektListeZugang
{
public:
    QList<ProjektModel> liste;
    bool istGeladen = true;
    bool sofortScheitert = false;
    QList<Sicherung> uebergaben;
    QStringList vorgemerkt;
    QList<std::shared_ptr<QPromise<bool>>> pruefungen;

    const QList<ProjektModel> &projekte() const override { return liste; }
    bool geladen() const override { return istGeladen; }
    void uebernehmen(const QList<ProjektModel> &neu,
                     Sicherung sicherung,
                     const std::optional<ProjektModel> &vormerken) override
    {
        if (sicherung == Sicherung::sofort && sofortScheitert)
            throw Fehler(u"Speichern fehlgeschlagen"_s);
        liste = neu;
        uebergaben.append(sicherung);
        if (vormerken)
            vorgemerkt.append(vormerken->id);
    }
    QFuture<bool> konfliktPruefen(const QString &, const QString &) override
    {
        auto p = std::make_shared<QPromise<bool>>();
        p->start();
        pruefungen.append(p);
        return p->future();
    }
    void antworte(bool konflikt)
    {
        auto p = pruefungen.takeFirst();
        p->addResult(konflikt);
        p->finish();
    }
};

QList<QPointF> rechteck(double x, double y, double b, double h)
{
    return {{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}};
}

RaumModel testRaum(const QString &id, const QList<QPointF> &umriss)
{
    RaumModel r;
    r.id = id;
    r.bezeichnung = id;
    r.deckenhoehe = 2.5;
    r.polygon = umriss;
    return r;
}

EtageModel testEtage(const QString &id, int nummer)
{
    EtageModel e;
    e.id = id;
    e.parentId = u"b"_s;
    e.bezeichnung = id;
    e.etageNummer = nummer;
    return e;
}

// One project "p" with site "g", building "b" and the given floors.
QList<ProjektModel> testListe(const QList<EtageModel> &etagen)
{
    ProjektModel p;
    p.id = u"p"_s;
    GrundstueckModel g;
    g.id = u"g"_s;
    GebaeudeModel b;
    b.id = u"b"_s;
    b.etagen = etagen;
    g.gebaeude.append(b);
    p.grundstuecke.append(g);
    return {p};
}

projekte::KnotenPfad pfad(const QString &etage = {}, const QString &raum = {})
{
    projekte::KnotenPfad k {u"p"_s, u"g"_s, u"b"_s};
    if (!etage.isEmpty())
        k.etageId = etage;
    if (!raum.isEmpty())
        k.raumId = raum;
    return k;
}

const GebaeudeModel &gebaeudeIn(const FakeListe &l)
{
    return l.liste[0].grundstuecke[0].gebaeude[0];
}

struct Umgebung
{
    FakeListe store;
    TestUhr uhr;
    ProjektOperationen rahmen {store, uhr};
};

} // namespace

// A checked edit waits for the cloud; a later unchecked edit of the same project waits behind
// it, so it sees the checked edit's result. A conflict changes nothing and says so.
TEST(ProjektOperationen, KonfliktUndReihenfolge)
{
    Umgebung u;
    EtageModel e = testEtage(u"e"_s, 0);
    e.raeume.append(testRaum(u"r"_s, rechteck(0, 0, 200, 150)));
    u.store.liste = testListe({e});
    const QList<ProjektModel> vorher = u.store.liste;
    ElementOperationen elemente(u.rahmen);

    LeuchtenInstanz l;
    l.id = u"l"_s;
    auto geprueft = elemente.leuchtenInRaumAktualisieren(pfad(u"e"_s, u"r"_s), {l});
    auto danach = elemente.etageMoebelAktualisieren(pfad(u"e"_s), {MoebelInstanz {}});
    EXPECT_EQ(u.rahmen.wartend(u"p"_s), 2);
    EXPECT_TRUE(u.store.uebergaben.isEmpty());
    u.store.antworte(true);
    EXPECT_EQ(cloudtest::warte(geprueft).ausgang, Ausgang::konflikt);
    EXPECT_EQ(cloudtest::warte(danach).ausgang, Ausgang::angewendet);
    const EtageModel &neu = gebaeudeIn(u.store).etagen[0];
    EXPECT_TRUE(neu.raeume[0].leuchten.isEmpty());
    EXPECT_EQ(neu.moebel.size(), 1);
    EXPECT_EQ(u.store.uebergaben.size(), 1);

    // Without a conflict the checked edit applies to the list as it is after the wait.
    auto zweite = elemente.leuchtenInRaumAktualisieren(pfad(u"e"_s, u"r"_s), {l});
    auto dahinter = elemente.etageMoebelAktualisieren(pfad(u"e"_s), {});
    u.store.antworte(false);
    EXPECT_EQ(cloudtest::warte(zweite).ausgang, Ausgang::angewendet);
    EXPECT_EQ(cloudtest::warte(dahinter).ausgang, Ausgang::angewendet);
    EXPECT_TRUE(gebaeudeIn(u.store).etagen[0].moebel.isEmpty());
    EXPECT_EQ(gebaeudeIn(u.store).etagen[0].raeume[0].leuchten, QList<LeuchtenInstanz> {l});
    EXPECT_EQ(u.rahmen.wartend(u"p"_s), 0);
}

// A failed save at once, or a list not loaded, leaves the store as it was and says so.
TEST(ProjektOperationen, FehlschlagOhneSchreiben)
{
    Umgebung u;
    u.store.liste = testListe({testEtage(u"e"_s, 0)});
    const QList<ProjektModel> vorher = u.store.liste;
    StrukturOperationen struktur(u.rahmen);

    u.store.sofortScheitert = true;
    const Aenderung dach =
        cloudtest::warte(struktur.gebaeudeDachAktualisieren(pfad(), DachData {}));
    EXPECT_EQ(dach.ausgang, Ausgang::fehlgeschlagen);
    EXPECT_EQ(dach.fehler, u"Speichern fehlgeschlagen"_s);
    EXPECT_EQ(u.store.liste, vorher);

    u.store.sofortScheitert = false;
    u.store.istGeladen = false;
    EXPECT_EQ(cloudtest::warte(struktur.etageLoeschen(pfad(u"e"_s))).ausgang,
              Ausgang::fehlgeschlagen);
    EXPECT_TRUE(u.store.uebergaben.isEmpty());

    u.store.istGeladen = true;
    const Aenderung bild =
        cloudtest::warte(struktur.etageHintergrundBildAktualisieren(pfad(u"e"_s), std::nullopt));
    EXPECT_EQ(bild.ausgang, Ausgang::angewendet);
    EXPECT_EQ(u.store.uebergaben, QList<Sicherung> {Sicherung::sofort});
    EXPECT_EQ(u.store.vorgemerkt, QStringList {u"p"_s});
}

// A change for a node that is not (or no longer) in the project hands nothing over and says
// so; before, it counted as done and stamped the project.
TEST(ProjektOperationen, OhneZielWirdNichtsGeschrieben)
{
    Umgebung u;
    u.store.liste = testListe({testEtage(u"e"_s, 0)});
    u.store.liste[0].grundstuecke[0].gebaeude[0].etagen[0].raeume = {
        testRaum(u"r"_s, rechteck(0, 0, 100, 100))};
    const QList<ProjektModel> vorher = u.store.liste;
    const auto nichts = [](auto &) {};
    struct Fall
    {
        const char *name;
        std::function<QFuture<Aenderung>()> schreiben;
    };
    const Fall faelle[] = {
        {"Projekt", [&] { return u.rahmen.aendereProjekt(u"x"_s, {}, nichts); }},
        {"Grundstück",
         [&] {
             return u.rahmen.aendereGrundstueck({u"p"_s, u"x"_s}, {}, nichts);
         }},
        {"Gebäude",
         [&] {
             return u.rahmen.aendereGebaeude({u"p"_s, u"g"_s, u"x"_s}, {}, nichts);
         }},
        {"Etage", [&] { return u.rahmen.aendereEtage(pfad(u"x"_s), {}, nichts); }},
        {"Raum", [&] { return u.rahmen.aendereRaum(pfad(u"e"_s, u"x"_s), {}, nichts); }},
        {"Raum auf anderer Etage",
         [&] { return u.rahmen.aendereRaum(pfad(u"x"_s, u"r"_s), {}, nichts); }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const Aenderung a = cloudtest::warte(f.schreiben());
        EXPECT_EQ(a.ausgang, Ausgang::keinZiel);
        EXPECT_FALSE(a.fehler.isEmpty());
    }
    EXPECT_TRUE(u.store.uebergaben.isEmpty());
    EXPECT_EQ(u.store.liste, vorher);
    EXPECT_EQ(cloudtest::warte(u.rahmen.aendereRaum(pfad(u"e"_s, u"r"_s), {}, nichts)).ausgang,
              Ausgang::angewendet);
}

// Quitting lets edits that wait for the conflict check finish, but never waits for ever.
TEST(ProjektOperationen, AbwartenBisAlleGeschriebenSind)
{
    Umgebung u;
    u.store.liste = testListe({testEtage(u"e"_s, 0)});
    AenderungsArt geprueft;
    geprueft.konfliktEtageId = u"e"_s;
    const QFuture<Aenderung> f = u.rahmen.aendereEtage(
        pfad(u"e"_s), geprueft, [](EtageModel &e) { e.bezeichnung = u"OG"_s; });
    EXPECT_EQ(u.rahmen.wartendInsgesamt(), 1);
    EXPECT_FALSE(u.rahmen.abwarten(30));
    QTimer::singleShot(20, &u.rahmen, [&] { u.store.antworte(false); });
    EXPECT_TRUE(u.rahmen.abwarten(5000));
    EXPECT_TRUE(f.isFinished());
    EXPECT_EQ(gebaeudeIn(u.store).etagen[0].bezeichnung, u"OG"_s);
}

// A new floor without a hull copies the nearest lower floor's, else the building's outlines,
// always with new ids.
TEST(StrukturOperationen, NeueEtageErbtHuelle)
{
    const CanvasPolygon umriss {u"b"_s, rechteck(0, 0, 100, 100), u"Haus"_s, {}};
    const CanvasPolygon huelle0 {u"h0"_s, rechteck(0, 0, 90, 90), {}, {}};
    const CanvasPolygon huelle1 {u"h1"_s, rechteck(0, 0, 80, 80), {}, {}};
    struct Fall
    {
        const char *name;
        QList<CanvasPolygon> huelleUnten;
        QList<CanvasPolygon> huelleDarueber;
        int neueNummer;
        QList<QPointF> erwartet;
    };
    const Fall faelle[] = {
        {"nächste untere Hülle", {huelle0}, {huelle1}, 2, huelle1.punkte},
        {"untere leer: Gebäudeumriss", {huelle0}, {}, 2, umriss.punkte},
        {"unter allen: Gebäudeumriss", {huelle0}, {huelle1}, -1, umriss.punkte},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        Umgebung u;
        EtageModel e0 = testEtage(u"e0"_s, 0);
        e0.aussenHuelle = fall.huelleUnten;
        EtageModel e1 = testEtage(u"e1"_s, 1);
        e1.aussenHuelle = fall.huelleDarueber;
        u.store.liste = testListe({e0, e1});
        u.store.liste[0].grundstuecke[0].gebaeude[0].gebaeudePolygone = {umriss};
        StrukturOperationen struktur(u.rahmen);
        (void)cloudtest::warte(
            struktur.etageHinzufuegen(pfad(), testEtage(u"neu"_s, fall.neueNummer)));
        const EtageModel &neu = gebaeudeIn(u.store).etagen.last();
        ASSERT_EQ(neu.aussenHuelle.size(), 1);
        EXPECT_EQ(neu.aussenHuelle[0].punkte, fall.erwartet);
        EXPECT_NE(neu.aussenHuelle[0].id, u"h1"_s);
        EXPECT_NE(neu.aussenHuelle[0].id, u"b"_s);
    }
}

// Write-back by building id: a list without the building's id leaves the hull alone.
TEST(GeometrieOperationen, HuelleNurMitEigenerId)
{
    Umgebung u;
    EtageModel e0 = testEtage(u"e0"_s, 0);
    e0.aussenHuelle = {CanvasPolygon {u"kopie"_s, rechteck(0, 0, 10, 10), {}, {}}};
    u.store.liste = testListe({e0});
    GeometrieOperationen geometrie(u.rahmen);
    const CanvasPolygon fremd {u"anderes"_s, rechteck(0, 0, 5, 5), {}, {}};
    auto f = geometrie.canvasGeometrieAktualisieren(pfad(u"e0"_s), {fremd}, {}, {}, 50.0);
    u.store.antworte(false);
    EXPECT_EQ(cloudtest::warte(f).ausgang, Ausgang::angewendet);
    EXPECT_EQ(gebaeudeIn(u.store).etagen[0].aussenHuelle, e0.aussenHuelle);

    const CanvasPolygon eigen {u"b"_s, rechteck(0, 0, 20, 20), {}, {}};
    f = geometrie.canvasGeometrieAktualisieren(pfad(u"e0"_s), {fremd, eigen}, {}, {}, {});
    u.store.antworte(false);
    (void)cloudtest::warte(f);
    EXPECT_EQ(gebaeudeIn(u.store).etagen[0].aussenHuelle, QList<CanvasPolygon> {eigen});
    EXPECT_EQ(gebaeudeIn(u.store).gebaeudePolygone, QList<CanvasPolygon> {eigen});
}

// A vertex moved by more than 0.5 units drops the openings that no longer fit their edge; one
// inserted or removed moves openings and per-edge values with their edge.
TEST(BaumRegeln, UmrissUndOeffnungen)
{
    RaumModel r = testRaum(u"r"_s, rechteck(0, 0, 200, 100));
    WandOeffnung tuer;
    tuer.id = u"tuer"_s;
    tuer.kanteIndex = 1;
    tuer.positionEntlangM = 1.5;
    tuer.breiteM = 1;
    WandOeffnung fenster;
    fenster.id = u"fenster"_s;
    fenster.kanteIndex = 2;
    fenster.positionEntlangM = 3;
    fenster.breiteM = 1;
    r.oeffnungen = {tuer, fenster};
    r.wandMaterialIds = {{2, u"m2"_s}, {3, u"m3"_s}};

    struct Fall
    {
        const char *name;
        QList<QPointF> neu;
        QStringList bleiben;
    };
    const Fall faelle[] = {
        {"0,5 Einheiten: alles bleibt",
         {{0, 0}, {200, 0}, {200, 100.5}, {0, 100}},
         {u"tuer"_s, u"fenster"_s}},
        // edge 1 gets 1 m shorter: the door at 1.5 m, 1 m wide, no longer fits
        {"Kante zu kurz", {{0, 0}, {200, 0}, {200, 50}, {0, 100}}, {u"fenster"_s}},
        {"Kante länger: passt noch",
         {{0, 0}, {200, 0}, {200, 150}, {0, 100}},
         {u"tuer"_s, u"fenster"_s}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        RaumModel kopie = r;
        projekte::umrissSetzen(kopie, fall.neu, 50);
        QStringList ids;
        for (const WandOeffnung &o : kopie.oeffnungen)
            ids.append(o.id);
        EXPECT_EQ(ids, fall.bleiben);
    }

    // A vertex inserted on edge 1 at (200, 50): the door (at 1.5 m of 2 m) moves to the second
    // half, the window to edge 3, and the materials of edges 2 and 3 to 3 and 4.
    RaumModel eingefuegt = r;
    projekte::umrissSetzen(eingefuegt, {{0, 0}, {200, 0}, {200, 50}, {200, 100}, {0, 100}}, 50);
    ASSERT_EQ(eingefuegt.oeffnungen.size(), 2);
    EXPECT_EQ(eingefuegt.oeffnungen[0].kanteIndex, 2);
    EXPECT_NEAR(eingefuegt.oeffnungen[0].positionEntlangM, 0.5, 1e-9);
    EXPECT_EQ(eingefuegt.oeffnungen[1].kanteIndex, 3);
    EXPECT_NEAR(eingefuegt.oeffnungen[1].positionEntlangM, 3, 1e-9);
    EXPECT_EQ(eingefuegt.wandMaterialIds, (QMap<int, QString> {{3, u"m2"_s}, {4, u"m3"_s}}));

    // Removing it again puts everything back.
    projekte::umrissSetzen(eingefuegt, r.polygon, 50);
    EXPECT_EQ(eingefuegt.oeffnungen, r.oeffnungen);
    EXPECT_EQ(eingefuegt.wandMaterialIds, r.wandMaterialIds);
}

// Reshaping a room regenerates the walls and links the openings to them.
TEST(RaumOperationen, PolygonRegeneriertWaende)
{
    Umgebung u;
    EtageModel e = testEtage(u"e"_s, 0);
    RaumModel r = testRaum(u"r"_s, rechteck(0, 0, 200, 150));
    WandOeffnung tuer;
    tuer.id = u"tuer"_s;
    tuer.kanteIndex = 0;
    tuer.positionEntlangM = 2;
    tuer.breiteM = 0.9;
    r.oeffnungen = {tuer};
    e.raeume = {r};
    u.store.liste = testListe({e});
    RaumOperationen raeume(u.rahmen);
    auto f = raeume.raumPolygonAktualisieren(pfad(u"e"_s, u"r"_s), rechteck(0, 0, 300, 150));
    u.store.antworte(false);
    EXPECT_EQ(cloudtest::warte(f).ausgang, Ausgang::angewendet);
    const EtageModel &neu = gebaeudeIn(u.store).etagen[0];
    EXPECT_EQ(neu.waende.size(), 4);
    ASSERT_EQ(neu.raeume[0].oeffnungen.size(), 1);
    EXPECT_TRUE(neu.raeume[0].oeffnungen[0].wandId);
}
