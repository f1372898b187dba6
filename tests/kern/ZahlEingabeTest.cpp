#include "hilfen/TestHilfen.h"
#include "kern/Zahl.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ZahlEingabe, LiestNurEndlicheZahlen)
{
    EXPECT_EQ(zahl::lese(u" 1,234 "_s), 1.234);
    EXPECT_EQ(zahl::lese(u"6,5"_s), 6.5);
    EXPECT_EQ(zahl::lese(u"1e300"_s), 1e300);
    for (const QString &t : {u""_s,
                             u"  "_s,
                             u"abc"_s,
                             u"NaN"_s,
                             u"nan"_s,
                             u"Infinity"_s,
                             u"inf"_s,
                             u"-inf"_s,
                             u"1e400"_s}) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_FALSE(zahl::lese(t));
    }
}

TEST(ZahlEingabe, KlemmenRundenWiederherstellen)
{
    struct Fall
    {
        QString text;
        double soll;
    };
    // a field of 0.3 to 50 m with two decimals, holding 1.5
    const Fall faelle[] = {{u"1,234"_s, 1.23},
                           {u" 70 "_s, 50},
                           {u"0,1"_s, 0.3},
                           {u"1e300"_s, 50},
                           {u"-1e300"_s, 0.3},
                           {u"inf"_s, 1.5},
                           {u"nan"_s, 1.5},
                           {u"x"_s, 1.5}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        EXPECT_DOUBLE_EQ(zahl::geklemmt(fall.text, 0.3, 50, 2, 1.5), fall.soll);
    }
}

TEST(ZahlEingabe, StandardFuerUnlesbaresUndUnplausibles)
{
    EXPECT_DOUBLE_EQ(zahl::oderStandard(u"2,4"_s, 2.8, 0.1, 50), 2.4);
    EXPECT_DOUBLE_EQ(zahl::oderStandard(u"abc"_s, 2.8, 0.1, 50), 2.8);
    EXPECT_DOUBLE_EQ(zahl::oderStandard(u"Infinity"_s, 2.8, 0.1, 50), 2.8);
    EXPECT_DOUBLE_EQ(zahl::oderStandard(u"1e300"_s, 2.8, 0.1, 50), 2.8);
}

TEST(ZahlEingabe, VerweigernMitBereichstext)
{
    const zahl::Bereichstexte schnell;
    const zahl::Bereichstexte akzent {u"Pflichtfeld"_s, u"Ungültig"_s, u" – "_s};
    EXPECT_EQ(std::get<double>(zahl::imBereich(u"6,5"_s, 0.5, 200, schnell)), 6.5);
    EXPECT_EQ(std::get<QString>(zahl::imBereich(u""_s, 0.5, 200, schnell)), u"Pflicht"_s);
    EXPECT_EQ(std::get<QString>(zahl::imBereich(u"NaN"_s, 0.5, 200, schnell)), u"Ungültig"_s);
    EXPECT_EQ(std::get<QString>(zahl::imBereich(u"1e300"_s, 0.5, 200, schnell)), u"0.5–200.0"_s);
    EXPECT_EQ(std::get<QString>(zahl::imBereich(u"0"_s, 1.5, 20, schnell)), u"1.5–20.0"_s);
    EXPECT_EQ(std::get<QString>(zahl::imBereich(u"-1"_s, 0, 5000, akzent)), u"0.0 – 5000.0"_s);
    EXPECT_EQ(std::get<QString>(zahl::imBereich(u" "_s, 0, 5000, akzent)), u"Pflichtfeld"_s);
}

TEST(ZahlEingabe, FesteStellenHalbVonNullWeg)
{
    EXPECT_EQ(zahl::fest(1.75, 1), u"1.8"_s);
    EXPECT_EQ(zahl::fest(-0.04, 1), u"0.0"_s);
    EXPECT_EQ(zahl::fest(0.99994, 2), u"1.00"_s);
    EXPECT_EQ(zahl::fest(std::nan(""), 2), u"–"_s);
}
