#include "logik/material/MoebelAuswahl.h"

#include <gtest/gtest.h>
#include <limits>

namespace moebelauswahltest {

using namespace Qt::StringLiterals;
using namespace moebelauswahl;

namespace {

MoebelPreset moebel(const QString &name, MoebelTyp typ, std::optional<QString> ordner = {})
{
    MoebelPreset p;
    p.bezeichnung = name;
    p.typ = typ;
    p.ordner = std::move(ordner);
    return p;
}

} // namespace

TEST(MoebelAuswahl, ReiterSuchtUndOrdnetNachOrdnerOderTyp)
{
    const QList<MoebelPreset> liste {
        moebel(u"Schlafcouch"_s, MoebelTyp::bettDoppel),
        moebel(u"Malm"_s, MoebelTyp::bettEinzel),
        moebel(u"Gitterbett"_s, MoebelTyp::bettKinder),
        moebel(u"Nachtkasten"_s, MoebelTyp::nachttisch),
        moebel(u"Kühlschrank klein"_s, MoebelTyp::kuehlschrank, u"Bad"_s),
        moebel(u"Kühlschrank groß"_s, MoebelTyp::kuehlschrank, u"  Küche "_s),
        moebel(u"Eigenbau"_s, MoebelTyp::custom, u"Werkstatt"_s),
        moebel(u"Gartenbank"_s, MoebelTyp::custom, u"AUSSEN"_s),
    };
    // "bett" finds every bed type on "Schlafen", whatever its name; blanks and capitals alike
    for (const QString &eingabe : {u"bett"_s, u"  BETT "_s})
        EXPECT_EQ(moebelIn(liste, MoebelKategorie::schlafen, suchText(eingabe)),
                  (QList<int> {0, 1, 2}));
    EXPECT_EQ(moebelIn(liste, MoebelKategorie::schlafen, suchText(u"   "_s)),
              (QList<int> {0, 1, 2, 3}));
    // the folder wins over the type; an unknown folder falls back to the type
    EXPECT_EQ(moebelIn(liste, MoebelKategorie::bad, {}), (QList<int> {4}));
    EXPECT_EQ(moebelIn(liste, MoebelKategorie::kueche, {}), (QList<int> {5}));
    EXPECT_EQ(moebelIn(liste, MoebelKategorie::sonstige, {}), (QList<int> {6}));
    EXPECT_EQ(moebelIn(liste, MoebelKategorie::aussen, {}), (QList<int> {7}));
    EXPECT_TRUE(moebelIn({}, MoebelKategorie::wohnen, {}).isEmpty());

    SanitaerPreset wt;
    wt.typ = SanitaerTyp::waschtisch;
    wt.bezeichnung = u"Becken 60"_s;
    SanitaerPreset wc;
    wc.bezeichnung = u"Sela"_s;
    EXPECT_EQ(sanitaerIn({wt, wc}, suchText(u"Waschtisch"_s)), (QList<int> {0}));
    EXPECT_EQ(sanitaerIn({wt, wc}, u"sela"_s), (QList<int> {1}));

    ASSERT_EQ(reiter().size(), 11u);
    EXPECT_EQ(reiter()[0].text, u"Sanitär"_s);
    EXPECT_FALSE(reiter()[0].kategorie);
    EXPECT_EQ(reiter()[1].kategorie, MoebelKategorie::kueche);
    EXPECT_EQ(reiter()[10].kategorie, MoebelKategorie::sonstige);
}

TEST(MoebelAuswahl, GroesseInGanzenZentimetern)
{
    EXPECT_EQ(groesseText(0.9, 2.0), u"90×200 cm"_s);
    EXPECT_EQ(groesseText(0.125, 0.005), u"13×1 cm"_s);
    EXPECT_EQ(groesseText(1.234, 0.6), u"123×60 cm"_s);
}

TEST(MoebelAuswahl, EditorFelder)
{
    struct Fall
    {
        QString eingabe;
        std::optional<double> wert;
    };
    const Fall groessen[] = {{u"1,2"_s, 1.2},
                             {u"1.2"_s, 1.2},
                             {u" 0,75 "_s, 0.75},
                             {u"0"_s, std::nullopt},
                             {u"-1"_s, std::nullopt},
                             {u"-"_s, std::nullopt},
                             {u"abc"_s, std::nullopt},
                             {u""_s, std::nullopt},
                             {u"inf"_s, std::nullopt},
                             {u"1e400"_s, std::nullopt},
                             {u"nan"_s, std::nullopt}};
    for (const Fall &f : groessen) {
        SCOPED_TRACE(f.eingabe.toStdString());
        EXPECT_EQ(groesse(f.eingabe), f.wert);
    }

    using A = Override::Art;
    EXPECT_EQ(frischwasser(u"0"_s).art, A::setzen);
    EXPECT_EQ(frischwasser(u"0"_s).wert, 0.0);
    EXPECT_EQ(frischwasser(u"-0,3"_s).wert, -0.3);
    EXPECT_EQ(frischwasser(u"  "_s).art, A::loeschen);
    EXPECT_EQ(frischwasser(u"x"_s).art, A::ignorieren);
    EXPECT_EQ(frischwasser(u"nan"_s).art, A::ignorieren);
    EXPECT_EQ(frischwasser(u"1e400"_s).art, A::ignorieren);

    EXPECT_EQ(text(u"  Malm  "_s), u"Malm"_s);
    EXPECT_FALSE(text(u"   "_s));

    // a rotation outside 0–360 stands at the nearer end; the text shows it as stored
    EXPECT_EQ(drehSchritt(-30), 0);
    EXPECT_EQ(drehSchritt(400), drehSchritte);
    EXPECT_EQ(drehSchritt(44), 3);
    EXPECT_EQ(drehSchritt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(drehWinkel(3), 45.0);
    EXPECT_EQ(drehText(400.4), u"400°"_s);
    EXPECT_EQ(drehText(-30), u"-30°"_s);

    SanitaerInstanz s;
    s.typ = SanitaerTyp::waschtisch;
    EXPECT_EQ(frischwasserZeile(s), u"Frischwasser 0.55 m · Abfluss DN 40"_s);
    s.frischwasserHoeheMOverride = 0;
    EXPECT_EQ(frischwasserZeile(s), u"Frischwasser 0.00 m · Abfluss DN 40"_s);
}

} // namespace moebelauswahltest
