#include "models/elemente/SensorInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/WandauslassInstanz.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/PlanBedienungUmgebung.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QSet>

#include <functional>
#include <gtest/gtest.h>

// Placing luminaires, floors another user holds, and what the select and delete tools pick,
// drag, turn and remove.
namespace planbedienungauswahltest {

using namespace Qt::StringLiterals;
using namespace planbedienungumgebung;
using namespace zeichentest;

namespace {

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

} // namespace planbedienungauswahltest
