#include "logik/heizlast/Hydraulik.h"

#include "models/elemente/StrangAbschnitt.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hydraulikengintest {

HydraulischerStrang strang(const QString &name, double bedarfW, double laengeM, int boegen = 0)
{
    HydraulischerStrang s;
    s.bezeichnung = name;
    s.bedarfW = bedarfW;
    if (laengeM > 0) {
        StrangAbschnitt a;
        a.rohrTyp = RohrTyp::mehrschicht16;
        a.laengeM = laengeM;
        a.anzahlBoegen90 = boegen;
        s.abschnitte = {a};
    }
    return s;
}

// Korado, RADIK radiators, "Two-pipe heating system – example of calculation" (korado.com,
// product information): 1135 W at 65/50 °C give 65 kg/h; at 30 mbar the valve with the kv row
// 0.13 … 0.75 is set to step 4. Our water (ρ 988 kg/m³, c 4180 J/(kg·K)) gives 65.96 l/h,
// that is 65.2 kg/h, within the example's rounding to whole kg/h.
TEST(HydraulikEngine, VolumenstromUndVoreinstellungWieImHerstellerbeispiel)
{
    EXPECT_NEAR(hydraulik::volumenstromLh(1135, 15) * hydraulik::dichte / 1000, 65, 0.5);
    const QList<double> korado {0.13, 0.22, 0.31, 0.38, 0.47, 0.57, 0.66, 0.75};
    const double kv = hydraulik::erforderlicherKv(65, 3000);
    EXPECT_NEAR(kv, 0.375, 0.001);
    EXPECT_EQ(hydraulik::ventilVoreinstellung(korado, kv), std::make_pair(4, 0.38));
    // and the figure the balancing rests on: 1000 W at 7 K
    EXPECT_NEAR(hydraulik::volumenstromLh(1000, 7), 124.5, 0.05);
    EXPECT_EQ(hydraulik::volumenstromLh(0, 7), 0);
    EXPECT_EQ(hydraulik::volumenstromLh(1000, 0), 0);
}

// Friction factors read off the Moody chart and the classic smooth-pipe law:
// - US DOE Fundamentals Handbook "Thermodynamics, Heat Transfer, and Fluid Flow"
//   (DOE-HDBK-1012/3-92), Fluid Flow module 3, example: Re 40 000, ε/D 0.01 → f 0.04;
// - Blasius (1913), smooth pipe λ = 0.3164 · Re^−0.25, at Re 100 000: 0.0178;
// - Hagen–Poiseuille, laminar λ = 64/Re, at Re 1000: 0.064.
TEST(HydraulikEngine, ReibungsbeiwertGegenMoodyDiagramm)
{
    EXPECT_NEAR(hydraulik::reibungsbeiwert(1, 0.01, 40000), 0.04, 0.002);
    EXPECT_NEAR(hydraulik::reibungsbeiwert(1, 0, 100000), 0.0178, 0.0178 * 0.01);
    EXPECT_DOUBLE_EQ(hydraulik::reibungsbeiwert(0.012, 7e-6, 1000), 0.064);
    EXPECT_DOUBLE_EQ(hydraulik::reibungsbeiwert(0.012, 7e-6, 0), 0.04);
    // no jump where laminar, blend and turbulent meet
    for (const double re : {2300.0, 5000.0}) {
        const double links = hydraulik::reibungsbeiwert(0.012, 7e-6, re - 1e-6);
        const double rechts = hydraulik::reibungsbeiwert(0.012, 7e-6, re + 1e-6);
        EXPECT_NEAR(links, rechts, 1e-6) << re;
    }
}

// Friction gradients R against published pipe tables:
// - REHAU, "Tabellen Druckverluste Trinkwasser" (RAUTITAN stabil, DIN 1988-300, water at
//   10 °C: ρ 999.7 kg/m³, ν 1.307·10⁻⁶ m²/s; pipe roughness 0.007 mm): 16.2 × 2.6 (inside
//   11.0 mm), 20 × 2.9 (14.2 mm) and 25 × 3.7 (17.6 mm) at 0.10, 0.20 and 0.50 l/s;
// - The Engineering ToolBox, "Steel pipes – pressure loss diagram, hot water heating systems":
//   a 2" BS 1387 pipe (inside 53.0 mm, roughness 0.045 mm) carrying 100 kW at 20 K, 1.2 l/s
//   at 0.54 m/s, loses 60 Pa/m; the diagram is for heating water of about 80 °C (ρ 971.8,
//   ν 0.365·10⁻⁶), read off to a few Pa/m.
// Our heating water is that of about 50 °C (a heat pump's or condensing boiler's range): the
// same steel pipe gives some 8 % more there, from the viscosity alone.
TEST(HydraulikEngine, RohrreibungGegenVeroeffentlichteTabellen)
{
    struct Zeile
    {
        double innenMm;
        double literProSekunde;
        double mbarProM;
    };
    for (const Zeile &z : {Zeile {11.0, 0.10, 16.5},
                           Zeile {11.0, 0.20, 56.2},
                           Zeile {11.0, 0.50, 294.7},
                           Zeile {14.2, 0.10, 4.9},
                           Zeile {14.2, 0.20, 16.5},
                           Zeile {14.2, 0.50, 84.6},
                           Zeile {17.6, 0.20, 5.9},
                           Zeile {17.6, 0.50, 29.9}}) {
        const double r = hydraulik::rohrreibungPaProM(
            z.innenMm / 1000, 0.007e-3, z.literProSekunde * 3600, 999.7, 1.307e-6);
        // the table's own rounding is 0.1 mbar/m; 2 % covers the chart's formula
        EXPECT_NEAR(r / 100, z.mbarProM, std::max(0.1, 0.02 * z.mbarProM))
            << z.innenMm << " mm, " << z.literProSekunde << " l/s";
    }
    const double heizung80 =
        hydraulik::rohrreibungPaProM(0.053, 0.045e-3, 1.2 * 3600, 971.8, 0.365e-6);
    EXPECT_NEAR(heizung80, 60, 3);
    const double heizung50 = hydraulik::rohrreibungPaProM(0.053, 0.045e-3, 1.2 * 3600);
    EXPECT_GT(heizung50, heizung80);
    EXPECT_LT(heizung50, 1.12 * heizung80);
    // a circuit of one straight section is its length times R
    HydraulischerStrang s = strang(u"Flur"_s, 1000, 10);
    EXPECT_NEAR(
        hydraulik::strangDruckverlustPa(s, 124.5),
        10
            * hydraulik::rohrreibungPaProM(elemente::innendurchmesserM(RohrTyp::mehrschicht16),
                                           elemente::rauheitMm(RohrTyp::mehrschicht16) / 1000,
                                           124.5),
        1e-9);
    EXPECT_EQ(hydraulik::rohrreibungPaProM(0.012, 7e-6, 0), 0);
    EXPECT_EQ(hydraulik::rohrreibungPaProM(0, 7e-6, 100), 0);
}

TEST(HydraulikEngine, VoreinstellungStufen)
{
    struct Fall
    {
        double kv;
        int stufe;
        double wert;
    };
    // RA-N: 0.04, 0.07, 0.12, 0.18, 0.26, 0.4, 0.6, 0.9
    for (const Fall &f : {Fall {0.1, 3, 0.12},
                          Fall {0.12, 3, 0.12},
                          Fall {0.01, 1, 0.04},
                          Fall {0.04, 1, 0.04},
                          Fall {0.9, 8, 0.9},
                          Fall {5, 8, 0.9},
                          Fall {std::nan(""), 8, 0.9}}) {
        const auto [stufe, wert] = hydraulik::ventilVoreinstellung(VentilTyp::danfossRaN, f.kv);
        EXPECT_EQ(stufe, f.stufe) << f.kv;
        EXPECT_DOUBLE_EQ(wert, f.wert) << f.kv;
    }
}

// Two circuits: the longer one is the index circuit, the shorter throttles the difference.
TEST(HydraulikEngine, VerfahrenBKritischerStrangUndDrossel)
{
    const auto e =
        hydraulik::verfahrenB({strang(u"Bad"_s, 600, 4), strang(u"Wohnen"_s, 1200, 20, 4)}, 7);
    ASSERT_EQ(e.strangErgebnisse.size(), 2);
    const StrangErgebnis &bad = e.strangErgebnisse[0], &wohnen = e.strangErgebnisse[1];
    EXPECT_TRUE(wohnen.istKritisch);
    EXPECT_FALSE(bad.istKritisch);
    EXPECT_DOUBLE_EQ(e.maxDruckverlustPa, wohnen.druckverlustPa);
    EXPECT_EQ(wohnen.voreinstellung, 8);
    EXPECT_EQ(wohnen.drosselDruckPa, 0);
    EXPECT_NEAR(bad.drosselDruckPa, wohnen.druckverlustPa - bad.druckverlustPa, 1e-9);
    const auto erwartet = hydraulik::ventilVoreinstellung(
        VentilTyp::danfossRaN, hydraulik::erforderlicherKv(bad.volumenstromLh, bad.drosselDruckPa));
    EXPECT_EQ(bad.voreinstellung, erwartet.first);
    EXPECT_LT(bad.voreinstellung, 8);
    EXPECT_TRUE(e.ausgeglichen());
    EXPECT_TRUE(e.hinweise.isEmpty());
    // 1 m of water column is ρ·g pascals
    EXPECT_NEAR(e.pumpe.foerderhoeheM * 9692.28, e.maxDruckverlustPa, 1e-6);
    EXPECT_NEAR(
        e.pumpe.volumenstromGesamtM3H, (bad.volumenstromLh + wohnen.volumenstromLh) / 1000, 1e-12);
    EXPECT_NEAR(
        e.pumpe.leistungW, e.maxDruckverlustPa * e.pumpe.volumenstromGesamtM3H / 3600 / 0.4, 1e-9);
}

TEST(HydraulikEngine, VerfahrenBRandfaelle)
{
    // no circuits
    auto leer = hydraulik::verfahrenB({}, 7);
    EXPECT_EQ(leer.hinweise, QStringList {u"FEHLER: Keine Stränge definiert."_s});
    EXPECT_FALSE(leer.ausgeglichen());
    EXPECT_EQ(leer.pumpe, Pumpe {});
    EXPECT_EQ(json::schreibe(leer.pumpe.toJson()),
              QByteArray(R"({"foerderhoeheM":0.0,"volumenstromGesamtM3H":0.0,"leistungW":0.0})"));
    EXPECT_EQ(
        json::text(hydraulik::pumpeAuslegen(100, 100).toJson().at("empfehlung").get<std::string>()),
        u"Wilo Para 15/7 oder Grundfos Alpha 3 25-60 (≤ 2 m, ≤ 1 m³/h)"_s);

    // a circuit without sections throttles the whole maximum
    auto ohne = hydraulik::verfahrenB({strang(u"A"_s, 800, 12), strang(u"B"_s, 500, 0)}, 7);
    EXPECT_EQ(ohne.strangErgebnisse[1].druckverlustPa, 0);
    EXPECT_DOUBLE_EQ(ohne.strangErgebnisse[1].drosselDruckPa, ohne.maxDruckverlustPa);

    // a tie: only the first is critical, the second stays open without throttling
    auto gleich = hydraulik::verfahrenB({strang(u"A"_s, 800, 12), strang(u"B"_s, 800, 12)}, 7);
    EXPECT_TRUE(gleich.strangErgebnisse[0].istKritisch);
    EXPECT_FALSE(gleich.strangErgebnisse[1].istKritisch);
    EXPECT_EQ(gleich.strangErgebnisse[1].voreinstellung, 8);
    EXPECT_EQ(gleich.strangErgebnisse[1].drosselDruckPa, 0);

    // spread 0: the error, and the flows of 7 K
    auto null = hydraulik::verfahrenB({strang(u"A"_s, 1000, 5)}, 0);
    EXPECT_EQ(null.hinweise.value(0),
              u"FEHLER: Temperaturspreizung muss > 0 K sein (Wärmeerzeuger prüfen)."_s);
    EXPECT_NEAR(null.strangErgebnisse[0].volumenstromLh, 124.5, 0.05);
    EXPECT_FALSE(null.ausgeglichen());
}

// No circuit with demand: every value 0, all valves open, the smallest pump's text, and the
// result is not reported as balanced, since no water was balanced at all.
TEST(HydraulikEngine, OhneBedarfNichtAusgeglichen)
{
    auto e = hydraulik::verfahrenB({strang(u"Flur"_s, 0, 5), strang(u"Abstell"_s, -10, 5)}, 7);
    ASSERT_EQ(e.strangErgebnisse.size(), 2);
    EXPECT_TRUE(e.strangErgebnisse[0].istKritisch);
    for (const StrangErgebnis &s : e.strangErgebnisse) {
        EXPECT_EQ(s.volumenstromLh, 0);
        EXPECT_EQ(s.druckverlustPa, 0);
        EXPECT_EQ(s.voreinstellung, 8);
        EXPECT_DOUBLE_EQ(s.kvWert, 0.9);
    }
    EXPECT_EQ(e.hinweise.value(0),
              u"Hinweis: Strang \"Flur\" hat Bedarf 0 W → wird übersprungen."_s);
    EXPECT_EQ(e.pumpe.foerderhoeheM, 0);
    EXPECT_EQ(e.pumpe.leistungW, 0);
    EXPECT_EQ(e.pumpe.empfehlung.value_or(QString()).left(13), u"Wilo Para 15/"_s);
    EXPECT_FALSE(e.ausgeglichen());
}

TEST(HydraulikEngine, VerfahrenA)
{
    EXPECT_EQ(hydraulik::verfahrenA({}, 7).hinweise,
              QStringList {u"FEHLER: Keine Raumheizlasten übergeben (Verfahren A)."_s});
    // two rooms of one name stay two circuits, so the pump carries both flows
    const auto e = hydraulik::verfahrenA({{u"Bad"_s, 900}, {u"Bad"_s, 600}, {u"Flur"_s, 0}}, 7);
    EXPECT_FALSE(e.verfahrenB);
    ASSERT_EQ(e.strangErgebnisse.size(), 2);
    EXPECT_NEAR(e.pumpe.volumenstromGesamtM3H,
                (hydraulik::volumenstromLh(900, 7) + hydraulik::volumenstromLh(600, 7)) / 1000,
                1e-12);
    const auto nurNull = hydraulik::verfahrenA({{u"Flur"_s, 0}}, 7);
    EXPECT_FALSE(nurNull.verfahrenB);
    EXPECT_EQ(nurNull.hinweise, QStringList {u"FEHLER: Keine Stränge definiert."_s});
}

TEST(HydraulikEngine, PumpenEmpfehlung)
{
    struct Fall
    {
        double lh;
        double pa;
        QString anfang;
    };
    for (const Fall &f : {Fall {1000, 2 * 9692.28, u"Wilo Para 15/7"_s},
                          Fall {1001, 9692.28, u"Wilo Para 25/6"_s},
                          Fall {2500, 4 * 9692.28, u"Wilo Para 25/6"_s},
                          Fall {4000, 6 * 9692.28, u"Wilo Para 25/7"_s},
                          Fall {4001, 9692.28, u"Größenberechnung"_s},
                          Fall {500, 6.01 * 9692.28, u"Größenberechnung"_s}}) {
        const Pumpe p = hydraulik::pumpeAuslegen(f.lh, f.pa);
        EXPECT_TRUE(p.empfehlung.value_or(QString()).startsWith(f.anfang)) << f.lh << " " << f.pa;
    }
}

TEST(HydraulikEngine, AutoStrang)
{
    struct Fall
    {
        QPointF raum;
        double bedarfW;
        double laengeM;
        RohrTyp typ;
    };
    for (const Fall &f : {Fall {{0, 0}, 300, 4, RohrTyp::mehrschicht16},
                          Fall {{3, -2}, 600, 11.5, RohrTyp::mehrschicht20},
                          Fall {{10, 0}, 1000, 23, RohrTyp::mehrschicht26},
                          Fall {{INFINITY, 0}, 1000, 4, RohrTyp::mehrschicht26}}) {
        const HydraulischerStrang s =
            hydraulik::autoStrangErzeugen(u"r1"_s, u"Bad"_s, f.raum, {0, 0}, f.bedarfW, 7);
        ASSERT_EQ(s.abschnitte.size(), 1);
        EXPECT_NEAR(s.abschnitte[0].laengeM, f.laengeM, 1e-9) << f.raum.x();
        EXPECT_EQ(s.abschnitte[0].rohrTyp, f.typ) << f.bedarfW;
        EXPECT_EQ(s.abschnitte[0].anzahlBoegen90, 4);
        EXPECT_EQ(s.abschnitte[0].anzahlTStueckeTrennung, 1);
        EXPECT_EQ(s.raumId, u"r1"_s);
        EXPECT_EQ(s.ventilTyp, VentilTyp::danfossRaN);
    }
}

} // namespace hydraulikengintest
