#include "kern/Geld.h"

#include "hilfen/TestHilfen.h"
#include "kern/Zahl.h"

#include <gtest/gtest.h>
#include <limits>
#include <variant>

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

TEST(Geld, RechnetExaktInCent)
{
    // Decimal text read as written, never through a double.
    EXPECT_EQ(geld::lies(u"0,145"_s), 15);
    EXPECT_EQ(geld::lies(u"10,45"_s), 1045);
    EXPECT_EQ(geld::liesSkaliert(u"0,333"_s, 3), 333);
    EXPECT_EQ(geld::liesSkaliert(u"-2,5"_s, 0), -3);
    EXPECT_EQ(geld::liesSkaliert(u"1.234,5"_s, 2), std::nullopt);
    EXPECT_EQ(geld::liesProzentBasispunkte(u"2,5 %"_s), 250);
    // 10,45 € less 10 % is 940,5 ct and rounds up; the double formula gave 940.
    EXPECT_EQ(geld::abzueglich(1045, 1000), 941);
    EXPECT_EQ(geld::abzueglich(10000, {3000, 1000, 200}), 6174);
    // 3 × 0,333 €: 33 ct each, 99 ct together.
    EXPECT_EQ(geld::zeilenSumme(*geld::lies(u"0,333"_s), 3000), 99);
    EXPECT_EQ(geld::zeilenSumme(1999, 1500), 2999);
}

// The hard cases of money: a double product that falls just below a half, decimal text with a
// third decimal, and the German thousands forms. Each is pinned to the exact decimal answer.
TEST(Geld, GrenzfaelleExaktDezimal)
{
    // EK 50 ct with 15 % markup is 57,5 ct: 58, where 50 * 1.15 in doubles gave 57.
    EXPECT_EQ(geld::mitAufschlag(50, 15.0), 58);
    EXPECT_EQ(geld::mitAufschlag(1000, 25.0), 1250);
    EXPECT_EQ(geld::mitAufschlag(1, 50.0), 2);
    EXPECT_EQ(geld::mitAufschlag(-50, 15.0), -58);
    EXPECT_EQ(geld::anteil(3775, 19.0), 717);
    EXPECT_EQ(geld::anteil(150, 19.0), 29);
    EXPECT_EQ(geld::anteil(-150, 19.0), -29);
    EXPECT_EQ(geld::mal(1000, 2.5), 2500);
    EXPECT_EQ(geld::mal(1999, 2.5), 4998);

    struct Fall
    {
        QString text;
        // the amount a price field reads (thousands dots allowed)
        std::optional<qint64> betrag;
        // the same text as a plain decimal (no thousands separators)
        std::optional<qint64> dezimal;
    };
    const Fall faelle[] = {
        // Three decimals: read as written, so 1,005 € is 101 ct (a double gave 100) and
        // 0,285 € is 29 ct (a double gave 28). With a dot and three digits the price field
        // reads the German thousands form.
        {u"1.005"_s, 100500, 101},
        {u"0,285"_s, 29, 29},
        {u"12,40"_s, 1240, 1240},
        {u"1 234,5"_s, 123450, std::nullopt},
        {u"1.234,56"_s, 123456, std::nullopt},
        {u"1.234"_s, 123400, 123},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        EXPECT_EQ(geld::lies(fall.text), fall.betrag);
        EXPECT_EQ(geld::liesSkaliert(fall.text, 2), fall.dezimal);
    }
}

// 10.000.000.000.000 × 1,00 € once stored −8.446.744.073.709,55 €: scaled by 10^6 the digits
// left 64 bits. Text that does not fit is no number; an amount field takes at most
// 99.999.999,99 € and no negative price; a product beyond 64 bits stops at the bound instead
// of turning negative.
TEST(Geld, GrenzenStattUeberlauf)
{
    EXPECT_EQ(geld::liesSkaliert(u"10000000000000"_s, 6), std::nullopt);
    EXPECT_EQ(geld::liesSkaliert(u"999999999999"_s, 6), 999999999999000000);
    EXPECT_EQ(geld::liesSkaliert(u"99999999999999999"_s, 2), std::nullopt);

    struct Fall
    {
        QString text;
        std::variant<qint64, QString> soll;
    };
    const QString zuGross = u"Der Betrag darf höchstens 99.999.999,99 € betragen."_s;
    const Fall faelle[] = {
        {u"149,00"_s, qint64 {14900}},
        {u"1.250"_s, qint64 {125000}},
        {u"99.999.999,99"_s, qint64 {9999999999}},
        {u"100.000.000,00"_s, zuGross},
        {u"100000000000000000000"_s, u"Bitte einen Betrag eingeben, z. B. 1.234,56."_s},
        {u"1e300"_s, u"Bitte einen Betrag eingeben, z. B. 1.234,56."_s},
        {u"-5,00"_s, u"Der Betrag darf nicht negativ sein."_s},
        {u""_s, u"Bitte einen Betrag eingeben."_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        EXPECT_EQ(geld::betrag(fall.text), fall.soll);
    }
    EXPECT_EQ(geld::betrag(u"-5,00"_s, true), (std::variant<qint64, QString>(qint64 {-500})));

    // the largest quantity times the largest price still fits
    EXPECT_EQ(geld::zeilenSumme(geld::hoechsterBetragCent, 99'999'999'000),
              qint64 {999'999'989'900'000'001});
    EXPECT_EQ(geld::mal(geld::hoechsterBetragCent, zahl::hoechsteMenge),
              qint64 {999'999'989'900'000'001});
    EXPECT_EQ(geld::zeilenSumme(std::numeric_limits<qint64>::max(), 10'000),
              std::numeric_limits<qint64>::max());
    EXPECT_EQ(geld::zeilenSumme(std::numeric_limits<qint64>::min() + 1, 10'000),
              std::numeric_limits<qint64>::min() + 1);
}
