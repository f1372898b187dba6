#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"
#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/GelaenderInstanz.h"
#include "models/elemente/SchachtInstanz.h"
#include "models/elemente/SchornsteinInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/TreppeInstanz.h"

#include <limits>

using namespace Qt::StringLiterals;
using elementtest::parse;

// A record with every optional field at its default writes only the always-written keys.
TEST(ArchitekturElemente, StandardwerteSchreibenNurDiePflichtschluessel)
{
    struct Fall
    {
        QStringList soll;
        QStringList ist;
    };
    const Fall faelle[] = {
        {{u"id"_s,
          u"antrittM"_s,
          u"austrittM"_s,
          u"anzahlSteigungen"_s,
          u"laufbreiteM"_s,
          u"auftrittM"_s,
          u"steigungM"_s},
         elementtest::schluessel(json::schreibe(TreppeInstanz {}))},
        {{u"id"_s,
          u"schachtPolygon"_s,
          u"anzahlHaltestellen"_s,
          u"nutzlastKg"_s,
          u"fahrgeschwindigkeitMps"_s},
         elementtest::schluessel(json::schreibe(AufzugInstanz {}))},
        {{u"id"_s, u"punkteM"_s, u"hoeheM"_s},
         elementtest::schluessel(json::schreibe(GelaenderInstanz {}))},
        {{u"id"_s, u"positionM"_s, u"abmessungXM"_s, u"abmessungYM"_s},
         elementtest::schluessel(json::schreibe(StuetzeInstanz {}))},
        {{u"id"_s,
          u"positionM"_s,
          u"aussenBreiteM"_s,
          u"aussenTiefeM"_s,
          u"lichterQuerschnittMm"_s,
          u"hoeheUeberFirstM"_s},
         elementtest::schluessel(json::schreibe(SchornsteinInstanz {}))},
        {{u"id"_s, u"polygon"_s}, elementtest::schluessel(json::schreibe(SchachtInstanz {}))},
    };
    for (const auto &fall : faelle)
        EXPECT_EQ(fall.ist, fall.soll);
    const json::Json aufzug = json::schreibe(AufzugInstanz {});
    EXPECT_EQ(aufzug["anzahlHaltestellen"], 3);
    EXPECT_EQ(aufzug["nutzlastKg"], 630);
    EXPECT_EQ(elementtest::text(aufzug["fahrgeschwindigkeitMps"]), "1.0");
}

TEST(ArchitekturElemente, WerteNebenDemStandard)
{
    AufzugInstanz aufzug;
    aufzug.barrierefrei = false;
    EXPECT_EQ(json::schreibe(aufzug)["barrierefrei"], false);
    EXPECT_TRUE(json::lese<AufzugInstanz>(parse("{}")).barrierefrei);

    GelaenderInstanz gelaender;
    EXPECT_FALSE(json::schreibe(gelaender).contains("stababstandM"));
    gelaender.stababstandM = 0.10;
    EXPECT_EQ(json::schreibe(gelaender)["stababstandM"], 0.10);

    StuetzeInstanz stuetze;
    stuetze.rotationXGrad = 15;
    const json::Json s = json::schreibe(stuetze);
    EXPECT_TRUE(s.contains("rotationXGrad"));
    EXPECT_FALSE(s.contains("winkelGrad") || s.contains("rotationYGrad"));
    EXPECT_EQ(json::lese<StuetzeInstanz>(parse(R"({"positionM":{"x":0,"y":0},"abmessungXM":1})"))
                  .abmessungXM,
              1.0);

    SchornsteinInstanz schornstein;
    schornstein.anzahlZuege = 2;
    EXPECT_EQ(json::schreibe(schornstein)["anzahlZuege"], 2);

    // NaN counts as differing from the default; it is written as null, never as text JSON lacks
    TreppeInstanz treppe;
    treppe.gelaenderHoeheM = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(json::schreibe(treppe)["gelaenderHoeheM"].is_null());
    EXPECT_EQ(json::lese<TreppeInstanz>(json::schreibe(treppe)).gelaenderHoeheM, 0.9);
}

TEST(ArchitekturElemente, LesenIstStrengBeiArten)
{
    const auto treppe = json::lese<TreppeInstanz>(parse(
        R"({"antrittM":{"x":0,"y":0},"austrittM":{"x":0,"y":3},"typ":"Podest","richtung":"abwaerts"})"));
    EXPECT_EQ(treppe.typ, TreppenTyp::geradLaeufig);
    EXPECT_EQ(treppe.richtung, TreppenRichtung::abwaerts);
    EXPECT_TRUE(treppe.zwischenpunkteM.isEmpty());
    struct Fall
    {
        QString pfad;
        QString erwartet;
    };
    const Fall faelle[] = {
        {elementtest::fehlerPfad<TreppeInstanz>(parse(R"({"austrittM":{"x":0,"y":3}})")),
         u"$.antrittM"_s},
        {elementtest::fehlerPfad<TreppeInstanz>(parse(
             R"({"antrittM":{"x":0,"y":0},"austrittM":{"x":0,"y":3},"anzahlSteigungen":18.0})")),
         u"$.anzahlSteigungen"_s},
        {elementtest::fehlerPfad<AufzugInstanz>(parse(R"({"tuerKanteIndex":1.0})")),
         u"$.tuerKanteIndex"_s},
        {elementtest::fehlerPfad<SchornsteinInstanz>(
             parse(R"({"positionM":{"x":0,"y":0},"anzahlZuege":2.0})")),
         u"$.anzahlZuege"_s},
        {elementtest::fehlerPfad<StuetzeInstanz>(parse(R"({"positionM":{"x":0}})")),
         u"$.positionM.y"_s},
        {elementtest::fehlerPfad<SchachtInstanz>(parse(R"({"durchgaengig":"nein"})")),
         u"$.durchgaengig"_s},
        {elementtest::fehlerPfad<GelaenderInstanz>(parse(R"({"typ":2})")), u"$.typ"_s},
    };
    for (const auto &fall : faelle)
        EXPECT_EQ(fall.pfad, fall.erwartet);
}

TEST(ArchitekturElemente, Bezeichnungen)
{
    EXPECT_EQ(elemente::anzeige(TreppenTyp::aussentreppe), u"Außentreppe"_s);
    EXPECT_EQ(elemente::anzeige(AufzugTyp::mrl), u"Maschinenraumlos"_s);
    EXPECT_EQ(elemente::anzeige(GelaenderTyp::glasgelaender), u"Glasgeländer"_s);
    EXPECT_EQ(elemente::anzeige(StuetzenQuerschnitt::hProfil), u"H-Profil"_s);
    EXPECT_EQ(elemente::anzeige(SchornsteinBrennstoff::oel), u"Öl"_s);
    EXPECT_EQ(elemente::anzeige(SchachtTyp::muell), u"Müllabwurf"_s);
}
