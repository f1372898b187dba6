#include "models/elemente/PvAnlage.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(PvAnlage, NurBezeichnung)
{
    const auto a = json::lese<PvAnlage>(parse(R"({"bezeichnung":"Dach"})"));
    EXPECT_FALSE(a.id.isEmpty());
    EXPECT_TRUE(a.dachPolygonM.isEmpty());
    EXPECT_EQ(a.dachneigungGrad, 30.0);
    EXPECT_EQ(a.ausrichtung, DachAusrichtung::sued);
    EXPECT_FALSE(a.speicher);
    EXPECT_EQ(a.verschattungsFaktor, 0.97);
    EXPECT_EQ(a.eigenverbrauchsAnteil, 0.3);
    EXPECT_EQ(a.jahresVerbrauchKwh, 4000.0);
    EXPECT_EQ(
        elementtest::schluessel(json::schreibe(a)),
        (QStringList {
            u"id"_s, u"bezeichnung"_s, u"dachPolygonM"_s, u"dachneigungGrad"_s, u"ausrichtung"_s}));
}

TEST(PvAnlage, SpitzenleistungZaehltJedeModulkopie)
{
    PvAnlage a;
    EXPECT_EQ(a.kwpGesamt(), 0.0);
    PvModulPlatzierung p;
    p.modul.pNennWp = 400;
    for (int i = 0; i < 20; ++i)
        a.moduleinheiten.append(p);
    EXPECT_DOUBLE_EQ(a.kwpGesamt(), 8.0);
    EXPECT_FALSE(json::schreibe(p).contains("drehungGrad"));
    p.drehungGrad = 90;
    EXPECT_EQ(json::schreibe(p)["drehungGrad"], 90.0);
}

TEST(PvAnlage, KomponentenLesen)
{
    constexpr double toleranz = 1e-9; // 0.92 times 10 in binary
    const auto s = json::lese<PvSpeicher>(
        parse(R"({"hersteller":"A","modellbezeichnung":"B","kapazitaetBruttoKwh":10})"));
    EXPECT_NEAR(s.kapazitaetNutzKwh, 9.2, toleranz);
    EXPECT_TRUE(json::schreibe(s).contains("kapazitaetNutzKwh"));
    EXPECT_EQ(json::lese<PvModul>(parse(R"({"hersteller":"A","modellbezeichnung":"B","typ":"CIGS",)"
                                        R"("pNennWp":400,"breiteMm":1000,"hoeheMm":1700})"))
                  .typ,
              PvModulTyp::monokristallin);
    EXPECT_EQ(json::lese<PvWechselrichter>(
                  parse(R"({"hersteller":"A","modellbezeichnung":"B","pNennW":5000})"))
                  .typ,
              WechselrichterTyp::stringWr);
    EXPECT_EQ(json::lese<PvAnlage>(parse(R"({"ausrichtung":"oben"})")).ausrichtung,
              DachAusrichtung::sued);
    EXPECT_EQ(
        json::lese<Wallbox>(parse(R"({"hersteller":"A","modellbezeichnung":"B"})")).steckerTyp,
        u"Typ 2"_s);
}

TEST(PvAnlage, Fehler)
{
    struct Fall
    {
        QString pfad;
        QString erwartet;
    };
    const Fall faelle[] = {
        {elementtest::fehlerPfad<PvModul>(parse(R"({"hersteller":"A","modellbezeichnung":"B",)"
                                                R"("pNennWp":400.0,"breiteMm":1,"hoeheMm":1})")),
         u"$.pNennWp"_s},
        {elementtest::fehlerPfad<PvModul>(
             parse(R"({"hersteller":"A","pNennWp":400,"breiteMm":1,"hoeheMm":1})")),
         u"$.modellbezeichnung"_s},
        {elementtest::fehlerPfad<PvAnlage>(parse(R"({"dachneigungGrad":"flach"})")),
         u"$.dachneigungGrad"_s},
        {elementtest::fehlerPfad<PvAnlage>(
             parse(R"({"moduleinheiten":[{"positionM":{"x":0,"y":0}}]})")),
         u"$.moduleinheiten[0].modul"_s},
        {elementtest::fehlerPfad<PvSpeicher>(
             parse(R"({"hersteller":"A","modellbezeichnung":"B"})")),
         u"$.kapazitaetBruttoKwh"_s},
    };
    for (const auto &fall : faelle)
        EXPECT_EQ(fall.pfad, fall.erwartet);
}

TEST(PvAnlage, Anzeigen)
{
    PvWechselrichter wr;
    wr.hersteller = u"Wandel"_s;
    wr.modellbezeichnung = u"W10"_s;
    wr.pNennW = 10000;
    EXPECT_EQ(wr.anzeige(), u"Wandel W10 (10,0 kW)"_s);
    Wallbox wb;
    wb.hersteller = u"Lader"_s;
    wb.modellbezeichnung = u"L"_s;
    wb.pMaxKw = 22;
    EXPECT_EQ(wb.anzeige(), u"Lader L (22,0 kW)"_s);
    PvModul m;
    m.hersteller = u"S"_s;
    m.modellbezeichnung = u"M"_s;
    m.pNennWp = 400;
    EXPECT_EQ(m.anzeige(), u"S M (400 Wp)"_s);
    PvSpeicher s;
    s.hersteller = u"A"_s;
    s.modellbezeichnung = u"B"_s;
    s.kapazitaetBruttoKwh = 10.25;
    EXPECT_EQ(s.anzeige(), u"A B (10,3 kWh)"_s);
    EXPECT_EQ(elemente::ertragsKorrektur(DachAusrichtung::nordost), 0.76);
    EXPECT_EQ(elemente::anzeige(WechselrichterTyp::hybridWr), u"Hybrid-WR (PV+Speicher)"_s);
}
