#include "logik/elektro/EinschaltstromLogik.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

namespace einschaltstromlogiktest {

using namespace elektro;

const LssTyp &lss(const QString &name)
{
    for (const auto &l : lssTypen())
        if (l.bezeichnung == name)
            return l;
    static const LssTyp keiner;
    ADD_FAILURE() << "kein " << name.toStdString();
    return keiner;
}

TEST(Einschaltstrom, FaelleDerSeite)
{
    struct Fall
    {
        QString lss;
        double iPeak;
        int anzahl;
        double ausloesung;
        int max;
        double gesamt;
        bool ok;
        double auslastung;
    };
    const Fall faelle[] = {
        {u"B16"_s, 35, 10, 80, 2, 350, false, 437.5},
        {u"C16"_s, 30, 4, 160, 5, 120, true, 75},
        {u"B10"_s, 25, 2, 50, 2, 50, true, 100},
        {u"B10"_s, 60, 1, 50, 0, 60, false, 120},
        {u"B10"_s, 25, 1000, 50, 2, 25000, false, 999},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.lss.toStdString() + " " + std::to_string(f.iPeak));
        const auto e = berechneEinschaltstrom(lss(f.lss), f.iPeak, 250, f.anzahl);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->magnetausloesungA, f.ausloesung);
        EXPECT_EQ(e->maxLeuchten, f.max);
        EXPECT_EQ(e->einschaltstromGesamtA, f.gesamt);
        EXPECT_EQ(e->ok, f.ok);
        EXPECT_DOUBLE_EQ(e->auslastungProzent(), f.auslastung);
    }
    EXPECT_FALSE(berechneEinschaltstrom(lss(u"B16"_s), 35, 0, 10));
    EXPECT_FALSE(berechneEinschaltstrom(lss(u"B16"_s), 0, 250, 10));
    EXPECT_FALSE(berechneEinschaltstrom(lss(u"B16"_s), 35, 250, 0));
}

// A peak so small that trip/peak leaves the int range used to be cast to int regardless:
// undefined, in practice INT_MIN luminaires per breaker.
TEST(Einschaltstrom, WinzigerOderUnendlicherSpitzenstrom)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(maxLeuchtenProSicherung(lss(u"C25"_s), 1e-300), maxLeuchtenGrenze);
    EXPECT_EQ(maxLeuchtenProSicherung(lss(u"C25"_s), std::numeric_limits<double>::denorm_min()),
              maxLeuchtenGrenze);
    EXPECT_EQ(maxLeuchtenProSicherung(lss(u"C25"_s), 1e-6), maxLeuchtenGrenze);
    EXPECT_EQ(maxLeuchtenProSicherung(lss(u"C25"_s), inf), 0);
    EXPECT_EQ(maxLeuchtenProSicherung(lss(u"C25"_s), nan), 0);
    const auto e = berechneEinschaltstrom(lss(u"B10"_s), 1e-300, 250, 3);
    ASSERT_TRUE(e);
    EXPECT_GT(e->maxLeuchten, 0);
    EXPECT_TRUE(e->ok);
    EXPECT_FALSE(berechneEinschaltstrom(lss(u"B10"_s), inf, 250, 3));
    EXPECT_FALSE(berechneEinschaltstrom(lss(u"B10"_s), nan, 250, 3));
    EXPECT_FALSE(berechneEinschaltstrom(lss(u"B10"_s), 1e308, 250, 1000));
}

} // namespace einschaltstromlogiktest
