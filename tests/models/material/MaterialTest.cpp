#include "models/material/Material.h"

#include "kern/json/Json.h"
#include "kern/json/Schema.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Material materialTestLies(const char *text)
{
    return json::lese<Material>(json::lies(QByteArray(text)));
}

} // namespace

TEST(Material, LeeresObjekt)
{
    const Material a = materialTestLies("{}");
    const Material b = materialTestLies("{}");
    EXPECT_EQ(a.bezeichnung, u"Material"_s);
    EXPECT_EQ(a.id.size(), 36);
    EXPECT_NE(a.id, b.id);
    EXPECT_FALSE(a.kategorie || a.optik || a.licht || a.bauphysik || a.akustik || a.brandschutz
                 || a.kosten || a.schraffur);
    const json::Json j = json::schreibe(a);
    EXPECT_EQ(j.size(), 2u);
    EXPECT_TRUE(j.contains("id") && j.contains("bezeichnung"));
}

TEST(Material, AspekteMitStandardwerten)
{
    const Material m = materialTestLies(
        R"({"kategorie":"Beton","bauphysik":{},"licht":{},"schraffur":{},"akustik":{},
            "brandschutz":{"euroklasse":"A1","rauch":"s2","abtropf":3},"geaendertAm":"x"})");
    EXPECT_FALSE(m.kategorie);
    EXPECT_DOUBLE_EQ(m.bauphysik->lambda, 0.04);
    EXPECT_FALSE(m.bauphysik->rohdichte);
    EXPECT_DOUBLE_EQ(m.licht->rho, 0.5);
    EXPECT_EQ(m.schraffur->pattern, u"leer"_s);
    EXPECT_DOUBLE_EQ(m.schraffur->linienAbstandPx, 6);
    EXPECT_DOUBLE_EQ(m.schraffur->linienBreitePx, 0.5);
    EXPECT_EQ(m.schraffur->linienFarbeHex, 0);
    EXPECT_DOUBLE_EQ(m.schraffur->winkelGrad, 45);
    EXPECT_EQ(m.akustik->alpha, QList<double>(6, 0.0));
    EXPECT_DOUBLE_EQ(m.akustik->alphaMittel(), 0.0);
    EXPECT_FALSE(m.brandschutz->euroklasse);
    EXPECT_EQ(m.brandschutz->klassenString(), u"s2"_s);
    EXPECT_FALSE(json::schreibe(m).contains("geaendertAm"));
}

TEST(Material, AlphaUndFarbwerte)
{
    EXPECT_EQ(materialTestLies(R"({"akustik":{"alpha":[0.1,"x",0.3]}})").akustik->alpha,
              (QList<double> {0.1, 0.3, 0, 0, 0, 0}));
    EXPECT_EQ(materialTestLies(R"({"akustik":{"alpha":[1,2,3,4,5,6,7,8]}})").akustik->alpha,
              (QList<double> {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(materialTestLies(R"({"optik":{"rgbHex":16777215.9}})").optik->rgbHex, 16777215);
    EXPECT_FALSE(materialTestLies(R"({"kosten":{"preisStand":"gestern"}})").kosten->preisStand);
    EXPECT_EQ(materialTestLies(R"({"kosten":{"preisStand":"2025-04-01T00:00:00.000"}})")
                  .kosten->preisStand,
              QDateTime(QDate(2025, 4, 1), QTime(0, 0)));
}

TEST(Material, FalscheArtIstFehler)
{
    for (const char *text : {R"({"optik":{"rgbHex":"FFFFFF"}})",
                             R"({"kosten":{"preisStand":5}})",
                             R"({"bezeichnung":3})",
                             R"({"licht":"hell"})",
                             R"({"bauphysik":{"lambda":"0,04"}})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)materialTestLies(text), json::LeseFehler);
    }
}

TEST(Material, SchreibenUndLesen)
{
    Material m;
    m.bezeichnung = u"Putz"_s;
    m.kategorie = MaterialKategorie::putz;
    m.quelle = u"Hersteller"_s;
    m.optik = MaterialOptik {0xEEDDCC, u"putz.png"_s, {}, {}, 0.1, 0.5, 0.5};
    m.brandschutz = MaterialBrandschutz {
        EuroBrandklasse::a2, RauchKlasse::s1, BrennAbtropfKlasse::d0, u"F30"_s};
    MaterialKosten k;
    k.preisProQM = 12.5;
    k.preisStand = QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5));
    m.kosten = k;
    const json::Json j = json::schreibe(m);
    EXPECT_EQ(j.at("kategorie"), "putz");
    EXPECT_EQ(j.at("brandschutz").at("euroklasse"), "a2");
    EXPECT_FALSE(j.contains("eigentuemerId"));
    EXPECT_FALSE(j.contains("freigegebeneUids"));
    EXPECT_EQ(m.brandschutz->klassenString(), u"A2-s1-d0"_s);
    EXPECT_EQ(json::lese<Material>(j), m);

    Material geteilt = m;
    geteilt.eigentuemerId = u"u1"_s;
    json::Json jg = json::schreibe(geteilt);
    EXPECT_EQ(jg.at("eigentuemerId"), "u1");
    jg.erase("eigentuemerId");
    EXPECT_EQ(jg, j);
}

TEST(Material, ReflexionsgradBleibtImBereich)
{
    Material m;
    EXPECT_FALSE(material::reflexionsgrad(m));
    for (const auto &[gespeichert, erwartet] :
         {std::pair {0.7, 0.7}, std::pair {1.4, 1.0}, std::pair {-0.2, 0.0}}) {
        m.licht = MaterialLicht {gespeichert};
        EXPECT_EQ(material::reflexionsgrad(m), erwartet);
    }
}
