#include "logik/gebaeudetechnik/PvEngines.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

PvModul modul(int wp, int breite = 1041, int hoehe = 1722)
{
    PvModul m;
    m.pNennWp = wp;
    m.breiteMm = breite;
    m.hoeheMm = hoehe;
    return m;
}

PvAnlage anlage(int module, int wp)
{
    PvAnlage a;
    for (int i = 0; i < module; ++i) {
        PvModulPlatzierung p;
        p.modul = modul(wp);
        a.moduleinheiten.append(p);
    }
    return a;
}

const QList<QPointF> standardDach {{0, 0}, {10, 0}, {10, 8}, {0, 8}};

} // namespace

TEST(Pv, ErtragUndWirtschaftlichkeit)
{
    PvAnlage a = anlage(32, 400);
    PvWechselrichter wr;
    wr.euWirkungsgrad = 0.974;
    a.wechselrichter = {wr};
    const auto e = pv::berechneErtrag(a);
    EXPECT_DOUBLE_EQ(e.kwp, 12.8);
    EXPECT_NEAR(e.jahresertragKwh, 12697.84, 0.005);
    const auto w = pv::berechneWirtschaftlichkeit(a, e);
    EXPECT_DOUBLE_EQ(w.einspeiseverguetungCtProKwh, 6.88);
    EXPECT_NEAR(w.einspeiseErloesEurProJahr, 611.53, 0.005);
    EXPECT_NEAR(w.ersparnisEigenverbrauchEurProJahr, 1333.27, 0.005);
    EXPECT_NEAR(w.nutzenEurProJahr, 1944.80, 0.005);

    const auto leer = pv::berechneErtrag(PvAnlage {});
    EXPECT_DOUBLE_EQ(leer.jahresertragKwh, 0);
    EXPECT_DOUBLE_EQ(pv::berechneWirtschaftlichkeit(PvAnlage {}, leer).einspeiseverguetungCtProKwh,
                     7.94);
}

// The steps are the partial feed-in tariffs the Bundesnetzagentur published for systems on
// buildings commissioned 1 Feb to 31 Jul 2025 (EEG 2023): up to 10 kWp 7.94, up to 40 kWp
// 6.88, up to 100 kWp 5.62 ct/kWh.
TEST(Pv, TarifstufenSpeicherNeigungWechselrichter)
{
    const struct
    {
        double kwp;
        double ct;
    } stufen[] = {{10, 7.94}, {40, 6.88}, {40.01, 5.62}};
    for (const auto &s : stufen)
        EXPECT_DOUBLE_EQ(
            pv::berechneWirtschaftlichkeit({}, {s.kwp, 1000}).einspeiseverguetungCtProKwh, s.ct)
            << s.kwp;
    PvAnlage mitSpeicher;
    mitSpeicher.speicher = PvSpeicher {};
    const struct
    {
        double anteil;
        double quote;
    } anteile[] = {{0.3, 0.6}, {0.8, 0.8}, {1.5, 1.0}};
    for (const auto &f : anteile) {
        mitSpeicher.eigenverbrauchsAnteil = f.anteil;
        EXPECT_DOUBLE_EQ(
            pv::berechneWirtschaftlichkeit(mitSpeicher, {5, 1000}).eigenverbrauchsquote, f.quote);
    }
    PvAnlage ohne;
    ohne.eigenverbrauchsAnteil = -0.2;
    EXPECT_DOUBLE_EQ(pv::berechneWirtschaftlichkeit(ohne, {5, 1000}).eigenverbrauchsquote, 0);

    EXPECT_DOUBLE_EQ(pv::spezifischerErtragKwhProKwpA(DachAusrichtung::sued, -5), 1050 * 0.9);
    EXPECT_DOUBLE_EQ(pv::spezifischerErtragKwhProKwpA(DachAusrichtung::sued, 100), 1050 * 0.7);
    EXPECT_DOUBLE_EQ(pv::spezifischerErtragKwhProKwpA(DachAusrichtung::sued, 60), 1050 * 0.94);
    EXPECT_NEAR(pv::spezifischerErtragKwhProKwpA(DachAusrichtung::sued, 45), 1050 * 0.99, 1e-9);

    PvAnlage zwei = anlage(10, 1000);
    zwei.verschattungsFaktor = 1;
    PvWechselrichter a, b;
    a.euWirkungsgrad = 0.97;
    b.euWirkungsgrad = 0.98;
    zwei.wechselrichter = {a, b};
    EXPECT_NEAR(pv::berechneErtrag(zwei).jahresertragKwh, 10 * 1050 * 0.975, 1e-9);
    zwei.wechselrichter.clear();
    EXPECT_NEAR(pv::berechneErtrag(zwei).jahresertragKwh, 10 * 1050 * 0.96, 1e-9);
}

TEST(Pv, DachbelegungUndGrenzen)
{
    const auto l = pv::autoLayoutAufDach(standardDach, modul(400));
    ASSERT_TRUE(l);
    ASSERT_EQ(l->size(), 32);
    EXPECT_NEAR(l->front().positionM.x(), 0.9205, 1e-9);
    EXPECT_NEAR(l->front().positionM.y(), 1.261, 1e-9);
    EXPECT_EQ(pv::autoLayoutAufDach(standardDach, modul(400, 1134, 1722))->size(), 28);
    EXPECT_EQ(pv::autoLayoutAufDach(standardDach, modul(400, 1046, 1812))->size(), 24);
    EXPECT_TRUE(pv::autoLayoutAufDach({{0, 0}, {0.8, 0}, {0.8, 5}, {0, 5}}, modul(400))->isEmpty());
    EXPECT_TRUE(pv::autoLayoutAufDach({{0, 0}, {10, 0}}, modul(400))->isEmpty());

    // an L: only centres inside the L stay
    const QList<QPointF> l_form {{0, 0}, {10, 0}, {10, 4}, {5, 4}, {5, 8}, {0, 8}};
    const auto lf = pv::autoLayoutAufDach(l_form, modul(400));
    ASSERT_TRUE(lf);
    EXPECT_LT(lf->size(), 32);
    for (const PvModulPlatzierung &p : *lf)
        EXPECT_TRUE(pv::punktImPolygon(p.positionM, l_form));

    // a field of modules far beyond any roof is refused, not built
    EXPECT_FALSE(pv::autoLayoutAufDach({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, modul(400)));
}

// rechnerphotovoltaik.de, "Dachausrichtung": the yearly feed-in of a 1 kWp system in Munich is
// 1044 kWh facing south, 997 kWh south-west, 987 kWh south-east and 859 kWh west (tilt not
// stated). Our yield has no location: its 1050 kWh/kWp stand for the German mean, so a sunny
// Munich roof lies some 5 % above our south figure (30°, shading 0.97, inverter 0.974) and no
// more than 10 %. The orientation factors, which hardly depend on the location, agree within
// 2 % for south-west and south-east, and for west (0.82 of south) at the common 30° roof.
TEST(Pv, ErtragGegenVeroeffentlichtenStandortwert)
{
    PvAnlage a = anlage(1, 1000);
    PvWechselrichter wr;
    wr.euWirkungsgrad = 0.974;
    a.wechselrichter = {wr};
    const double sued = pv::berechneErtrag(a).jahresertragKwh;
    EXPECT_GT(1044 / sued, 1.0);
    EXPECT_LT(1044 / sued, 1.10);
    const struct
    {
        DachAusrichtung richtung;
        double kwh;
    } richtungen[] = {{DachAusrichtung::suedwest, 997},
                      {DachAusrichtung::suedost, 987},
                      {DachAusrichtung::west, 859}};
    for (const auto &r : richtungen) {
        a.ausrichtung = r.richtung;
        EXPECT_NEAR(pv::berechneErtrag(a).jahresertragKwh / sued, r.kwh / 1044, 0.02)
            << namensTabelle(r.richtung).name(r.richtung).toStdString();
    }
}

// The yield table by tilt and orientation for Germany as a manufacturer prints it for its
// customers (Yuma Basic 650 manual, section 9 "Optimale Ausrichtung und Neigung"), column south,
// in % of the best yield: 0° 87, 10° 93, 20° 97, 30° 100, 40° 100, 50° 98, 60° 94, 70° 88,
// 80° 80, 90° 69. Our factor is held against it relative to 30°. A straight fall from 30° to
// 90° once put 45° at 0.925 and 60° at 0.85; a flat roof's 0.90 against 87 % is kept.
TEST(Pv, NeigungGegenVeroeffentlichteErtragstabelle)
{
    const struct
    {
        double grad;
        double prozent;
        double toleranz;
    } tabelle[] = {{0, 87, 0.035},
                   {10, 93, 0.01},
                   {20, 97, 0.01},
                   {30, 100, 0.01},
                   {40, 100, 0.01},
                   {50, 98, 0.01},
                   {60, 94, 0.01},
                   {70, 88, 0.01},
                   {80, 80, 0.01},
                   {90, 69, 0.015}};
    const double bei30 = pv::spezifischerErtragKwhProKwpA(DachAusrichtung::sued, 30);
    for (const auto &z : tabelle)
        EXPECT_NEAR(pv::spezifischerErtragKwhProKwpA(DachAusrichtung::sued, z.grad) / bei30,
                    z.prozent / 100,
                    z.toleranz)
            << z.grad << "°";
    // the factor never rises again on the way to the facade
    double vorher = 1050;
    for (int grad = 40; grad <= 90; ++grad) {
        const double f = pv::spezifischerErtragKwhProKwpA(DachAusrichtung::sued, grad);
        EXPECT_LE(f, vorher) << grad;
        vorher = f;
    }
}

// The same table, column 90° from south (east or west), in % of the best yield: 0° 87, 10° 87,
// 20° 85, 30° 82, 40° 79, 50° 75, 60° 70, 90° 48. Held against it relative to south at the same
// tilt: one factor 0.88 for every tilt put the 30° roof at 88 % and the 45° roof at 87 %.
// Vaillant's heating glossary ("Ausrichtung von Photovoltaik-Anlagen") gives about 80 % for east
// or west at 25° to 40°.
TEST(Pv, OstWestGegenVeroeffentlichteErtragstabelle)
{
    const struct
    {
        double grad;
        double west;
        double sued;
    } tabelle[] = {{0, 87, 87},
                   {10, 87, 93},
                   {20, 85, 97},
                   {30, 82, 100},
                   {40, 79, 100},
                   {50, 75, 98},
                   {60, 70, 94},
                   {90, 48, 69}};
    for (const auto &z : tabelle)
        for (const DachAusrichtung r : {DachAusrichtung::west, DachAusrichtung::ost}) {
            const double verhaeltnis = pv::spezifischerErtragKwhProKwpA(r, z.grad)
                / pv::spezifischerErtragKwhProKwpA(DachAusrichtung::sued, z.grad);
            EXPECT_NEAR(verhaeltnis, z.west / z.sued, 0.01) << z.grad << "°";
        }
    for (const double grad : {25.0, 32.5, 40.0}) {
        const double anteil = pv::spezifischerErtragKwhProKwpA(DachAusrichtung::west, grad)
            / pv::spezifischerErtragKwhProKwpA(DachAusrichtung::sued, 30);
        EXPECT_NEAR(anteil, 0.80, 0.04) << grad << "°";
    }
}
