#include "models/elemente/MoebelInstanz.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"
#include "models/elemente/MoebelFaceLuxEintrag.h"
#include "models/elemente/MoebelPreset.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(MoebelInstanz, SchreibenNurAbweichenderWerte)
{
    MoebelInstanz m;
    m.breiteM = 0.6;
    m.tiefeM = 0.6;
    EXPECT_EQ(elementtest::schluessel(json::schreibe(m)),
              (QStringList {u"id"_s, u"positionM"_s, u"typ"_s, u"breiteM"_s, u"tiefeM"_s}));
    m.teilMaterialIds = {{2, u"stahl"_s}};
    const json::Json aus = json::schreibe(m);
    EXPECT_EQ(aus["teilMaterialIds"], parse(R"({"2":"stahl"})"));
    EXPECT_EQ(json::lese<MoebelInstanz>(aus).teilMaterialIds.value(2), u"stahl"_s);
}

TEST(MoebelInstanz, Lesen)
{
    const auto m = json::lese<MoebelInstanz>(
        parse(R"({"positionM":{"x":1,"y":2},"typ":"kuehlschrank","breiteM":0.6,"tiefeM":0.6})"));
    EXPECT_EQ(m.typ, MoebelTyp::kuehlschrank);
    EXPECT_EQ(m.hoeheM, 0.8);
    EXPECT_FALSE(m.id.isEmpty());
    struct Fall
    {
        const char *json;
        QString pfad;
    };
    const Fall faelle[] = {
        {R"({"positionM":{"x":1,"y":2},"tiefeM":0.6})", u"$.breiteM"_s},
        {R"({"breiteM":1,"tiefeM":1})", u"$.positionM"_s},
        {R"({"positionM":{"x":1,"y":2},"breiteM":1,"tiefeM":1,"teilMaterialIds":{"a":"x"}})",
         u"$.teilMaterialIds.a"_s},
        {R"({"positionM":{"x":1,"y":2},"breiteM":1,"tiefeM":1,"typ":false})", u"$.typ"_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.json);
        EXPECT_EQ(elementtest::fehlerPfad<MoebelInstanz>(parse(fall.json)), fall.pfad);
    }
}

TEST(MoebelPreset, ArtenUndInstanzen)
{
    struct Fall
    {
        std::optional<QString> id;
        std::optional<QString> ordner;
        bool standard;
        bool eigen;
    };
    const Fall faelle[] = {{u"std_sofa"_s, std::nullopt, true, false},
                           {u"std_sofa"_s, u"Wohnen"_s, false, false},
                           {u"abc"_s, std::nullopt, false, true},
                           {std::nullopt, std::nullopt, false, false}};
    for (const auto &fall : faelle) {
        MoebelPreset p;
        p.id = fall.id;
        p.ordner = fall.ordner;
        EXPECT_EQ(p.istStandard(), fall.standard);
        EXPECT_EQ(p.istCustom(), fall.eigen);
    }
    MoebelPreset sofa;
    sofa.id = u"std_sofa"_s;
    sofa.typ = MoebelTyp::sofa3sitzer;
    sofa.bezeichnung = u"Sofa"_s;
    sofa.breiteM = 2.2;
    const auto a = sofa.erzeugeInstanz({1, 1});
    const auto b = sofa.erzeugeInstanz({2, 1});
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a.breiteM, b.breiteM);
    EXPECT_EQ(a.bezeichnung, u"Sofa"_s);
    EXPECT_EQ(a.winkelGrad, 0.0);
    EXPECT_EQ(json::lese<MoebelPreset>(parse(R"({"typ":"hocker"})")).typ, MoebelTyp::bettEinzel);
}

TEST(MoebelTyp, KategorienUndBezeichnungen)
{
    EXPECT_EQ(elemente::kategorie(MoebelTyp::custom), MoebelKategorie::sonstige);
    EXPECT_EQ(elemente::kategorie(MoebelTyp::spiegel), MoebelKategorie::garderobe);
    EXPECT_EQ(elemente::anzeige(MoebelTyp::staubsaugerroboter), u"Saugroboter"_s);
    EXPECT_EQ(elemente::anzeige(MoebelKategorie::aussen), u"Außen"_s);
    for (const auto &[typ, name] : namensTabelle(MoebelTyp {}).eintraege())
        EXPECT_NE(elemente::kategorie(typ), MoebelKategorie::bad) << name.toStdString();
}

TEST(MoebelFaceLuxEintrag, AlleZehnSchluesselPflicht)
{
    const auto e = json::lese<MoebelFaceLuxEintrag>(
        parse(R"({"f":2.0,"d":1,"e":2,"nx":-1,"ny":0,"nz":0,"cx":0,"cy":0,"cz":0,"a":0.5})"));
    EXPECT_EQ(e.flaecheIndex, 2);
    EXPECT_EQ(elementtest::fehlerPfad<MoebelFaceLuxEintrag>(
                  parse(R"({"f":0,"d":1,"e":2,"nx":0,"ny":0,"nz":1,"cx":0,"cy":0,"cz":0})")),
              u"$.a"_s);
}
