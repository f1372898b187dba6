#include "provider/zeichnen/WerkzeugLeistenModell.h"

#include "hilfen/TestHilfen.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/RettungswegOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <QSet>

#include <gtest/gtest.h>

namespace werkzeugleistenmodelltest {

using namespace Qt::StringLiterals;
using namespace zeichentest;
using namespace werkzeugleiste;

namespace {

const TasteModell *finde(const LeistenModell &m, const QString &name)
{
    for (const auto *liste : {&m.berechnung, &m.auswahl, &m.werkzeuge})
        for (const TasteModell &t : *liste)
            if (t.name == name)
                return &t;
    return nullptr;
}

QStringList labels(const QList<TasteModell> &tasten)
{
    QStringList l;
    for (const TasteModell &t : tasten)
        l.append(t.label);
    return l;
}

} // namespace

TEST(WerkzeugLeistenModell, UndoUndVerwerfenNachEbene)
{
    struct Fall
    {
        const char *was;
        ZeichenEbene ebene;
        QString undoTooltip;
        bool undoAn;
        QString verwerfenTooltip;
    };
    const Fall faelle[] = {
        // two points drawn, empty command stack
        {"raum",
         ZeichenEbene::raum,
         u"Letzten Punkt löschen"_s,
         true,
         u"Aktuelles Polygon verwerfen"_s},
        {"zone",
         ZeichenEbene::zone,
         u"Letzte Aktion rückgängig"_s,
         false,
         u"Aktuelles Polygon verwerfen"_s},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        ZeichenUmgebung u;
        u.n.aendere([&](ZeichenZustand &z) {
            z.aktiveEbene = f.ebene;
            z.aktivesWerkzeug = ZeichenWerkzeug::polygonZeichnen;
            z.aktivePunkte = {{0, 0}, {50, 0}};
        });
        ASSERT_FALSE(u.n.kannUndo());
        const LeistenModell m = baue(u.n, {}, {}, 800);
        const TasteModell *undo = finde(m, u"werkzeugUndo"_s);
        ASSERT_TRUE(undo);
        EXPECT_EQ(undo->tooltip, f.undoTooltip);
        EXPECT_EQ(undo->aktiviert(), f.undoAn);
        const TasteModell *weg = finde(m, u"werkzeugVerwerfen"_s);
        EXPECT_EQ(weg->tooltip, f.verwerfenTooltip);
        EXPECT_TRUE(weg->aktiviert());
    }
    // the room layer's undo drops the last point of the outline being drawn
    ZeichenUmgebung u;
    u.n.aendere([](ZeichenZustand &z) {
        z.aktiveEbene = ZeichenEbene::raum;
        z.aktivePunkte = {{0, 0}, {50, 0}};
    });
    finde(baue(u.n, {}, {}, 800), u"werkzeugUndo"_s)->aktion();
    EXPECT_EQ(u.z().aktivePunkte.size(), 1);
}

TEST(WerkzeugLeistenModell, RettungswegAbschliessenAbZweiPunkten)
{
    ZeichenUmgebung u;
    int abgeschlossen = 0;
    LeistenHost host;
    host.rettungswegAbgeschlossen = [&] { ++abgeschlossen; };
    WerkzeugOperationen {u.n}.ebeneWechseln(ZeichenEbene::rettungsweg);
    u.n.rettungswege().rettungswegPunktHinzufuegen({10, 10});
    LeistenModell m = baue(u.n, {}, host, 800);
    EXPECT_FALSE(finde(m, u"werkzeugRettungswegAbschliessen"_s));
    EXPECT_EQ(finde(m, u"werkzeugUndo"_s)->tooltip, u"Letzten Rettungsweg-Punkt löschen"_s);
    u.n.rettungswege().rettungswegPunktHinzufuegen({100, 10});
    m = baue(u.n, {}, host, 800);
    const TasteModell *abschl = finde(m, u"werkzeugRettungswegAbschliessen"_s);
    ASSERT_TRUE(abschl);
    EXPECT_TRUE(abschl->aktiv);
    abschl->aktion();
    EXPECT_EQ(abgeschlossen, 1);
    EXPECT_TRUE(u.z().aktiverRettungswegAst.isEmpty());
}

TEST(WerkzeugLeistenModell, DachNurAufDerOberstenEtage)
{
    ZeichenUmgebung u;
    int dialoge = 0;
    LeistenHost host;
    host.dachAktion = [&] { ++dialoge; };
    const QString dachAus = u"Dach nur verfügbar in der obersten Etage"_s;
    EXPECT_EQ(finde(baue(u.n, {false, u"b"_s, false}, host, 800), u"werkzeugDach"_s)->tooltip,
              dachAus);
    EXPECT_FALSE(
        finde(baue(u.n, {false, u"b"_s, false}, host, 800), u"werkzeugDach"_s)->aktiviert());
    EXPECT_FALSE(
        finde(baue(u.n, {true, std::nullopt, false}, host, 800), u"werkzeugDach"_s)->aktiviert());

    // without a roof the dialog; with one, taps select it (and the select tool), then deselect it
    finde(baue(u.n, {true, u"b"_s, false}, host, 800), u"werkzeugDach"_s)->aktion();
    EXPECT_EQ(dialoge, 1);
    WerkzeugOperationen {u.n}.werkzeugWaehlen(ZeichenWerkzeug::massband);
    const DachInfo mitDach {true, u"b"_s, true};
    LeistenModell m = baue(u.n, mitDach, host, 800);
    EXPECT_EQ(finde(m, u"werkzeugDach"_s)->tooltip, u"Dach auswählen — bearbeiten oder löschen"_s);
    finde(m, u"werkzeugDach"_s)->aktion();
    EXPECT_EQ(u.z().auswahl.id(ElementArt::dach), u"b"_s);
    EXPECT_EQ(u.z().aktivesWerkzeug, ZeichenWerkzeug::auswaehlen);
    m = baue(u.n, mitDach, host, 800);
    EXPECT_TRUE(finde(m, u"werkzeugDach"_s)->aktiv);
    finde(m, u"werkzeugDach"_s)->aktion();
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::dach));
    EXPECT_EQ(dialoge, 1);
}

TEST(WerkzeugLeistenModell, KompaktUnter640UndBerechnungsReihe)
{
    ZeichenUmgebung u;
    EXPECT_TRUE(baue(u.n, {}, {}, 639).kompakt);
    EXPECT_FALSE(baue(u.n, {}, {}, 640).kompakt);
    const LeistenModell eng = baue(u.n, {}, {}, 639);
    EXPECT_TRUE(finde(eng, u"auswahlRaeume"_s)->kompakt);
    // the flyout and luminaire buttons never move closer
    EXPECT_FALSE(finde(eng, u"auswahlArchitektur"_s)->kompakt);
    EXPECT_FALSE(finde(eng, u"auswahlLeuchte"_s)->kompakt);
    EXPECT_TRUE(eng.berechnung.isEmpty());
    LeistenHost host;
    host.berechnen = [] {};
    EXPECT_EQ(labels(baue(u.n, {}, host, 800).berechnung),
              (QStringList {u"Berechnen"_s, u"Tageslicht"_s}));
}

TEST(WerkzeugLeistenModell, InstallationsleisteNachSchritt)
{
    struct Fall
    {
        int schritt;
        bool kabel;
        int kabelSchritt;
        QStringList labels;
    };
    const Fall faelle[] = {
        {0, false, -1, {u"Wählen"_s, u"UV setzen"_s, u"HKV setzen"_s, u"Undo"_s}},
        {2, false, -1, {u"Wählen"_s, u"Wandausl."_s, u"Sensor"_s, u"Undo"_s}},
        {1, false, -1, {u"Wählen"_s, u"Schalt-\ngruppen\nim Panel"_s, u"Undo"_s}},
        {3, false, -1, {u"Wählen"_s, u"Kabel-\nmodus\naktiv"_s, u"Undo"_s}},
        {5, false, -1, {u"Wählen"_s, u"Wählen\n& klicken"_s, u"Undo"_s}},
        {3, true, 1, {u"Wählen"_s, u"Auto"_s, u"Kabel"_s, u"Undo"_s}},
        {3, true, 0, {u"Wählen"_s, u"UV setzen"_s, u"Undo"_s}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.schritt);
        ZeichenUmgebung u;
        u.n.aendere([&](ZeichenZustand &z) {
            z.installationsModus = true;
            z.installationsSchritt = f.schritt;
            z.kabelmodusAktiv = f.kabel;
            z.kabelSchritt = f.kabelSchritt;
        });
        const LeistenModell m = baue(u.n, {}, {}, 800);
        EXPECT_TRUE(m.installation);
        EXPECT_EQ(labels(m.werkzeuge), f.labels);
    }
}

// Every tool the plan's input handles can be chosen from a toolbar, and the flyouts choose the
// layer before the tool.
TEST(WerkzeugLeistenModell, JedesVerdrahteteWerkzeugIstWaehlbar)
{
    ZeichenUmgebung u;
    QSet<ZeichenWerkzeug> gewaehlt;
    LeistenHost host;
    // the host's luminaire picker chooses the first type and offers the placement choices
    host.leuchteWaehlen = [&](ZeichenWerkzeug w) {
        for (const FlyoutEintrag &e : platzierenEintraege(u.n, w, u"typ"_s, false, {})) {
            e.aktion();
            gewaehlt.insert(u.z().aktivesWerkzeug);
        }
    };
    const auto druecke = [&](const TasteModell &t) {
        if (t.flyout) {
            for (const FlyoutEintrag &e : t.flyout()) {
                e.aktion();
                gewaehlt.insert(u.z().aktivesWerkzeug);
            }
        } else if (t.aktion) {
            t.aktion();
        }
        gewaehlt.insert(u.z().aktivesWerkzeug);
    };
    // the furniture picker answers with a furniture or a sanitary entry, each choosing its tool
    host.moebelWaehlen = [&] {
        for (const ZeichenWerkzeug w :
             {ZeichenWerkzeug::moebelSetzen, ZeichenWerkzeug::sanitaerSetzen}) {
            WerkzeugOperationen {u.n}.werkzeugWaehlen(w);
            gewaehlt.insert(w);
        }
    };
    // the material picker answers with a material and chooses the paint tool
    host.materialWaehlen = [&] {
        WerkzeugOperationen {u.n}.werkzeugWaehlen(ZeichenWerkzeug::materialFaerben);
        gewaehlt.insert(ZeichenWerkzeug::materialFaerben);
    };
    // pasting is offered once something was copied
    u.n.aendere([](ZeichenZustand &z) { z.zwischenablage = {zeichenLeuchte(u"l"_s, {1, 1})}; });
    const LeistenModell m = baue(u.n, {}, host, 800);
    for (const TasteModell &t : m.auswahl)
        druecke(t);
    for (const TasteModell &t : m.werkzeuge)
        druecke(t);
    // the installation's first step places boards and manifolds, its third outlets and sensors
    for (const int schritt : {0, 2}) {
        u.n.aendere([schritt](ZeichenZustand &z) {
            z.installationsModus = true;
            z.installationsSchritt = schritt;
        });
        for (const TasteModell &t : baue(u.n, {}, host, 800).werkzeuge)
            druecke(t);
    }
    // the escape plan's mark is offered in the escape-route layer
    u.n.aendere([](ZeichenZustand &z) { z.installationsModus = false; });
    WerkzeugOperationen {u.n}.ebeneWechseln(ZeichenEbene::rettungsweg);
    for (const TasteModell &t : baue(u.n, {}, host, 800).werkzeuge)
        druecke(t);
    // a strip is drawn on from its panel's "extend", and signs wait for their picker
    const QSet<ZeichenWerkzeug> ohneLeiste {ZeichenWerkzeug::ledStripeZeichnen,
                                            ZeichenWerkzeug::brandschutzSymbolSetzen};
    for (const zeichnen::WerkzeugRegel &r : zeichnen::werkzeugRegeln()) {
        if (!ohneLeiste.contains(r.werkzeug)) {
            EXPECT_TRUE(gewaehlt.contains(r.werkzeug)) << static_cast<int>(r.werkzeug);
        }
    }
}

TEST(WerkzeugLeistenModell, PlatzierenEintraegeNachArt)
{
    ZeichenUmgebung u;
    const auto namen = [&](ZeichenWerkzeug w, bool band) {
        QStringList l;
        for (const FlyoutEintrag &e : platzierenEintraege(u.n, w, u"t"_s, band, {}))
            l.append(e.label);
        return l;
    };
    EXPECT_EQ(namen(ZeichenWerkzeug::notleuchteSetzen, true),
              (QStringList {u"Einzeln"_s, u"Linear"_s}));
    EXPECT_EQ(namen(ZeichenWerkzeug::leuchteSetzen, false),
              (QStringList {u"Einzeln"_s, u"Linear"_s, u"Automatik"_s}));
    EXPECT_EQ(namen(ZeichenWerkzeug::leuchteSetzen, true),
              (QStringList {u"Einzeln"_s, u"Linear"_s, u"Automatik"_s, u"Lichtband"_s}));

    // "Linear" of the emergency flyout keeps the emergency tool and its own row mode
    platzierenEintraege(u.n, ZeichenWerkzeug::notleuchteSetzen, u"not"_s, false, {})[1].aktion();
    EXPECT_EQ(u.z().aktivesWerkzeug, ZeichenWerkzeug::notleuchteSetzen);
    EXPECT_TRUE(u.z().notleuchteLinearModus);
    EXPECT_FALSE(u.z().leuchtenLinearModus);
    EXPECT_EQ(u.z().pendingLeuchtenId, u"not"_s);
    // "Automatik" leaves the other modes, "Einzeln" resets them
    auto eintraege = platzierenEintraege(u.n, ZeichenWerkzeug::leuchteSetzen, u"l"_s, true, {});
    eintraege[1].aktion();
    eintraege[2].aktion();
    EXPECT_TRUE(u.z().leuchtenLinearModus && u.z().leuchtenAutomatikModus);
    eintraege[0].aktion();
    EXPECT_FALSE(u.z().leuchtenLinearModus || u.z().leuchtenAutomatikModus);
}

} // namespace werkzeugleistenmodelltest
