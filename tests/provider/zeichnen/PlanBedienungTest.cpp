#include "provider/zeichnen/PlanBedienung.h"

#include "logik/plan/PlanEingabe.h"
#include "logik/raster/HitTest3D.h"
#include "logik/szene/Flaechentyp.h"
#include "models/elemente/BemassungInstanz.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/elemente/HeizkreisverteilerInstanz.h"
#include "models/elemente/KabelstrangModel.h"
#include "models/elemente/KatalogVorlage.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/PfeilLinieInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/elemente/SensorInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/TextAnnotationInstanz.h"
#include "models/elemente/UnterverteilungInstanz.h"
#include "models/elemente/UvMontageArt.h"
#include "models/elemente/VerteilerdoseInstanz.h"
#include "models/leuchte/LeuchteEnums.h"
#include "models/material/Material.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/RettungswegModel.h"
#include "models/projekt/WandModel.h"
#include "models/projekt/WandauslassInstanz.h"
#include "provider/zeichnen/AnnotationsOperationen.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/FangOperationen.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/RettungswegOperationen.h"
#include "provider/zeichnen/SchnittEbene.h"
#include "provider/zeichnen/StripeOperationen.h"
#include "provider/zeichnen/UvKonfiguration.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <ranges>
#include <utility>

namespace planbedienungtest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

struct Meldung
{
    QString text;
    PlanBedienung::HinweisArt art;
    std::function<void()> rueckgaengig;
};

struct BedienUmgebung : ZeichenUmgebung
{
    plan::Ansicht a;
    bool sperre = false;
    std::optional<RaumModel> raumAntwort;
    bool bestaetigt = true;
    QStringList gefragt;
    QList<Meldung> meldungen;
    std::optional<GrundstueckModel> grundstueckAntwort;
    std::optional<PlanBedienung::GebaeudeAntwort> gebaeudeAntwort;
    std::optional<ZonenModel> zoneAntwort;
    std::optional<PlanBedienung::ArbeitsplatzAntwort> arbeitsplatzAntwort;
    // the room the zone sheet was opened for
    std::optional<QString> zonenRaum;
    std::optional<double> sensorHoehe;
    double leuchtenGroesse = 0;
    PlanBedienung bedienung {n, dienste()};

    explicit BedienUmgebung(const QList<RaumModel> &raeume = {zeichenRaum(u"r1"_s, 0),
                                                              zeichenRaum(u"r2"_s, 300)})
        : ZeichenUmgebung(raeume)
    {
        RaumModel r;
        r.id = u"neu"_s;
        r.bezeichnung = u"Büro"_s;
        r.deckenhoehe = 3.0;
        raumAntwort = r;
    }

    PlanBedienung::Dienste dienste()
    {
        PlanBedienung::Dienste d;
        d.ansicht = [this] { return a; };
        d.setzeAnsicht = [this](const plan::Ansicht &neu) { a = neu; };
        d.raumFragen = [this](double, double, std::function<void(std::optional<RaumModel>)> f) {
            f(raumAntwort);
        };
        d.bestaetigen = [this](const QString &label, std::function<void(bool)> f) {
            gefragt.append(label);
            f(bestaetigt);
        };
        d.melden =
            [this](const QString &t, PlanBedienung::HinweisArt art, std::function<void()> r) {
                meldungen.append({t, art, std::move(r)});
            };
        d.gesperrt = [this] { return sperre; };
        d.grundstueckFragen = [this](double, auto f) { f(grundstueckAntwort); };
        d.gebaeudeFragen = [this](double, auto f) { f(gebaeudeAntwort); };
        d.zoneFragen = [this](const std::optional<RaumModel> &raum,
                              double,
                              const QList<QPointF> &,
                              std::function<void(std::optional<ZonenModel>)> f) {
            zonenRaum = raum ? std::optional(raum->id) : std::nullopt;
            f(zoneAntwort);
        };
        d.arbeitsplatzFragen = [this](auto f) { f(arbeitsplatzAntwort); };
        d.leuchtenGroesseM = [this](const QString &) { return leuchtenGroesse; };
        d.sensorFragen = [this](double hoehe, auto f) {
            sensorHoehe = hoehe;
            SensorInstanz s;
            s.typ = SensorTyp::praesenzmelder;
            s.montagehoeheM = hoehe;
            f(s);
        };
        return d;
    }

    void werkzeug(ZeichenWerkzeug w) { WerkzeugOperationen {n}.werkzeugWaehlen(w); }
    // Draws the outline on the layer and closes it at its first point.
    void umrissZeichnen(ZeichenEbene ebene, const QList<QPointF> &punkte)
    {
        werkzeug(ZeichenWerkzeug::polygonZeichnen);
        WerkzeugOperationen {n}.ebeneWechseln(ebene);
        for (const QPointF p : punkte)
            bedienung.tippen(p);
        bedienung.tippen(punkte.first());
        // a closing waits for one store answer after the other
        for (int i = 0; i < 8; ++i)
            abwarten();
    }
    const GrundstueckModel &grundstueck(int i) const { return store.liste[0].grundstuecke[i]; }
    QList<LeuchtenInstanz> leuchten(const QString &raum) const
    {
        return z().leuchtenProRaum.value(raum);
    }
};

TEST(PlanBedienung, WerkzeugTabelleUndPickToleranz)
{
    EXPECT_EQ(zeichnen::werkzeugRegeln().size(), 28u);
    EXPECT_FALSE(
        zeichnen::werkzeugRegel(ZeichenWerkzeug::rettungszeichenleuchteSetzen).snapErlaubt);
    EXPECT_TRUE(zeichnen::werkzeugRegel(ZeichenWerkzeug::polygonZeichnen).snapErlaubt);
    EXPECT_DOUBLE_EQ(zeichnen::pickToleranz(1), 25);
    EXPECT_DOUBLE_EQ(zeichnen::pickToleranz(4), 11);
    EXPECT_DOUBLE_EQ(zeichnen::pickToleranz(10), 7.5);
}

TEST(PlanBedienung, PolygonWaechstNachAussenInBeideUmlaufrichtungen)
{
    const QList<QPointF> quadrat {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const QList<QPointF> erwartet {{-25, -25}, {35, -25}, {35, 35}, {-25, 35}};
    const auto aussen = zeichnen::polygonExpandieren(quadrat, 25);
    ASSERT_EQ(aussen.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(aussen[i].x(), erwartet[i].x(), 1e-9);
        EXPECT_NEAR(aussen[i].y(), erwartet[i].y(), 1e-9);
    }
    QList<QPointF> andersrum = quadrat;
    std::ranges::reverse(andersrum);
    const auto aussen2 = zeichnen::polygonExpandieren(andersrum, 25);
    EXPECT_NEAR(aussen2[0].x(), -25, 1e-9);
    EXPECT_NEAR(aussen2[0].y(), 35, 1e-9);
}

TEST(PlanBedienung, PolygonSchliesstUnter20PixelnVomErstenPunkt)
{
    struct Fall
    {
        double skala;
        double abstandPx;
        bool schliesst;
    };
    const Fall faelle[] = {{1, 19, true}, {1, 20, false}, {2, 19, true}, {2, 20, false}};
    for (const Fall &f : faelle) {
        BedienUmgebung u(QList<RaumModel> {});
        u.a = {{}, f.skala};
        u.raumAntwort.reset();
        u.werkzeug(ZeichenWerkzeug::polygonZeichnen);
        WerkzeugOperationen {u.n}.ebeneWechseln(ZeichenEbene::raum);
        for (const QPointF p : {QPointF(0, 0), QPointF(200, 0), QPointF(200, 250)})
            u.bedienung.tippen(p);
        u.bedienung.tippen({0, f.abstandPx / f.skala});
        // a cancelled room sheet drops the outline; an added point keeps four
        EXPECT_EQ(u.z().aktivePunkte.size(), f.schliesst ? 0 : 4) << f.skala << " " << f.abstandPx;
    }
}

// On the escape-route layer the outline tool sets the points of a route, in rooms only (a point
// on a wall line, up to 3 units beside it, still counts); finishing it stores the route.
TEST(PlanBedienung, RettungswegPunkteNurInRaeumen)
{
    BedienUmgebung u;
    u.werkzeug(ZeichenWerkzeug::polygonZeichnen);
    WerkzeugOperationen {u.n}.ebeneWechseln(ZeichenEbene::rettungsweg);
    for (const QPointF p : {QPointF(20, 75), QPointF(203, 75), QPointF(250, 75), QPointF(380, 75)})
        u.bedienung.tippen(p);
    // 250 lies 47 units beyond the first room's wall and 50 before the second's
    EXPECT_EQ(u.z().aktiverRettungswegAst, (QList<QPointF> {{20, 75}, {203, 75}, {380, 75}}));
    EXPECT_TRUE(u.z().aktivePunkte.isEmpty()) << "no outline is drawn";
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_EQ(u.meldungen[0].text, u"Rettungsweg nur innerhalb von Räumen möglich."_s);
    EXPECT_EQ(u.meldungen[0].art, PlanBedienung::HinweisArt::fehler);
    u.bedienung.tippen({203.01, 160});
    EXPECT_EQ(u.z().aktiverRettungswegAst.size(), 3);

    u.n.rettungswege().rettungswegAstAbschliessen();
    u.abwarten();
    ASSERT_EQ(u.etage().rettungswege.size(), 1);
    ASSERT_EQ(u.etage().rettungswege[0].aeste.size(), 1);
    EXPECT_EQ(u.etage().rettungswege[0].aeste[0].punkte.size(), 3);

    // a floor without rooms takes no point
    BedienUmgebung leer(QList<RaumModel> {});
    leer.werkzeug(ZeichenWerkzeug::polygonZeichnen);
    WerkzeugOperationen {leer.n}.ebeneWechseln(ZeichenEbene::rettungsweg);
    leer.bedienung.tippen({20, 75});
    EXPECT_TRUE(leer.z().aktiverRettungswegAst.isEmpty());
    EXPECT_EQ(leer.meldungen.size(), 1);
}

// On the emergency-lighting layer a tap in a room switches its anti-panic area (the room 0.5 m
// in) on and off, each an undo step, with the room's flag in the project; beside every room
// nothing happens.
TEST(PlanBedienung, AntipanikBereichPerTapAnUndAus)
{
    BedienUmgebung u;
    u.werkzeug(ZeichenWerkzeug::polygonZeichnen);
    WerkzeugOperationen {u.n}.ebeneWechseln(ZeichenEbene::notleuchten);
    const std::size_t schritte = u.n.commandStack().groesse();
    u.bedienung.tippen({250, 200});
    EXPECT_TRUE(u.z().antipanikBereiche.isEmpty());
    EXPECT_EQ(u.n.commandStack().groesse(), schritte);

    u.bedienung.tippen({350, 75});
    u.abwarten();
    ASSERT_TRUE(u.z().antipanikBereiche.contains(u"r2"_s));
    EXPECT_EQ(u.z().antipanikBereiche.value(u"r2"_s).first(), QPointF(325, 25));
    EXPECT_TRUE(u.raum(1).hatAntipanikBereich);
    EXPECT_FALSE(u.raum(0).hatAntipanikBereich);
    EXPECT_TRUE(u.z().aktivePunkte.isEmpty());

    u.bedienung.tippen({350, 75});
    u.abwarten();
    EXPECT_FALSE(u.z().antipanikBereiche.contains(u"r2"_s));
    EXPECT_FALSE(u.raum(1).hatAntipanikBereich);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte + 2);
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.z().antipanikBereiche.contains(u"r2"_s));
    EXPECT_TRUE(u.raum(1).hatAntipanikBereich);
}

TEST(PlanBedienung, ErsterRaumZeichnetGebaeudeUndGrundstueckUndDreiUndosNehmenSieZurueck)
{
    BedienUmgebung u(QList<RaumModel> {});
    u.werkzeug(ZeichenWerkzeug::polygonZeichnen);
    WerkzeugOperationen {u.n}.ebeneWechseln(ZeichenEbene::raum);
    for (const QPointF p : {QPointF(0, 0), QPointF(200, 0), QPointF(200, 250), QPointF(0, 250)})
        u.bedienung.tippen(p);
    u.bedienung.tippen({1, 1});
    u.abwarten();

    ASSERT_EQ(u.etage().raeume.size(), 1);
    EXPECT_EQ(u.etage().raeume[0].bezeichnung, u"Büro"_s);
    EXPECT_DOUBLE_EQ(u.etage().deckenhoehe, 3.0);
    ASSERT_EQ(u.z().gebaeudePolygone.size(), 1);
    EXPECT_EQ(u.z().gebaeudePolygone[0].id, u"b"_s);
    EXPECT_EQ(u.z().gebaeudePolygone[0].punkte.first(), QPointF(-25, -25));
    ASSERT_EQ(u.z().gelaendePolygone.size(), 1);
    EXPECT_EQ(u.z().gelaendePolygone[0].punkte.first(), QPointF(-275, -275));
    ASSERT_FALSE(u.meldungen.isEmpty());
    EXPECT_EQ(u.meldungen.last().text, u"✓ \"Büro\" angelegt – 20,0 m²"_s);
    // a floor opened again finds both outlines in the project
    ASSERT_EQ(u.grundstueck(0).gelaendePolygone.size(), 1);
    EXPECT_EQ(u.grundstueck(0).gelaendePolygone[0].id, u"g"_s);
    ASSERT_EQ(u.grundstueck(0).gebaeude[0].gebaeudePolygone.size(), 1);
    EXPECT_EQ(u.etage().aussenHuelle.size(), 1);

    u.n.undo();
    EXPECT_TRUE(u.z().gelaendePolygone.isEmpty());
    EXPECT_EQ(u.z().gebaeudePolygone.size(), 1);
    u.n.undo();
    EXPECT_TRUE(u.z().gebaeudePolygone.isEmpty());
    EXPECT_EQ(u.z().raumPolygone.size(), 1);
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.z().raumPolygone.isEmpty());
    EXPECT_TRUE(u.etage().raeume.isEmpty());
    EXPECT_TRUE(u.grundstueck(0).gelaendePolygone.isEmpty());
    EXPECT_TRUE(u.grundstueck(0).gebaeude[0].gebaeudePolygone.isEmpty());
    EXPECT_TRUE(u.etage().aussenHuelle.isEmpty());
}

// A room whose write the cloud refused is told by the drawing state; no tick beside it.
TEST(PlanBedienung, RaumOhneGespeichertenSchreibvorgangMeldetKeinenErfolg)
{
    BedienUmgebung u(QList<RaumModel> {});
    u.store.konflikt = true;
    u.werkzeug(ZeichenWerkzeug::polygonZeichnen);
    WerkzeugOperationen {u.n}.ebeneWechseln(ZeichenEbene::raum);
    for (const QPointF p : {QPointF(0, 0), QPointF(200, 0), QPointF(200, 250), QPointF(0, 250)})
        u.bedienung.tippen(p);
    u.bedienung.tippen({1, 1});
    for (int i = 0; i < 8; ++i)
        u.abwarten();
    EXPECT_TRUE(u.etage().raeume.isEmpty());
    EXPECT_FALSE(u.hinweise.isEmpty());
    for (const Meldung &m : u.meldungen)
        EXPECT_FALSE(m.text.startsWith(u"✓"_s)) << m.text.toStdString();
}

TEST(PlanBedienung, GelaendeUmrissBenenntDieEinzigeLiegenschaftSonstKommtEinGrundstueckHinzu)
{
    const QList<QPointF> umriss {{-100, -100}, {700, -100}, {700, 400}, {-100, 400}};
    GrundstueckModel antwort;
    antwort.bezeichnung = u"Werkhof"_s;
    antwort.beschreibung = u"Nordteil"_s;
    for (const bool zweiGrundstuecke : {false, true}) {
        BedienUmgebung u;
        if (zweiGrundstuecke) {
            GrundstueckModel zweites;
            zweites.id = u"g2"_s;
            u.store.liste[0].grundstuecke.append(zweites);
        }
        u.grundstueckAntwort = antwort;
        u.umrissZeichnen(ZeichenEbene::gelaende, umriss);

        const auto &liste = u.store.liste[0].grundstuecke;
        ASSERT_EQ(liste.size(), zweiGrundstuecke ? 3 : 1);
        const GrundstueckModel &benannt = liste.last();
        EXPECT_EQ(benannt.bezeichnung, u"Werkhof"_s);
        EXPECT_EQ(benannt.beschreibung, u"Nordteil"_s);
        ASSERT_EQ(benannt.gelaendePolygone.size(), 1);
        EXPECT_EQ(benannt.gelaendePolygone[0].punkte, umriss);
        EXPECT_EQ(benannt.gelaendePolygone[0].id, benannt.id);
        // the room's site keeps its rooms when the new site is another one
        EXPECT_EQ(u.etage().raeume.size(), 2);
        EXPECT_EQ(u.z().aktiveEbene, ZeichenEbene::gebaeude);
        EXPECT_TRUE(u.z().aktivePunkte.isEmpty());

        u.n.undo();
        u.abwarten();
        EXPECT_TRUE(u.z().gelaendePolygone.isEmpty());
        EXPECT_TRUE(u.store.liste[0].grundstuecke.last().gelaendePolygone.isEmpty());
    }
}

TEST(PlanBedienung, AbgebrochenerUmrissBogenVerwirftDiePunkteUndSchreibtNichts)
{
    for (const ZeichenEbene ebene : {ZeichenEbene::gelaende,
                                     ZeichenEbene::gebaeude,
                                     ZeichenEbene::zone,
                                     ZeichenEbene::arbeitsplatz}) {
        BedienUmgebung u;
        const QList<ProjektModel> vorher = u.store.liste;
        u.umrissZeichnen(ebene, {{20, 20}, {120, 20}, {120, 100}});
        EXPECT_TRUE(u.z().aktivePunkte.isEmpty()) << static_cast<int>(ebene);
        EXPECT_EQ(u.store.liste, vorher) << static_cast<int>(ebene);
        EXPECT_EQ(u.n.commandStack().groesse(), 0u);
    }
}

TEST(PlanBedienung, GebaeudeUmrissLegtGebaeudeMitErdgeschossAnUndOeffnetEs)
{
    const QList<QPointF> umriss {{600, 0}, {900, 0}, {900, 300}, {600, 300}};
    PlanBedienung::GebaeudeAntwort antwort;
    antwort.gebaeude.bezeichnung = u"Halle 2"_s;
    antwort.erdgeschossHoeheM = 4.5;
    for (const bool ohneGrundstueck : {false, true}) {
        BedienUmgebung u;
        if (ohneGrundstueck)
            u.store.liste[0].grundstuecke.clear();
        else {
            // a later site must not take the building drawn on the open floor's site
            GrundstueckModel spaeter;
            spaeter.id = u"g2"_s;
            u.store.liste[0].grundstuecke.append(spaeter);
        }
        u.gebaeudeAntwort = antwort;
        u.umrissZeichnen(ZeichenEbene::gebaeude, umriss);

        const GrundstueckModel &g = u.grundstueck(0);
        if (ohneGrundstueck)
            EXPECT_EQ(g.bezeichnung, u"Liegenschaft"_s);
        else
            EXPECT_EQ(g.id, u"g"_s);
        ASSERT_EQ(g.gebaeude.size(), ohneGrundstueck ? 1 : 2);
        const GebaeudeModel &b = g.gebaeude.last();
        EXPECT_EQ(b.bezeichnung, u"Halle 2"_s);
        ASSERT_EQ(b.etagen.size(), 1);
        const EtageModel &eg = b.etagen[0];
        EXPECT_EQ(eg.bezeichnung, u"Erdgeschoss"_s);
        EXPECT_EQ(eg.etageNummer, 0);
        EXPECT_DOUBLE_EQ(eg.deckenhoehe, 4.5);
        ASSERT_EQ(b.gebaeudePolygone.size(), 1);
        EXPECT_EQ(b.gebaeudePolygone[0].punkte, umriss);
        EXPECT_EQ(eg.aussenHuelle.size(), 1);

        // the drawing goes on on the new floor, its outline shown and its step kept
        ASSERT_TRUE(u.n.etagenKontext());
        EXPECT_EQ(u.n.etagenKontext()->etageId, eg.id);
        EXPECT_EQ(u.z().aktiveEbene, ZeichenEbene::raum);
        ASSERT_EQ(u.z().gebaeudePolygone.size(), 1);
        EXPECT_EQ(u.n.commandStack().groesse(), 1u);
        u.n.undo();
        u.abwarten();
        EXPECT_TRUE(u.z().gebaeudePolygone.isEmpty());
        EXPECT_TRUE(u.grundstueck(0).gebaeude.last().gebaeudePolygone.isEmpty());
        EXPECT_EQ(u.grundstueck(0).gebaeude.last().etagen.size(), 1);
    }
}

TEST(PlanBedienung, ZoneGehoertDemRaumIhrerMitteUndIhrUndoNimmtSieAusDemProjekt)
{
    BedienUmgebung u;
    ZonenModel zone;
    zone.name = u"Tafel"_s;
    zone.emSoll = 750;
    u.zoneAntwort = zone;
    // across both rooms, the average of its points lies in the second
    u.umrissZeichnen(ZeichenEbene::zone, {{150, 20}, {450, 20}, {450, 100}, {350, 100}});

    EXPECT_EQ(u.zonenRaum, u"r2"_s);
    EXPECT_TRUE(u.raum(0).zusatzZonen.isEmpty());
    ASSERT_EQ(u.raum(1).zusatzZonen.size(), 1);
    // a copy: the undo below replaces the stored project
    const ZonenModel gespeichert = u.raum(1).zusatzZonen[0];
    EXPECT_EQ(gespeichert.name, u"Tafel"_s);
    EXPECT_EQ(gespeichert.emSoll, 750);
    EXPECT_EQ(gespeichert.geometrie.size(), 4);
    EXPECT_TRUE(u.z().raumZonenZuordnung.value(u"r2"_s).contains(gespeichert.id));
    EXPECT_TRUE(std::ranges::any_of(u.z().zonenPolygone,
                                    [&](const CadPolygon &p) { return p.id == gespeichert.id; }));

    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.raum(1).zusatzZonen.isEmpty());
    EXPECT_FALSE(u.z().zonenModelle.contains(gespeichert.id));
    EXPECT_FALSE(std::ranges::any_of(u.z().zonenPolygone,
                                     [&](const CadPolygon &p) { return p.id == gespeichert.id; }));
}

TEST(PlanBedienung, ZoneUndArbeitsplatzAusserhalbAllerRaeumeWerdenNichtStillVerloren)
{
    for (const ZeichenEbene ebene : {ZeichenEbene::zone, ZeichenEbene::arbeitsplatz}) {
        BedienUmgebung u;
        u.zoneAntwort = ZonenModel {};
        u.arbeitsplatzAntwort = PlanBedienung::ArbeitsplatzAntwort {};
        const auto zonen = u.z().zonenModelle.size();
        u.umrissZeichnen(ebene, {{220, 20}, {280, 20}, {280, 100}});
        EXPECT_EQ(u.z().zonenModelle.size(), zonen);
        EXPECT_TRUE(u.z().aktivePunkte.isEmpty());
        ASSERT_EQ(u.meldungen.size(), 1);
        EXPECT_EQ(u.meldungen[0].art, PlanBedienung::HinweisArt::fehler);
        EXPECT_TRUE(u.raum(0).zusatzZonen.isEmpty() && u.raum(1).zusatzZonen.isEmpty());
    }
}

TEST(PlanBedienung, ArbeitsplatzAusDreieckNimmtDasUmschliessendeRechteck)
{
    BedienUmgebung u;
    PlanBedienung::ArbeitsplatzAntwort a;
    a.norm = {u"Bürogebäude"_s, u"Schreiben, Lesen"_s, 500, 300, 100, 19, 0.6};
    a.label = u"AP 1"_s;
    u.arbeitsplatzAntwort = a;
    // a triangle whose bounding rectangle is 1.6 m × 1.0 m around (2.0 m, 1.2 m)
    u.umrissZeichnen(ZeichenEbene::arbeitsplatz, {{60, 35}, {140, 35}, {60, 85}});

    ASSERT_EQ(u.raum(0).zusatzZonen.size(), 3);
    const ZonenModel &arbeit = u.raum(0).zusatzZonen[0];
    EXPECT_EQ(arbeit.name, u"AP 1 – Arbeitsbereich"_s);
    EXPECT_EQ(arbeit.emSoll, 500);
    const auto [links, rechts] = std::ranges::minmax(
        arbeit.geometrie | std::views::transform([](QPointF p) { return p.x(); }));
    const auto [oben, unten] = std::ranges::minmax(
        arbeit.geometrie | std::views::transform([](QPointF p) { return p.y(); }));
    EXPECT_NEAR(links, 60, 1e-6);
    EXPECT_NEAR(rechts, 140, 1e-6);
    EXPECT_NEAR(oben, 35, 1e-6);
    EXPECT_NEAR(unten, 85, 1e-6);
    EXPECT_EQ(u.z().arbeitsplatzPolygone.size(), 3);
    ASSERT_FALSE(u.meldungen.isEmpty());
    EXPECT_EQ(u.meldungen.last().text, u"Arbeitsplatz angelegt: 500 / 300 / 100 lx"_s);

    // one step: all three leave drawing and project together
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.raum(0).zusatzZonen.isEmpty());
    EXPECT_TRUE(u.z().arbeitsplatzPolygone.isEmpty());
}

TEST(PlanBedienung, ZweiterRaumZeichnetKeineUmrisseMehr)
{
    BedienUmgebung u(QList<RaumModel> {});
    u.werkzeug(ZeichenWerkzeug::polygonZeichnen);
    WerkzeugOperationen {u.n}.ebeneWechseln(ZeichenEbene::raum);
    for (const double x : {0.0, 300.0}) {
        u.raumAntwort->id = u"raum%1"_s.arg(x);
        for (const QPointF p : {QPointF(x, 0), QPointF(x + 100, 0), QPointF(x + 100, 100)})
            u.bedienung.tippen(p);
        u.bedienung.tippen({x, 0});
    }
    u.abwarten();
    EXPECT_EQ(u.etage().raeume.size(), 2);
    ASSERT_EQ(u.z().gebaeudePolygone.size(), 1);
    EXPECT_EQ(u.z().gebaeudePolygone[0].punkte.size(), 3);
    EXPECT_EQ(u.n.commandStack().groesse(), 4u);
}

TEST(PlanBedienung, LeuchteNurInnerhalbEinesRaumsMitDessenDeckenhoehe)
{
    BedienUmgebung u;
    u.gespeicherteEtage().raeume[1].deckenhoehe = 4.0;
    u.n.etageOeffnen(BedienUmgebung::etagenPfad());
    u.werkzeug(ZeichenWerkzeug::leuchteSetzen);
    LeuchtenOperationen {u.n}.leuchteVorbereitenFuerPlatzierung(u"kat"_s);
    u.bedienung.tippen({350, 50});
    u.bedienung.tippen({250, 50});
    u.abwarten();
    ASSERT_EQ(u.leuchten(u"r2"_s).size(), 1);
    EXPECT_DOUBLE_EQ(u.leuchten(u"r2"_s)[0].position.x(), 7.0);
    EXPECT_LE(u.leuchten(u"r2"_s)[0].montagehoeheM, 4.0);
    EXPECT_GT(u.leuchten(u"r2"_s)[0].montagehoeheM, 2.8);
    EXPECT_TRUE(u.leuchten(u"r1"_s).isEmpty());
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_EQ(u.meldungen[0].art, PlanBedienung::HinweisArt::fehler);
    EXPECT_EQ(u.raum(1).leuchten.size(), 1);
}

TEST(PlanBedienung, GesperrteEtageNimmtKeineLeuchte)
{
    BedienUmgebung u;
    u.sperre = true;
    u.werkzeug(ZeichenWerkzeug::leuchteSetzen);
    LeuchtenOperationen {u.n}.leuchteVorbereitenFuerPlatzierung(u"kat"_s);
    u.bedienung.tippen({50, 50});
    EXPECT_TRUE(u.leuchten(u"r1"_s).isEmpty());
}

// A floor another user holds: a tap of any tool that edits it leaves the drawing and the project
// as they were, whatever its row places; on a free floor the same tap does place, so the rows
// below are not idle.
TEST(PlanBedienung, GesperrteEtageNimmtVonKeinemBearbeitendenWerkzeugEtwas)
{
    int freiGesetzt = 0;
    for (const zeichnen::WerkzeugRegel &regel : zeichnen::werkzeugRegeln()) {
        if (!regel.bearbeitet)
            continue;
        SCOPED_TRACE(static_cast<int>(regel.werkzeug));
        for (const bool gesperrt : {true, false}) {
            BedienUmgebung u;
            u.sperre = gesperrt;
            u.werkzeug(regel.werkzeug);
            LeuchtenOperationen {u.n}.leuchteVorbereitenFuerPlatzierung(u"kat"_s);
            const ProjektModel projektVorher = u.store.liste[0];
            const ZeichenZustand zustandVorher = u.n.zustand();
            u.bedienung.tippen({50, 50});
            u.abwarten();
            const bool geaendert =
                !(u.store.liste[0] == projektVorher) || !(u.n.zustand() == zustandVorher);
            if (gesperrt)
                EXPECT_FALSE(geaendert);
            else
                freiGesetzt += geaendert ? 1 : 0;
        }
    }
    EXPECT_GE(freiGesetzt, 8);
}

struct MitLeuchte : BedienUmgebung
{
    MitLeuchte()
    {
        gespeicherteEtage().raeume[0].leuchten = {zeichenLeuchte(u"l1"_s, {1, 1})};
        n.etageOeffnen(etagenPfad());
    }
};

TEST(PlanBedienung, ZugBewegtErstAusserhalbDerToleranzUndIstEinSchritt)
{
    MitLeuchte u;
    const std::size_t vorher = u.n.commandStack().groesse();
    ASSERT_EQ(u.bedienung.zugZielErkennen({52, 52}), ZugZielErgebnis::gegriffen);
    u.bedienung.ziehen({54, 52}, false);
    EXPECT_EQ(u.leuchten(u"r1"_s)[0].position, QPointF(1, 1));
    for (int x = 60; x <= 152; x += 4)
        u.bedienung.ziehen({double(x), 52}, true);
    EXPECT_TRUE(u.bedienung.zugBeenden(true));
    u.abwarten();
    EXPECT_NEAR(u.leuchten(u"r1"_s)[0].position.x(), 3.0, 1e-9);
    EXPECT_EQ(u.n.commandStack().groesse(), vorher + 1);
    EXPECT_NEAR(u.raum(0).leuchten[0].position.x(), 3.0, 1e-9);
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.leuchten(u"r1"_s)[0].position, QPointF(1, 1));
    EXPECT_EQ(u.raum(0).leuchten[0].position, QPointF(1, 1));
}

TEST(PlanBedienung, AbgebrochenerZugKehrtZurueckOhneSchritt)
{
    MitLeuchte u;
    const std::size_t vorher = u.n.commandStack().groesse();
    u.bedienung.zugZielErkennen({50, 50});
    u.bedienung.ziehen({120, 50}, true);
    u.bedienung.abbrechen();
    EXPECT_EQ(u.leuchten(u"r1"_s)[0].position, QPointF(1, 1));
    EXPECT_EQ(u.n.commandStack().groesse(), vorher);
}

TEST(PlanBedienung, DrehenImDrehmodusIstEinSchritt)
{
    MitLeuchte u;
    ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::leuchte, u"l1"_s, u"r1"_s});
    WerkzeugOperationen {u.n}.transformModeSetzen(TransformMode::rotate);
    // grabbed east of the centre, turned to south: a quarter turn in y-down drawing units
    ASSERT_EQ(u.bedienung.zugZielErkennen({60, 50}), ZugZielErgebnis::gegriffen);
    u.bedienung.ziehen({50, 60}, true);
    EXPECT_TRUE(u.bedienung.zugBeenden(true));
    u.abwarten();
    EXPECT_DOUBLE_EQ(u.leuchten(u"r1"_s)[0].rotationZ, 90);
    EXPECT_DOUBLE_EQ(u.raum(0).leuchten[0].rotationZ, 90);
    u.n.undo();
    u.abwarten();
    EXPECT_DOUBLE_EQ(u.leuchten(u"r1"_s)[0].rotationZ, 0);
}

TEST(PlanBedienung, DrehgriffGreiftUnter30PixelnSonstNichtsUndKeinRahmen)
{
    struct Fall
    {
        double skala;
        double abstandPx;
        bool greift;
    };
    const Fall faelle[] = {{1, 29, true}, {1, 30, false}, {2, 29, true}, {2, 30, false}};
    for (const Fall &f : faelle) {
        MitLeuchte u;
        u.leuchtenGroesse = 1.2;
        u.a = {{}, f.skala};
        LeuchtenEigenschaften {u.n}.leuchtenInstanzDrehungSetzen(
            u"l1"_s, 90, std::nullopt, std::nullopt);
        ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::leuchte, u"l1"_s, u"r1"_s});
        WerkzeugOperationen {u.n}.transformModeSetzen(TransformMode::rotate);
        // turned to the south, 1.2 m long: the knob is 0.9 m below the centre at (50, 95)
        const QPointF griff(50, 95);
        const QPointF start = griff + QPointF(f.abstandPx / f.skala, 0);
        EXPECT_EQ(u.bedienung.zugZielErkennen(start),
                  f.greift ? ZugZielErgebnis::gegriffen : ZugZielErgebnis::nichts)
            << f.skala << " " << f.abstandPx;
        u.bedienung.ziehen(start + QPointF(40, 40), true);
        u.bedienung.zugBeenden(true);
        u.abwarten();
        EXPECT_FALSE(u.z().rahmenStart);
        EXPECT_EQ(u.leuchten(u"r1"_s)[0].position, QPointF(1, 1));
        EXPECT_EQ(u.leuchten(u"r1"_s)[0].rotationZ != 90, f.greift);
    }
}

TEST(PlanBedienung, RahmenWaehltLeuchtenDarin)
{
    MitLeuchte u;
    ASSERT_EQ(u.bedienung.zugZielErkennen({10, 10}), ZugZielErgebnis::rahmen);
    u.bedienung.ziehen({80, 80}, true);
    EXPECT_TRUE(u.bedienung.zugBeenden(true));
    EXPECT_EQ(u.z().ausgewaehlteLeuchtenIds, QSet<QString> {u"l1"_s});
}

TEST(PlanBedienung, LoeschenFragtEntferntUndRueckgaengigNimmtNurDasZurueck)
{
    MitLeuchte u;
    u.werkzeug(ZeichenWerkzeug::loeschen);
    u.bestaetigt = false;
    u.bedienung.tippen({50, 50});
    EXPECT_EQ(u.gefragt, QStringList {u"Leuchte"_s});
    EXPECT_EQ(u.leuchten(u"r1"_s).size(), 1);

    u.bestaetigt = true;
    u.bedienung.tippen({50, 50});
    u.abwarten();
    EXPECT_TRUE(u.leuchten(u"r1"_s).isEmpty());
    EXPECT_TRUE(u.raum(0).leuchten.isEmpty());
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_EQ(u.meldungen[0].text, u"Leuchte entfernt"_s);
    EXPECT_EQ(u.meldungen[0].art, PlanBedienung::HinweisArt::fehler);
    ASSERT_TRUE(u.meldungen[0].rueckgaengig);
    u.meldungen[0].rueckgaengig();
    u.abwarten();
    EXPECT_EQ(u.leuchten(u"r1"_s).size(), 1);
    EXPECT_EQ(u.raum(0).leuchten.size(), 1);

    // after a later edit the old notice takes nothing back
    u.bedienung.tippen({50, 50});
    LeuchtenOperationen {u.n}.leuchteSetzen(u"r2"_s, {350, 50}, u"kat"_s, 2.5);
    u.meldungen.last().rueckgaengig();
    EXPECT_EQ(u.leuchten(u"r2"_s).size(), 1);
    EXPECT_TRUE(u.leuchten(u"r1"_s).isEmpty());
}

TEST(PlanBedienung, LoeschenEinesRaumsNimmtIhnAusZeichnungUndProjekt)
{
    BedienUmgebung u;
    u.werkzeug(ZeichenWerkzeug::loeschen);
    u.bedienung.tippen({350, 50});
    u.abwarten();
    EXPECT_EQ(u.gefragt, QStringList {u"Raum"_s});
    EXPECT_EQ(u.etage().raeume.size(), 1);
    EXPECT_EQ(u.z().raumPolygone.size(), 1);
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.etage().raeume.size(), 2);
}

TEST(PlanBedienung, AuswahlTapWaehltLeuchteVorRaum)
{
    MitLeuchte u;
    u.bedienung.tippen({55, 50});
    EXPECT_TRUE(u.z().auswahl.ist(ElementArt::leuchte, u"l1"_s));
    u.bedienung.tippen({150, 100});
    EXPECT_EQ(u.z().auswahl.id(ElementArt::raum), u"r1"_s);
    u.bedienung.tippen({1000, 1000});
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::raum));
}

} // namespace

namespace {

TEST(PlanBedienung, EckeDesGewaehltenRaumsZiehenIstEinSchrittNurNachBewegung)
{
    BedienUmgebung u;
    ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::raum, u"r1"_s});
    const std::size_t vorher = u.n.commandStack().groesse();
    // held still on the corner: grabbed, but nothing moves and nothing is recorded
    ASSERT_EQ(u.bedienung.zugZielErkennen({203, 3}), ZugZielErgebnis::gegriffen);
    u.bedienung.ziehen({205, 4}, false);
    EXPECT_FALSE(u.bedienung.zugBeenden(false));
    EXPECT_EQ(u.n.commandStack().groesse(), vorher);
    EXPECT_EQ(u.z().raumPolygone[0].punkte[1], QPointF(200, 0));

    // a long press grabs the same corner; moved, it is one step that reaches the project
    ASSERT_TRUE(u.bedienung.langerDruck({198, 2}));
    u.bedienung.ziehen({250, 0}, true);
    EXPECT_TRUE(u.bedienung.zugBeenden(true));
    u.abwarten();
    EXPECT_EQ(u.n.commandStack().groesse(), vorher + 1);
    EXPECT_NE(u.z().raumPolygone[0].punkte[1], QPointF(200, 0));
    EXPECT_NE(u.raum(0).polygon, zeichenRaum(u"r1"_s, 0).polygon);
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.z().raumPolygone[0].punkte[1], QPointF(200, 0));
    EXPECT_EQ(u.raum(0).polygon, zeichenRaum(u"r1"_s, 0).polygon);
}

} // namespace

namespace {

struct MitZone : BedienUmgebung
{
    MitZone()
    {
        n.aendere([](ZeichenZustand &z) {
            CadPolygon zone;
            zone.id = u"z1"_s;
            zone.punkte = {{20, 20}, {120, 20}, {120, 120}, {20, 120}};
            z.zonenPolygone = {zone};
        });
    }
    QString gewaehlt() const
    {
        if (z().auswahl.id(ElementArt::zone))
            return *z().auswahl.id(ElementArt::zone);
        return z().auswahl.id(ElementArt::raum).value_or(QString());
    }
};

TEST(PlanBedienung, TapsNaheBeieinanderWechselnZwischenZoneUndRaum)
{
    MitZone u;
    u.bedienung.tippen({60, 60});
    EXPECT_EQ(u.gewaehlt(), u"z1"_s);
    u.bedienung.tippen({65, 60});
    EXPECT_EQ(u.gewaehlt(), u"r1"_s);
    u.bedienung.tippen({65, 65});
    EXPECT_EQ(u.gewaehlt(), u"z1"_s);
    // 5.01 units away starts again at the top
    u.bedienung.tippen({65, 70.01});
    EXPECT_EQ(u.gewaehlt(), u"z1"_s);
}

TEST(PlanBedienung, LoeschwerkzeugBietetNurAnWasEsLoescht)
{
    MitZone u;
    u.werkzeug(ZeichenWerkzeug::loeschen);
    u.bestaetigt = false;
    u.bedienung.tippen({60, 60});
    EXPECT_EQ(u.gefragt, QStringList {u"Raum"_s});
}

// The delete tool deletes what was tapped and names it: a column, a sensor, an outlet or a piece
// of furniture inside a room goes, the room stays, and the notice's "Rückgängig" brings it back.
// Before, the tool asked "Raum" and deleted the room around it with its luminaires.
TEST(PlanBedienung, LoeschwerkzeugLoeschtDasGetippteElement)
{
    struct Fall
    {
        QString label;
        std::function<void(EtageModel &)> setzen;
        std::function<qsizetype(const EtageModel &)> anzahl;
    };
    const QList<Fall> faelle {
        {u"Stütze"_s,
         [](EtageModel &e) {
             StuetzeInstanz s;
             s.id = u"x"_s;
             s.positionM = {1, 1};
             e.stuetzen = {s};
         },
         [](const EtageModel &e) { return e.stuetzen.size(); }},
        {u"Sensor"_s,
         [](EtageModel &e) {
             SensorInstanz s;
             s.id = u"x"_s;
             s.position = {1, 1};
             e.raeume[0].sensoren = {s};
         },
         [](const EtageModel &e) { return e.raeume[0].sensoren.size(); }},
        {u"WA-1"_s,
         [](EtageModel &e) {
             WandauslassInstanz w;
             w.id = u"x"_s;
             w.nummerLabel = u"WA-1"_s;
             w.position = {1, 1};
             e.raeume[0].wandauslaesse = {w};
         },
         [](const EtageModel &e) { return e.raeume[0].wandauslaesse.size(); }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.label.toStdString());
        BedienUmgebung u;
        f.setzen(u.gespeicherteEtage());
        u.werkzeug(ZeichenWerkzeug::loeschen);
        u.bedienung.tippen({50, 50});
        u.abwarten();
        EXPECT_EQ(u.gefragt, QStringList {f.label});
        EXPECT_EQ(f.anzahl(u.etage()), 0);
        EXPECT_EQ(u.etage().raeume.size(), 2);
        ASSERT_EQ(u.meldungen.size(), 1);
        EXPECT_EQ(u.meldungen[0].text, f.label + u" entfernt"_s);
        ASSERT_TRUE(u.meldungen[0].rueckgaengig);
        u.meldungen[0].rueckgaengig();
        u.abwarten();
        EXPECT_EQ(f.anzahl(u.etage()), 1);
    }
}

} // namespace

TEST(PlanBedienung, RettungszeichenHoeheUndWandwinkel)
{
    struct Hoehe
    {
        double decke;
        double weite;
        double mitte;
    };
    // 20 m: 0.2 m sign, centre 0.3 m under the ceiling; the sign's size and the floor clamp
    const Hoehe hoehen[] = {{3.0, 20, 2.7},
                            {3.0, 200, 2.2},
                            {0.7, 20, 0.5},
                            {2.8, 20, 2.5},
                            {2.8, 200, 2.0},
                            {2.8, 1, 2.57},
                            {0.6, 20, 0.5},
                            {0.3, 20, 0.3}};
    for (const Hoehe &h : hoehen)
        EXPECT_NEAR(zeichnen::rzlMittelpunktHoeheM(h.decke, h.weite), h.mitte, 1e-9)
            << h.decke << " " << h.weite;

    const QList<QPointF> raum {{0, 0}, {200, 0}, {200, 150}, {0, 150}};
    struct Winkel
    {
        QPointF punkt;
        double grad;
    };
    const Winkel winkel[] = {{{198, 75}, -90}, {{100, 148}, 0}, {{2, 75}, 90}};
    for (const Winkel &w : winkel)
        EXPECT_NEAR(zeichnen::rzlWandWinkelGrad(w.punkt, raum), w.grad, 1e-9) << w.punkt.x();
    EXPECT_NEAR(std::abs(zeichnen::rzlWandWinkelGrad({100, 2}, raum)), 180, 1e-9);
    EXPECT_EQ(zeichnen::rzlWandWinkelGrad({100, 2}, {{0, 0}, {200, 0}}), 0);
}

TEST(PlanBedienung, RettungszeichenAnDerWandUndNotleuchteAmRettungsweg)
{
    BedienUmgebung u;
    u.n.etageOeffnen(BedienUmgebung::etagenPfad());

    // exit sign: first the pictogram, then it hangs on the nearest wall, turned along it
    u.werkzeug(ZeichenWerkzeug::rettungszeichenleuchteSetzen);
    u.n.aendere([](ZeichenZustand &z) { z.pendingLeuchtenId = u"kat"_s; });
    u.bedienung.tippen({190, 75});
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_EQ(u.meldungen[0].text, u"Bitte zuerst oben \"RZL\" antippen und Piktogramm wählen."_s);
    EXPECT_TRUE(u.leuchten(u"r1"_s).isEmpty());
    u.n.aendere([](ZeichenZustand &z) { z.pendingPiktogramm = RettungszeichenPiktogramm {}; });
    const std::size_t schritte = u.n.commandStack().groesse();
    u.bedienung.tippen({190, 75});
    ASSERT_EQ(u.leuchten(u"r1"_s).size(), 1);
    const LeuchtenInstanz zeichen = u.leuchten(u"r1"_s)[0];
    EXPECT_EQ(zeichen.kontext, LeuchtenKontext::rettungszeichen);
    EXPECT_NEAR(zeichen.position.x(), 4.0, 1e-9);
    EXPECT_NEAR(zeichen.position.y(), 1.5, 1e-9);
    EXPECT_NEAR(zeichen.rotationZ, -90, 1e-9);
    EXPECT_NEAR(zeichen.montagehoeheM, 2.5, 1e-9);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte + 1);
    u.n.undo();
    EXPECT_TRUE(u.leuchten(u"r1"_s).isEmpty());

    // emergency luminaire: only next to an escape route reaching into the room tapped
    u.werkzeug(ZeichenWerkzeug::notleuchteSetzen);
    u.n.aendere([](ZeichenZustand &z) { z.pendingLeuchtenId = u"kat"_s; });
    u.bedienung.tippen({100, 100});
    ASSERT_EQ(u.meldungen.size(), 2);
    EXPECT_EQ(u.meldungen[1].text,
              u"Bitte in einen Antipanik-Bereich oder neben einen Rettungsweg tippen."_s);
    u.n.aendere([](ZeichenZustand &z) {
        CadPolyline weg;
        weg.id = u"w1"_s;
        weg.aeste = {{{50, 75}, {150, 75}}};
        z.rettungswegPolylines = {weg};
    });
    u.bedienung.tippen({350, 80});
    EXPECT_EQ(u.meldungen.size(), 3);
    u.bedienung.tippen({100, 100});
    u.abwarten();
    ASSERT_EQ(u.leuchten(u"r1"_s).size(), 1);
    const LeuchtenInstanz not1 = u.leuchten(u"r1"_s)[0];
    EXPECT_EQ(not1.kontext, LeuchtenKontext::notbeleuchtung);
    EXPECT_EQ(not1.rettungswegId, u"w1"_s);
    EXPECT_DOUBLE_EQ(not1.montagehoeheM, 2.8);
    EXPECT_EQ(u.raum(0).leuchten.size(), 1);
}

TEST(PlanBedienung, OeffnungMitNachbarraumUndBlockiertText)
{
    // r3 lies 0.2 m beyond r1's east wall, r2 2 m beyond r3's: too far to couple
    BedienUmgebung u({zeichenRaum(u"r1"_s, 0), zeichenRaum(u"r3"_s, 210)});
    u.n.etageOeffnen(BedienUmgebung::etagenPfad());
    u.werkzeug(ZeichenWerkzeug::oeffnungSetzen);
    const auto oeffnungen = [&](int raum) {
        u.abwarten();
        return u.raum(raum).oeffnungen;
    };

    u.bedienung.tippen({100, 75});
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_EQ(u.meldungen[0].text, u"Bitte auf eine Raumwand tippen."_s);

    const std::size_t schritte = u.n.commandStack().groesse();
    u.bedienung.tippen({199, 75});
    ASSERT_EQ(oeffnungen(0).size(), 1);
    ASSERT_EQ(oeffnungen(1).size(), 1);
    const WandOeffnung tuer = oeffnungen(0)[0];
    const WandOeffnung kopie = oeffnungen(1)[0];
    EXPECT_EQ(tuer.kanteIndex, 1);
    EXPECT_NEAR(tuer.positionEntlangM, 1.5, 1e-9);
    EXPECT_EQ(kopie.kanteIndex, 3);
    EXPECT_NEAR(kopie.positionEntlangM, 1.5, 1e-9);
    EXPECT_EQ(kopie.gekoppelterRaumId, u"r1"_s);
    EXPECT_EQ(kopie.kopplungsId, tuer.kopplungsId);
    EXPECT_NE(kopie.id, tuer.id);
    EXPECT_EQ(u.meldungen.last().text, u"Tür gesetzt · mit Nachbarraum verknüpft"_s);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte + 1);

    // overlapping the door is refused; just clear of it is not; the copy across never blocks
    u.bedienung.tippen({199, 90});
    EXPECT_EQ(u.meldungen.last().text, u"Blockiert durch Tür (0,9m) auf Kante 1 bei 1,5m"_s);
    EXPECT_EQ(oeffnungen(0).size(), 1);
    u.bedienung.tippen({199, 121});
    EXPECT_EQ(oeffnungen(0).size(), 2);
    u.bedienung.tippen({211, 75});
    EXPECT_EQ(oeffnungen(1).size(), 3);

    // one undo takes both sides of the first door back
    u.n.undo();
    u.n.undo();
    u.n.undo();
    EXPECT_TRUE(oeffnungen(0).isEmpty());
    EXPECT_TRUE(oeffnungen(1).isEmpty());

    // a window with no room across says so only for doors
    u.n.aendere([](ZeichenZustand &z) { z.pendingOeffnungsTyp = WandOeffnungsTyp::fenster; });
    u.bedienung.tippen({100, 1});
    EXPECT_EQ(u.meldungen.last().text, u"Fenster gesetzt"_s);
}

// The wall a door is mirrored across: thickness up to 1.3 m, edges within about 8° of parallel,
// up to 0.5 m beyond the neighbour edge's end, and among edges 6 cm apart the more central one.
TEST(PlanBedienung, KopplungNimmtDieNaechsteParalleleWandBis65Einheiten)
{
    const auto rechteck = [](const QString &id, double x0, double y0, double x1, double y1) {
        RaumModel r;
        r.id = id;
        r.bezeichnung = id;
        r.polygon = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        return r;
    };
    // tilted edge 0 through (230, 75), its direction's sine against the door's wall `sinus`
    const auto schraeg = [](const QString &id, double sinus) {
        const double t = sinus / std::sqrt(1 - sinus * sinus);
        RaumModel r;
        r.id = id;
        r.bezeichnung = id;
        r.polygon = {{230 - 75 * t, 0}, {230 + 75 * t, 150}, {400, 150}, {400, 0}};
        return r;
    };
    WandOeffnung tuer;
    tuer.kanteIndex = 1;
    tuer.positionEntlangM = 1.5;
    tuer.breiteM = 0.9;
    tuer.kopplungsId = u"k"_s;
    struct Fall
    {
        const char *was;
        QList<RaumModel> nachbarn;
        std::optional<QString> raum;
        int kante = 3;
        double positionM = 1.5;
    };
    const Fall faelle[] = {
        {"65 units", {rechteck(u"n"_s, 265, 0, 465, 150)}, u"n"_s},
        {"66 units", {rechteck(u"n"_s, 266, 0, 466, 150)}, std::nullopt},
        {"sine 0.139", {schraeg(u"n"_s, 0.139)}, u"n"_s, 0, 1.431304},
        {"sine 0.141", {schraeg(u"n"_s, 0.141)}, std::nullopt},
        {"edge ends 0.5 m early", {rechteck(u"n"_s, 210, 100, 410, 150)}, u"n"_s, 3, 1.0},
        {"10 and 12: the central",
         {rechteck(u"fern"_s, 210, 0, 410, 300), rechteck(u"mitte"_s, 212, 0, 412, 150)},
         u"mitte"_s},
        {"10 and 14: the nearer",
         {rechteck(u"fern"_s, 210, 0, 410, 300), rechteck(u"mitte"_s, 214, 0, 414, 150)},
         u"fern"_s,
         3,
         4.5},
    };
    for (const Fall &f : faelle) {
        EtageModel etage;
        etage.raeume = {rechteck(u"a"_s, 0, 0, 200, 150)};
        etage.raeume.append(f.nachbarn);
        const auto kopie = zeichnen::nachbarKopie(etage, u"a"_s, tuer);
        ASSERT_EQ(kopie.has_value(), f.raum.has_value()) << f.was;
        if (!kopie)
            continue;
        EXPECT_EQ(kopie->first, *f.raum) << f.was;
        EXPECT_EQ(kopie->second.kanteIndex, f.kante) << f.was;
        EXPECT_NEAR(kopie->second.positionEntlangM, f.positionM, 1e-6) << f.was;
        EXPECT_EQ(kopie->second.gekoppelterRaumId, u"a"_s) << f.was;
        EXPECT_EQ(kopie->second.kopplungsId, u"k"_s) << f.was;
    }
}

// A door with an electric blind brings the motor's outlet in the same step; undo takes both.
// A write the cloud refuses is announced after the placing notice.
TEST(PlanBedienung, JalousieAuslassGehoertZurOeffnungUndAbgelehntesWirdGesagt)
{
    BedienUmgebung u({zeichenRaum(u"r1"_s, 0), zeichenRaum(u"r3"_s, 210)});
    u.n.etageOeffnen(BedienUmgebung::etagenPfad());
    u.werkzeug(ZeichenWerkzeug::oeffnungSetzen);
    u.n.aendere([](ZeichenZustand &z) {
        z.pendingOeffnungsHatJalousie = true;
        z.pendingOeffnungsJalousieMitKnx = true;
    });
    u.bedienung.tippen({199, 75});
    u.abwarten();
    ASSERT_EQ(u.raum(0).oeffnungen.size(), 1);
    ASSERT_EQ(u.raum(0).wandauslaesse.size(), 1);
    const WandauslassInstanz &w = u.raum(0).wandauslaesse[0];
    EXPECT_EQ(w.id, u.raum(0).oeffnungen[0].jalousieWandauslassId);
    EXPECT_EQ(w.felderOben, QList<WandauslassFeldTyp> {WandauslassFeldTyp::jalousieMotorKnx});
    EXPECT_NEAR(w.position.x(), 4.0, 1e-9);
    EXPECT_EQ(u.meldungen.last().text, u"Tür gesetzt + Jalousie-WA · mit Nachbarraum verknüpft"_s);
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.raum(0).oeffnungen.isEmpty());
    EXPECT_TRUE(u.raum(1).oeffnungen.isEmpty());
    EXPECT_TRUE(u.raum(0).wandauslaesse.isEmpty());

    u.store.konflikt = true;
    const qsizetype hinweise = u.hinweise.size();
    u.bedienung.tippen({100, 1});
    u.abwarten();
    EXPECT_TRUE(u.raum(0).oeffnungen.isEmpty());
    ASSERT_EQ(u.hinweise.size(), hinweise + 1);
    EXPECT_TRUE(u.hinweise.last().contains(u"nicht gespeichert"_s))
        << u.hinweise.last().toStdString();
}

TEST(PlanBedienung, NeuerWandauslassFragtNachSeinenFeldern)
{
    BedienUmgebung u;
    u.n.etageOeffnen(BedienUmgebung::etagenPfad());
    u.werkzeug(ZeichenWerkzeug::wandauslassSetzen);
    using Felder = std::pair<QList<WandauslassFeldTyp>, QList<WandauslassFeldTyp>>;
    QStringList titel;
    std::function<void(Felder)> antwort;
    PlanBedienung::Dienste d = u.dienste();
    d.wandauslassFelderFragen = [&](const QString &t, std::function<void(Felder)> f) {
        titel.append(t);
        antwort = std::move(f);
    };
    PlanBedienung b {u.n, d};

    b.tippen({198, 75});
    u.abwarten();
    EXPECT_EQ(titel, QStringList {u"WA 1"_s});
    // nothing is placed while the dialog is open, nor when it is cancelled
    EXPECT_TRUE(u.raum(0).wandauslaesse.isEmpty());
    ASSERT_TRUE(antwort);
    antwort({{WandauslassFeldTyp::knxTaster}, {WandauslassFeldTyp::steckdose230V}});
    u.abwarten();
    ASSERT_EQ(u.raum(0).wandauslaesse.size(), 1);
    EXPECT_EQ(u.raum(0).wandauslaesse[0].nummerLabel, u"WA-1"_s);
    EXPECT_EQ(u.raum(0).wandauslaesse[0].felderOben,
              QList<WandauslassFeldTyp> {WandauslassFeldTyp::knxTaster});
    EXPECT_EQ(u.raum(0).wandauslaesse[0].felderUnten,
              QList<WandauslassFeldTyp> {WandauslassFeldTyp::steckdose230V});
    EXPECT_EQ(u.meldungen.last().text, u"WA-1 gesetzt"_s);

    // in a later step of the installation mode the outlet is placed without asking
    u.n.aendere([](ZeichenZustand &z) { z.installationsUnterSchritt = 1; });
    b.tippen({100, 2});
    u.abwarten();
    EXPECT_EQ(titel.size(), 1);
    EXPECT_EQ(u.raum(0).wandauslaesse.size(), 2);
}

TEST(PlanBedienung, WandauslassAnDerWandMitNummerOderAuswahl)
{
    BedienUmgebung u;
    u.n.etageOeffnen(BedienUmgebung::etagenPfad());
    u.werkzeug(ZeichenWerkzeug::wandauslassSetzen);
    u.bedienung.tippen({100, 75});
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_EQ(u.meldungen[0].text, u"Bitte auf eine Raumwand tippen."_s);

    const std::size_t schritte = u.n.commandStack().groesse();
    u.bedienung.tippen({198, 75});
    u.abwarten();
    ASSERT_EQ(u.raum(0).wandauslaesse.size(), 1);
    const WandauslassInstanz wa = u.raum(0).wandauslaesse[0];
    EXPECT_EQ(wa.nummerLabel, u"WA-1"_s);
    EXPECT_NEAR(wa.position.x(), 4.0, 1e-9);
    EXPECT_NEAR(wa.position.y(), 1.5, 1e-9);
    // the east wall runs downwards on the screen
    EXPECT_NEAR(wa.wandWinkelRad, std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(u.meldungen.last().text, u"WA-1 gesetzt"_s);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte + 1);

    // a tap on it selects it; elsewhere on the wall the next number follows
    u.bedienung.tippen({196, 78});
    u.abwarten();
    EXPECT_EQ(u.raum(0).wandauslaesse.size(), 1);
    EXPECT_TRUE(u.z().auswahl.ist(ElementArt::wandauslass, wa.id));
    u.bedienung.tippen({100, 2});
    u.abwarten();
    ASSERT_EQ(u.raum(0).wandauslaesse.size(), 2);
    EXPECT_EQ(u.raum(0).wandauslaesse[1].nummerLabel, u"WA-2"_s);
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.raum(0).wandauslaesse.size(), 1);
}

TEST(PlanBedienung, SensorNurImRaumMitDessenDeckenhoehe)
{
    BedienUmgebung u;
    u.gespeicherteEtage().raeume[1].deckenhoehe = 3.5;
    u.werkzeug(ZeichenWerkzeug::sensorSetzen);
    u.bedienung.tippen({250, 50});
    EXPECT_FALSE(u.sensorHoehe);
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_EQ(u.meldungen[0].text, u"Bitte in einen Raum tippen."_s);

    u.bedienung.tippen({350, 50});
    u.abwarten();
    EXPECT_EQ(u.sensorHoehe, 3.5);
    ASSERT_EQ(u.raum(1).sensoren.size(), 1);
    EXPECT_EQ(u.raum(1).sensoren[0].position, QPointF(7, 1));
    EXPECT_DOUBLE_EQ(u.raum(1).sensoren[0].montagehoeheM, 3.5);
    EXPECT_EQ(u.meldungen.last().text,
              elemente::sensorTypBezeichnung(SensorTyp::praesenzmelder) + u" platziert"_s);
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.raum(1).sensoren.isEmpty());
}

TEST(PlanBedienung, ArchitekturTapSetztStartgeometrieAlsEinenSchrittUndWaehltSie)
{
    const QPointF p(100, 200);
    struct Fall
    {
        ZeichenWerkzeug werkzeug;
        ElementArt art;
        std::function<bool(const EtageModel &)> geometrie;
    };
    const Fall faelle[] = {
        {ZeichenWerkzeug::treppeSetzen,
         ElementArt::treppe,
         [](const EtageModel &e) {
             return e.treppen.size() == 1 && e.treppen[0].antrittM == QPointF(2, 4)
                 && e.treppen[0].austrittM == QPointF(2, 7);
         }},
        {ZeichenWerkzeug::aufzugSetzen,
         ElementArt::aufzug,
         [](const EtageModel &e) {
             return e.aufzuege.size() == 1
                 && e.aufzuege[0].schachtPolygon
                 == QList<QPointF> {{62.5, 162.5}, {137.5, 162.5}, {137.5, 237.5}, {62.5, 237.5}};
         }},
        {ZeichenWerkzeug::gelaenderSetzen,
         ElementArt::gelaender,
         [](const EtageModel &e) {
             return e.gelaender.size() == 1
                 && e.gelaender[0].punkteM == QList<QPointF> {{2, 4}, {4, 4}};
         }},
        {ZeichenWerkzeug::stuetzeSetzen,
         ElementArt::stuetze,
         [](const EtageModel &e) {
             return e.stuetzen.size() == 1 && e.stuetzen[0].positionM == QPointF(2, 4);
         }},
        {ZeichenWerkzeug::schornsteinSetzen,
         ElementArt::schornstein,
         [](const EtageModel &e) {
             return e.schornsteine.size() == 1 && e.schornsteine[0].positionM == QPointF(2, 4);
         }},
        {ZeichenWerkzeug::schachtSetzen,
         ElementArt::schacht,
         [](const EtageModel &e) {
             return e.schaechte.size() == 1
                 && e.schaechte[0].polygon
                 == QList<QPointF> {{75, 175}, {125, 175}, {125, 225}, {75, 225}};
         }},
    };
    for (const Fall &f : faelle) {
        BedienUmgebung u;
        u.werkzeug(f.werkzeug);
        u.bedienung.tippen(p);
        u.abwarten();
        EXPECT_TRUE(f.geometrie(u.etage())) << static_cast<int>(f.art);
        EXPECT_TRUE(u.z().auswahl.von(f.art)) << static_cast<int>(f.art);
        u.n.undo();
        u.abwarten();
        const EtageModel leer = u.etage();
        EXPECT_TRUE(leer.treppen.isEmpty() && leer.aufzuege.isEmpty() && leer.gelaender.isEmpty()
                    && leer.stuetzen.isEmpty() && leer.schornsteine.isEmpty()
                    && leer.schaechte.isEmpty())
            << static_cast<int>(f.art);
    }
}

TEST(PlanBedienung, ZweiTreppenNacheinanderBleibenBeide)
{
    BedienUmgebung u;
    u.werkzeug(ZeichenWerkzeug::treppeSetzen);
    u.bedienung.tippen({100, 200});
    u.bedienung.tippen({300, 200});
    u.abwarten();
    EXPECT_EQ(u.etage().treppen.size(), 2);
}

TEST(PlanBedienung, ReihenPunkteLaengeUndAbstand)
{
    struct Fall
    {
        QPointF ende;
        int anzahl;
        QList<QPointF> punkteM;
        QString laenge;
        QString abstand;
    };
    const Fall faelle[] = {
        {{500, 0}, 3, {{0, 0}, {5, 0}, {10, 0}}, u"10,00 m"_s, u"5,00 m"_s},
        // one alone stands in the middle; its spacing is the whole length
        {{500, 0}, 1, {{5, 0}}, u"10,00 m"_s, u"10,00 m"_s},
        {{40, 0}, 2, {{0, 0}, {0.8, 0}}, u"80 cm"_s, u"80 cm"_s},
        // ends closer than one drawing unit make no row
        {{0.5, 0}, 3, {}, u"1 cm"_s, u"1 cm"_s},
    };
    for (const Fall &f : faelle) {
        QList<QPointF> m;
        for (const QPointF p : zeichnen::reihenPunkte({0, 0}, f.ende, f.anzahl))
            m.append(p / 50);
        EXPECT_EQ(m, f.punkteM) << f.ende.x();
        EXPECT_EQ(zeichnen::reihenMassText(f.ende.x() / 50), f.laenge);
        EXPECT_EQ(zeichnen::reihenMassText(zeichnen::reihenAbstandM({0, 0}, f.ende, f.anzahl)),
                  f.abstand);
    }
}

struct MitReihe : BedienUmgebung
{
    std::optional<PlanBedienung::ReihenFrage> frage;
    std::optional<PlanBedienung::ReihenAntwort> antwort = PlanBedienung::ReihenAntwort {3, true};
    PlanBedienung reihen {n, reihenDienste()};

    MitReihe() { n.etageOeffnen(etagenPfad()); }

    PlanBedienung::Dienste reihenDienste()
    {
        PlanBedienung::Dienste d = dienste();
        d.reiheFragen = [this](const PlanBedienung::ReihenFrage &f, auto antworten) {
            frage = f;
            antworten(antwort);
        };
        return d;
    }
};

TEST(PlanBedienung, ReiheZwischenZweiTapsIstEinSchrittMitGruppeUndReihe)
{
    MitReihe u;
    u.werkzeug(ZeichenWerkzeug::leuchteSetzen);
    LeuchtenOperationen {u.n}.leuchteVorbereitenFuerPlatzierung(u"kat"_s);
    u.n.aendere([](ZeichenZustand &z) { z.leuchtenLinearModus = true; });
    u.reihen.tippen({20, 50});
    EXPECT_FALSE(u.frage);
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_EQ(u.meldungen[0].text, u"Startpunkt gesetzt – jetzt Endpunkt antippen"_s);
    // the end may lie outside: the start's room takes the row
    u.reihen.tippen({220, 50});
    u.abwarten();
    ASSERT_TRUE(u.frage);
    EXPECT_EQ(u.frage->kontext, LeuchtenKontext::allgemein);
    EXPECT_EQ(u.frage->start, QPointF(20, 50));
    const auto leuchten = u.leuchten(u"r1"_s);
    ASSERT_EQ(leuchten.size(), 3);
    EXPECT_EQ(leuchten[1].position, QPointF(2.4, 1));
    EXPECT_TRUE(leuchten[0].gruppenId && leuchten[0].gruppenId == leuchten[2].gruppenId);
    EXPECT_TRUE(std::ranges::all_of(leuchten, &LeuchtenInstanz::querAusgerichtet));
    ASSERT_EQ(u.z().leuchtenReihen.size(), 1);
    EXPECT_EQ(u.z().leuchtenReihen[0].gruppenId, *leuchten[0].gruppenId);
    EXPECT_FALSE(u.z().leuchtenLinearModus || u.z().linearStartpunkt);
    EXPECT_EQ(u.raum(0).leuchten.size(), 3);
    EXPECT_EQ(u.meldungen.last().text, u"3 Leuchten linear gesetzt · 2,00 m Abstand"_s);
    EXPECT_EQ(u.n.commandStack().groesse(), 1u);

    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.leuchten(u"r1"_s).isEmpty());
    EXPECT_TRUE(u.raum(0).leuchten.isEmpty());
    EXPECT_TRUE(u.z().leuchtenReihen.isEmpty());
}

TEST(PlanBedienung, NotleuchtenUndRettungszeichenReihenTragenIhrenKontext)
{
    for (const auto kontext : {LeuchtenKontext::notbeleuchtung, LeuchtenKontext::rettungszeichen}) {
        MitReihe u;
        const bool rzl = kontext == LeuchtenKontext::rettungszeichen;
        u.werkzeug(rzl ? ZeichenWerkzeug::rettungszeichenleuchteSetzen
                       : ZeichenWerkzeug::notleuchteSetzen);
        LeuchtenOperationen {u.n}.leuchteVorbereitenFuerPlatzierung(u"kat"_s);
        u.n.aendere([rzl](ZeichenZustand &z) {
            (rzl ? z.rzlLinearModus : z.notleuchteLinearModus) = true;
            z.pendingPiktogramm = RettungszeichenPiktogramm {};
            z.pendingErkennungsweiteM = 25;
        });
        u.antwort = PlanBedienung::ReihenAntwort {2, true};
        u.reihen.tippen({320, 20});
        u.reihen.tippen({480, 20});
        u.abwarten();
        const auto leuchten = u.leuchten(u"r2"_s);
        ASSERT_EQ(leuchten.size(), 2) << rzl;
        for (const LeuchtenInstanz &l : leuchten) {
            EXPECT_EQ(l.kontext, kontext);
            EXPECT_FALSE(l.querAusgerichtet);
            EXPECT_EQ(l.erkennungsweiteM, rzl ? 25 : 20);
            EXPECT_EQ(l.piktogramm.has_value(), rzl);
        }
        EXPECT_EQ((rzl ? u.z().rzlReihen : u.z().notleuchteReihen).size(), 1);
        EXPECT_FALSE(u.z().rzlLinearModus || u.z().notleuchteLinearModus);
        EXPECT_EQ(u.meldungen.last().text,
                  rzl ? u"2 Rettungszeichen linear gesetzt · 3,20 m Abstand"_s
                      : u"2 Notleuchten linear gesetzt · 3,20 m Abstand"_s);
    }
}

TEST(PlanBedienung, AbgebrocheneReiheSetztNichtsUndEndetDenModus)
{
    MitReihe u;
    u.antwort.reset();
    u.werkzeug(ZeichenWerkzeug::leuchteSetzen);
    LeuchtenOperationen {u.n}.leuchteVorbereitenFuerPlatzierung(u"kat"_s);
    u.n.aendere([](ZeichenZustand &z) { z.leuchtenLinearModus = true; });
    // both ends outside every room of a floor with two: no room to hold the row, the start stays
    u.reihen.tippen({250, 200});
    u.reihen.tippen({260, 200});
    EXPECT_FALSE(u.frage);
    EXPECT_EQ(u.meldungen.last().art, PlanBedienung::HinweisArt::fehler);
    EXPECT_TRUE(u.z().linearStartpunkt);
    u.reihen.tippen({100, 50});
    u.abwarten();
    EXPECT_TRUE(u.frage);
    EXPECT_TRUE(u.leuchten(u"r1"_s).isEmpty());
    EXPECT_FALSE(u.z().leuchtenLinearModus);
    EXPECT_EQ(u.n.commandStack().groesse(), 0u);
}

TEST(PlanBedienung, EinfuegeWerkzeugSetztDieAblageUmDenTapAlsEinenSchritt)
{
    BedienUmgebung u;
    u.n.etageOeffnen(BedienUmgebung::etagenPfad());
    u.n.aendere([](ZeichenZustand &z) {
        z.zwischenablage = {zeichenLeuchte(u"a"_s, {1, 1}),
                            zeichenLeuchte(u"b"_s, {2, 1}),
                            zeichenLeuchte(u"c"_s, {3, 1})};
    });
    u.werkzeug(ZeichenWerkzeug::leuchteEinfuegen);
    // outside every room nothing is pasted
    u.bedienung.tippen({250, 50});
    u.abwarten();
    EXPECT_TRUE(u.meldungen.isEmpty());
    u.bedienung.tippen({400, 50});
    u.abwarten();
    const auto leuchten = u.leuchten(u"r2"_s);
    ASSERT_EQ(leuchten.size(), 3);
    EXPECT_EQ(leuchten[1].position, QPointF(8, 1));
    EXPECT_EQ(u.raum(1).leuchten.size(), 3);
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_EQ(u.meldungen[0].text, u"3 Leuchten eingefügt"_s);
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.raum(1).leuchten.isEmpty());
}

TEST(PlanBedienung, MoebelUndSanitaerStehenAufDerEtageAlsEinSchrittUndSindGewaehlt)
{
    for (const bool sanitaer : {false, true}) {
        BedienUmgebung u;
        u.n.etageOeffnen(BedienUmgebung::etagenPfad());
        u.werkzeug(sanitaer ? ZeichenWerkzeug::sanitaerSetzen : ZeichenWerkzeug::moebelSetzen);
        // no entry chosen: nothing
        u.bedienung.tippen({100, 50});
        u.abwarten();
        EXPECT_TRUE(u.etage().moebel.isEmpty() && u.etage().sanitaer.isEmpty());
        if (sanitaer) {
            SanitaerPreset p;
            p.bezeichnung = u"WC"_s;
            ObjektAuswahlOperationen {u.n}.aktuellesSanitaerPresetSetzen(p);
        } else {
            MoebelPreset p;
            p.bezeichnung = u"Tisch"_s;
            p.breiteM = 1.6;
            p.tiefeM = 0.8;
            ObjektAuswahlOperationen {u.n}.aktuellesMoebelPresetSetzen(p);
        }
        u.werkzeug(sanitaer ? ZeichenWerkzeug::sanitaerSetzen : ZeichenWerkzeug::moebelSetzen);
        // outside every room too: the object belongs to the floor
        u.bedienung.tippen({250, 200});
        u.bedienung.tippen({100, 50});
        u.abwarten();
        const ElementArt art = sanitaer ? ElementArt::sanitaer : ElementArt::moebel;
        const auto beimTap = [](const auto &liste) {
            return std::ranges::find(
                liste, QPointF(2, 1), [](const auto &o) { return o.positionM; });
        };
        if (sanitaer) {
            ASSERT_EQ(u.etage().sanitaer.size(), 2);
            EXPECT_NE(beimTap(u.etage().sanitaer), u.etage().sanitaer.end());
            EXPECT_NE(u.etage().sanitaer[0].id, u.etage().sanitaer[1].id);
        } else {
            ASSERT_EQ(u.etage().moebel.size(), 2);
            const auto m = beimTap(u.etage().moebel);
            ASSERT_NE(m, u.etage().moebel.end());
            EXPECT_EQ(m->breiteM, 1.6);
            EXPECT_EQ(m->tiefeM, 0.8);
            EXPECT_EQ(m->winkelGrad, 0);
        }
        const auto gewaehlt = u.z().auswahl.von(art);
        ASSERT_TRUE(gewaehlt) << sanitaer;
        u.n.undo();
        u.abwarten();
        EXPECT_EQ(u.etage().moebel.size() + u.etage().sanitaer.size(), 1u);
        EXPECT_FALSE(u.z().auswahl.von(art));
    }
}

struct MitText : BedienUmgebung
{
    std::optional<QString> text;
    PlanBedienung anmerkungen {n, textDienste()};

    PlanBedienung::Dienste textDienste()
    {
        PlanBedienung::Dienste d = dienste();
        d.textFragen = [this](const QString &, auto antwort) { antwort(text); };
        return d;
    }
};

TEST(PlanBedienung, BemassungAusDreiTaps)
{
    struct Fall
    {
        QPointF p2;
        // where the pointer stands at the third tap; none: where the second tap put it
        std::optional<QPointF> zeiger;
        double offsetM;
        bool horizontal;
    };
    const Fall faelle[] = {
        {{100, 0}, std::nullopt, -1, true},
        {{100, 0}, QPointF(50, 25), 0.5, true},
        {{30, 40}, QPointF(0, 0), 0, false},
    };
    for (const Fall &f : faelle) {
        BedienUmgebung u;
        u.werkzeug(ZeichenWerkzeug::bemassung);
        u.bedienung.tippen({0, 0});
        u.bedienung.tippen(f.p2);
        if (f.zeiger)
            FangOperationen(u.n).cursorBewegen(*f.zeiger);
        u.bedienung.tippen({400, 400});
        u.abwarten();
        ASSERT_EQ(u.etage().bemassungen.size(), 1) << f.p2.x();
        const BemassungInstanz &b = u.etage().bemassungen[0];
        EXPECT_EQ(b.punkt1M(), QPointF(0, 0));
        EXPECT_EQ(b.punkt2M(), f.p2 / 50);
        EXPECT_NEAR(b.offsetM, f.offsetM, 1e-12) << f.p2.x();
        EXPECT_EQ(b.horizontal, f.horizontal);
        EXPECT_EQ(b.seite, MasskettenSeite::rechts);
        EXPECT_EQ(u.z().bemassungenAktuell.size(), 1);
        EXPECT_FALSE(u.z().bemassungVorschauP1 || u.z().massbandPunkt1);
        u.n.undo();
        u.abwarten();
        EXPECT_TRUE(u.etage().bemassungen.isEmpty());
        EXPECT_TRUE(u.z().bemassungenAktuell.isEmpty());
    }
}

TEST(PlanBedienung, ZweiterBemassungsTapUnter10EinheitenZaehltNicht)
{
    BedienUmgebung u;
    u.werkzeug(ZeichenWerkzeug::bemassung);
    u.bedienung.tippen({0, 0});
    u.bedienung.tippen({9.9, 0});
    EXPECT_FALSE(u.z().massbandPunkt1);
    u.bedienung.tippen({10, 0});
    EXPECT_EQ(u.z().massbandPunkt1, QPointF(10, 0));
}

TEST(PlanBedienung, MassbandBehaeltNachDemDrittenTapNurDiesen)
{
    BedienUmgebung u;
    u.werkzeug(ZeichenWerkzeug::massband);
    u.bedienung.tippen({0, 0});
    u.bedienung.tippen({100, 0});
    EXPECT_EQ(u.z().massbandPunkt2, QPointF(100, 0));
    u.bedienung.tippen({50, 50});
    EXPECT_EQ(u.z().massbandPunkt1, QPointF(50, 50));
    EXPECT_FALSE(u.z().massbandPunkt2);
    u.abwarten();
    EXPECT_EQ(u.n.commandStack().groesse(), 0u);
}

TEST(PlanBedienung, LinieAusZweiTapsIstEinSchrittAufDerEtage)
{
    BedienUmgebung u;
    u.werkzeug(ZeichenWerkzeug::pfeilLinie);
    AnnotationsOperationen {u.n}.pfeilLinieVorschauIstPfeilSetzen(true);
    u.bedienung.tippen({0, 0});
    u.bedienung.tippen({100, 50});
    u.abwarten();
    ASSERT_EQ(u.etage().pfeilLinien.size(), 1);
    const PfeilLinieInstanz &l = u.etage().pfeilLinien[0];
    EXPECT_EQ(l.endM, QPointF(2, 1));
    EXPECT_EQ(l.dickeMm, 2);
    EXPECT_TRUE(l.istPfeil);
    EXPECT_FALSE(u.z().pfeilLinieVorschauStartM);
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.etage().pfeilLinien.isEmpty());
    EXPECT_TRUE(u.z().pfeilLinienAktuell.isEmpty());
}

TEST(PlanBedienung, TextAnnotationOhneRaenderWirdGewaehltLeererTextSetztNichts)
{
    MitText u;
    u.werkzeug(ZeichenWerkzeug::textAnnotation);
    for (const std::optional<QString> &nichts :
         {std::optional<QString>(), std::optional(u" \n "_s)}) {
        u.text = nichts;
        u.anmerkungen.tippen({100, 50});
        u.abwarten();
        EXPECT_TRUE(u.etage().textAnnotationen.isEmpty());
    }
    u.text = u"  Verteiler\nUG  "_s;
    u.anmerkungen.tippen({100, 50});
    u.abwarten();
    ASSERT_EQ(u.etage().textAnnotationen.size(), 1);
    const TextAnnotationInstanz &t = u.etage().textAnnotationen[0];
    EXPECT_EQ(t.text, u"Verteiler\nUG"_s);
    EXPECT_EQ(t.positionM, QPointF(2, 1));
    EXPECT_EQ(u.z().aktivesWerkzeug, ZeichenWerkzeug::auswaehlen);
    EXPECT_EQ(u.z().auswahl.von(ElementArt::textAnnotation)->id, t.id);
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.etage().textAnnotationen.isEmpty());
    EXPECT_FALSE(u.z().auswahl.von(ElementArt::textAnnotation));
}

TEST(PlanBedienung, AnmerkungenOhneOffeneEtageWerdenNichtStillVerloren)
{
    BedienUmgebung u;
    // a floor the project does not hold (deleted meanwhile)
    u.n.etageOeffnen({u"p"_s, u"g"_s, u"b"_s, u"weg"_s});
    for (const ZeichenWerkzeug w : {ZeichenWerkzeug::bemassung, ZeichenWerkzeug::pfeilLinie}) {
        u.meldungen.clear();
        u.werkzeug(w);
        u.bedienung.tippen({0, 0});
        EXPECT_FALSE(u.z().bemassungVorschauP1 || u.z().pfeilLinieVorschauStartM);
        ASSERT_EQ(u.meldungen.size(), 1);
        EXPECT_EQ(u.meldungen[0].text, u"Bitte zuerst eine Etage öffnen."_s);
    }
}

TEST(PlanBedienung, SensorKabelwegLaeuftUeberDemUmriss)
{
    const QList<QPointF> umriss {{0, 50}, {200, 50}, {200, 250}, {0, 250}};
    EXPECT_EQ(zeichnen::geraeteKabelweg({1, 4}, {3, 2}, umriss, 2.8),
              (QList<QPointF> {{50, 200}, {50, 45}, {150, 45}, {150, 100}}));
    // without an outline: 0.3 of a 3 m ceiling above the higher end
    EXPECT_EQ(zeichnen::geraeteKabelweg({1, 4}, {3, 2}, {}, 3.0),
              (QList<QPointF> {{50, 200}, {50, 55}, {150, 55}, {150, 100}}));
}

TEST(PlanBedienung, SensorImSensorSchrittBringtSeinKabelMitUndUndoNimmtBeides)
{
    BedienUmgebung u;
    VerteilerdoseInstanz dose;
    dose.id = u"dose"_s;
    dose.raumId = u"r1"_s;
    dose.position = {1, 2};
    u.gespeicherteEtage().raeume[0].verteilerdosen = {dose};
    u.n.etageOeffnen(BedienUmgebung::etagenPfad());
    u.n.aendere([](ZeichenZustand &z) {
        z.installationsModus = true;
        z.installationsUnterSchritt = 3;
        z.kabelstrangHauptId = u"haupt"_s;
        CadPolyline strang;
        strang.id = u"haupt"_s;
        z.kabelstrangPolylines = {strang};
    });
    u.werkzeug(ZeichenWerkzeug::sensorSetzen);
    u.bedienung.tippen({150, 100});
    u.abwarten();
    ASSERT_EQ(u.raum(0).sensoren.size(), 1);
    ASSERT_EQ(u.etage().kabelstraenge.size(), 1);
    const KabelstrangModel &strang = u.etage().kabelstraenge[0];
    EXPECT_EQ(strang.id, u"haupt"_s);
    ASSERT_EQ(strang.aeste.size(), 1);
    EXPECT_EQ(strang.aeste[0].punkte,
              (QList<QPointF> {{50, 100}, {50, -5}, {150, -5}, {150, 100}}));
    EXPECT_EQ(strang.aeste[0].endObjektId, u.raum(0).sensoren[0].id);
    EXPECT_EQ(u.z().kabelstrangPolylines[0].aeste.size(), 1);
    EXPECT_EQ(u.n.commandStack().groesse(), 1u);
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.raum(0).sensoren.isEmpty());
    EXPECT_TRUE(u.etage().kabelstraenge[0].aeste.isEmpty());
    EXPECT_TRUE(u.z().kabelstrangPolylines[0].aeste.isEmpty());
}

namespace {

// A 3D paint target's id says which field it paints; a target its floor does not hold, none.
TEST(PlanBedienung, MalzielAusDerIdDerFlaeche)
{
    EtageModel e;
    RaumModel r = zeichenRaum(u"r1"_s, 0);
    WandOeffnung tuer;
    tuer.id = u"t"_s;
    r.oeffnungen = {tuer};
    e.raeume = {r};
    MoebelInstanz m;
    m.id = u"tisch"_s;
    e.moebel = {m};
    SanitaerInstanz s;
    s.id = u"wc"_s;
    e.sanitaer = {s};
    WandModel w;
    w.id = u"w1"_s;
    e.waende = {w};
    using F = zeichnen::MalFeld;
    using T = Flaechentyp;
    struct Fall
    {
        raster::MalZiel3D ziel;
        std::optional<F> feld;
        QString id;
        std::optional<int> teil = std::nullopt;
    };
    const Fall faelle[] = {
        {{u"t#fuellung"_s, T::tuer, {}}, F::fuellung, u"t"_s},
        {{u"t#s2"_s, T::tuer, {}}, F::rahmenSeite2, u"t"_s},
        {{u"t"_s, T::tuer, {}}, F::rahmen, u"t"_s},
        {{u"fremd#fuellung"_s, T::fenster, {}}, std::nullopt, {}},
        {{u"r1"_s, T::boden, {}}, F::boden, u"r1"_s},
        {{u"r1"_s, T::decke, {}}, F::decke, u"r1"_s},
        {{u"wandinnen:r1:2"_s, T::wand, {}}, F::wandFlaeche, u"wandinnen:r1:2"_s},
        {{u"wandinnen:weg:2"_s, T::wand, {}}, std::nullopt, {}},
        {{u"w1#s2"_s, T::wand, {}}, F::wandSeite2, u"w1"_s},
        {{u"w1"_s, T::wand, {}}, F::wandSeite, u"w1"_s},
        {{u"tisch"_s, T::moebel, {}}, F::moebel, u"tisch"_s},
        {{u"tisch"_s, T::moebel, 3}, F::moebelTeil, u"tisch"_s, 3},
        {{u"wc"_s, T::moebel, {}}, F::sanitaerGanz, u"wc"_s},
        {{u"wc"_s, T::moebel, 1}, F::sanitaerTeil, u"wc"_s, 1},
        {{u"unbekannt"_s, T::moebel, {}}, std::nullopt, {}},
        {{u"dach:b:dachflaeche"_s, T::dach, {}}, F::dachflaeche, u"b"_s},
        {{u"dach:b:giebel"_s, T::dach, {}}, F::giebel, u"b"_s},
        {{u"dach:b"_s, T::dach, {}}, std::nullopt, {}},
        {{u"dach:b:attika:x"_s, T::dach, {}}, std::nullopt, {}},
        {{u"first:b:giebel"_s, T::dach, {}}, std::nullopt, {}},
    };
    for (const Fall &f : faelle) {
        const auto a = zeichnen::malAuftrag3D(f.ziel, &e);
        ASSERT_EQ(a.has_value(), f.feld.has_value()) << f.ziel.id.toStdString();
        if (!a)
            continue;
        EXPECT_EQ(a->feld, *f.feld) << f.ziel.id.toStdString();
        EXPECT_EQ(a->id, f.id) << f.ziel.id.toStdString();
        EXPECT_EQ(a->teil, f.teil) << f.ziel.id.toStdString();
    }
}

// The plan's material tool: the wall edge within 24 px (at least 8 units), furniture before the
// wall, and nothing without a material; a door painted three times in 3D changes three fields.
TEST(PlanBedienung, MalenAufWandMoebelUndTuer)
{
    BedienUmgebung u;
    u.a = {{0, 0}, 1};
    u.werkzeug(ZeichenWerkzeug::materialFaerben);
    u.bedienung.tippen({100, 20});
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_EQ(u.meldungen[0].text, u"Erst über das Material/Farbe-Werkzeug ein Material wählen"_s);
    EXPECT_EQ(u.meldungen[0].art, PlanBedienung::HinweisArt::fehler);

    Material putz;
    putz.id = u"putz"_s;
    putz.licht = MaterialLicht {0.8};
    ObjektAuswahlOperationen {u.n}.aktuellesMalMaterialSetzen(putz);
    struct Fall
    {
        plan::Ansicht ansicht;
        QPointF punkt;
        std::optional<int> kante;
    };
    // edge 0 runs along y = 0 of r1 (0..200 × 0..150); 20 units in, 30 from the others
    const Fall faelle[] = {
        {{{0, 0}, 1}, {100, 20}, 0},
        {{{0, 0}, 1}, {100, 30}, std::nullopt},
        {{{0, 0}, 10}, {100, 8}, 0},
        {{{0, 0}, 10}, {100, 9}, std::nullopt},
    };
    for (const Fall &f : faelle) {
        u.a = f.ansicht;
        const auto k = zeichnen::wandKanteBeiTap(u.z(), f.punkt, f.ansicht.scale);
        ASSERT_EQ(k.has_value(), f.kante.has_value()) << f.punkt.y() << " " << f.ansicht.scale;
        if (k) {
            EXPECT_EQ(k->kante, *f.kante);
            EXPECT_EQ(k->raumId, u"r1"_s);
        }
    }
    u.a = {{0, 0}, 1};
    const std::size_t schritte = u.n.commandStack().groesse();
    u.bedienung.tippen({100, 20});
    u.abwarten();
    EXPECT_EQ(u.raum(0).wandMaterialIds.value(0), u"putz"_s);
    EXPECT_DOUBLE_EQ(u.raum(0).wandReflexionsgrade.value(0), 0.8);
    EXPECT_EQ(u.meldungen.last().text, u"Material der Wand (Kante 1) zugewiesen"_s);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte);

    // a table against the wall is painted, not the wall
    MoebelInstanz tisch;
    tisch.id = u"tisch"_s;
    tisch.positionM = {2, 0.4};
    tisch.breiteM = 1.2;
    tisch.tiefeM = 0.6;
    u.gespeicherteEtage().moebel = {tisch};
    u.bedienung.tippen({100, 5});
    u.abwarten();
    EXPECT_EQ(u.etage().moebel[0].materialId, u"putz"_s);
    EXPECT_EQ(u.meldungen.last().text, u"Material dem Möbel zugewiesen"_s);

    WandOeffnung tuer;
    tuer.id = u"t"_s;
    u.gespeicherteEtage().raeume[0].oeffnungen = {tuer};
    const QString ids[] = {u"t#fuellung"_s, u"t#s2"_s, u"t"_s};
    for (const QString &id : ids) {
        putz.id = id;
        ObjektAuswahlOperationen {u.n}.aktuellesMalMaterialSetzen(putz);
        u.bedienung.malen3D(raster::MalZiel3D {id, Flaechentyp::tuer, {}});
        u.abwarten();
    }
    const WandOeffnung &gemalt = u.raum(0).oeffnungen[0];
    EXPECT_EQ(gemalt.materialIdFuellung, u"t#fuellung"_s);
    EXPECT_EQ(gemalt.materialIdRahmenSeite2, u"t#s2"_s);
    EXPECT_EQ(gemalt.materialIdRahmen, u"t"_s);
    EXPECT_EQ(u.meldungen.last().text, u"Material der Rahmen-Außenseite zugewiesen"_s);

    // a sanitary object has no one material
    SanitaerInstanz wc;
    wc.id = u"wc"_s;
    u.gespeicherteEtage().sanitaer = {wc};
    u.bedienung.malen3D(raster::MalZiel3D {u"wc"_s, Flaechentyp::moebel, {}});
    EXPECT_EQ(u.meldungen.last().text,
              u"Sanitär-Objekt hat kein pauschales Material — bitte ein Teil antippen"_s);
    EXPECT_EQ(u.meldungen.last().art, PlanBedienung::HinweisArt::fehler);

    // a refused write is told, not confirmed
    u.store.konflikt = true;
    u.bedienung.tippen({100, 140});
    u.abwarten();
    EXPECT_EQ(u.meldungen.last().art, PlanBedienung::HinweisArt::fehler);
    EXPECT_NE(u.raum(0).wandMaterialIds.value(2), u"t"_s);
}

} // namespace
// A third branch on a stored strand of two: the two stored ones stay as they are, with their
// ids, laying settings, end objects, outlet link and flags; the new one gets an id of its own.
TEST(PlanBedienung, NeuerAstLaesstGespeicherteAesteWieSieSind)
{
    BedienUmgebung u;
    VerteilerdoseInstanz dose;
    dose.id = u"dose"_s;
    dose.raumId = u"r1"_s;
    dose.position = {1, 2};
    u.gespeicherteEtage().raeume[0].verteilerdosen = {dose};
    KabelstrangModel haupt;
    haupt.id = u"haupt"_s;
    haupt.bezeichnung = u"Kabelstrang 1"_s;
    KabelstrangAst a;
    a.id = u"ast-a"_s;
    a.punkte = {{0, 0}, {0, 100}};
    a.verlegungsart = KabelVerlegungsart::kabelkanal;
    a.kabelkanalGroesse = KabelkanalGroesse::k40x25;
    a.startObjektId = u"uv"_s;
    a.endObjektId = u"wa"_s;
    a.abgangVonWaId = u"wa0"_s;
    a.istEintrittsAst = true;
    KabelstrangAst b;
    b.id = u"ast-b"_s;
    b.punkte = {{0, 100}, {80, 100}};
    b.verlegungsart = KabelVerlegungsart::decke;
    b.startObjektId = u"wa"_s;
    b.endObjektId = u"dose"_s;
    b.istWandDurchbruch = true;
    haupt.aeste = {a, b};
    u.gespeicherteEtage().kabelstraenge = {haupt};
    u.n.etageOeffnen(BedienUmgebung::etagenPfad());
    u.n.aendere([](ZeichenZustand &z) {
        z.installationsModus = true;
        z.installationsUnterSchritt = 3;
        z.kabelstrangHauptId = u"haupt"_s;
    });
    u.werkzeug(ZeichenWerkzeug::sensorSetzen);
    u.bedienung.tippen({150, 100});
    u.abwarten();
    ASSERT_EQ(u.etage().kabelstraenge.size(), 1);
    const QList<KabelstrangAst> &aeste = u.etage().kabelstraenge[0].aeste;
    ASSERT_EQ(aeste.size(), 3);
    EXPECT_EQ(aeste[0], a);
    EXPECT_EQ(aeste[1], b);
    EXPECT_FALSE(aeste[2].id.isEmpty());
    EXPECT_NE(aeste[2].id, a.id);
    EXPECT_NE(aeste[2].id, b.id);
    EXPECT_FALSE(aeste[2].istEintrittsAst);
    EXPECT_EQ(u.z().kabelstrangPolylines[0].aeste.size(), 3);
    EXPECT_EQ(u.z().kabelstrangPolylines[0].eintrittsAstIndizes, QSet<int> {0});
}

// The rotate knob and a scale square of a selected table: 100 pointer updates change only the
// drawing (its preview), no store write and no check; the end writes once and is one undo step;
// undo gives the stored table back. The knob sits 0.95 m out for a 1.2 × 0.5 m table at 30°.
TEST(PlanBedienung, TischGriffeSchreibenEinmalAmEnde)
{
    BedienUmgebung u;
    MoebelInstanz tisch;
    tisch.id = u"tisch"_s;
    tisch.positionM = {2, 1.5};
    tisch.breiteM = 1.2;
    tisch.tiefeM = 0.5;
    tisch.winkelGrad = 30;
    u.gespeicherteEtage().moebel = {tisch};
    u.n.etageOeffnen(BedienUmgebung::etagenPfad());
    ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::moebel, u"tisch"_s, u"e"_s});
    const QPointF mitte = tisch.positionM * 50;

    WerkzeugOperationen {u.n}.transformModeSetzen(TransformMode::rotate);
    const double t = 30 * std::numbers::pi / 180;
    const QPointF knopf = mitte + 0.95 * 50 * QPointF(std::cos(t), std::sin(t));
    // beside the knob nothing is grabbed
    EXPECT_EQ(u.bedienung.zugZielErkennen(knopf + QPointF(31, 0)), ZugZielErgebnis::nichts);
    u.store.zurueckhalten = true;
    ASSERT_EQ(u.bedienung.zugZielErkennen(knopf + QPointF(20, 0)), ZugZielErgebnis::gegriffen);
    for (int i = 1; i <= 100; ++i)
        u.bedienung.ziehen(mitte + QPointF(100 - i, 40), true);
    EXPECT_EQ(u.store.uebernahmen, 0);
    EXPECT_TRUE(u.store.offenePruefungen.isEmpty());
    ASSERT_TRUE(u.z().griffVorschau);
    EXPECT_NEAR(u.z().griffVorschau->lage.winkelGrad, 90, 1e-9);
    EXPECT_EQ(u.etage().moebel[0].winkelGrad, 30);
    EXPECT_TRUE(u.bedienung.zugBeenden(true));
    EXPECT_FALSE(u.z().griffVorschau);
    u.store.freigeben();
    u.store.zurueckhalten = false;
    u.abwarten();
    EXPECT_EQ(u.store.uebernahmen, 1);
    EXPECT_EQ(u.n.commandStack().groesse(), 1u);
    EXPECT_NEAR(u.etage().moebel[0].winkelGrad, 90, 1e-9);
    EXPECT_EQ(u.etage().moebel[0].positionM, tisch.positionM);

    // scale mode: the square at (+x, +y) dragged out, the one at (−x, −y) stays
    WerkzeugOperationen {u.n}.transformModeSetzen(TransformMode::scale);
    const QPointF ecke = (tisch.positionM + QPointF(0.6, 0.25)) * 50;
    ASSERT_EQ(u.bedienung.zugZielErkennen(ecke + QPointF(5, 5)), ZugZielErgebnis::gegriffen);
    EXPECT_TRUE(u.z().dragScaleHandle);
    u.bedienung.ziehen(ecke + QPointF(40, 25), true);
    EXPECT_TRUE(u.bedienung.zugBeenden(true));
    u.abwarten();
    EXPECT_FALSE(u.z().dragScaleHandle);
    const MoebelInstanz &neu = u.etage().moebel[0];
    EXPECT_NEAR(neu.breiteM, 2.0, 1e-9);
    EXPECT_NEAR(neu.tiefeM, 1.0, 1e-9);
    EXPECT_NEAR(neu.positionM.x(), 2.4, 1e-9);
    EXPECT_NEAR(neu.positionM.y(), 1.75, 1e-9);
    EXPECT_NEAR(neu.winkelGrad, 90, 1e-9);
    EXPECT_EQ(u.store.uebernahmen, 2);

    u.n.undo();
    u.abwarten();
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.etage().moebel[0], tisch);
    EXPECT_TRUE(u.hinweise.isEmpty());
}
TEST(PlanBedienung, UnterverteilungNachIhremDialogAlsEinSchrittOderAuswahl)
{
    BedienUmgebung u;
    std::optional<UvKonfigEingabe> gefragt;
    std::optional<UvKonfigErgebnis> antwort;
    PlanBedienung::Dienste d = u.dienste();
    d.uvFragen = [&](const UvKonfigEingabe &e, auto f) {
        gefragt = e;
        f(antwort);
    };
    PlanBedienung bedienung(u.n, std::move(d));
    u.werkzeug(ZeichenWerkzeug::uvSetzen);

    // cancelled: nothing placed, nothing told
    bedienung.tippen({100, 50});
    u.abwarten();
    ASSERT_TRUE(gefragt);
    EXPECT_TRUE(gefragt->hakErlaubt);
    EXPECT_EQ(gefragt->montageArt, UvMontageArt::unterputz);
    EXPECT_TRUE(u.etage().unterverteilungen.isEmpty());
    EXPECT_TRUE(u.meldungen.isEmpty());

    UvKonfigErgebnis e;
    e.montageArt = UvMontageArt::aufputz;
    e.istHakErsatz = true;
    antwort = e;
    const std::size_t schritte = u.n.commandStack().groesse();
    bedienung.tippen({100, 50});
    u.abwarten();
    ASSERT_EQ(u.etage().unterverteilungen.size(), 1);
    const UnterverteilungInstanz uv = u.etage().unterverteilungen[0];
    EXPECT_EQ(uv.position, QPointF(2, 1));
    EXPECT_EQ(uv.montageArt, UvMontageArt::aufputz);
    EXPECT_TRUE(uv.istHakErsatz);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte + 1);
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_EQ(u.meldungen[0].text, u"UV platziert (AP)"_s);

    // on the board: selected, no dialog; beside it a second one may not be the house connection
    gefragt.reset();
    bedienung.tippen({104, 53});
    EXPECT_FALSE(gefragt);
    EXPECT_TRUE(u.z().auswahl.ist(ElementArt::unterverteilung, uv.id));
    e.montageArt = UvMontageArt::unterputz;
    e.istHakErsatz = false;
    antwort = e;
    bedienung.tippen({100, 120});
    u.abwarten();
    ASSERT_TRUE(gefragt);
    EXPECT_FALSE(gefragt->hakErlaubt);
    EXPECT_EQ(u.meldungen.last().text, u"UV platziert (UP)"_s);
    EXPECT_EQ(u.etage().unterverteilungen.size(), 2);
    u.n.undo();
    u.abwarten();
    ASSERT_EQ(u.etage().unterverteilungen.size(), 1);
    EXPECT_EQ(u.etage().unterverteilungen[0].id, uv.id);
}

TEST(PlanBedienung, HeizkreisverteilerZaehltProEtageUndDerErsteInDerListeGewinnt)
{
    BedienUmgebung u;
    HeizkreisverteilerInstanz weit;
    weit.id = u"h1"_s;
    weit.position = QPointF(2.3, 1);
    HeizkreisverteilerInstanz nah;
    nah.id = u"h2"_s;
    nah.position = QPointF(2, 1);
    u.gespeicherteEtage().heizkreisverteiler = {weit, nah};
    u.werkzeug(ZeichenWerkzeug::hkvSetzen);

    // both lie within the tolerance: the first in stored order is taken, not the nearer
    u.bedienung.tippen({100, 50});
    EXPECT_TRUE(u.z().auswahl.ist(ElementArt::heizkreisverteiler, u"h1"_s));
    EXPECT_EQ(u.etage().heizkreisverteiler.size(), 2);

    const std::size_t schritte = u.n.commandStack().groesse();
    u.bedienung.tippen({350, 100});
    u.abwarten();
    ASSERT_EQ(u.etage().heizkreisverteiler.size(), 3);
    const HeizkreisverteilerInstanz neu = u.etage().heizkreisverteiler[2];
    EXPECT_EQ(neu.bezeichnung, u"HKV 3"_s);
    EXPECT_EQ(neu.position, QPointF(7, 2));
    EXPECT_EQ(neu.montageArt, UvMontageArt::unterputz);
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_EQ(u.meldungen[0].text, u"Heizkreisverteiler platziert (HKV 3)"_s);
    EXPECT_EQ(u.meldungen[0].art, PlanBedienung::HinweisArt::fehler);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte + 1);
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.etage().heizkreisverteiler.size(), 2);
}

TEST(PlanBedienung, StripePunkteNurMitVarianteUndImRaumDesErstenPunkts)
{
    BedienUmgebung u;
    u.werkzeug(ZeichenWerkzeug::ledStripeZeichnen);
    u.bedienung.tippen({100, 50});
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_EQ(u.meldungen[0].text,
              u"Bitte zuerst eine LED-Stripe-Variante wählen (Werkzeugleiste)."_s);
    EXPECT_EQ(u.meldungen[0].art, PlanBedienung::HinweisArt::info);
    EXPECT_TRUE(u.z().stripeAktivePunkte.isEmpty());

    u.n.stripes().stripeVarianteSetzen(u"stripe"_s);
    const std::size_t schritte = u.n.commandStack().groesse();
    struct Fall
    {
        QPointF punkt;
        qsizetype punkte;
        QString meldung;
    };
    // the first room spans 0…200 × 0…150, the second starts at 300
    const QList<Fall> faelle {
        {{250, 50}, 0, u"LED-Stripe muss innerhalb eines Raums liegen — Punkt ignoriert."_s},
        // 4.9 units beyond the east wall still belongs to the room
        {{204.9, 50}, 1, {}},
        {{100, 50}, 2, {}},
        {{205.1, 50}, 2, u"LED-Stripe muss innerhalb eines Raums liegen — Punkt ignoriert."_s},
        {{350, 50}, 2, u"Stripe muss komplett im selben Raum bleiben — Punkt ignoriert."_s},
        {{100, 100}, 3, {}},
    };
    for (const Fall &f : faelle) {
        u.meldungen.clear();
        u.bedienung.tippen(f.punkt);
        EXPECT_EQ(u.z().stripeAktivePunkte.size(), f.punkte) << f.punkt.x();
        if (f.meldung.isEmpty()) {
            EXPECT_TRUE(u.meldungen.isEmpty()) << f.punkt.x();
        } else {
            ASSERT_EQ(u.meldungen.size(), 1) << f.punkt.x();
            EXPECT_EQ(u.meldungen[0].text, f.meldung);
            EXPECT_EQ(u.meldungen[0].art, PlanBedienung::HinweisArt::fehler);
        }
    }
    // the points are the strip being drawn, not a step of their own
    EXPECT_EQ(u.n.commandStack().groesse(), schritte);
}

// A door that leads into no room is placed with an orange notice; a coupled door and a window
// on an outer wall are told plainly.
TEST(PlanBedienung, TuerOhneNachbarraumMeldetOrange)
{
    BedienUmgebung u({zeichenRaum(u"r1"_s, 0), zeichenRaum(u"r3"_s, 210)});
    u.n.etageOeffnen(BedienUmgebung::etagenPfad());
    u.werkzeug(ZeichenWerkzeug::oeffnungSetzen);
    using H = PlanBedienung::HinweisArt;
    u.bedienung.tippen({100, 1});
    ASSERT_FALSE(u.meldungen.isEmpty());
    EXPECT_EQ(u.meldungen.last().text, u"Tür gesetzt · kein angrenzender Raum gefunden"_s);
    EXPECT_EQ(u.meldungen.last().art, H::warnung);
    u.bedienung.tippen({199, 75});
    EXPECT_EQ(u.meldungen.last().text, u"Tür gesetzt · mit Nachbarraum verknüpft"_s);
    EXPECT_EQ(u.meldungen.last().art, H::info);
    u.n.aendere([](ZeichenZustand &z) { z.pendingOeffnungsTyp = WandOeffnungsTyp::fenster; });
    u.bedienung.tippen({60, 149});
    EXPECT_EQ(u.meldungen.last().text, u"Fenster gesetzt"_s);
    EXPECT_EQ(u.meldungen.last().art, H::info);
}

// On the plan of a whole building or site a column stands on that building or site as one
// step; the other architecture tools ask for a floor, and no other tool touches the open floor.
TEST(PlanBedienung, UebersichtTapsSetzenStuetzenAufDieEbene)
{
    BedienUmgebung u;
    const projekte::KnotenPfad haus {u"p"_s, u"g"_s, u"b"_s};
    const projekte::KnotenPfad site {u"p"_s, u"g"_s};
    const auto &gebaeude = [&]() -> const GebaeudeModel & {
        return u.store.liste[0].grundstuecke[0].gebaeude[0];
    };
    u.werkzeug(ZeichenWerkzeug::stuetzeSetzen);
    u.bedienung.uebersichtTippen({100, 200}, haus);
    u.abwarten();
    ASSERT_EQ(gebaeude().stuetzen.size(), 1);
    EXPECT_EQ(gebaeude().stuetzen[0].positionM, QPointF(2, 4));
    EXPECT_TRUE(u.etage().stuetzen.isEmpty());
    EXPECT_EQ(u.z().auswahl.id(ElementArt::stuetze), gebaeude().stuetzen[0].id);
    u.bedienung.uebersichtTippen({50, 50}, site);
    u.abwarten();
    ASSERT_EQ(u.store.liste[0].grundstuecke[0].stuetzen.size(), 1);
    EXPECT_EQ(u.n.commandStack().groesse(), 2u);
    u.n.undo();
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(gebaeude().stuetzen.isEmpty());
    EXPECT_TRUE(u.store.liste[0].grundstuecke[0].stuetzen.isEmpty());
    EXPECT_FALSE(u.z().auswahl.von(ElementArt::stuetze));

    u.bedienung.uebersichtTippen({50, 50}, {u"p"_s, u"g"_s, u"weg"_s});
    ASSERT_FALSE(u.meldungen.isEmpty());
    EXPECT_EQ(u.meldungen.last().text,
              u"Bitte zuerst ein Grundstück, Gebäude oder eine Etage öffnen."_s);
    u.werkzeug(ZeichenWerkzeug::treppeSetzen);
    u.bedienung.uebersichtTippen({50, 50}, haus);
    EXPECT_EQ(u.meldungen.last().text,
              u"Bitte zuerst eine Etage öffnen, um eine Treppe zu platzieren."_s);
    const qsizetype gemeldet = u.meldungen.size();
    const auto schritte = u.n.commandStack().groesse();
    for (const ZeichenWerkzeug w : {ZeichenWerkzeug::auswaehlen,
                                    ZeichenWerkzeug::polygonZeichnen,
                                    ZeichenWerkzeug::leuchteSetzen}) {
        u.werkzeug(w);
        u.bedienung.uebersichtTippen({50, 50}, haus);
    }
    u.abwarten();
    EXPECT_EQ(u.meldungen.size(), gemeldet);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte);
    EXPECT_TRUE(u.z().aktivePunkte.isEmpty());
    EXPECT_EQ(u.etage().raeume.size(), 2);
}

namespace {

// The default site with outlines as the level plans draw them: the terrain t1, building "b"
// ("Haus A", outline with its own id) over r1 and r2 and an upper floor whose room r9 lies over
// r1's east half; a second building without a name or outline whose ground floor has the hull h2.
void uebersichtAnlegen(BedienUmgebung &u)
{
    GrundstueckModel &g = u.store.liste[0].grundstuecke[0];
    CanvasPolygon t;
    t.id = u"t1"_s;
    t.punkte = {{-100, -100}, {800, -100}, {800, 400}, {-100, 400}};
    g.gelaendePolygone = {t};
    GebaeudeModel &b = g.gebaeude[0];
    b.bezeichnung = u"Haus A"_s;
    CanvasPolygon umriss;
    umriss.id = u"b"_s;
    umriss.punkte = {{-20, -20}, {520, -20}, {520, 170}, {-20, 170}};
    b.gebaeudePolygone = {umriss};
    EtageModel og;
    og.id = u"e2"_s;
    og.etageNummer = 1;
    RaumModel r9 = zeichenRaum(u"r9"_s, 100);
    r9.bezeichnung = u"Galerie"_s;
    r9.polygon = {{100, 0}, {200, 0}, {200, 150}, {100, 150}};
    og.raeume = {r9};
    b.etagen.append(og);
    GebaeudeModel b2;
    b2.id = u"b2"_s;
    EtageModel eg2;
    eg2.id = u"e3"_s;
    CanvasPolygon huelle;
    huelle.id = u"h2"_s;
    huelle.punkte = {{600, 0}, {700, 0}, {700, 100}, {600, 100}};
    eg2.aussenHuelle = {huelle};
    b2.etagen = {eg2};
    g.gebaeude.append(b2);
}

QString trefferText(const QList<zeichnen::Treffer> &liste)
{
    QStringList aus;
    for (const zeichnen::Treffer &t : liste)
        aus.append(t.ref.id + u" "_s + t.label);
    return aus.join(u" | "_s);
}

} // namespace

// On the plan of a whole site or building a click picks what that plan shows: the room drawn on
// top among all the level's floors, then the building outline, then the site's terrain; each
// only where its layer is shown, and only with the select tool.
TEST(PlanBedienung, UebersichtTrefferJeEbene)
{
    BedienUmgebung u;
    uebersichtAnlegen(u);
    const projekte::KnotenPfad site {u"p"_s, u"g"_s};
    const projekte::KnotenPfad haus {u"p"_s, u"g"_s, u"b"_s};
    struct Fall
    {
        QPointF punkt;
        projekte::KnotenPfad ebene;
        QString erwartet;
    };
    const QList<Fall> faelle {
        // the upper floor's room is stored later, so it lies on top
        {{150, 75}, site, u"r9 Galerie | b Haus A | t1 Grundstück"_s},
        {{150, 75}, haus, u"r9 Galerie | b Haus A | t1 Grundstück"_s},
        {{50, 75}, site, u"r1 r1 | b Haus A | t1 Grundstück"_s},
        // inside the building, between its rooms
        {{250, 75}, site, u"b Haus A | t1 Grundstück"_s},
        // a building without a name or an outline of its own: its ground floor's hull
        {{650, 50}, site, u"h2 Gebäude | t1 Grundstück"_s},
        // the building level shows its own building and the terrain, not its neighbours
        {{650, 50}, haus, u"t1 Grundstück"_s},
        {{750, 350}, site, u"t1 Grundstück"_s},
        {{900, 500}, site, {}},
        // a building the project no longer holds leaves the plan, and its picks, to the floor
        {{150, 75}, {u"p"_s, u"g"_s, u"weg"_s}, {}},
        {{150, 75}, {u"p"_s, u"weg"_s}, {}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(
            trefferText(zeichnen::uebersichtTrefferListe(u.z(), u.store.liste, f.ebene, f.punkt)),
            f.erwartet)
            << f.punkt.x() << "," << f.punkt.y() << " "
            << f.ebene.gebaeudeId.value_or(u"-"_s).toStdString();
    const auto ranks = zeichnen::uebersichtTrefferListe(u.z(), u.store.liste, site, {150, 75});
    ASSERT_EQ(ranks.size(), 3);
    EXPECT_EQ(ranks[0].art, zeichnen::TrefferArt::raum);
    EXPECT_EQ(ranks[0].rang, 20);
    EXPECT_EQ(ranks[1].art, zeichnen::TrefferArt::gebaeude);
    EXPECT_EQ(ranks[1].rang, 22);
    EXPECT_EQ(ranks[2].art, zeichnen::TrefferArt::grundstueck);
    EXPECT_EQ(ranks[2].rang, 24);

    // hidden layers are not picked; rooms are, whatever is shown
    u.n.aendere([](ZeichenZustand &z) {
        z.ebeneSichtbar[ZeichenEbene::gelaende] = false;
        z.ebeneSichtbar[ZeichenEbene::gebaeude] = false;
    });
    EXPECT_EQ(trefferText(zeichnen::uebersichtTrefferListe(u.z(), u.store.liste, site, {150, 75})),
              u"r9 Galerie"_s);
    u.n.aendere([](ZeichenZustand &z) {
        z.ebeneSichtbar[ZeichenEbene::gelaende] = true;
        z.ebeneSichtbar[ZeichenEbene::gebaeude] = true;
    });
    // the delete tool removes nothing of a level it does not show floor by floor
    u.werkzeug(ZeichenWerkzeug::loeschen);
    EXPECT_TRUE(zeichnen::uebersichtTrefferListe(u.z(), u.store.liste, site, {150, 75}).isEmpty());

    // clicks at one spot step through the entries; the site's second click lets it go
    u.werkzeug(ZeichenWerkzeug::auswaehlen);
    const auto schritte = u.n.commandStack().groesse();
    u.bedienung.uebersichtTippen({150, 75}, site);
    EXPECT_EQ(u.z().auswahl.id(ElementArt::raum), u"r9"_s);
    u.bedienung.uebersichtTippen({154, 75}, site);
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::raum));
    EXPECT_EQ(u.z().auswahl.id(ElementArt::gebaeude), u"b"_s);
    u.bedienung.uebersichtTippen({154, 78}, site);
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::gebaeude));
    EXPECT_EQ(u.z().auswahl.id(ElementArt::gelaende), u"t1"_s);
    u.bedienung.uebersichtTippen({154, 78}, site);
    EXPECT_EQ(u.z().auswahl.id(ElementArt::raum), u"r9"_s);
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::gelaende));
    u.bedienung.uebersichtTippen({750, 350}, site);
    EXPECT_EQ(u.z().auswahl.id(ElementArt::gelaende), u"t1"_s);
    u.bedienung.uebersichtTippen({750, 350}, site);
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::gelaende));
    u.bedienung.uebersichtTippen({60, 75}, haus);
    EXPECT_EQ(u.z().auswahl.id(ElementArt::raum), u"r1"_s);
    // beside everything the selection goes
    u.bedienung.uebersichtTippen({900, 500}, site);
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::raum));
    // picking writes nothing and is no step
    EXPECT_EQ(u.n.commandStack().groesse(), schritte);
    EXPECT_TRUE(u.meldungen.isEmpty());
}

// The luminaire tool on the site's own plan: beside every room the pending type stands on the
// site as an outdoor luminaire at 4 m, stored there (where the outdoor calculation reads it) as
// one undo step and drawn on the site's plan; rooms, the building level, the row modes and a
// site the project no longer holds are told.
TEST(PlanBedienung, AussenleuchteAufDemGrundstueck)
{
    BedienUmgebung u;
    uebersichtAnlegen(u);
    const projekte::KnotenPfad site {u"p"_s, u"g"_s};
    const projekte::KnotenPfad haus {u"p"_s, u"g"_s, u"b"_s};
    const auto aussen = [&] { return u.store.liste[0].grundstuecke[0].leuchten; };
    u.werkzeug(ZeichenWerkzeug::leuchteSetzen);
    // without a chosen type nothing happens, silently
    u.bedienung.uebersichtTippen({700, 300}, site);
    u.abwarten();
    EXPECT_TRUE(aussen().isEmpty());
    EXPECT_TRUE(u.meldungen.isEmpty());

    u.n.aendere([](ZeichenZustand &z) { z.pendingLeuchtenId = u"kat"_s; });
    const auto leuchtenVorher = u.z().leuchtenProRaum;
    const auto schritte = u.n.commandStack().groesse();
    u.bedienung.uebersichtTippen({700, 300}, site);
    u.abwarten();
    ASSERT_EQ(aussen().size(), 1);
    const LeuchtenInstanz l = aussen()[0];
    EXPECT_EQ(l.leuchtenId, u"kat"_s);
    EXPECT_EQ(l.position, QPointF(14, 6));
    EXPECT_DOUBLE_EQ(l.montagehoeheM, 4.0);
    EXPECT_FALSE(QUuid::fromString(l.id).isNull()) << l.id.toStdString();
    EXPECT_EQ(l.kontext, LeuchtenKontext::allgemein);
    EXPECT_DOUBLE_EQ(l.dimmlevel, 1.0);
    EXPECT_DOUBLE_EQ(l.erkennungsweiteM, 20.0);
    EXPECT_FALSE(l.gruppenId);
    ASSERT_FALSE(u.meldungen.isEmpty());
    EXPECT_EQ(u.meldungen.last().text, u"Außenleuchte platziert (4 m Montagehöhe)"_s);
    EXPECT_EQ(u.meldungen.last().art, PlanBedienung::HinweisArt::info);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte + 1);
    EXPECT_EQ(u.z().leuchtenProRaum, leuchtenVorher) << "no room of the open floor gets it";
    EXPECT_TRUE(u.raum(0).leuchten.isEmpty());
    // inside a building's outline but in none of its rooms is still outdoors
    u.bedienung.uebersichtTippen({250, 75}, site);
    u.abwarten();
    EXPECT_EQ(aussen().size(), 2);
    EXPECT_NE(aussen()[1].id, l.id);

    // the site's plan draws them; a building's does not
    plan::PlanEingabe e;
    ASSERT_TRUE(schnittebene::planFuellen(e, u.store.liste, site));
    EXPECT_EQ(e.leuchten, aussen());
    plan::PlanEingabe h;
    ASSERT_TRUE(schnittebene::planFuellen(h, u.store.liste, haus));
    EXPECT_TRUE(h.leuchten.isEmpty());

    u.n.undo();
    u.abwarten();
    ASSERT_EQ(aussen().size(), 1);
    EXPECT_EQ(aussen()[0], l);
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(aussen().isEmpty());

    // what is refused stores nothing and is no step
    const QString etageZuerst =
        u"Bitte zuerst eine Etage öffnen, um Leuchten in Räumen zu platzieren."_s;
    const auto nachUndo = u.n.commandStack().groesse();
    struct Fall
    {
        QPointF punkt;
        projekte::KnotenPfad ebene;
        bool linear;
        QString meldung;
    };
    const QList<Fall> faelle {
        // a room of the ground floor and one of the upper floor
        {{50, 75}, site, false, etageZuerst},
        {{150, 75}, site, false, etageZuerst},
        {{700, 300}, haus, false, etageZuerst},
        {{700, 300}, site, true, etageZuerst},
        {{700, 300},
         {u"p"_s, u"weg"_s},
         false,
         u"Bitte zuerst ein Grundstück, Gebäude oder eine Etage öffnen."_s},
    };
    for (const Fall &f : faelle) {
        u.meldungen.clear();
        u.n.aendere([&](ZeichenZustand &z) { z.leuchtenLinearModus = f.linear; });
        u.bedienung.uebersichtTippen(f.punkt, f.ebene);
        u.abwarten();
        ASSERT_EQ(u.meldungen.size(), 1) << f.punkt.x();
        EXPECT_EQ(u.meldungen[0].text, f.meldung) << f.punkt.x();
        EXPECT_EQ(u.meldungen[0].art, PlanBedienung::HinweisArt::fehler);
        EXPECT_TRUE(aussen().isEmpty());
        EXPECT_FALSE(u.z().linearStartpunkt) << "a refused row keeps no start";
    }
    EXPECT_EQ(u.n.commandStack().groesse(), nachUndo);
}

} // namespace planbedienungtest
