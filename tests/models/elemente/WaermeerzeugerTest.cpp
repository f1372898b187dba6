/*
 * Checks heat generators, hydraulic strands with their sections, heating circuit manifolds and the
 * coverage of a room's heat demand. For generators, the type supplies temperatures and COP where
 * the JSON has none, and a stored COP takes precedence. The remaining tests cover members left out
 * when writing, error paths and the limits of the coverage percentage.
 */
#include "models/elemente/Waermeerzeuger.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"
#include "models/elemente/HeizkreisverteilerInstanz.h"
#include "models/elemente/HeizungsRaumErgebnis.h"
#include "models/elemente/HydraulischerStrang.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(Waermeerzeuger, FernwaermeOhneCop)
{
    const auto w = json::lese<Waermeerzeuger>(parse(R"({"typ":"fernwaerme","nennleistungKw":12})"));
    // Both temperatures come from the type fernwaerme, and the spread is their difference: 70 - 28
    // = 42.
    EXPECT_EQ(w.vorlauftemperaturC, 70.0);
    EXPECT_EQ(w.ruecklauftemperaturC, 28.0);
    EXPECT_EQ(w.cop, std::nullopt);
    EXPECT_EQ(w.spreizungK(), 42.0);
    // District heating has no COP, so the key is missing instead of null.
    EXPECT_EQ(elementtest::schluessel(json::schreibe(w)),
              (QStringList {u"id"_s,
                            u"typ"_s,
                            u"nennleistungKw"_s,
                            u"vorlauftemperaturC"_s,
                            u"ruecklauftemperaturC"_s}));
}

TEST(Waermeerzeuger, CopAusDerArt)
{
    // A stored null is treated like a missing COP and filled with 4.5 from the type. The value is
    // then written out, so reading and writing turns the null into a number.
    const auto sole = json::lese<Waermeerzeuger>(
        parse(R"({"typ":"waermepumpeSoleWasser","nennleistungKw":8,"cop":null})"));
    EXPECT_EQ(sole.cop, 4.5);
    EXPECT_EQ(json::schreibe(sole)["cop"], 4.5);
    EXPECT_EQ(json::lese<Waermeerzeuger>(
                  parse(R"({"typ":"waermepumpeLuftWasser","nennleistungKw":8,"cop":3.1})"))
                  .cop,
              3.1);
    // neu gives a gas boiler its flow temperature of 55, but no COP, since that exists only for
    // types that define one.
    const auto gas = Waermeerzeuger::neu(WaermeerzeugerTyp::gasBrennwert, 20);
    EXPECT_EQ(gas.vorlauftemperaturC, 55.0);
    EXPECT_EQ(gas.cop, std::nullopt);
    EXPECT_EQ(elemente::defaultCop(WaermeerzeugerTyp::waermepumpeWasserWasser), 5.0);
    EXPECT_EQ(elementtest::fehlerPfad<Waermeerzeuger>(parse(R"({"typ":"holzkessel"})")),
              u"$.nennleistungKw"_s);
}

TEST(HydraulischerStrang, LeereAbschnitteUndZaehler)
{
    const auto s = json::lese<HydraulischerStrang>(parse("{}"));
    EXPECT_TRUE(s.bezeichnung.isEmpty());
    // An empty list of sections is written as an empty array, so the key is present even without
    // sections.
    EXPECT_EQ(json::schreibe(s)["abschnitte"], json::Json::array());
    StrangAbschnitt a;
    a.laengeM = 3;
    // Counts such as anzahlBoegen90 do not appear while they hold their default; readers must
    // supply it for a missing key.
    EXPECT_EQ(elementtest::schluessel(json::schreibe(a)),
              (QStringList {u"id"_s, u"rohrTyp"_s, u"laengeM"_s}));
    // An unknown pipe name becomes mehrschicht16 without an error, so its diameter and roughness
    // then apply to calculations.
    EXPECT_EQ(json::lese<StrangAbschnitt>(parse(R"({"laengeM":2,"rohrTyp":"blei"})")).rohrTyp,
              RohrTyp::mehrschicht16);
    EXPECT_EQ(elementtest::fehlerPfad<HydraulischerStrang>(
                  parse(R"({"abschnitte":[{"laengeM":1,"anzahlBoegen90":1.5}]})")),
              u"$.abschnitte[0].anzahlBoegen90"_s);
    // The length has no sensible default, so a section without it is an error.
    EXPECT_EQ(elementtest::fehlerPfad<StrangAbschnitt>(parse("{}")), u"$.laengeM"_s);
    EXPECT_EQ(elemente::kvWerte(VentilTyp::danfossRavl).last(), 1.0);
    // Mind the units: roughness is in millimetres, the inner diameter below in metres, so 0.02
    // stands for 20 mm.
    EXPECT_EQ(elemente::rauheitMm(RohrTyp::edelstahl28), 0.015);
    EXPECT_EQ(elemente::innendurchmesserM(RohrTyp::kupfer22), 0.02);
}

TEST(HeizkreisverteilerInstanz, PositionUndMontage)
{
    const auto h = json::lese<HeizkreisverteilerInstanz>(parse(R"({"id":"h"})"));
    // A manifold may have no position at all, and writing then leaves the key out.
    EXPECT_EQ(h.position, std::nullopt);
    EXPECT_EQ(h.montageArt, UvMontageArt::unterputz);
    EXPECT_FALSE(json::schreibe(h).contains("position"));
    EXPECT_EQ(json::lese<HeizkreisverteilerInstanz>(
                  parse(R"({"id":"h","position":{"dx":1,"dy":2},"montageArt":"aufputz"})"))
                  .position,
              QPointF(1, 2));
    EXPECT_EQ(elementtest::fehlerPfad<HeizkreisverteilerInstanz>(parse("{}")), u"$.id"_s);
    EXPECT_EQ(elementtest::fehlerPfad<HeizkreisverteilerInstanz>(
                  parse(R"({"id":"h","montageArt":"wand"})")),
              u"$.montageArt"_s);
    // A position that is present must be complete; a missing dy is an error, not treated as no
    // position.
    EXPECT_EQ(elementtest::fehlerPfad<HeizkreisverteilerInstanz>(
                  parse(R"({"id":"h","position":{"dx":1}})")),
              u"$.position.dy"_s);
}

TEST(HeizungsRaumErgebnis, Deckung)
{
    struct Fall
    {
        double bedarf;
        double leistung;
        double prozent;
    };
    // Coverage is output divided by demand in percent: 1500 / 1000 gives 150. Zero or negative
    // demand gives 0, which also avoids the division by zero. 200000 / 10 would give 2000000 and
    // is capped at 9999.9.
    const Fall faelle[] = {{0, 500, 0}, {-10, 500, 0}, {1000, 1500, 150}, {10, 200000, 9999.9}};
    for (const auto &fall : faelle) {
        HeizungsRaumErgebnis e;
        e.waermebedarfW = fall.bedarf;
        e.heizleistungW = fall.leistung;
        EXPECT_DOUBLE_EQ(e.deckungProzent(), fall.prozent) << fall.bedarf;
    }
}
