#include "logik/raster/HitTest3D.h"
#include "logik/szene/Flaechentyp.h"
#include "models/elemente/HeizkreisverteilerInstanz.h"
#include "models/elemente/KabelstrangModel.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/elemente/UnterverteilungInstanz.h"
#include "models/elemente/UvMontageArt.h"
#include "models/elemente/VerteilerdoseInstanz.h"
#include "models/material/Material.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandModel.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/PlanBedienungUmgebung.h"
#include "provider/zeichnen/StripeOperationen.h"
#include "provider/zeichnen/WerkzeugLeistenModell.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QSet>

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <utility>

// Painting materials, cable branches, table grips, distribution boards, heating manifolds,
// stripes and doors that lead into no room.
namespace planbedienungobjektetest {

using namespace Qt::StringLiterals;
using namespace planbedienungumgebung;
using namespace zeichentest;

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
              u"Sanitär-Objekt hat kein pauschales Material — bitte ein Teil anklicken"_s);
    EXPECT_EQ(u.meldungen.last().art, PlanBedienung::HinweisArt::fehler);

    // a refused write is told, not confirmed
    u.store.konflikt = true;
    u.bedienung.tippen({100, 140});
    u.abwarten();
    EXPECT_EQ(u.meldungen.last().art, PlanBedienung::HinweisArt::fehler);
    EXPECT_NE(u.raum(0).wandMaterialIds.value(2), u"t"_s);
}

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

// The escape plan's "Standort": its button in the escape-route layer picks the tool, a tap puts
// the floor's one mark there, a second tap moves it, "Entfernen" takes it away; each is one
// undo step.
TEST(PlanBedienung, StandortEinerJeEtageVerschiebbarUndRueckgaengig)
{
    BedienUmgebung u;
    const auto taste = [&](const QString &name) -> std::optional<werkzeugleiste::TasteModell> {
        const werkzeugleiste::LeistenModell m = werkzeugleiste::baue(u.n, {}, {}, 800);
        for (const auto &spalte : {m.werkzeuge, m.auswahl})
            for (const werkzeugleiste::TasteModell &t : spalte)
                if (t.name == name)
                    return t;
        return std::nullopt;
    };
    EXPECT_FALSE(taste(u"werkzeugStandort"_s));
    WerkzeugOperationen {u.n}.ebeneWechseln(ZeichenEbene::rettungsweg);
    const auto knopf = taste(u"werkzeugStandort"_s);
    ASSERT_TRUE(knopf);
    knopf->aktion();
    EXPECT_EQ(u.z().aktivesWerkzeug, ZeichenWerkzeug::standortSetzen);
    EXPECT_FALSE(taste(u"unterTypStandortEntfernen"_s));

    u.bedienung.tippen({100, 50});
    u.abwarten();
    ASSERT_TRUE(u.etage().standortM);
    EXPECT_EQ(*u.etage().standortM, QPointF(2, 1));
    u.bedienung.tippen({350, 100});
    u.abwarten();
    EXPECT_EQ(u.etage().standortM, QPointF(7, 2));

    const auto weg = taste(u"unterTypStandortEntfernen"_s);
    ASSERT_TRUE(weg);
    weg->aktion();
    u.abwarten();
    EXPECT_FALSE(u.etage().standortM);

    for (const std::optional<QPointF> &vorher :
         {std::optional(QPointF(7, 2)), std::optional(QPointF(2, 1)), std::optional<QPointF>()}) {
        u.n.undo();
        u.abwarten();
        EXPECT_EQ(u.etage().standortM, vorher);
    }
}

} // namespace

} // namespace planbedienungobjektetest
