/*
 * Checks the path length, the JSON form and the switching kind of an LED stripe group. The
 * switching kind is not a field of its own but is derived from the two flags tunableWhite and
 * rgbw, and the setter translates it back into them.
 */
#include "models/elemente/StripeGruppeModel.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(StripeGruppeModel, GesamtlaengeDesPfads)
{
    StripeGruppeModel s;
    s.stuetzpunkteM = {{0, 0}, {3, 0}, {3, 4}};
    // The length is the sum of the segments along the path: 3 from the first to the second point
    // and 4 to the third. The direct distance would be 5.
    EXPECT_DOUBLE_EQ(s.gesamtlaengeM(), 7.0);
    // One point or none has no segment, so the length must be 0 without reading past the list.
    s.stuetzpunkteM = {{5, 5}};
    EXPECT_EQ(s.gesamtlaengeM(), 0.0);
    s.stuetzpunkteM.clear();
    EXPECT_EQ(s.gesamtlaengeM(), 0.0);
}

TEST(StripeGruppeModel, MinimalGelesenUndOhneAbdeckungGeschrieben)
{
    const auto s = json::lese<StripeGruppeModel>(parse(R"({"id":"a","varianteLeuchtenId":"b"})"));
    EXPECT_TRUE(s.stuetzpunkteM.isEmpty());
    EXPECT_EQ(s.cctK, 4000);
    EXPECT_FALSE(s.tunableWhite || s.rgbw || s.mitAbdeckung);
    EXPECT_EQ(s.montagehoeheM, 3.0);
    const json::Json aus = json::schreibe(s);
    // mitAbdeckung is left out while it is false, so a reader has to take a missing key as false.
    EXPECT_EQ(aus.size(), 7u);
    EXPECT_FALSE(aus.contains("mitAbdeckung"));
    // The comparison is made on the text because 4000 and 4000.0 are equal as JSON numbers; only
    // the text shows that an integer was written.
    EXPECT_EQ(elementtest::text(aus["cctK"]), "4000");
}

TEST(StripeGruppeModel, SchaltbarkeitAusDenZweiFlags)
{
    struct Fall
    {
        bool tunableWhite;
        bool rgbw;
        StripeSchaltbarkeit art;
    };
    // With both flags set, tunableWhite wins over rgbw. Stored data may hold that combination, so
    // the order of the checks matters.
    const Fall faelle[] = {{true, true, StripeSchaltbarkeit::tunableWhite},
                           {true, false, StripeSchaltbarkeit::tunableWhite},
                           {false, true, StripeSchaltbarkeit::rgbw},
                           {false, false, StripeSchaltbarkeit::einfarbig}};
    for (const auto &fall : faelle) {
        StripeGruppeModel s;
        s.tunableWhite = fall.tunableWhite;
        s.rgbw = fall.rgbw;
        EXPECT_EQ(s.schaltbarkeit(), fall.art);
        // Starting from the kind, the setter must give the same kind back and must not set both
        // flags. The case true, true therefore comes back as tunableWhite alone.
        StripeGruppeModel neu;
        neu.setzeSchaltbarkeit(fall.art);
        EXPECT_EQ(neu.schaltbarkeit(), fall.art);
        EXPECT_FALSE(neu.tunableWhite && neu.rgbw);
    }
    EXPECT_EQ(elemente::anzeige(StripeSchaltbarkeit::rgbw), u"RGB-W"_s);
}

TEST(StripeGruppeModel, Fehler)
{
    EXPECT_EQ(elementtest::fehlerPfad<StripeGruppeModel>(parse(R"({"id":"a"})")),
              u"$.varianteLeuchtenId"_s);
    // The path names the index in the list and the missing coordinate, so a point needs both x and
    // y.
    EXPECT_EQ(elementtest::fehlerPfad<StripeGruppeModel>(
                  parse(R"({"id":"a","varianteLeuchtenId":"b","stuetzpunkteM":[{"x":1}]})")),
              u"$.stuetzpunkteM[0].y"_s);
    EXPECT_EQ(elementtest::fehlerPfad<StripeGruppeModel>(
                  parse(R"({"id":"a","varianteLeuchtenId":"b","rgbw":"ja"})")),
              u"$.rgbw"_s);
}
