#include "models/elemente/BemassungInstanz.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(BemassungInstanz, ZweiPunkteSchreibtSiebenSchluessel)
{
    const auto b = BemassungInstanz::zweiPunkte(u"b"_s, true, {0, 0}, {3.25, 0}, 0.5);
    EXPECT_EQ(elementtest::schluessel(json::schreibe(b)),
              (QStringList {
                  u"id"_s, u"p1x"_s, u"p1y"_s, u"p2x"_s, u"p2y"_s, u"offsetM"_s, u"horizontal"_s}));
    EXPECT_EQ(json::lese<BemassungInstanz>(json::schreibe(b)), b);
}

TEST(BemassungInstanz, KetteMitVierPunkten)
{
    BemassungInstanz b = BemassungInstanz::zweiPunkte(u"b"_s, true, {0, 0}, {6, 0}, 1);
    b.stuetzpunkteM = {{0, 0}, {1, 0}, {4, 0}, {6, 1}};
    const json::Json aus = json::schreibe(b);
    EXPECT_EQ(aus["stuetzpunkteM"].size(), 4u);
    EXPECT_EQ(aus["p2x"], 6.0);
    EXPECT_EQ(aus["p2y"], 1.0);
    EXPECT_EQ(json::lese<BemassungInstanz>(aus).stuetzpunkteM, b.stuetzpunkteM);
}

TEST(BemassungInstanz, ManuelleMasszahlen)
{
    BemassungInstanz b = BemassungInstanz::zweiPunkte(u"b"_s, false, {0, 0}, {0, 2}, 1);
    b.manuelleMasszahlen = QMap<int, QString> {{1, u"ca. 2"_s}};
    const json::Json aus = json::schreibe(b);
    EXPECT_EQ(aus["manuelleMasszahlen"], parse(R"({"1":"ca. 2"})"));
    EXPECT_EQ(json::lese<BemassungInstanz>(aus).manuelleMasszahlen->value(1), u"ca. 2"_s);
    b.manuelleMasszahlen = QMap<int, QString> {};
    EXPECT_FALSE(json::schreibe(b).contains("manuelleMasszahlen"));
    b.manuelleMasszahlen.reset();
    EXPECT_FALSE(json::schreibe(b).contains("manuelleMasszahlen"));
}

TEST(BemassungInstanz, LesenOhneStandardSchluessel)
{
    const auto b = json::lese<BemassungInstanz>(
        parse(R"({"id":"b","p1x":0,"p1y":0,"p2x":1,"p2y":0,"schnitt":"nord","pfeilStil":7})"));
    EXPECT_EQ(b.offsetM, 1.0);
    EXPECT_TRUE(b.horizontal);
    EXPECT_EQ(b.schnitt, BemassungEbene::nord);
    EXPECT_EQ(b.pfeilStil, MasspfeilStil::schraegstrich);
    EXPECT_EQ(b.textgroesseMm, 2.5);
    EXPECT_EQ(json::schreibe(b)["schnitt"], "nord");
}

TEST(BemassungInstanz, Fehler)
{
    struct Fall
    {
        const char *json;
        QString pfad;
    };
    const Fall faelle[] = {
        {R"({"p1x":0,"p1y":0,"p2x":1,"p2y":0})", u"$.id"_s},
        {R"({"id":"b","p1x":0,"p1y":0,"p2x":1})", u"$.p2y"_s},
        {R"({"id":"b","stuetzpunkteM":[{"x":0,"y":0}],"p1x":0,"p1y":0,"p2x":1})", u"$.p2y"_s},
        {R"({"id":"b","stuetzpunkteM":[{"x":0,"y":0},{"x":1}]})", u"$.stuetzpunkteM[1].y"_s},
        {R"({"id":"b","p1x":0,"p1y":0,"p2x":1,"p2y":0,"manuelleMasszahlen":{"x":"a"}})",
         u"$.manuelleMasszahlen.x"_s},
        {R"({"id":"b","p1x":0,"p1y":0,"p2x":1,"p2y":0,"manuelleMasszahlen":{"1":2}})",
         u"$.manuelleMasszahlen.1"_s},
        {R"({"id":"b","stuetzpunkteM":[{"x":0,"y":0},{"x":1,"y":0}]})", QString()},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.json);
        EXPECT_EQ(elementtest::fehlerPfad<BemassungInstanz>(parse(fall.json)), fall.pfad);
    }
}
