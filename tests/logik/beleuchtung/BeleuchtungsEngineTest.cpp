#include "logik/beleuchtung/BeleuchtungsEngine.h"

#include "LeuchtenTypen.h"
#include "kern/Log.h"
#include "logik/beleuchtung/Beleuchtung2021.h"
#include "logik/beleuchtung/RadiosityEngine.h"
#include "logik/beleuchtung/RadiosityTransfer.h"
#include "logik/beleuchtung/RaytracingEngine.h"
#include "logik/beleuchtung/RzlBezeichnung.h"
#include "logik/beleuchtung/UgrDynamicEngine.h"
#include "logik/beleuchtung/WartungsfaktorCie97.h"

#include <gtest/gtest.h>
#include <numbers>

namespace beleuchtungsenginetest {

using namespace Qt::StringLiterals;
using namespace beleuchtung;
// The project records have types of the same names; a unity batch may declare both.
using beleuchtung::LeuchtenInstanz;

namespace {

LeuchteModel
mitUgr(const QString &id, double fluss, std::optional<double> c0, std::optional<double> c90)
{
    LeuchteModel l = testtypen::isotrop(fluss);
    l.id = id;
    l.ugrTabelle = UgrTabelle {{{4, 4, c0, c90, {}}}};
    return l;
}

RaumEingabe buero()
{
    RaumEingabe r;
    r.id = u"r1"_s;
    r.laengeM = 6;
    r.breiteM = 5;
    r.deckenhoehe = 3;
    for (int i = 0; i < 4; ++i) {
        LeuchtenInstanz l;
        l.id = u"l%1"_s.arg(i);
        l.leuchtenId = u"iso"_s;
        l.posX = 1.5 + 3 * (i % 2);
        l.posY = 1.25 + 2.5 * (i / 2);
        l.montagehoeheM = 2.9;
        r.leuchten.append(l);
    }
    return r;
}

} // namespace

TEST(Ugr, Tabellenverfahren)
{
    const logbuch::Mitschnitt still;
    LeuchteModel manuell = mitUgr(u"m"_s, 1000, 22, std::nullopt);
    manuell.manuellUgr = 19;
    // ρ = 0.3 everywhere.
    EXPECT_NEAR(*BeleuchtungsEngine::berechneUgr(
                    {testtypen::paar(manuell, 0, 0, 3)}, {8, 8, 3}, {0.3, 0.3, 0.3}),
                19,
                1e-9);
    const double korrektur = -8 * std::log10(0.3 / 0.47);
    const auto tabelle = mitUgr(u"t"_s, 1000, std::nullopt, 19);
    EXPECT_NEAR(*BeleuchtungsEngine::berechneUgr(
                    {testtypen::paar(tabelle, 0, 0, 3)}, {8, 8, 3}, {0.3, 0.3, 0.3}),
                19 + korrektur,
                1e-9);
    EXPECT_NEAR(19 + korrektur, 20.56, 0.01);

    const auto zwei = BeleuchtungsEngine::berechneUgr(
        {testtypen::paar(mitUgr(u"a"_s, 1000, 16, std::nullopt), 0, 0, 3),
         testtypen::paar(mitUgr(u"b"_s, 3000, 22, std::nullopt), 0, 0, 3)},
        {8, 8, 3},
        {0.3, 0.3, 0.3});
    EXPECT_NEAR(*zwei, 20.5 + korrektur, 1e-9);

    // ρ of a 5 × 4 × 3 m room with 0.7 / 0.5 / 0.2: 45/94.
    const auto rho = BeleuchtungsEngine::berechneUgr(
        {testtypen::paar(tabelle, 0, 0, 3)}, {5, 4, 3}, {0.7, 0.5, 0.2});
    EXPECT_NEAR(*rho, 19 - 8 * std::log10(45.0 / 94 / 0.47), 1e-9);

    EXPECT_FALSE(BeleuchtungsEngine::berechneUgr(
        {testtypen::paar(tabelle, 0, 0, 3)}, {8, 8, 1.2}, {0.3, 0.3, 0.3}));
    EXPECT_FALSE(BeleuchtungsEngine::berechneUgr(
        {testtypen::paar(mitUgr(u"n"_s, 1000, std::nullopt, std::nullopt), 0, 0, 3)},
        {8, 8, 3},
        {0.3, 0.3, 0.3}));
    LeuchteModel hoch = mitUgr(u"h"_s, 1000, 60, std::nullopt);
    EXPECT_EQ(*BeleuchtungsEngine::berechneUgr(
                  {testtypen::paar(hoch, 0, 0, 3)}, {8, 8, 3}, {0.47, 0.47, 0.47}),
              40);
}

TEST(Ugr, TabelleMitReflexionssaetzenUndLichtstrom)
{
    const logbuch::Mitschnitt still;
    // Rows for two reflectance sets: the room's set is read as it stands.
    LeuchteModel l = testtypen::isotrop(1000);
    const auto zeile = [](double decke, double wand, double wert) {
        UgrTabellenEintrag e;
        e.xH = 4;
        e.yH = 4;
        e.c0 = wert;
        e.reflexionDecke = decke;
        e.reflexionWand = wand;
        e.reflexionBoden = 0.2;
        return e;
    };
    l.ugrTabelle = UgrTabelle {{zeile(0.7, 0.5, 19), zeile(0.3, 0.3, 23)}};
    const auto paar = testtypen::paar(l, 0, 0, 3);
    EXPECT_NEAR(*BeleuchtungsEngine::berechneUgr({paar}, {7, 7, 3}, {0.7, 0.5, 0.2}), 19, 1e-9);
    EXPECT_NEAR(*BeleuchtungsEngine::berechneUgr({paar}, {7, 7, 3}, {0.3, 0.3, 0.2}), 23, 1e-9);

    // A placement dimmed to half: luminances and background both halve.
    auto gedimmt = paar;
    gedimmt.instanz.dimmlevel = 0.5;
    EXPECT_NEAR(*BeleuchtungsEngine::berechneUgr({gedimmt}, {7, 7, 3}, {0.7, 0.5, 0.2}),
                19 + 8 * std::log10(0.5),
                1e-9);
}

TEST(Ugr, PunktverfahrenBlickfeldUndLeuchtendeSeiten)
{
    // Observer at 1.2 m looking along +x.
    const Vec3 auge {0, 0, 1.2};
    const auto bei = [](const LeuchteModel &l, double x, double z) {
        return QList<Leuchtenpaar> {testtypen::paar(l, x, 0, z)};
    };
    const LeuchteModel iso = testtypen::isotrop(5000);
    // 1.6 m above the eye and 0.5 m ahead: beyond the position index, left out.
    EXPECT_FALSE(UgrDynamicEngine::berechneUgrAnPunkt(auge, bei(iso, 0.5, 2.8), 0, 300, 0.5));
    EXPECT_TRUE(UgrDynamicEngine::berechneUgrAnPunkt(auge, bei(iso, 1.0, 2.8), 0, 300, 0.5));

    // Luminous sides of 0.1 m: seen at γ from one side the area grows by 0.06·sin γ, the
    // luminance falls with it and the glare term with their ratio.
    LeuchteModel seiten = iso;
    seiten.leuchtendeHoeheC0M = seiten.leuchtendeHoeheC90M = seiten.leuchtendeHoeheC180M =
        seiten.leuchtendeHoeheC270M = 0.1;
    const double gamma = std::atan(3.0);
    const double ohne = 0.36 * std::cos(gamma);
    const double mit = ohne + 0.06 * std::sin(gamma);
    const auto a = UgrDynamicEngine::berechneUgrAnPunkt(auge, bei(iso, 3, 2.2), 0, 300, 0.5);
    const auto b = UgrDynamicEngine::berechneUgrAnPunkt(auge, bei(seiten, 3, 2.2), 0, 300, 0.5);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(*b - *a, -8 * std::log10(mit / ohne), 1e-9);
}

TEST(Ugr, HintergrundOhneWartungsfaktor)
{
    // Glare is rated for the new installation: the maintenance factor lowers the illuminance
    // but not the background luminance of the point method.
    const logbuch::Mitschnitt still;
    const Katalog katalog = {{u"iso"_s, testtypen::isotrop(3000)}};
    RaumEingabe neu = buero();
    neu.wartungsfaktor = 0.8;
    RaumEingabe alt = neu;
    alt.wartungsfaktor = 0.4;
    const auto a = BeleuchtungsEngine::berechneRaum(katalog, neu);
    const auto b = BeleuchtungsEngine::berechneRaum(katalog, alt);
    ASSERT_TRUE(a.ugrBerechnet && b.ugrBerechnet);
    EXPECT_NEAR(b.emMittelwert, a.emMittelwert / 2, 1e-9 * a.emMittelwert);
    EXPECT_NEAR(*b.ugrBerechnet, *a.ugrBerechnet, 1e-9);
}

TEST(Ugr, Punktverfahren)
{
    EXPECT_EQ(UgrDynamicEngine::guthPositionsfaktor(0, 0), 1.0);
    EXPECT_GT(UgrDynamicEngine::guthPositionsfaktor(60, 30), 1.0);
    const QList<Leuchtenpaar> paare = {testtypen::paar(testtypen::isotrop(5000), 2, 2, 2.8)};
    EXPECT_FALSE(
        BeleuchtungsEngine::berechneUgrDynamisch(paare, {{0, 0}, {4, 0}}, 500, 3, {0.7, 0.5, 0.2}));
    EXPECT_FALSE(BeleuchtungsEngine::berechneUgrDynamisch(
        paare, testtypen::rechteck(4, 4), 0, 3, {0.7, 0.5, 0.2}));
    const auto ugr = BeleuchtungsEngine::berechneUgrDynamisch(
        paare, testtypen::rechteck(4, 4), 300, 3, {0.7, 0.5, 0.2});
    ASSERT_TRUE(ugr);
    EXPECT_GE(*ugr, 0);
    EXPECT_LE(*ugr, 40);
    // A luminaire closer than 0.3 m to the observer is ignored.
    EXPECT_FALSE(UgrDynamicEngine::berechneUgrAnPunkt({2, 2, 2.7}, paare, 0, 300, 0.5));
}

TEST(BeleuchtungsEngine, RaumFassade)
{
    const logbuch::Mitschnitt still;
    const Katalog katalog = {{u"iso"_s, testtypen::isotrop(3000)}};
    const RaumEingabe raum = buero();
    const auto r = BeleuchtungsEngine::berechneRaum(katalog, raum);
    EXPECT_GT(r.emMittelwert, 0);
    EXPECT_TRUE(r.wandEmMittel.has_value());
    EXPECT_FALSE(r.moebelPatches.has_value());
    // The wall values come from the same exchange as a separate wall calculation.
    RadiosityParameter p;
    p.hoeheM = 3;
    QList<Leuchtenpaar> paare;
    for (const auto &l : raum.leuchten)
        paare.append({l, katalog.value(u"iso"_s)});
    const auto wand = RadiosityEngine::berechneWandflaechen(
        paare, {}, p, testtypen::rechteck(6, 5), std::nullopt);
    EXPECT_NEAR(*r.wandEmMittel, wand.mittel, 1e-6 * wand.mittel);
    RechenOptionen ueberschlag;
    ueberschlag.methode = beleuchtung::BerechnungsMethode::ueberschlag;
    EXPECT_EQ(BeleuchtungsEngine::berechneRaum(katalog, raum, ueberschlag).emMittelwert,
              r.emMittelwert);

    RaumEingabe notlicht = raum;
    for (auto &l : notlicht.leuchten)
        l.kontext = LeuchtenKontext::notbeleuchtung;
    EXPECT_EQ(BeleuchtungsEngine::berechneRaum(katalog, notlicht).emMittelwert, 0);
    EXPECT_EQ(BeleuchtungsEngine::berechneRaum({}, raum).emMittelwert, 0);

    // Furniture changes the patch grids only, never the headline values.
    EtageEingabe etage;
    etage.moebel.append({u"schrank"_s, {3, 2.5}, 1, 0.5, 1.8, 0, 30, u"ral-9010"_s});
    etage.moebel.append({u"draussen"_s, {30, 2.5}, 1, 0.5, 1.8, 0, 0, std::nullopt});
    const auto mitMoebel = BeleuchtungsEngine::berechneRaum(katalog, raum, {}, etage);
    EXPECT_EQ(mitMoebel.emMittelwert, r.emMittelwert);
    EXPECT_EQ(mitMoebel.ugr, r.ugr);
    ASSERT_TRUE(mitMoebel.moebelPatches.has_value());
    EXPECT_TRUE(std::all_of(mitMoebel.moebelPatches->begin(),
                            mitMoebel.moebelPatches->end(),
                            [](const auto &m) { return m.moebelId == u"schrank"_s; }));
    EXPECT_EQ(
        BeleuchtungsEngine::baueRaumMoebelReflektoren(testtypen::rechteck(6, 5), etage).first().rho,
        0.8);
    EXPECT_EQ(BeleuchtungsEngine::rhoAusMaterialId(u"ral-2004"_s, {}, 0.6), 0.6);
    EXPECT_EQ(BeleuchtungsEngine::rhoAusMaterialId(u"ral-abc"_s, {}), 0.4);
}

TEST(BeleuchtungsEngine, LeuchtenAusserhalbDesRaums)
{
    const LeuchteModel ab = testtypen::typ(u"ab"_s, 3000, [](double g) {
        return g < 90 ? 1000 / std::numbers::pi * std::cos(g * std::numbers::pi / 180) : 0.0;
    });
    const LeuchteModel auf = testtypen::nurNachOben(3000);
    const QList<QPointF> umriss = testtypen::rechteck(6, 5);
    struct Fall
    {
        const char *was;
        const LeuchteModel &typ;
        double x, y, z;
        LeuchtenLage lage;
    };
    const Fall faelle[] = {
        {"0.2 m above the ceiling", ab, 3, 2.5, 3.2, LeuchtenLage::ausserhalb},
        {"uplight on the ceiling", auf, 3, 2.5, 3.0, LeuchtenLage::strahltInFlaeche},
        {"downlight on the ceiling", ab, 3, 2.5, 3.0, LeuchtenLage::imRaum},
        {"uplight just below the ceiling", auf, 3, 2.5, 2.95, LeuchtenLage::imRaum},
        {"beyond a wall", ab, -0.5, 2, 2, LeuchtenLage::ausserhalb},
        {"below the floor", auf, 3, 2.5, -0.1, LeuchtenLage::ausserhalb},
        {"downlight on a wall", ab, 0, 2.5, 2, LeuchtenLage::strahltInFlaeche},
        {"downlight on the floor", ab, 3, 2.5, 0, LeuchtenLage::strahltInFlaeche},
        {"floor uplighter", auf, 3, 2.5, 0, LeuchtenLage::imRaum},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(BeleuchtungsEngine::lageImRaum(testtypen::paar(f.typ, f.x, f.y, f.z), umriss, 3),
                  f.lage)
            << f.was;

    // A closed room with one luminaire above the ceiling and one uplight on it: both are left
    // out and named, the rest is calculated as without them.
    const logbuch::Mitschnitt still;
    Katalog katalog = {{u"iso"_s, testtypen::isotrop(3000)}, {u"ab"_s, ab}, {u"auf"_s, auf}};
    const RaumEingabe raum = buero();
    RaumEingabe mitFalschen = raum;
    LeuchtenInstanz darueber;
    darueber.id = u"darueber"_s;
    darueber.leuchtenId = u"ab"_s;
    darueber.posX = 3;
    darueber.posY = 2.5;
    darueber.montagehoeheM = 3.2;
    LeuchtenInstanz darauf = darueber;
    darauf.id = u"darauf"_s;
    darauf.leuchtenId = u"auf"_s;
    darauf.montagehoeheM = 3.0;
    mitFalschen.leuchten.append(darueber);
    mitFalschen.leuchten.append(darauf);
    const auto r = BeleuchtungsEngine::berechneRaum(katalog, mitFalschen);
    const QList<AusgelasseneLeuchte> erwartet = {{u"darueber"_s, LeuchtenLage::ausserhalb},
                                                 {u"darauf"_s, LeuchtenLage::strahltInFlaeche}};
    EXPECT_EQ(r.ausgelasseneLeuchten, erwartet);
    EXPECT_EQ(r.emMittelwert, BeleuchtungsEngine::berechneRaum(katalog, raum).emMittelwert);
    EXPECT_EQ(BeleuchtungsEngine::hinweisAusgelassen(r.ausgelasseneLeuchten),
              u"1 Leuchte liegt außerhalb des Raums; 1 Leuchte strahlt direkt in die Fläche, an "
              u"der sie sitzt. Sie wurden nicht berechnet – bitte Montagehöhe und Position "
              u"prüfen."_s);

    RaumEingabe nurFalsche = raum;
    nurFalsche.leuchten = {darueber, darauf};
    const auto leer = BeleuchtungsEngine::berechneRaum(katalog, nurFalsche);
    EXPECT_EQ(leer.emMittelwert, 0);
    EXPECT_EQ(leer.ausgelasseneLeuchten, erwartet);
    EXPECT_TRUE(BeleuchtungsEngine::hinweisAusgelassen({}).isEmpty());
}

// A ceiling luminaire with a few per cent of upward light, placed on the ceiling as a tap puts
// it, hangs with its body in the room and is calculated: its light centre half its body height
// below the ceiling, as if placed there. Before, it was left out whole and the room stayed dark.
// A floor uplighter with a little downward light stands on its body alike; a type without a body
// height is still left out, and named.
TEST(BeleuchtungsEngine, AufbauleuchteMitEtwasAufwaertslicht)
{
    const logbuch::Mitschnitt still;
    constexpr double pi = std::numbers::pi;
    // 96 % down and 4 % up, each hemisphere a cosine
    const auto mitAnteil = [&](const QString &id, double oben, double koerperM) {
        LeuchteModel l = testtypen::typ(id, 3000, [oben](double g) {
            const double c = std::cos(g * pi / 180);
            return g < 90 ? (1 - oben) * 1000 / pi * c : oben * 1000 / pi * -c;
        });
        l.hoeheM = koerperM;
        return l;
    };
    const LeuchteModel decke = mitAnteil(u"decke"_s, 0.04, 0.08);
    const LeuchteModel ohneKoerper = mitAnteil(u"ohne"_s, 0.04, 0);
    LeuchteModel fluter = mitAnteil(u"fluter"_s, 1 - 0.017, 0.3);
    fluter.id = u"fluter"_s;
    const Katalog katalog {{u"decke"_s, decke}, {u"ohne"_s, ohneKoerper}, {u"fluter"_s, fluter}};
    const auto raumMit = [](const QString &typ, double z) {
        RaumEingabe r = buero();
        for (LeuchtenInstanz &l : r.leuchten) {
            l.leuchtenId = typ;
            l.montagehoeheM = z;
        }
        return r;
    };

    const auto anDecke = BeleuchtungsEngine::berechneRaum(katalog, raumMit(u"decke"_s, 3.0));
    EXPECT_TRUE(anDecke.ausgelasseneLeuchten.isEmpty());
    EXPECT_GT(anDecke.emMittelwert, 0);
    const auto darunter =
        BeleuchtungsEngine::berechneRaum(katalog, raumMit(u"decke"_s, 3.0 - decke.hoeheM / 2));
    EXPECT_DOUBLE_EQ(anDecke.emMittelwert, darunter.emMittelwert);

    const auto amBoden = BeleuchtungsEngine::berechneRaum(katalog, raumMit(u"fluter"_s, 0));
    EXPECT_TRUE(amBoden.ausgelasseneLeuchten.isEmpty());
    EXPECT_DOUBLE_EQ(
        amBoden.emMittelwert,
        BeleuchtungsEngine::berechneRaum(katalog, raumMit(u"fluter"_s, fluter.hoeheM / 2))
            .emMittelwert);

    const auto ohne = BeleuchtungsEngine::berechneRaum(katalog, raumMit(u"ohne"_s, 3.0));
    EXPECT_EQ(ohne.emMittelwert, 0);
    ASSERT_EQ(ohne.ausgelasseneLeuchten.size(), 4);
    EXPECT_EQ(ohne.ausgelasseneLeuchten[0].lage, LeuchtenLage::strahltInFlaeche);
}

TEST(BeleuchtungsEngine, DrehkoerperSegmenttest)
{
    const auto tisch = BeleuchtungsEngine::hindernisAusKoerper({0, 0}, 0, 2, 1, 0.2, 45);
    // Through a corner of the axis-aligned box, but beside the rotated table.
    EXPECT_FALSE(tisch.segmentTest(0.6, 0.5, 0.5, 0.6, 0.7, 0.5));
    EXPECT_TRUE(tisch.segmentTest(-1, 1, 0.5, 1, -1, 0.5));
    EXPECT_FALSE(segmentTrifftHindernis({-1, 0, 0.5}, {0, 0, 0.5}, {{0, -1, 0, 1, 1, 1, {}}}));
}

TEST(Raytracing, DeterministischUndWieDiePunktquelle)
{
    const logbuch::Mitschnitt still;
    RadiosityParameter schwarz;
    schwarz.reflexionDecke = schwarz.reflexionWaende = schwarz.reflexionBoden = 0;
    schwarz.istVerkehrsflaeche = true;
    schwarz.wartungsfaktor = 1;
    const QList<Leuchtenpaar> paare = {testtypen::paar(testtypen::isotrop(20000), 3, 3, 2.85)};
    const auto a = RaytracingEngine::berechne(paare, {}, schwarz, testtypen::rechteck(6, 6));
    const auto b = RaytracingEngine::berechne(paare, {}, schwarz, testtypen::rechteck(6, 6));
    EXPECT_EQ(a.emMittelwert, b.emMittelwert);
    EXPECT_EQ(a.luxGitter, b.luxGitter);

    // Mean of I·cos θ / d² over the work plane from the direct rule of the radiosity solver.
    RadiosityOptionen o;
    o.mitRadiosity = false;
    schwarz.rasterM = 0.5;
    const auto genau = RadiosityEngine::berechne(paare, schwarz, testtypen::rechteck(6, 6), o);
    constexpr double monteCarlo = 0.03;
    EXPECT_NEAR(
        a.emMittelwert / (genau.emMittelwert / RadiosityEngine::zusatzfaktor), 1.0, monteCarlo);

    // Upward light comes down only by reflection: a black ceiling leaves the work plane dark.
    const QList<Leuchtenpaar> auf = {testtypen::paar(testtypen::nurNachOben(5000), 3, 3, 2)};
    EXPECT_EQ(RaytracingEngine::berechne(auf, {}, schwarz, testtypen::rechteck(6, 6)).emMittelwert,
              0);
    RadiosityParameter helleDecke = schwarz;
    helleDecke.reflexionDecke = 0.8;
    EXPECT_GT(
        RaytracingEngine::berechne(auf, {}, helleDecke, testtypen::rechteck(6, 6)).emMittelwert, 0);

    // A narrow beam keeps its width: a uniform 10° cone 2 m above the work plane puts the
    // share of its flux on the central 0.5 m square that the direct rule gives, not a spike.
    const double kegel =
        1000 / (2 * std::numbers::pi * (1 - std::cos(10 * std::numbers::pi / 180)));
    const LeuchteModel spot =
        testtypen::typ(u"spot"_s, 2000, [kegel](double g) { return g < 10 ? kegel : 0.0; });
    const auto spotPaar = testtypen::paar(spot, 3, 3, 2.85);
    const auto schmal =
        RaytracingEngine::berechne({spotPaar}, {}, schwarz, testtypen::rechteck(6, 6));
    ASSERT_EQ(schmal.luxGitter.size(), 24);
    double mitte = 0;
    for (int i = 11; i <= 12; ++i)
        for (int j = 11; j <= 12; ++j)
            mitte += schmal.luxGitter[i][j] * 0.25 * 0.25;
    double erwartet = 0;
    for (double y = 2.755; y < 3.25; y += 0.01)
        for (double x = 2.755; x < 3.25; x += 0.01)
            erwartet += direktBeitragAufPunkt({x, y, 0.85}, spotPaar, Sicht {}) * 1e-4;
    // The tracer always emits the stated flux; the interpolated table loses a few per cent of
    // it at the cone's edge, which the direct rule does not restore.
    constexpr double kegelrand = 0.08;
    EXPECT_NEAR(mitte / erwartet, 1.0, kegelrand);
}

TEST(Zonen, PunkteVonRettungswegAntipanikUndZylinder)
{
    const QList<QList<QPointF>> ast = {{{0, 0}, {500, 0}}};
    EXPECT_EQ(BeleuchtungsEngine::rettungswegPunkte(ast, 1).size(), 63);
    EXPECT_EQ(
        BeleuchtungsEngine::rettungswegPunkte({{{0, 0}, {500, 0}}, {{0, 0}, {0, 100}}}, 1).size(),
        63 + 5 * 3 - 1);
    EXPECT_EQ(BeleuchtungsEngine::rettungswegPunkte({{{0, 0}}}, 1).size(), 0);
    EXPECT_EQ(BeleuchtungsEngine::rettungswegPunkte(ast, 3).size(), 21 * 5);
    EXPECT_EQ(BeleuchtungsEngine::rettungswegPunkte(ast, 0).size(), 21);

    EXPECT_EQ(BeleuchtungsEngine::antipanikPunkte({{0, 0}, {200, 0}, {200, 150}, {0, 150}}).size(),
              12);
    const auto schmal = BeleuchtungsEngine::antipanikPunkte({{0, 0}, {40, 0}, {40, 150}, {0, 150}});
    ASSERT_EQ(schmal.size(), 1);
    EXPECT_EQ(schmal.first(), QPointF(0.4, 1.5));

    EXPECT_EQ(Beleuchtung2021::zylinderPunkte(testtypen::rechteck(4, 3)).size(), 48);

    const Katalog katalog = {{u"iso"_s, testtypen::isotrop(1000)}};
    LeuchtenInstanz not1;
    not1.leuchtenId = u"iso"_s;
    not1.posX = 5;
    not1.montagehoeheM = 2.5;
    const auto weg = BeleuchtungsEngine::berechneRettungsweg(ast, katalog, {not1}, 1);
    EXPECT_GT(weg.emMinimum, 0);
    EXPECT_TRUE(weg.luxGitter.isEmpty());
    LeuchtenInstanz boden = not1;
    boden.montagehoeheM = 0;
    EXPECT_EQ(BeleuchtungsEngine::berechneRettungsweg(ast, katalog, {boden}, 1).emMittelwert, 0);
    // Straight below: I·h / r³ = I / h².
    EXPECT_NEAR(BeleuchtungsEngine::direkterBeitrag(not1, katalog.value(u"iso"_s), 5, 0),
                1000 / (4 * std::numbers::pi) / 6.25,
                1e-9);
}

TEST(Zonen, ZoneUndZylindrischeWerte)
{
    const logbuch::Mitschnitt still;
    const Katalog katalog = {{u"iso"_s, testtypen::isotrop(3000)}};
    RaumEingabe raum = buero();
    raum.polygon = {{0, 0}, {300, 0}, {300, 250}, {0, 250}};
    const auto zone =
        BeleuchtungsEngine::berechneZone(raum.leuchten,
                                         {},
                                         katalog,
                                         {},
                                         30.0,
                                         raum.polygon,
                                         50,
                                         u"Arbeitsbereich"_s,
                                         {{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    EXPECT_GT(zone.emMittelwert, 0);
    EXPECT_EQ(
        BeleuchtungsEngine::berechneZone({}, {}, katalog, {}, 30.0, raum.polygon, 50, u"Z"_s, {})
            .emMittelwert,
        0);

    const auto z = Beleuchtung2021::zylindrisch(katalog, raum, 0);
    ASSERT_TRUE(z);
    EXPECT_GT(z->mittel, 0);
    EXPECT_FALSE(z->modelling);
    LeuchtenInstanz tief;
    tief.montagehoeheM = 1.2;
    EXPECT_EQ(Beleuchtung2021::zylBeitrag(tief, katalog.value(u"iso"_s), 1, 1), 0);
    LeuchtenInstanz oben;
    oben.montagehoeheM = 3;
    EXPECT_EQ(Beleuchtung2021::zylBeitrag(oben, katalog.value(u"iso"_s), 0, 0), 0);

    const auto decke = Beleuchtung2021::deckeAusPatches(Gitter {{100, 200}, {300}}, 0.8);
    ASSERT_TRUE(decke);
    EXPECT_NEAR(decke->minimum, 80, 1e-9);
    EXPECT_NEAR(decke->mittel, 160, 1e-9);
    EXPECT_FALSE(Beleuchtung2021::deckeAusPatches(Gitter {}, 0.8));
}

TEST(Zonen, ZylindrischAusDemAustauschDesRaums)
{
    // The room calculation hands over the cylindrical light of its own exchange: the values
    // are those of the separate calculation, bit for bit. An emergency luminaire counts for the
    // cylindrical values only, so then the room hands nothing over and they count it.
    const logbuch::Mitschnitt still;
    const Katalog katalog = {{u"iso"_s, testtypen::isotrop(3000)}};
    RaumEingabe raum = buero();
    raum.polygon = {{0, 0}, {300, 0}, {300, 250}, {0, 250}};
    RechenOptionen mitZylinder;
    mitZylinder.mitZylindrisch = true;
    for (const bool notlicht : {false, true}) {
        SCOPED_TRACE(notlicht ? "with an emergency luminaire" : "general lighting only");
        RaumEingabe r = raum;
        if (notlicht) {
            LeuchtenInstanz n = r.leuchten.first();
            n.id = u"not"_s;
            n.kontext = LeuchtenKontext::notbeleuchtung;
            n.posX = 3;
            r.leuchten.append(n);
        }
        const auto e = BeleuchtungsEngine::berechneRaum(katalog, r, mitZylinder);
        EXPECT_EQ(e.zylinderIndirekt.has_value(), !notlicht);
        EXPECT_FALSE(BeleuchtungsEngine::berechneRaum(katalog, r).zylinderIndirekt);
        const auto geteilt =
            Beleuchtung2021::zylindrisch(katalog, r, e.emMittelwert, 0, e.zylinderIndirekt);
        const auto eigen = Beleuchtung2021::zylindrisch(katalog, r, e.emMittelwert);
        ASSERT_TRUE(geteilt && eigen);
        EXPECT_EQ(geteilt->mittel, eigen->mittel);
        EXPECT_EQ(geteilt->minimum, eigen->minimum);
    }
}

TEST(Zonen, ZylindrischeHalleAufAllenThreadsWieAufEinem)
{
    // A hall's direct cylindrical light (3,200 points, 32 luminaires) is split over the
    // threads: the values are those of one thread bit for bit, and every point counts once.
    const logbuch::Mitschnitt still;
    const Katalog katalog = {{u"iso"_s, testtypen::isotrop(20000)}};
    RaumEingabe halle = buero();
    halle.laengeM = 40;
    halle.breiteM = 20;
    halle.deckenhoehe = 8;
    halle.polygon = {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
    halle.wartungsfaktor = 0.8;
    const LeuchtenInstanz vorlage = halle.leuchten.first();
    halle.leuchten.clear();
    for (int i = 0; i < 32; ++i) {
        LeuchtenInstanz l = vorlage;
        l.id = u"h%1"_s.arg(i);
        l.posX = 2.5 + 5 * (i % 8);
        l.posY = 2.5 + 5 * (i / 8);
        l.montagehoeheM = 7.95;
        halle.leuchten.append(l);
    }
    const QList<QPointF> punkte =
        Beleuchtung2021::zylinderPunkte({{0, 0}, {40, 0}, {40, 20}, {0, 20}});
    ASSERT_EQ(punkte.size(), 3200);
    const QList<double> indirekt(punkte.size(), 5.0);

    double summe = 0;
    for (const QPointF &p : punkte) {
        double direkt = 0;
        for (const LeuchtenInstanz &l : std::as_const(halle.leuchten))
            direkt += Beleuchtung2021::zylBeitrag(l, katalog.value(u"iso"_s), p.x(), p.y());
        summe += (direkt + 5.0) * 0.8;
    }
    // the same sum in the same order; only the luminaires' prepared look-up may differ
    constexpr double toleranzRelativ = 1e-12;

    const auto eins = Beleuchtung2021::zylindrisch(katalog, halle, 400, 1, indirekt);
    ASSERT_TRUE(eins);
    EXPECT_NEAR(eins->mittel, summe / 3200, summe / 3200 * toleranzRelativ);
    for (const int threads : {2, 4, 7}) {
        SCOPED_TRACE(threads);
        const auto z = Beleuchtung2021::zylindrisch(katalog, halle, 400, threads, indirekt);
        ASSERT_TRUE(z);
        EXPECT_EQ(z->mittel, eins->mittel);
        EXPECT_EQ(z->minimum, eins->minimum);
        EXPECT_EQ(z->modelling, eins->modelling);
    }
}

TEST(WartungsfaktorCie97, Beispiele)
{
    const auto a = WartungsfaktorCie97::berechne(50000,
                                                 VerschmutzungsKategorie::normal,
                                                 LeuchtenWartungsTyp::direktGeschlossen,
                                                 80,
                                                 2750,
                                                 2);
    EXPECT_NEAR(a.llmf, 0.978, 1e-12);
    EXPECT_EQ(a.lsf, 1.0);
    EXPECT_NEAR(a.lmf, 0.88, 1e-12);
    EXPECT_NEAR(a.rsmf, 0.93, 1e-12);
    EXPECT_NEAR(a.mf, 0.8003952, 1e-9);
    EXPECT_EQ(WartungsfaktorCie97::gerundet(a.mf), 0.8);

    EXPECT_NEAR(WartungsfaktorCie97::lmf(
                    VerschmutzungsKategorie::sauber, LeuchtenWartungsTyp::direktOffen, 1.25),
                0.92,
                1e-12);
    EXPECT_EQ(WartungsfaktorCie97::lmf(
                  VerschmutzungsKategorie::sauber, LeuchtenWartungsTyp::direktOffen, 0.5),
              0.93);
    EXPECT_EQ(WartungsfaktorCie97::lmf(
                  VerschmutzungsKategorie::sauber, LeuchtenWartungsTyp::direktOffen, 5),
              0.86);
    EXPECT_EQ(WartungsfaktorCie97::llmf(50000, 80, 0), 1.0);
    EXPECT_EQ(WartungsfaktorCie97::llmf(0, 80, 1000), 0.8);
    EXPECT_EQ(WartungsfaktorCie97::llmf(1000, 70, 5000), 0.7);

    const auto b = WartungsfaktorCie97::berechne(
        20000, VerschmutzungsKategorie::schmutzig, LeuchtenWartungsTyp::indirekt, 70, 4000, 3);
    EXPECT_NEAR(b.llmf, 0.82, 1e-12);
    EXPECT_NEAR(b.lmf, 0.65, 1e-12);
    EXPECT_NEAR(b.rsmf, 0.72, 1e-12);
    EXPECT_NEAR(b.mf, 0.38376, 1e-9);
    EXPECT_EQ(
        WartungsfaktorCie97::berechne(
            100, VerschmutzungsKategorie::schmutzig, LeuchtenWartungsTyp::indirekt, 10, 1000, 3)
            .mf,
        0.2);
}

TEST(LeuchtenTypBezeichnung, Texte)
{
    EXPECT_EQ(rzlTypBezeichnung(MontageArt::pendel), u"Anbau-Rettungszeichenleuchte"_s);
    EXPECT_EQ(leuchtenTypBezeichnung(LeuchtenKontext::rettungszeichen, MontageArt::einbau),
              rzlTypBezeichnung(MontageArt::einbau));
    EXPECT_EQ(leuchtenTypBezeichnung(LeuchtenKontext::notbeleuchtung, MontageArt::anbau),
              u"Anbau-Notleuchte"_s);
    EXPECT_EQ(leuchtenTypBezeichnung(LeuchtenKontext::allgemein, MontageArt::einbau),
              u"Einbau-Leuchte"_s);
}

} // namespace beleuchtungsenginetest
