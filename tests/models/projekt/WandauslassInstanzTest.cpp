#include "models/projekt/WandauslassInstanz.h"

#include "ProjektTestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
WandauslassInstanz auslass(const std::string &zusatz)
{
    return json::lese<WandauslassInstanz>(
        json::Json::parse(R"({"id":"wa","raumId":"r","position":{"dx":1,"dy":2})" + zusatz + "}"));
}
} // namespace

TEST(WandauslassInstanz, MinimaleForm)
{
    const WandauslassInstanz w = auslass("");
    EXPECT_EQ(w.position, QPointF(1, 2));
    EXPECT_EQ(projekttest::schluessel(json::schreibe(w)),
              (std::vector<std::string> {"id",
                                         "raumId",
                                         "position",
                                         "wandWinkelRad",
                                         "felderOben",
                                         "felderUnten",
                                         "verkabelt"}));
}

TEST(WandauslassInstanz, ReihenUndKarten)
{
    // "felder" is read only without a list under "felderUnten".
    const WandauslassInstanz beide =
        auslass(R"(,"felder":["taster"],"felderUnten":["wippschalter"])");
    EXPECT_EQ(beide.felderUnten, QList<WandauslassFeldTyp> {WandauslassFeldTyp::wippschalter});

    const WandauslassInstanz w = auslass(
        R"(,"felderOben":["knxTaster","raumthermostatNeu","knxTaster"],)"
        R"("knxTastenAnzahl":{"0":3.0,"2":2.7},"knxDisplayZoll":{"2":4.3},)"
        R"("knxTastenBelegung":{"2":[{"tastenIndex":1}]},"telefonVersorgung":{"1":"voip"})");
    EXPECT_EQ(w.knxTastenAnzahl, (QMap<int, int> {{0, 3}, {2, 2}}));
    // The unknown field keeps its position: the maps for position 2 still name the second
    // push button, and the name is written back unchanged.
    ASSERT_EQ(w.felderOben.size(), 3);
    EXPECT_EQ(w.felderOben[1], WandauslassFeldTyp::leer);
    EXPECT_EQ(w.felderOben[2], WandauslassFeldTyp::knxTaster);
    const json::Json j = json::schreibe(w);
    EXPECT_EQ(j["felderOben"],
              json::Json::parse(R"(["knxTaster","raumthermostatNeu","knxTaster"])"));
    EXPECT_EQ(j["knxTastenAnzahl"], json::Json::parse(R"({"0":3,"2":2})"));
    EXPECT_EQ(json::lese<WandauslassInstanz>(j), w);

    // A field chosen in place of the unknown one is written as itself.
    WandauslassInstanz geaendert = w;
    geaendert.felderOben[1] = WandauslassFeldTyp::taster;
    EXPECT_EQ(json::schreibe(geaendert)["felderOben"][1], "taster");

    for (const char *falsch : {R"(,"daliVersorgung":{"0":"dezentral"})",
                               R"(,"schaltungsart":{"a":"x"})",
                               R"(,"felderOben":[3])",
                               R"(,"knxIsTouchDisplay":{"0":1})"})
        EXPECT_THROW((void)auslass(falsch), json::LeseFehler) << falsch;
    // keys of a newer build are kept
    EXPECT_EQ(json::schreibe(auslass(R"(,"farbe":"weiss")"))["farbe"], "weiss");
}
