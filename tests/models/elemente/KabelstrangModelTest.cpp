#include "models/elemente/KabelstrangModel.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(KabelstrangModel, OhneAesteUndFehler)
{
    const auto k = json::lese<KabelstrangModel>(
        parse(R"({"id":"k","parentId":"e","bezeichnung":"Zuleitung","typ":"funk"})"));
    EXPECT_TRUE(k.aeste.isEmpty());
    EXPECT_EQ(k.typ, std::nullopt);
    EXPECT_EQ(json::schreibe(k)["aeste"], json::Json::array());
    struct Fall
    {
        const char *json;
        QString pfad;
    };
    const Fall faelle[] = {
        {R"({"id":"k","bezeichnung":"b"})", u"$.parentId"_s},
        {R"({"id":"k","parentId":"e","bezeichnung":"b","aeste":[{"id":"a"}]})",
         u"$.aeste[0].punkte"_s},
        {R"({"id":"k","parentId":"e","bezeichnung":"b","aeste":[{"punkte":[{"dx":1,"dy":1},{"dx":2}]}]})",
         u"$.aeste[0].punkte[1].dy"_s},
        {R"({"id":"k","parentId":"e","bezeichnung":"b","typ":1})", u"$.typ"_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.json);
        EXPECT_EQ(elementtest::fehlerPfad<KabelstrangModel>(parse(fall.json)), fall.pfad);
    }
}

TEST(KabelstrangAst, AlteDeckenmarkeUndFlags)
{
    const auto a = json::lese<KabelstrangAst>(parse(R"({"punkte":[],"kabelkanalAnDecke":true})"));
    EXPECT_FALSE(a.id.isEmpty());
    EXPECT_EQ(a.verlegungsart, KabelVerlegungsart::decke);
    EXPECT_FALSE(json::schreibe(a).contains("kabelkanalAnDecke"));
    EXPECT_TRUE(a.extras.leer());
    EXPECT_EQ(json::lese<KabelstrangAst>(
                  parse(R"({"punkte":[],"verlegungsart":"decke","kabelkanalAnDecke":false})"))
                  .verlegungsart,
              KabelVerlegungsart::decke);
    EXPECT_EQ(json::lese<KabelstrangAst>(parse(R"({"punkte":[],"kabelkanalAnDecke":false})"))
                  .verlegungsart,
              std::nullopt);
    KabelstrangAst ohneFlags;
    EXPECT_EQ(elementtest::schluessel(json::schreibe(ohneFlags)),
              (QStringList {u"id"_s, u"punkte"_s}));
    EXPECT_EQ(elemente::anzeige(KabelVerlegungsart::bruestungskanal), u"Brüstungskanal"_s);
    EXPECT_EQ(elemente::anzeige(KabelstrangTyp::putz), u"Unter Putz"_s);
}
