#include "models/elemente/BrandschutzSymbolInstanz.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"

#include <QByteArray>

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(BrandschutzSymbolInstanz, HoeheNurWennSieVomSymbolAbweicht)
{
    auto loescher = BrandschutzSymbolInstanz::neu({3, 4}, BrandschutzSymbol::feuerloescher);
    EXPECT_EQ(elementtest::schluessel(json::schreibe(loescher)),
              (QStringList {u"id"_s, u"symbol"_s, u"positionM"_s}));
    loescher.hoeheM = 1.4;
    EXPECT_EQ(json::schreibe(loescher)["hoeheM"], 1.4);
    const auto melder = BrandschutzSymbolInstanz::neu({0, 0}, BrandschutzSymbol::feuermelder);
    EXPECT_EQ(melder.hoeheM, 1.4);
    EXPECT_FALSE(json::schreibe(melder).contains("hoeheM"));
    auto wand = melder;
    wand.montage = BrandschutzSymbolMontage::wandFlach;
    EXPECT_EQ(json::schreibe(wand)["montage"], "wandFlach");
}

TEST(BrandschutzSymbolInstanz, StandardhoeheFolgtDemGelesenenSymbol)
{
    EXPECT_EQ(json::lese<BrandschutzSymbolInstanz>(
                  parse(R"({"symbol":"sammelstelle","positionM":{"x":0,"y":0}})"))
                  .hoeheM,
              2.5);
    const auto fremd = json::lese<BrandschutzSymbolInstanz>(
        parse(R"({"symbol":"sammelpunkt","positionM":{"x":0,"y":0}})"));
    EXPECT_EQ(fremd.symbol, BrandschutzSymbol::unbekannt);
    EXPECT_EQ(fremd.hoeheM, 2.0);
    EXPECT_EQ(elementtest::fehlerPfad<BrandschutzSymbolInstanz>(
                  parse(R"({"symbol":"feuerleiter","positionM":{"x":0,"y":0},"anzahl":2.0})")),
              u"$.anzahl"_s);
    EXPECT_EQ(
        elementtest::fehlerPfad<BrandschutzSymbolInstanz>(parse(R"({"symbol":"feuerleiter"})")),
        u"$.positionM"_s);
}

TEST(BrandschutzSymbolInstanz, AnzeigeUndGruppen)
{
    int rettungszeichen = 0;
    for (const auto &[symbol, name] : namensTabelle(BrandschutzSymbol {}).eintraege())
        rettungszeichen += elemente::istRettungszeichen(symbol) ? 1 : 0;
    EXPECT_EQ(rettungszeichen, 14);
    EXPECT_EQ(elemente::anzeige(BrandschutzSymbol::rettungswegPfeilRechts), u"Rettungsweg →"_s);
    EXPECT_EQ(elemente::defaultHoeheM(BrandschutzSymbol::krankentrage), 1.5);
    EXPECT_FALSE(elemente::istRettungszeichen(BrandschutzSymbol::gebotAllgemein));
}

// A kind a newer build stored is kept as it stands and named as unknown, never taken for one of
// ours (an escape route sign on an escape plan that is none); both readers agree, and a sign
// of a known kind written afterwards carries its own name again.
TEST(BrandschutzSymbolInstanz, UnbekannteArtBleibtWieGespeichert)
{
    const QByteArray text =
        R"({"id":"s1","symbol":"e099Neu","positionM":{"x":1,"y":2},"anzahl":2,"spaeter":true})";
    const auto baum = json::lese<BrandschutzSymbolInstanz>(json::lies(text));
    const auto band = json::leseText<BrandschutzSymbolInstanz>(text);
    EXPECT_EQ(baum, band);
    EXPECT_EQ(baum.symbol, BrandschutzSymbol::unbekannt);
    EXPECT_EQ(baum.unbekannteArt, u"e099Neu"_s);
    EXPECT_FALSE(elemente::istRettungszeichen(baum.symbol));
    EXPECT_EQ(elemente::anzeige(baum), u"Unbekanntes Zeichen „e099Neu“"_s);
    EXPECT_EQ(json::schreibe(baum), json::lies(text));

    auto gewechselt = baum;
    gewechselt.symbol = BrandschutzSymbol::feuerloescher;
    EXPECT_EQ(json::schreibe(gewechselt)["symbol"], "feuerloescher");
    EXPECT_EQ(elemente::anzeige(gewechselt), u"Feuerlöscher (F001)"_s);
    // a name that is no text is still an error of the file
    EXPECT_EQ(elementtest::fehlerPfad<BrandschutzSymbolInstanz>(
                  parse(R"({"symbol":7,"positionM":{"x":0,"y":0}})")),
              u"$.symbol"_s);
}
