/*
 * Checks how a switching group is read from and written to JSON, which wrong values stop the
 * reading, and the HCL curve kept for each profile. The error cases lay one member over a valid
 * object, so a reported path can come from that member alone.
 */
#include "models/elemente/SchaltgruppeModel.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(SchaltgruppeModel, MinimaleGruppe)
{
    const auto g = json::lese<SchaltgruppeModel>(
        parse(R"({"id":"g","raumId":"r","gruppenNummer":2,"steuerungsArt":"daliKanal"})"));
    // The JSON has no bezeichnung, so the name is built from gruppenNummer: 2 gives "Gruppe 2".
    EXPECT_EQ(g.bezeichnung, u"Gruppe 2"_s);
    EXPECT_TRUE(g.leuchtenInstanzIds.isEmpty());
    EXPECT_FALSE(g.hclAktiv);
    EXPECT_EQ(g.hclProfil, HclProfil::buero);
    EXPECT_EQ(json::schreibe(g).size(), 8u);
}

TEST(SchaltgruppeModel, ProfilScheitertNieDieAnderenSchon)
{
    struct Fall
    {
        const char *zusatz;
        QString pfad;
    };
    // An empty pfad expects a read without error. Only hclProfil tolerates an unknown name or even
    // a number; 2.0 is refused for gruppenNummer because JSON holds it as a floating-point value.
    const Fall faelle[] = {
        {R"({"hclProfil":"wohnen"})", QString()},
        {R"({"hclProfil":3})", QString()},
        {R"({"gruppenNummer":2.0})", u"$.gruppenNummer"_s},
        {R"({"gruppenNummer":null})", u"$.gruppenNummer"_s},
        {R"({"steuerungsArt":"dali"})", u"$.steuerungsArt"_s},
        {R"({"leuchtenInstanzIds":["l1",5]})", u"$.leuchtenInstanzIds[1]"_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.zusatz);
        json::Json j =
            parse(R"({"id":"g","raumId":"r","gruppenNummer":2,"steuerungsArt":"knxTwKanal"})");
        j.update(parse(fall.zusatz));
        EXPECT_EQ(elementtest::fehlerPfad<SchaltgruppeModel>(j), fall.pfad);
    }
}

TEST(SchaltgruppeModel, HclKurven)
{
    const auto buero = elemente::hclKurve(HclProfil::buero);
    // ASSERT ends the test here on a wrong size, since first() must not be called on an empty
    // list.
    ASSERT_EQ(buero.size(), 8);
    EXPECT_EQ(buero.first(), (HclStuetzpunkt {6, 2700, 50}));
    EXPECT_EQ(elemente::hclKurve(HclProfil::krankenhaus).size(), 10);
    EXPECT_EQ(elemente::hclKurve(HclProfil::krankenhaus).last(), (HclStuetzpunkt {24, 2700, 20}));
    EXPECT_TRUE(elemente::hclKurve(HclProfil::individuell).isEmpty());
    EXPECT_EQ(elemente::anzeige(HclProfil::buero), u"Büro"_s);
}
