#include "models/elemente/BemassungInstanz.h"
#include "models/elemente/DachData.h"
#include "models/elemente/KabelstrangAst.h"
#include "models/elemente/KabelstrangModel.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/PfeilLinieInstanz.h"
#include "models/leuchte/LeuchteEnums.h"
#include "models/leuchte/LeuchtenReihe.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <functional>
#include <gtest/gtest.h>

namespace linientreffertest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

CadPolygon umriss(const QString &id, QRectF r)
{
    CadPolygon p;
    p.id = id;
    p.punkte = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    return p;
}

CadPolyline linie(const QString &id, QList<QList<QPointF>> aeste)
{
    CadPolyline l;
    l.id = id;
    l.aeste = std::move(aeste);
    return l;
}

LeuchtenInstanz stuetzpunkt(const QString &id, const QString &stripe, QPointF m)
{
    LeuchtenInstanz l = zeichenLeuchte(id, m);
    l.istStripeStuetzstelle = true;
    l.lichtbandGruppenId = stripe;
    return l;
}

// Every line, area and outline kind of the drawing state, each on a spot of its own, in rooms
// r1 (0 … 200 × 0 … 150 units) and r2 (300 … 500), on building and site outlines around both;
// the floor carries the building's roof.
struct Linien : ZeichenUmgebung
{
    plan::Ansicht ansicht;
    QStringList meldungen;
    PlanBedienung bedienung {n, dienste()};

    PlanBedienung::Dienste dienste()
    {
        PlanBedienung::Dienste d;
        d.ansicht = [this] { return ansicht; };
        d.melden = [this](const QString &t, PlanBedienung::HinweisArt, std::function<void()>) {
            meldungen.append(t);
        };
        return d;
    }

    Linien()
    {
        EtageModel &e = gespeicherteEtage();
        KabelstrangModel strang;
        strang.id = u"kabel"_s;
        KabelstrangAst ast;
        ast.id = u"ast0"_s;
        strang.aeste = {ast};
        e.kabelstraenge = {strang};
        DachData dach;
        dach.form = DachForm::walmdach;
        store.liste[0].grundstuecke[0].gebaeude[0].dach = dach;
        n.aendere([](ZeichenZustand &z) {
            z.gelaendePolygone = {umriss(u"gelaende"_s, {-100, -100, 700, 500})};
            z.gebaeudePolygone = {umriss(u"haus"_s, {-20, -20, 540, 200})};
            // r1: a dimension of 0.2 … 0.8 m at y 0.4 m drawn 0.2 m below (its line at y 30),
            // and one too short to be hit
            BemassungInstanz b;
            b.id = u"mass"_s;
            b.stuetzpunkteM = {{0.2, 0.4}, {0.8, 0.4}};
            b.offsetM = 0.2;
            BemassungInstanz kurz;
            kurz.id = u"kurz"_s;
            kurz.stuetzpunkteM = {{0.5, 2}, {0.51, 2}};
            z.bemassungenAktuell = {kurz, b};
            // an escape route down x 70, a cable bent at (130, 80), a luminaire row at y 120
            z.rettungswegPolylines = {linie(u"weg"_s, {{{70, 10}, {70, 140}}})};
            z.kabelstrangPolylines = {linie(u"kabel"_s, {{{130, 10}, {130, 80}, {190, 80}}})};
            z.leuchtenReihen = {{u"reihe"_s, {20, 120}, {60, 120}, u"rg"_s}};
            // a group of two luminaires at (100 | 110, 130), a light band of two at (170 | 180)
            LeuchtenInstanz modul1 = zeichenLeuchte(u"m1"_s, {3.4, 2.6}, u"band"_s);
            modul1.lichtbandMontageArt = LichtbandMontageArt::decke;
            LeuchtenInstanz modul2 = zeichenLeuchte(u"m2"_s, {3.6, 2.6}, u"band"_s);
            modul2.lichtbandMontageArt = LichtbandMontageArt::decke;
            z.leuchtenProRaum[u"r1"_s] = {zeichenLeuchte(u"g1"_s, {2, 2.6}, u"gruppe"_s),
                                          zeichenLeuchte(u"g2"_s, {2.2, 2.6}, u"gruppe"_s),
                                          modul1,
                                          modul2};
            // r2: a thin line at y 20 and one of 200 mm at y 50 (x 320 … 370), an anti-panic
            // area, a strip along y 120 and a strip of a single point
            PfeilLinieInstanz duenn;
            duenn.id = u"pfeil"_s;
            duenn.startM = {6.4, 0.4};
            duenn.endM = {7.4, 0.4};
            PfeilLinieInstanz dick;
            dick.id = u"balken"_s;
            dick.startM = {6.4, 1};
            dick.endM = {7.4, 1};
            dick.dickeMm = 200;
            z.pfeilLinienAktuell = {duenn, dick};
            z.antipanikBereiche[u"r2"_s] = {{400, 20}, {480, 20}, {480, 80}, {400, 80}};
            z.leuchtenProRaum[u"r2"_s] = {stuetzpunkt(u"s1"_s, u"streifen"_s, {6.6, 2.4}),
                                          stuetzpunkt(u"s2"_s, u"streifen"_s, {7.6, 2.4}),
                                          stuetzpunkt(u"s3"_s, u"punkt"_s, {9.6, 2.6})};
        });
    }

    QStringList liste(QPointF punkt, double skala = 1) const
    {
        QStringList aus;
        const GebaeudeModel &haus = store.liste[0].grundstuecke[0].gebaeude[0];
        for (const zeichnen::Treffer &t :
             zeichnen::trefferListe(z(), &etage(), punkt, skala, &haus))
            aus.append(t.label + u":"_s + t.ref.id
                       + (t.ref.ortId.isEmpty() ? u""_s : u"@"_s + t.ref.ortId)
                       + (t.ref.teil ? u"#"_s + QString::number(t.ref.teil->ast) : u""_s));
        return aus;
    }
};

// What lies under every spot of a room: the room, the open floor's building outline read as the
// floor, the roof of the top floor, the site.
QStringList umrisse(const QString &raum)
{
    return {u"Raum:"_s + raum, u"Etage 0:haus"_s, u"Dach (Walm):b"_s, u"Grundstück:gelaende"_s};
}

// Tolerances and the entries each kind makes, at the edges of their pick distance.
TEST(LinienTreffer, ToleranzenUndEintraegeJeArt)
{
    Linien u;
    struct Fall
    {
        const char *was;
        QPointF punkt;
        double skala;
        QStringList vorne;
        QString raum = u"r1"_s;
        QStringList hinten {};
    };
    // the branch by its place in the stored strand
    const QString kabel = u"Kabelstrang:kabel#0"_s;
    const QString reihe = u"Leuchten-Linie:rg"_s;
    const QList<Fall> faelle {
        // dimension: within 10 units of its line, not of its points
        {"Maßlinie knapp", {25, 39.9}, 1, {u"Bemaßung:mass"_s}},
        {"Maßlinie daneben", {25, 40}, 1, {}},
        {"an den Messpunkten", {25, 20}, 1, {}},
        {"zu kurze Bemaßung", {25.2, 100}, 1, {}},
        // escape route: the finger's 25 units at scale 1, 11 at scale 4
        {"Rettungsweg", {94.9, 75}, 1, {u"Rettungsweg:weg"_s}},
        {"Rettungsweg daneben", {95.1, 75}, 1, {}},
        {"Rettungsweg bei 4", {80.9, 75}, 4, {u"Rettungsweg:weg"_s}},
        {"Rettungsweg bei 4 daneben", {81.1, 75}, 4, {}},
        // luminaire row line: 12 screen pixels within 8 … 24 units, after the site
        {"Leuchtenreihe", {40, 131.9}, 1, {}, u"r1"_s, {reihe}},
        {"Leuchtenreihe daneben", {40, 132.1}, 1, {}},
        {"Leuchtenreihe bei 4", {40, 127.9}, 4, {}, u"r1"_s, {reihe}},
        {"Leuchtenreihe bei 4 daneben", {40, 128.1}, 4, {}},
        {"Leuchtenreihe bei 0.25", {40, 143.9}, 0.25, {}, u"r1"_s, {reihe}},
        {"Leuchtenreihe bei 0.25 daneben", {40, 144.1}, 0.25, {}},
        // a grouped luminaire: its group first, then itself; the group's second luminaire adds
        // no second group; a light band's module only as its band
        {"Gruppe",
         {105, 130},
         4,
         {u"Leuchte (2 Stk.):gruppe"_s, u"Leuchte:g1@r1"_s, u"Leuchte:g2@r1"_s}},
        {"Lichtband", {175, 130}, 4, {u"Leuchte (2 Stk.):band"_s}},
        // arrow lines: 4 units, or the line's half width and 4 more
        {"dünne Linie", {345, 23.9}, 1, {u"Pfeil/Linie:pfeil"_s}, u"r2"_s},
        {"dünne Linie daneben", {345, 24.1}, 1, {}, u"r2"_s},
        {"dicke Linie", {345, 63.9}, 1, {u"Pfeil/Linie:balken"_s}, u"r2"_s},
        {"dicke Linie daneben", {345, 64.1}, 1, {}, u"r2"_s},
        // the area of the room it belongs to
        {"Antipanik", {440, 50}, 1, {u"Antipanik-Bereich:r2"_s}, u"r2"_s},
        // a strip by its line between support points, kept by the room of its first point; its
        // points are no luminaires; a strip of one point is none
        {"Stripe", {350, 110}, 1, {u"LED-Stripe:streifen@r2"_s}, u"r2"_s},
        {"Stripe am Punkt", {330, 120}, 1, {u"LED-Stripe:streifen@r2"_s}, u"r2"_s},
        {"Stripe aus einem Punkt", {480, 130}, 1, {}, u"r2"_s},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(u.liste(f.punkt, f.skala), f.vorne + umrisse(f.raum) + f.hinten) << f.was;

    // cable runs, on an installation layer, only in installation mode: 1.5 fingers, each
    // segment near the point an entry of the stored branch; the room and its roof stay
    u.n.aendere([](ZeichenZustand &z) { z.installationsModus = true; });
    const QStringList imRaum {u"Raum:r1"_s, u"Dach (Walm):b"_s};
    EXPECT_EQ(u.liste({167.4, 30}), QStringList {kabel} + imRaum);
    EXPECT_EQ(u.liste({167.6, 30}), imRaum);
    EXPECT_EQ(u.liste({135, 75}), (QStringList {kabel, kabel} + imRaum));
    u.n.aendere([](ZeichenZustand &z) { z.installationsModus = false; });
    EXPECT_EQ(u.liste({135, 75}), umrisse(u"r1"_s));

    // between the rooms the building and the site, the roof only over a room
    EXPECT_EQ(u.liste({250, 20}), (QStringList {u"Etage 0:haus"_s, u"Grundstück:gelaende"_s}));
    EXPECT_EQ(u.liste({550, 300}), (QStringList {u"Grundstück:gelaende"_s}));
    EXPECT_TRUE(u.liste({700, 300}).isEmpty());
}

TEST(LinienTreffer, EbenenWerkzeugUndDach)
{
    Linien u;
    // hidden layers take their kinds out; rooms stay
    u.n.aendere([](ZeichenZustand &z) {
        z.ebeneSichtbar[ZeichenEbene::rettungsweg] = false;
        z.ebeneSichtbar[ZeichenEbene::gelaende] = false;
        z.ebeneSichtbar[ZeichenEbene::gebaeude] = false;
        z.ebeneSichtbar[ZeichenEbene::leuchten] = false;
        z.ebeneSichtbar[ZeichenEbene::notleuchten] = false;
    });
    const QStringList nurRaum {u"Raum:r1"_s, u"Dach (Walm):b"_s};
    EXPECT_EQ(u.liste({94.9, 75}), nurRaum);
    EXPECT_EQ(u.liste({40, 131.9}), nurRaum);
    EXPECT_EQ(u.liste({105, 130}, 4), nurRaum);
    EXPECT_EQ(u.liste({440, 50}), (QStringList {u"Raum:r2"_s, u"Dach (Walm):b"_s}));
    EXPECT_EQ(u.liste({350, 110}), (QStringList {u"Raum:r2"_s, u"Dach (Walm):b"_s}));
    // cable mode picks the cable and nothing of the light
    u.n.aendere([](ZeichenZustand &z) {
        z.ebeneSichtbar.clear();
        z.kabelmodusAktiv = true;
    });
    EXPECT_EQ(u.liste({167.4, 30}).first(), u"Kabelstrang:kabel#0"_s);
    EXPECT_FALSE(u.liste({94.9, 75}).contains(u"Rettungsweg:weg"_s));
    EXPECT_FALSE(u.liste({105, 130}, 4).contains(u"Leuchte (2 Stk.):gruppe"_s));

    // dimensions and arrow lines only for the select tool
    u.n.aendere([](ZeichenZustand &z) { z.kabelmodusAktiv = false; });
    WerkzeugOperationen {u.n}.werkzeugWaehlen(ZeichenWerkzeug::loeschen);
    EXPECT_FALSE(u.liste({25, 39.9}).contains(u"Bemaßung:mass"_s));
    EXPECT_FALSE(u.liste({345, 23.9}).contains(u"Pfeil/Linie:pfeil"_s));
    WerkzeugOperationen {u.n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);

    // a roof lies only on the top floor, and only a building with a roof has one
    GebaeudeModel &haus = u.store.liste[0].grundstuecke[0].gebaeude[0];
    EtageModel oben;
    oben.id = u"oben"_s;
    oben.etageNummer = 1;
    haus.etagen.append(oben);
    EXPECT_FALSE(u.liste({94.9, 75}).contains(u"Dach (Walm):b"_s));
    haus.etagen.removeLast();
    haus.dach.reset();
    EXPECT_FALSE(u.liste({94.9, 75}).contains(u"Dach (Walm):b"_s));
    // a named floor is read by its name
    u.gespeicherteEtage().bezeichnung = u"EG"_s;
    EXPECT_TRUE(u.liste({250, 20}).contains(u"EG:haus"_s));
}

// Taps of the select tool on one spot select one thing after the other, each alone, in the hit
// list's order; a tap 5 units on goes on, one 5.01 units on starts again.
TEST(LinienTreffer, AuswahlTapsWaehlenJedeArtAllein)
{
    Linien u;
    u.ansicht.scale = 4;
    const QPointF hier {105, 130};
    using Pruefung = std::function<bool(const ZeichenZustand &)>;
    const QList<std::pair<const char *, Pruefung>> folge {
        {"Gruppe",
         [](const ZeichenZustand &z) {
             return z.auswahl == ElementAuswahl {{ElementArt::leuchtenGruppe, u"gruppe"_s}};
         }},
        {"Leuchte g1",
         [](const ZeichenZustand &z) {
             return z.auswahl.ist(ElementArt::leuchte, u"g1"_s)
                 && !z.auswahl.id(ElementArt::leuchtenGruppe);
         }},
        {"Leuchte g2",
         [](const ZeichenZustand &z) { return z.auswahl.ist(ElementArt::leuchte, u"g2"_s); }},
        {"Raum",
         [](const ZeichenZustand &z) {
             return z.auswahl == ElementAuswahl {{ElementArt::raum, u"r1"_s}};
         }},
        {"Etage",
         [](const ZeichenZustand &z) {
             return z.auswahl.id(ElementArt::gebaeude) == u"haus"_s
                 && !z.auswahl.id(ElementArt::raum);
         }},
        {"Dach",
         [](const ZeichenZustand &z) {
             return z.auswahl.id(ElementArt::dach) == u"b"_s && !z.auswahl.id(ElementArt::gebaeude);
         }},
        {"Grundstück",
         [](const ZeichenZustand &z) {
             return z.auswahl.id(ElementArt::gelaende) == u"gelaende"_s
                 && !z.auswahl.hat(ElementArt::dach);
         }},
        {"wieder die Gruppe",
         [](const ZeichenZustand &z) {
             return z.auswahl.id(ElementArt::leuchtenGruppe) == u"gruppe"_s
                 && !z.auswahl.id(ElementArt::gelaende);
         }},
        {"wieder g1",
         [](const ZeichenZustand &z) { return z.auswahl.ist(ElementArt::leuchte, u"g1"_s); }},
    };
    for (qsizetype i = 0; i < folge.size(); ++i) {
        // both luminaires as near from either spot: the order stays
        u.bedienung.tippen(hier + QPointF(0, i % 2 ? 5.0 : 0.0));
        EXPECT_TRUE(folge[i].second(u.z())) << folge[i].first;
    }
    u.bedienung.tippen(hier + QPointF(0, 5.01));
    EXPECT_EQ(u.z().auswahl, (ElementAuswahl {{ElementArt::leuchtenGruppe, u"gruppe"_s}}));

    // each line and area kind as the first of its spot, taking the one before away
    u.ansicht.scale = 1;
    u.bedienung.tippen({25, 39.9});
    EXPECT_EQ(u.z().auswahl.id(ElementArt::bemassung), u"mass"_s);
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::leuchtenGruppe));
    u.bedienung.tippen({345, 23.9});
    EXPECT_EQ(u.z().auswahl.id(ElementArt::pfeilLinie), u"pfeil"_s);
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::bemassung));
    u.bedienung.tippen({94.9, 75});
    EXPECT_EQ(u.z().auswahl.id(ElementArt::rettungsweg), u"weg"_s);
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::pfeilLinie));
    // the cable in installation mode, where the select tool picks devices
    u.n.aendere([](ZeichenZustand &z) { z.installationsModus = true; });
    u.bedienung.tippen({135, 75});
    EXPECT_EQ(u.z().auswahl.von(ElementArt::kabelstrang),
              (ElementRef {ElementArt::kabelstrang, u"kabel"_s, {}, ElementTeil {0, 0}}));
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::rettungsweg));
    u.n.aendere([](ZeichenZustand &z) { z.installationsModus = false; });
    u.bedienung.tippen({440, 50});
    EXPECT_EQ(u.z().auswahl.id(ElementArt::antipanik), u"r2"_s);
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::kabelstrang));
    u.bedienung.tippen({350, 110});
    EXPECT_EQ(u.z().auswahl.von(ElementArt::stripe),
              (ElementRef {ElementArt::stripe, u"streifen"_s, u"r2"_s}));
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::antipanik));
    EXPECT_EQ(u.meldungen.last(),
              u"LED-Stripe ausgewählt — Anker-Punkte ziehen, um die Strecke zu verschieben."_s);
    // the row line is the fifth entry of its spot: it selects its luminaires' group
    for (int i = 0; i < 5; ++i)
        u.bedienung.tippen({40, 131.9});
    EXPECT_EQ(u.z().auswahl.id(ElementArt::leuchtenGruppe), u"rg"_s);
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::stripe));

    // the site alone under the point: a second tap lets it go
    u.bedienung.tippen({550, 300});
    EXPECT_EQ(u.z().auswahl.id(ElementArt::gelaende), u"gelaende"_s);
    u.bedienung.tippen({550, 300});
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::gelaende));
}

// The delete tool asks about nothing it would not remove: no strip, group, line, area or
// outline but the room.
TEST(LinienTreffer, LoeschWerkzeugFragtNurNachDemWasEsEntfernt)
{
    Linien u;
    QStringList gefragt;
    PlanBedienung::Dienste d = u.dienste();
    d.bestaetigen = [&](const QString &label, std::function<void(bool)>) { gefragt.append(label); };
    PlanBedienung bedienung {u.n, d};
    WerkzeugOperationen {u.n}.werkzeugWaehlen(ZeichenWerkzeug::loeschen);
    u.n.aendere([](ZeichenZustand &z) { z.aktiveEbene = ZeichenEbene::leuchten; });
    bedienung.tippen({250, 20});
    bedienung.tippen({550, 300});
    EXPECT_TRUE(gefragt.isEmpty()) << gefragt.join(u", "_s).toStdString();
    // the strip's point is no luminaire to delete: the room under it is asked about
    bedienung.tippen({330, 120});
    // a grouped luminaire is asked about as itself, not as its group
    u.ansicht.scale = 4;
    bedienung.tippen({105, 130});
    EXPECT_EQ(gefragt, (QStringList {u"Raum"_s, u"Leuchte"_s}));
}

// Workplaces: every one under the point, the one drawn on top first, between the zones and the
// room, picked as the zone that stores it; emergency and exit-sign rows right after the arrow
// lines, each on its own layer; a dimension where it is drawn, a section's not at all.
TEST(LinienTreffer, ArbeitsplaetzeReihenUndBemassungWieGezeichnet)
{
    Linien u;
    u.n.aendere([](ZeichenZustand &z) {
        CadPolygon ap1 = umriss(u"ap1"_s, {110, 20, 70, 60});
        ap1.bezeichnung = u"AP 1"_s;
        z.arbeitsplatzPolygone = {ap1, umriss(u"ap2"_s, {140, 40, 40, 40})};
        z.notleuchteReihen = {{u"nr"_s, {400, 140}, {480, 140}, u"weg"_s, u"ng"_s}};
        z.rzlReihen = {{u"zr"_s, {400, 100}, {480, 100}, {}, u"zg"_s}};
        // a chain to the left of its points and the same dimension of a section
        BemassungInstanz kette;
        kette.id = u"kette"_s;
        kette.stuetzpunkteM = {{6.2, 2}, {6.6, 2}, {7.2, 2}};
        kette.offsetM = 0.4;
        kette.seite = MasskettenSeite::links;
        BemassungInstanz schnitt = kette;
        schnitt.id = u"schnitt"_s;
        schnitt.schnitt = BemassungEbene::nord;
        z.bemassungenAktuell += {schnitt, kette};
    });
    const QStringList beide {u"Arbeitsplatz:ap2"_s, u"AP 1:ap1"_s};
    EXPECT_EQ(u.liste({160, 60}), beide + umrisse(u"r1"_s));
    EXPECT_EQ(u.liste({120, 30}), QStringList {u"AP 1:ap1"_s} + umrisse(u"r1"_s));
    EXPECT_EQ(u.liste({440, 142}), QStringList {u"Notleuchten-Linie:nr"_s} + umrisse(u"r2"_s));
    EXPECT_EQ(u.liste({440, 98}), QStringList {u"Rettungszeichen-Linie:zr"_s} + umrisse(u"r2"_s));
    // the chain's line 20 units above its points (y 100), not below
    EXPECT_EQ(u.liste({340, 82}).first(), u"Bemaßung:kette"_s);
    EXPECT_NE(u.liste({340, 118}).first(), u"Bemaßung:kette"_s);

    u.n.aendere([](ZeichenZustand &z) {
        z.ebeneSichtbar[ZeichenEbene::arbeitsplatz] = false;
        z.ebeneSichtbar[ZeichenEbene::notleuchten] = false;
    });
    EXPECT_EQ(u.liste({160, 60}), umrisse(u"r1"_s));
    EXPECT_EQ(u.liste({440, 142}), umrisse(u"r2"_s));
    EXPECT_EQ(u.liste({440, 98}).first(), u"Rettungszeichen-Linie:zr"_s);
    u.n.aendere([](ZeichenZustand &z) { z.ebeneSichtbar.clear(); });

    // taps go from the top workplace to the one below, then to the room
    u.bedienung.tippen({160, 60});
    EXPECT_EQ(u.z().auswahl.id(ElementArt::zone), u"ap2"_s);
    u.bedienung.tippen({160, 60});
    EXPECT_EQ(u.z().auswahl.id(ElementArt::zone), u"ap1"_s);
    u.bedienung.tippen({160, 60});
    EXPECT_EQ(u.z().auswahl.id(ElementArt::raum), u"r1"_s);
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::zone));
}

} // namespace

} // namespace linientreffertest
