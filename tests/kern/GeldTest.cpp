#include "kern/Geld.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

TEST(Geld, DeutscheSchreibweise)
{
    struct Fall
    {
        qint64 cent;
        QString text;
    };
    const Fall faelle[] = {
        {0, u"0,00 €"_s},
        {5, u"0,05 €"_s},
        {-5, u"-0,05 €"_s},
        {100, u"1,00 €"_s},
        {123456, u"1.234,56 €"_s},
        {-123456, u"-1.234,56 €"_s},
        {100000000, u"1.000.000,00 €"_s},
        {std::numeric_limits<qint64>::min(), u"-92.233.720.368.547.758,08 €"_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.cent);
        EXPECT_EQ(geld::formatiere(fall.cent), fall.text);
    }
}

TEST(Geld, AusEuroRundetHalbVonNullWeg)
{
    struct Fall
    {
        double euro;
        qint64 cent;
    };
    // x.xx5 has no exact binary form; the visible digits decide.
    const Fall faelle[] = {
        {1.005, 101},
        {1.015, 102},
        {2.675, 268},
        {-1.005, -101},
        {0.125, 13},
        {-0.125, -13},
        {1234.564999, 123456},
        {0.0, 0},
        {-0.004, 0},
        {19.99, 1999},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.euro);
        EXPECT_EQ(geld::ausEuro(fall.euro), fall.cent);
    }
}

TEST(Geld, LiestEingaben)
{
    struct Fall
    {
        QString text;
        std::optional<qint64> cent;
    };
    const Fall faelle[] = {
        {u"1.234,56"_s, 123456},
        {u"1234,5"_s, 123450},
        {u"1234.5"_s, 123450},
        {u"12 €"_s, 1200},
        {u"-3,5"_s, -350},
        {u"1.234"_s, 123400},
        {u"0,005"_s, 1},
        {u""_s, std::nullopt},
        {u"abc"_s, std::nullopt},
        {u"1,2,3"_s, std::nullopt},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        EXPECT_EQ(geld::lies(fall.text), fall.cent);
    }
}
