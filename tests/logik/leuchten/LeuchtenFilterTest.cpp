#include "logik/leuchten/LeuchtenFilter.h"

#include "hilfen/TestHilfen.h"
#include "models/leuchte/LeuchteModel.h"

#include <gtest/gtest.h>

namespace leuchtenfiltertest {

using namespace Qt::StringLiterals;

namespace {

LeuchteModel mitUgr(std::optional<double> ugr)
{
    LeuchteModel l;
    l.manuellUgr = ugr;
    return l;
}

} // namespace

// A glare value sits on the boundary of its chip: 22 is "< 22", not "≥ 22"; no value passes none.
TEST(LeuchtenFilter, UgrGrenzenGehoerenZurUnterenKlasse)
{
    struct Fall
    {
        std::optional<double> ugr;
        bool unter16, unter19, unter22, ab22;
    };
    const Fall faelle[] = {
        {16, true, true, true, false},
        {16.1, false, true, true, false},
        {19, false, true, true, false},
        {22, false, false, true, false},
        {22.1, false, false, false, true},
        {std::nullopt, false, false, false, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.ugr.value_or(-1));
        LeuchtenFilter filter;
        const LeuchteModel l = mitUgr(f.ugr);
        filter.ugr = UgrFilter::unter16;
        EXPECT_EQ(leuchtenfilter::passt(filter, l), f.unter16);
        filter.ugr = UgrFilter::unter19;
        EXPECT_EQ(leuchtenfilter::passt(filter, l), f.unter19);
        filter.ugr = UgrFilter::unter22;
        EXPECT_EQ(leuchtenfilter::passt(filter, l), f.unter22);
        filter.ugr = UgrFilter::ab22;
        EXPECT_EQ(leuchtenfilter::passt(filter, l), f.ab22);
    }
}

// Tunable white passes every colour chip; 4501 to 4999 K passes neither neutral nor daylight.
TEST(LeuchtenFilter, FarbtemperaturBereiche)
{
    using F = FarbtemperaturFilter;
    struct Fall
    {
        int cctK;
        bool tw;
        bool warm, neutral, tageslicht, tunableWhite;
    };
    const Fall faelle[] = {
        {3499, false, true, false, false, false},
        {3500, false, false, true, false, false},
        {4500, false, false, true, false, false},
        {4501, false, false, false, false, false},
        {4999, false, false, false, false, false},
        {5000, false, false, false, true, false},
        {4700, true, true, true, true, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.cctK);
        LeuchteModel l;
        l.cctK = f.cctK;
        l.lichtKanalTyp = f.tw ? LichtKanalTyp::tunableWhite : LichtKanalTyp::singleChannel;
        const std::pair<F, bool> erwartet[] = {{F::warm, f.warm},
                                               {F::neutral, f.neutral},
                                               {F::tageslicht, f.tageslicht},
                                               {F::tunableWhite, f.tunableWhite}};
        for (const auto &[chip, soll] : erwartet) {
            LeuchtenFilter filter;
            filter.farbtemperatur = chip;
            EXPECT_EQ(leuchtenfilter::passt(filter, l), soll) << static_cast<int>(chip);
        }
    }
}

// The search ignores case but not blanks, and the chips combine; the list keeps its order.
TEST(LeuchtenFilter, SucheUndChipsZusammen)
{
    LeuchteModel a;
    a.id = u"a"_s;
    a.hersteller = u"lichtwerk"_s;
    a.modellName = u"Panel 600"_s;
    a.dimmTyp = DimmTyp::dali;
    a.montageArten = {MontageArt::einbau};
    LeuchteModel b = a;
    b.id = u"b"_s;
    b.hersteller = u"Andere"_s;
    b.artikelNummer = u"LW-77"_s;
    b.dimmTyp = DimmTyp::nein;
    LeuchteModel c = a;
    c.id = u"c"_s;
    c.form = LeuchteForm::rund;
    c.bauart = Bauart::downlight;
    const QList<LeuchteModel> liste {a, b, c};
    const auto ids = [&liste](const LeuchtenFilter &f) {
        QStringList r;
        for (const LeuchteModel &l : leuchtenfilter::gefiltert(f, liste))
            r << l.id;
        return r;
    };

    LeuchtenFilter f;
    f.suche = u"LICHTWERK"_s;
    EXPECT_EQ(ids(f), (QStringList {u"a"_s, u"c"_s}));
    f.suche = u"lw-7"_s;
    EXPECT_EQ(ids(f), QStringList {u"b"_s});
    f.suche = u"panel "_s;
    EXPECT_EQ(ids(f), (QStringList {u"a"_s, u"b"_s, u"c"_s}));
    f.suche = u"600 "_s;
    EXPECT_EQ(ids(f), QStringList {});

    f = {};
    f.nurDimmbar = true;
    f.montage = MontageArt::einbau;
    EXPECT_EQ(ids(f), (QStringList {u"a"_s, u"c"_s}));
    f.form = LeuchteForm::rund;
    EXPECT_EQ(ids(f), QStringList {u"c"_s});
    f.form.reset();
    f.bauart = Bauart::downlight;
    EXPECT_EQ(ids(f), QStringList {u"c"_s});

    f.suche = u"x"_s;
    EXPECT_TRUE(f.chipGesetzt());
    f.chipsZuruecksetzen();
    EXPECT_FALSE(f.chipGesetzt());
    EXPECT_EQ(f.suche, u"x"_s);
    LeuchtenFilter nurSuche;
    nurSuche.suche = u"x"_s;
    EXPECT_FALSE(nurSuche.chipGesetzt());
}

} // namespace leuchtenfiltertest
