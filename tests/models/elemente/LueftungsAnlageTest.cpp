#include "models/elemente/LueftungsAnlage.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"
#include "models/elemente/LueftungsRaumErgebnis.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(LueftungsAnlage, LeeresObjekt)
{
    const auto a = json::lese<LueftungsAnlage>(parse("{}"));
    EXPECT_EQ(a.typ, LueftungsAnlagenTyp::kwlZentral);
    EXPECT_EQ(a.wrgWirkungsgrad, 0.85);
    EXPECT_EQ(a.pSpezWattProMpH, 0.45);
    EXPECT_TRUE(a.sommerBypass);
    EXPECT_EQ(a.standortM, std::nullopt);
    EXPECT_EQ(elementtest::schluessel(json::schreibe(a)),
              (QStringList {u"id"_s, u"typ"_s, u"volumenstromNennMpH"_s, u"wrgWirkungsgrad"_s}));
}

TEST(LueftungsAnlage, WaermerueckgewinnungNachArt)
{
    EXPECT_EQ(json::lese<LueftungsAnlage>(parse(R"({"typ":"kwlDezentral"})")).wrgWirkungsgrad, 0.7);
    EXPECT_EQ(json::lese<LueftungsAnlage>(parse(R"({"typ":"zuluftanlage"})")).wrgWirkungsgrad, 0.0);
    EXPECT_EQ(json::lese<LueftungsAnlage>(parse(R"({"typ":"wind"})")).typ,
              LueftungsAnlagenTyp::kwlZentral);
    EXPECT_EQ(LueftungsAnlage::neu(LueftungsAnlagenTyp::kwlDezentral).wrgWirkungsgrad, 0.7);
    LueftungsAnlage a;
    a.sommerBypass = false;
    EXPECT_EQ(json::schreibe(a)["sommerBypass"], false);
    EXPECT_EQ(elemente::wrgBeschreibung(a), u"WRG η=85 %"_s);
    EXPECT_EQ(elemente::wrgBeschreibung(LueftungsAnlage::neu(LueftungsAnlagenTyp::abluftanlage)),
              u"keine WRG"_s);
    EXPECT_EQ(elementtest::fehlerPfad<LueftungsAnlage>(parse(R"({"versorgteRaumIds":[1]})")),
              u"$.versorgteRaumIds[0]"_s);
    EXPECT_EQ(elementtest::fehlerPfad<LueftungsAnlage>(parse(R"({"standortM":{"x":1}})")),
              u"$.standortM.y"_s);
    EXPECT_EQ(elemente::anzeige(LueftungsBerechnungsMethode::en16798Nwg), u"EN 16798-1"_s);
}
