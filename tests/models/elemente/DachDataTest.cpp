#include "models/elemente/DachData.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(DachData, LeeresObjektUndFremdeForm)
{
    const auto d = json::lese<DachData>(parse("{}"));
    EXPECT_EQ(d, DachData {});
    EXPECT_EQ(d.form, DachForm::satteldach);
    EXPECT_EQ(d.firsthoeheM, 3.0);
    EXPECT_EQ(d.ueberstandM, 0.5);
    EXPECT_EQ(json::schreibe(d).size(), 5u);
    EXPECT_EQ(json::lese<DachData>(parse(R"({"form":"Walmdach"})")).form, DachForm::satteldach);
    EXPECT_EQ(elementtest::fehlerPfad<DachData>(parse(R"({"traufhoeheM":"1"})")),
              u"$.traufhoeheM"_s);
    EXPECT_EQ(elementtest::fehlerPfad<DachData>(parse(R"({"materialIdDach":3})")),
              u"$.materialIdDach"_s);
    EXPECT_EQ(elemente::anzeige(DachForm::zeltdach), u"Zeltdach"_s);
}
