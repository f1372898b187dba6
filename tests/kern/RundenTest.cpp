#include "kern/Runden.h"

#include "hilfen/TestHilfen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

TEST(Runden, AufStellen)
{
    struct Fall
    {
        double wert;
        int stellen;
        double soll;
    };
    const Fall faelle[] = {
        {1.005, 2, 1.01},
        {2.5, 0, 3.0},
        {-2.5, 0, -3.0},
        {0.045, 2, 0.05},
        {1.4999, 0, 1.0},
        {9.995, 2, 10.0},
        {-9.995, 2, -10.0},
        {123.456, 1, 123.5},
        {1e-7, 2, 0.0},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.wert);
        EXPECT_DOUBLE_EQ(runden::aufStellen(fall.wert, fall.stellen), fall.soll);
    }
    EXPECT_TRUE(std::isnan(runden::aufStellen(std::nan(""), 2)));
}

TEST(Runden, Ganz)
{
    EXPECT_EQ(runden::ganz(0.5), 1);
    EXPECT_EQ(runden::ganz(-0.5), -1);
    EXPECT_EQ(runden::ganz(std::nan("")), 0);
    EXPECT_EQ(runden::ganz(1e30), std::numeric_limits<qint64>::max());
}

TEST(Runden, DeutscheZahl)
{
    struct Fall
    {
        double wert;
        int stellen;
        QString text;
    };
    const Fall faelle[] = {
        {1234.5, 2, u"1.234,50"_s},
        {-0.004, 2, u"0,00"_s},
        {999.995, 2, u"1.000,00"_s},
        {500, 0, u"500"_s},
        {1234567.891, 1, u"1.234.567,9"_s},
        {std::numeric_limits<double>::infinity(), 2, u"–"_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.wert);
        EXPECT_EQ(runden::deutsch(fall.wert, fall.stellen), fall.text);
    }
}
