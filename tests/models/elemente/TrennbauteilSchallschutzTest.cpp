#include "models/elemente/TrennbauteilSchallschutz.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"
#include "models/elemente/SchallschutzErgebnis.h"

#include <limits>

using namespace Qt::StringLiterals;
using elementtest::parse;
using S = SchallschutzStufe;
using T = TrennbauteilTyp;

TEST(TrennbauteilSchallschutz, AnforderungJeStufe)
{
    struct Fall
    {
        T typ;
        double ist;
        S stufe;
        bool erfuellt;
        double diff;
    };
    const Fall faelle[] = {
        {T::wohnungstrennwandLuftschall, 55, S::din4109Mindest, true, 2},
        {T::wohnungstrennwandLuftschall, 55, S::sst2, false, -4},
        {T::wohnungstrenndeckeTrittschall, 45, S::din4109Mindest, true, 5},
        {T::wohnungstrenndeckeTrittschall, 45, S::sst1, true, 1},
        {T::wohnungstrenndeckeTrittschall, 45, S::sst2, false, -6},
        {T::innenwandInnerhalbWohnung, 0, S::sst1, true, 0},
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
    nan.istWertDb = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(nan.erfuellt(S::din4109Mindest));
}

TEST(TrennbauteilSchallschutz, LesenUndErgebnis)
{
    EXPECT_EQ(json::lese<TrennbauteilSchallschutz>(parse(R"({"istWertDb":50})")).typ,
              T::wohnungstrennwandLuftschall);
    EXPECT_EQ(
        elementtest::fehlerPfad<TrennbauteilSchallschutz>(parse(R"({"typ":"treppenhauswand"})")),
        u"$.istWertDb"_s);
    const SchallschutzErgebnis leer;
    EXPECT_EQ(leer.anzahlGesamt(), 0);
    EXPECT_FALSE(leer.allesErfuellt);
    SchallschutzErgebnis e;
    e.geprueftBauteile = {TrennbauteilSchallschutz {}, TrennbauteilSchallschutz {}};
    e.nichtErfuellteBauteile = {e.geprueftBauteile.first()};
    EXPECT_EQ(e.anzahlErfuellt(), 1);
    EXPECT_EQ(elemente::anzeige(S::sst3) + u" · "_s + elemente::beschreibung(S::sst3),
              u"VDI 4100 SST III · Premium-Komfort"_s);
    EXPECT_EQ(elemente::messgroesse(T::wohnungstrenndeckeTrittschall), u"L'_n,w"_s);
}
