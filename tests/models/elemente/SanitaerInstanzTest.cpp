#include "models/elemente/SanitaerInstanz.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"
#include "models/elemente/AbsorberInstanz.h"
#include "models/elemente/MoebelPreset.h"
#include "models/elemente/SanitaerPreset.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(SanitaerInstanz, MinimalGelesen)
{
    const auto s = json::lese<SanitaerInstanz>(
        parse(R"({"positionM":{"x":1,"y":2},"breiteM":0.4,"tiefeM":0.6})"));
    EXPECT_EQ(s.typ, SanitaerTyp::wc);
    EXPECT_EQ(s.hoeheM, 0.4);
    EXPECT_EQ(s.bodenabstandM, 0.0);
    EXPECT_EQ(s.frischwasserHoeheM(), 0.18);
    EXPECT_EQ(elementtest::schluessel(json::schreibe(s)),
              (QStringList {u"id"_s, u"positionM"_s, u"typ"_s, u"breiteM"_s, u"tiefeM"_s}));
    EXPECT_EQ(elementtest::fehlerPfad<SanitaerInstanz>(
                  parse(R"({"positionM":{"x":1,"y":2},"breiteM":0.4})")),
              u"$.tiefeM"_s);
}

TEST(SanitaerInstanz, FrischwasserhoeheEigenOderNachArt)
{
    SanitaerInstanz s;
    s.typ = SanitaerTyp::waschtisch;
    s.frischwasserHoeheMOverride = 0.8;
    EXPECT_EQ(s.frischwasserHoeheM(), 0.8);
    s.frischwasserHoeheMOverride.reset();
    EXPECT_EQ(s.frischwasserHoeheM(), 0.55);
    EXPECT_FALSE(json::schreibe(s).contains("frischwasserHoeheMOverride"));
    EXPECT_EQ(elemente::abflussDnMm(SanitaerTyp::ausgussbecken), 70);
    EXPECT_EQ(elemente::anzeige(SanitaerTyp::wcHaengend), u"WC wandhängend"_s);
}

TEST(AbsorberInstanz, AlphaUndTyp)
{
    AbsorberInstanz a;
    a.alphaOverride = QList<double> {0.1, 0.2, 0.3, 0.4, 0.5};
    EXPECT_EQ(json::schreibe(a)["alphaOverride"].size(), 5u);
    a.alphaOverride = QList<double> {};
    EXPECT_EQ(json::schreibe(a)["alphaOverride"], json::Json::array());
    EXPECT_EQ(
        json::lese<AbsorberInstanz>(parse(R"({"positionM":{"x":0,"y":0},"flaecheM2":2})")).typ,
        AbsorberTyp::wandPaneel);
    EXPECT_EQ(elementtest::fehlerPfad<AbsorberInstanz>(
                  parse(R"({"positionM":{"x":0,"y":0},"flaecheM2":2,"alphaOverride":[0.1,"x"]})")),
              u"$.alphaOverride[1]"_s);
    EXPECT_EQ(elemente::alphaStandard(AbsorberTyp::vorhang)[3], 0.81);
}

TEST(SanitaerPreset, LesenMitVorgabenUndSchreiben)
{
    const auto leer = json::lese<SanitaerPreset>(parse(R"({"typ":"dusche"})"));
    EXPECT_EQ(leer.typ, SanitaerTyp::wc);
    EXPECT_EQ(leer.breiteM, 0.5);
    EXPECT_EQ(leer.tiefeM, 0.5);
    EXPECT_EQ(leer.hoeheM, 0.4);
    EXPECT_FALSE(leer.id);
    // furniture reads the same way, with its own defaults
    const auto moebel = json::lese<MoebelPreset>(parse(R"({})"));
    EXPECT_EQ(moebel.typ, MoebelTyp::bettEinzel);
    EXPECT_EQ(moebel.hoeheM, 0.8);

    // integers are taken as reals; a text where a number belongs is an error
    EXPECT_EQ(json::lese<SanitaerPreset>(parse(R"({"breiteM":1})")).breiteM, 1.0);
    EXPECT_ANY_THROW((void)json::lese<SanitaerPreset>(parse(R"({"breiteM":"x"})")));
    EXPECT_ANY_THROW((void)json::lese<SanitaerPreset>(parse(R"({"ordner":3})")));

    SanitaerPreset p;
    p.typ = SanitaerTyp::waschtisch;
    p.bezeichnung = u"Becken"_s;
    const json::Json j = json::schreibe(p);
    EXPECT_FALSE(j.contains("id"));
    EXPECT_FALSE(j.contains("ordner"));
    EXPECT_EQ(j.at("typ"), "waschtisch");
    EXPECT_EQ(j.at("hoeheM"), 0.4);
    EXPECT_EQ(json::lese<SanitaerPreset>(j), p);

    p.id = u"std_wt"_s;
    EXPECT_TRUE(p.istStandard());
    p.ordner = u"Bad"_s;
    EXPECT_FALSE(p.istStandard());
    EXPECT_FALSE(p.istCustom());
    const SanitaerInstanz s = p.erzeugeInstanz({2, 3});
    EXPECT_EQ(s.typ, SanitaerTyp::waschtisch);
    EXPECT_EQ(s.bezeichnung, u"Becken"_s);
    EXPECT_EQ(s.positionM, QPointF(2, 3));
    EXPECT_EQ(s.hoeheM, 0.4);
    EXPECT_FALSE(s.frischwasserHoeheMOverride);
    EXPECT_NE(s.id, p.erzeugeInstanz({2, 3}).id);
}
