/*
 * Checks the assignment of a push-button key: defaults, fallback names, wrong kinds and display
 * texts. Reading an empty object must give the same as default construction, so the defaults of
 * the reader and of the type have to stay in step.
 */
#include "models/elemente/TastenBelegungEintrag.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(TastenBelegungEintrag, LeeresObjekt)
{
    const auto t = json::lese<TastenBelegungEintrag>(parse("{}"));
    EXPECT_EQ(t, TastenBelegungEintrag {});
    EXPECT_EQ(t.aktion, TastenAktion::schalten);
    EXPECT_EQ(t.absolutWert, 100);
    // Comparing the whole text fixes key order, enum names and the integer form of 100 at once.
    EXPECT_EQ(elementtest::text(json::schreibe(t)),
              R"({"tastenIndex":0,"druckTyp":"kurzdruck","aktion":"schalten","absolutWert":100})");
}

TEST(TastenBelegungEintrag, NamenUndArten)
{
    // Neither "dreifach" nor "dimmen" is a known name, so each falls back to its default.
    // "dimmenRelativ" below is known and becomes dimmenHoch.
    const auto t =
        json::lese<TastenBelegungEintrag>(parse(R"({"druckTyp":"dreifach","aktion":"dimmen"})"));
    EXPECT_EQ(t.druckTyp, TastenDruckTyp::kurzdruck);
    EXPECT_EQ(t.aktion, TastenAktion::schalten);
    EXPECT_EQ(json::lese<TastenBelegungEintrag>(parse(R"({"aktion":"dimmenRelativ"})")).aktion,
              TastenAktion::dimmenHoch);
    // The fallback covers unknown texts only; a number given as text or a bool as aktion is an
    // error.
    EXPECT_EQ(elementtest::fehlerPfad<TastenBelegungEintrag>(parse(R"({"tastenIndex":"1"})")),
              u"$.tastenIndex"_s);
    EXPECT_EQ(elementtest::fehlerPfad<TastenBelegungEintrag>(parse(R"({"aktion":true})")),
              u"$.aktion"_s);
    EXPECT_EQ(elemente::anzeige(TastenAktion::rueckmeldung), u"LED-Rückmeldung"_s);
    EXPECT_EQ(elemente::anzeige(TastenDruckTyp::langdruck), u"Lang"_s);
}
