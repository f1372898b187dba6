#include "ProjektTestHilfen.h"
#include "models/projekt/GrundstueckModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

GebaeudeModel gebaeude(const std::string &zusatz)
{
    return json::lese<GebaeudeModel>(json::Json::parse(
        R"({"id":"g","parentId":"s","bezeichnung":"G","etagen":[])" + zusatz + "}"));
}

GrundstueckModel grundstueck(const std::string &zusatz)
{
    return json::lese<GrundstueckModel>(json::Json::parse(
        R"({"id":"s","parentId":"p","bezeichnung":"S","wartungsfaktor":0.8,"gebaeude":[])" + zusatz
        + "}"));
}

} // namespace

TEST(GebaeudeModel, WerteUndSchreibregeln)
{
    const GebaeudeModel g =
        gebaeude(R"(,"nutzungstyp":"","sonderbauTyp":"Schule","daliTopologie":"x")");
    EXPECT_FALSE(g.nutzungstyp);
    EXPECT_FALSE(g.sonderbauTyp);
    EXPECT_FALSE(g.daliTopologie);
    const json::Json j = json::schreibe(g);
    EXPECT_EQ(projekttest::schluessel(j),
              (std::vector<std::string> {"id",
                                         "parentId",
                                         "bezeichnung",
                                         "baujahr",
                                         "beschreibung",
                                         "etagen",
                                         "gebaeudePolygone",
                                         "sonstigesGatewayHatPsu"}));
    EXPECT_TRUE(j["baujahr"].is_null());
    EXPECT_EQ(j["sonstigesGatewayHatPsu"], false);
    EXPECT_EQ(json::schreibe(gebaeude(R"(,"gelaendeversatzM":0.35)"))["gelaendeversatzM"], 0.35);
    EXPECT_EQ(gebaeude(R"(,"nutzungstyp":"sonderbau")").nutzungstyp,
              GebaeudeNutzungstyp::sonderbau);
    EXPECT_EQ(gebaeudeNutzungstypBezeichnung(GebaeudeNutzungstyp::efh), u"Einfamilienhaus (EFH)"_s);

    for (const char *falsch : {R"(,"baujahr":1975.0)",
                               R"(,"gebaeudePolygone":null)",
                               R"(,"istBarrierefrei":1)",
                               R"(,"dach":[1])"})
        EXPECT_THROW((void)gebaeude(falsch), json::LeseFehler) << falsch;
}

TEST(GebaeudeModel, UmrisseAusDenEtagen)
{
    const auto etage = [](const char *id, const char *polygone) {
        return std::string(R"({"id":")") + id
            + R"(","parentId":"g","bezeichnung":"E","deckenhoehe":2.5,"raeume":[])" + polygone
            + "}";
    };
    const std::string etagen = R"(,"etagen":[)" + etage("e1", R"(,"gebaeudePolygone":[])") + ","
        + etage("e2", R"(,"gebaeudePolygone":[{"id":"p2","punkte":[]}])") + "]";
    const json::Json ohne =
        json::Json::parse(R"({"id":"g","parentId":"s","bezeichnung":"G")" + etagen + "}");
    EXPECT_EQ(json::lese<GebaeudeModel>(ohne).gebaeudePolygone[0].id, u"p2"_s);
    json::Json leer = ohne;
    leer["gebaeudePolygone"] = json::Json::array();
    EXPECT_TRUE(json::lese<GebaeudeModel>(leer).gebaeudePolygone.empty());
}

TEST(GrundstueckModel, WerteUndSchreibregeln)
{
    const GrundstueckModel s = grundstueck("");
    const json::Json j = json::schreibe(s);
    EXPECT_EQ(projekttest::schluessel(j),
              (std::vector<std::string> {"id",
                                         "parentId",
                                         "bezeichnung",
                                         "beschreibung",
                                         "wartungsfaktor",
                                         "breitengrad",
                                         "laengengrad",
                                         "gebaeude",
                                         "gelaendePolygone"}));
    EXPECT_TRUE(j["breitengrad"].is_null());
    const GrundstueckModel mit =
        grundstueck(R"(,"gelaendeLuxGitter":[[1,2]],"fassadenPatchLux":[])");
    EXPECT_EQ(mit.gelaendeLuxGitter, (projekt::Gitter {{1.0, 2.0}}));
    EXPECT_EQ(json::schreibe(mit)["gelaendeLuxGitter"][0][0], 1.0);
    EXPECT_TRUE(json::schreibe(mit).contains("fassadenPatchLux"));
    for (const char *falsch : {R"(,"gelaendePolygone":null)",
                               R"(,"fassadenPatchLux":[1])",
                               R"(,"wartungsfaktor":"0,8")"})
        EXPECT_THROW((void)grundstueck(falsch), json::LeseFehler) << falsch;
}

// Nested records are read as records: a value this build does not know is an error, and the
// outlines of the older layout are checked as the current ones are, so that what is read is
// written back in a form that reads again.
TEST(GebaeudeModel, VerschachtelteListenAlsRecords)
{
    EXPECT_THROW((void)gebaeude(R"(,"hakKonfiguration":{"nennstrom":"a77"})"), json::LeseFehler);
    EXPECT_THROW((void)grundstueck(R"(,"hakKonfiguration":{"nennstrom":"a77"})"), json::LeseFehler);
    const auto mitAltenUmrissen = [](const std::string &polygone) {
        return R"(,"etagen":[{"id":"e","parentId":"g","bezeichnung":"E","deckenhoehe":2.5,)"
               R"("raeume":[],"gebaeudePolygone":)"
            + polygone + "}]";
    };
    EXPECT_THROW((void)gebaeude(mitAltenUmrissen(R"([{"id":"p","punkte":[{"dx":"x"}]}])")),
                 json::LeseFehler);
    const GebaeudeModel g =
        gebaeude(mitAltenUmrissen(R"([{"id":"p","punkte":[{"dx":1,"dy":2}],"neu":1}])"));
    ASSERT_EQ(g.gebaeudePolygone.size(), 1);
    EXPECT_EQ(g.gebaeudePolygone[0].punkte, QList<QPointF> {QPointF(1, 2)});
    EXPECT_EQ(json::lese<GebaeudeModel>(json::schreibe(g)), g);
}
