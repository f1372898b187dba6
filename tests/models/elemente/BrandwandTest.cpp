#include "models/elemente/Brandwand.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"
#include "models/elemente/GebaeudeKlasse.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(Brandwand, SchreibenUndLaenge)
{
    Brandwand w;
    w.punkteM = {{0, 0}, {3, 4}, {3, 10}};
    EXPECT_EQ(elementtest::schluessel(json::schreibe(w)), (QStringList {u"id"_s, u"punkteM"_s}));
    EXPECT_DOUBLE_EQ(w.laengeM(), 11.0);
    w.punkteM = {{1, 1}};
    EXPECT_EQ(w.laengeM(), 0.0);
    const auto gelesen = json::lese<Brandwand>(parse(R"({"klasse":"rei30"})"));
    EXPECT_EQ(gelesen.klasse, BrandwandKlasse::rei90);
    EXPECT_FALSE(gelesen.id.isEmpty());
    EXPECT_EQ(elementtest::fehlerPfad<Brandwand>(parse(R"({"punkteM":[{"x":"1","y":0}]})")),
              u"$.punkteM[0].x"_s);
    EXPECT_EQ(elemente::anzeige(BrandwandKlasse::reim90), u"REI-M 90"_s);
}

TEST(GebaeudeKlasse, Grenzen)
{
    EXPECT_EQ(elemente::maxRettungswegLaengeM(GebaeudeKlasse::sonderbau), 25);
    EXPECT_EQ(elemente::maxRettungswegLaengeM(GebaeudeKlasse::gk3), 35);
    for (const auto &[klasse, name] : namensTabelle(GebaeudeKlasse {}).eintraege())
        EXPECT_EQ(elemente::maxBrandabschnittGroesseM2(klasse), 1600) << name.toStdString();
    EXPECT_EQ(elemente::tragwerkAnforderung(GebaeudeKlasse::gk4),
              u"hochfeuerhemmend + nichtbrennbar (F60-A / REI 60)"_s);
}
