#include "ProjektTestHilfen.h"
#include "models/projekt/WandModel.h"
#include "models/projekt/WandOeffnung.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using projekttest::lies;

namespace {
const char *wandBasis = R"("id":"w","parentId":"e","startX":0,"startY":0,"endX":3,"endY":4)";

WandModel wand(const std::string &zusatz = {})
{
    return json::lese<WandModel>(json::Json::parse(std::string("{") + wandBasis + zusatz + "}"));
}

const char *oeffnungBasis = R"("id":"o","kanteIndex":1,"positionEntlangM":1,"breiteM":0.9)";

WandOeffnung oeffnung(const std::string &zusatz)
{
    return json::lese<WandOeffnung>(
        json::Json::parse(std::string("{") + oeffnungBasis + zusatz + "}"));
}
} // namespace

TEST(WandModel, MaterialBestimmtStandardwerte)
{
    struct Fall
    {
        std::string zusatz;
        WandMaterial material;
        double dicke, reflexion;
    };
    const Fall faelle[] = {
        {R"(,"material":"beton")", WandMaterial::beton, 0.2, 0.3},
        {R"(,"material":"porenbeton")", WandMaterial::porenbeton, 0.24, 0.65},
        {R"(,"material":"lehm")", WandMaterial::ziegel, 0.24, 0.5},
        {R"(,"material":"beton","dickeM":0.3)", WandMaterial::beton, 0.3, 0.3},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.zusatz);
        const WandModel w = wand(f.zusatz);
        EXPECT_EQ(w.material, f.material);
        EXPECT_DOUBLE_EQ(w.dickeM, f.dicke);
        EXPECT_DOUBLE_EQ(w.reflexionsgrad, f.reflexion);
    }
    EXPECT_EQ(wand(R"(,"typ":"aussenwand")").typ, WandTyp::aussen);
    EXPECT_DOUBLE_EQ(laengeM(wand()), 5);
}

TEST(WandModel, GeschriebeneSchluessel)
{
    const json::Json j = json::schreibe(wand(R"(,"bezeichnung":"","sockelhoeheM":0)"));
    EXPECT_EQ(projekttest::schluessel(j),
              (std::vector<std::string> {"id",
                                         "parentId",
                                         "startX",
                                         "startY",
                                         "endX",
                                         "endY",
                                         "dickeM",
                                         "typ",
                                         "material",
                                         "reflexionsgrad",
                                         "raumIds"}));
}

TEST(WandModel, AussenUndInnen)
{
    struct Fall
    {
        WandTyp typ;
        int raeume;
        bool aussen, innen;
    };
    const Fall faelle[] = {
        {WandTyp::trennwand, 1, true, true},
        {WandTyp::innen, 1, false, true},
        {WandTyp::aussen, 2, true, false},
        {WandTyp::bruestung, 2, false, true},
    };
    for (const auto &f : faelle) {
        WandModel w;
        w.typ = f.typ;
        w.raumIds = QStringList(f.raeume, u"r"_s);
        EXPECT_EQ(istAussenwand(w), f.aussen);
        EXPECT_EQ(istInnenwand(w), f.innen);
    }
}

TEST(WandOeffnung, StandardwerteUndAlteNamen)
{
    const WandOeffnung o = oeffnung(R"(,"typ":"fenster")");
    EXPECT_DOUBLE_EQ(o.bruestungshoeheM, 0.9);
    EXPECT_DOUBLE_EQ(o.fensterhoeheM, 1.2);
    EXPECT_TRUE(o.oeffnetNachInnen);
    const json::Json j = json::schreibe(o);
    EXPECT_TRUE(j["gekoppelterRaumId"].is_null());
    for (const char *s : {"tuerhoeheM",
                          "oberlichtHoeheM",
                          "jalousieGruppeNr",
                          "verschattungsTyp",
                          "kopplungsId",
                          "wandId"})
        EXPECT_FALSE(j.contains(s)) << s;
    EXPECT_EQ(json::lese<WandOeffnung>(j), o);

    // negative values are not written and read back as 0
    WandOeffnung negativ = o;
    negativ.oberlichtHoeheM = -0.2;
    negativ.jalousieGruppeNr = -1;
    const WandOeffnung wieder = json::lese<WandOeffnung>(json::schreibe(negativ));
    EXPECT_EQ(wieder.oberlichtHoeheM, 0);
    EXPECT_EQ(wieder.jalousieGruppeNr, 0);

    const WandOeffnung alt = oeffnung(
        R"(,"typ":"tuer","tuerTyp":"Haustuer","fluegelTyp":"schiebe","verschattungsTyp":"")");
    EXPECT_FALSE(alt.tuerTyp);
    EXPECT_EQ(alt.fluegelTyp, FluegelTyp::schiebe);
    EXPECT_EQ(alt.verschattungsTyp, VerschattungsTyp::keine);

    for (const char *falsch : {R"(,"typ":"tor")",
                               R"(,"typ":"tuer","jalousieGruppeNr":2.5)",
                               R"(,"typ":"tuer","jalousieMitKnx":"ja")"}) {
        EXPECT_THROW((void)oeffnung(falsch), json::LeseFehler) << falsch;
    }
}
