#include "models/elemente/HakKonfiguration.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(HakKonfiguration, LeeresObjektIstDerStandard)
{
    const auto h = json::lese<HakKonfiguration>(parse("{}"));
    EXPECT_EQ(h, HakKonfiguration {});
    EXPECT_EQ(elementtest::text(json::schreibe(h)),
              R"({"nennstrom":"a35","dreiPhasig":false,"zaehlerAnzahl":1,"zaehlerTyp":"ehz",)"
              R"("spdTyp":"typ2","apzFeld":true,"verdrahtungssatz":true})");
}

TEST(HakKonfiguration, ZaehlerUndPv)
{
    const auto h = json::lese<HakKonfiguration>(
        parse(R"({"zaehlerAnzahl":2.0,"pvEinspeiseZaehlerAnzahl":2,"pvLeistungKWp":8})"));
    EXPECT_EQ(h.zaehlerAnzahl, 2);
    EXPECT_EQ(h.pvLeistungKWp, 8.0);
    const json::Json aus = json::schreibe(h);
    EXPECT_EQ(aus["pvEinspeiseZaehlerAnzahl"], 2);
    EXPECT_EQ(elementtest::text(aus["pvLeistungKWp"]), "8.0");
    EXPECT_FALSE(aus.contains("pvVorhanden"));
    EXPECT_EQ(elementtest::fehlerPfad<HakKonfiguration>(parse(R"({"spdTyp":"typ3"})")),
              u"$.spdTyp"_s);
    EXPECT_EQ(elementtest::fehlerPfad<HakKonfiguration>(parse(R"({"apzFeld":1})")), u"$.apzFeld"_s);
}

TEST(HakKonfiguration, Tabellen)
{
    EXPECT_EQ(elemente::hakNennstromWert(HakNennstrom::a63), 63);
    EXPECT_EQ(elemente::zaehlerTypBezeichnung(ZaehlerTyp::dreiPunkt), u"3-Punkt-Befestigung"_s);
    EXPECT_EQ(elemente::spdTypBezeichnung(SpdTyp::typ1und2), u"Typ 1+2 (kombiniert)"_s);
}
