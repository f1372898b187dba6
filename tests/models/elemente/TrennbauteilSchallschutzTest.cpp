/*
 * Checks whether a separating component meets the sound insulation required at a given level, and
 * by what margin. Airborne sound needs at least the required value and impact sound at most that
 * value, so the sign of the margin turns with the type: positive means better than required in
 * both cases. The second test covers reading, the counts of the overall result and its texts.
 */
#include "models/elemente/TrennbauteilSchallschutz.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"
#include "models/elemente/SchallschutzErgebnis.h"

#include <limits>

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(TrennbauteilSchallschutz, AnforderungJeStufe)
{
    struct Fall
    {
        TrennbauteilTyp typ;
        double ist;
        SchallschutzStufe stufe;
        bool erfuellt;
        double diff;
    };
    // For airborne sound the margin is actual minus required: 55 - 53 = 2, and at sst2 55 - 59 =
    // -4. For impact sound it is required minus actual: 50 - 45 = 5, at sst1 46 - 45 = 1, at sst2
    // 39 - 45 = -6. The inner wall at sst1 passes with 0 and a margin of 0.
    const Fall faelle[] = {
        {TrennbauteilTyp::wohnungstrennwandLuftschall,
         55,
         SchallschutzStufe::din4109Mindest,
         true,
         2},
        {TrennbauteilTyp::wohnungstrennwandLuftschall, 55, SchallschutzStufe::sst2, false, -4},
        {TrennbauteilTyp::wohnungstrenndeckeTrittschall,
         45,
         SchallschutzStufe::din4109Mindest,
         true,
         5},
        {TrennbauteilTyp::wohnungstrenndeckeTrittschall, 45, SchallschutzStufe::sst1, true, 1},
        {TrennbauteilTyp::wohnungstrenndeckeTrittschall, 45, SchallschutzStufe::sst2, false, -6},
        {TrennbauteilTyp::innenwandInnerhalbWohnung, 0, SchallschutzStufe::sst1, true, 0},
    };
    for (const auto &fall : faelle) {
        TrennbauteilSchallschutz b;
        b.typ = fall.typ;
        b.istWertDb = fall.ist;
        EXPECT_EQ(b.erfuellt(fall.stufe), fall.erfuellt)
            << elemente::anzeige(fall.typ).toStdString();
        EXPECT_EQ(b.diffDb(fall.stufe), fall.diff);
    }
    TrennbauteilSchallschutz nan;
    // Ordered comparisons with NaN are false. The check must therefore ask whether the value is
    // good enough; asking whether it is too bad and negating the answer would let NaN pass.
    nan.istWertDb = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(nan.erfuellt(SchallschutzStufe::din4109Mindest));
}

TEST(TrennbauteilSchallschutz, LesenUndErgebnis)
{
    EXPECT_EQ(json::lese<TrennbauteilSchallschutz>(parse(R"({"istWertDb":50})")).typ,
              TrennbauteilTyp::wohnungstrennwandLuftschall);
    // The measured value has no default and must be present, while a missing typ is filled in.
    EXPECT_EQ(
        elementtest::fehlerPfad<TrennbauteilSchallschutz>(parse(R"({"typ":"treppenhauswand"})")),
        u"$.istWertDb"_s);
    const SchallschutzErgebnis leer;
    EXPECT_EQ(leer.anzahlGesamt(), 0);
    // With nothing checked, allesErfuellt stays false, so an empty result does not read as a pass.
    EXPECT_FALSE(leer.allesErfuellt);
    SchallschutzErgebnis e;
    // The fulfilled count is derived from the two lists: 2 checked minus 1 failed gives 1.
    e.geprueftBauteile = {TrennbauteilSchallschutz {}, TrennbauteilSchallschutz {}};
    e.nichtErfuellteBauteile = {e.geprueftBauteile.first()};
    EXPECT_EQ(e.anzahlErfuellt(), 1);
    EXPECT_EQ(elemente::anzeige(SchallschutzStufe::sst3) + u" · "_s
                  + elemente::beschreibung(SchallschutzStufe::sst3),
              u"VDI 4100 SST III · Premium-Komfort"_s);
    EXPECT_EQ(elemente::messgroesse(TrennbauteilTyp::wohnungstrenndeckeTrittschall), u"L'_n,w"_s);
}
