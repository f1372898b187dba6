#include "logik/projektseiten/GebaeudeAnlage.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>
#include <utility>

namespace gebaeudeanlagetest {

using namespace Qt::StringLiterals;

// Heights read with a comma or a point, clamped to 1..20 m, and 2.8 m for what is no number;
// floor numbers are whole numbers with a sign or 0.
TEST(GebaeudeAnlage, EtagenEingaben)
{
    struct Fall
    {
        QString hoehe;
        QString nummer;
        double hoeheM;
        int etageNummer;
    };
    const Fall faelle[] = {
        {u"2,5"_s, u"-1"_s, 2.5, -1},
        {u"2.5"_s, u"+2"_s, 2.5, 2},
        {u"0,5"_s, u"1.5"_s, 1.0, 0},
        {u"25"_s, QString(), 20.0, 0},
        {u"abc"_s, u"x"_s, 2.8, 0},
        {u" 3,10 "_s, u" 3 "_s, 3.1, 3},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.hoehe.toStdString());
        const auto e = projektseiten::neueEtage(u" OG "_s, f.hoehe, f.nummer, u"b"_s);
        ASSERT_TRUE(e);
        EXPECT_DOUBLE_EQ(e->deckenhoehe, f.hoeheM);
        EXPECT_EQ(e->etageNummer, f.etageNummer);
        EXPECT_EQ(e->bezeichnung, u"OG"_s);
        EXPECT_EQ(e->parentId, u"b"_s);
        EXPECT_FALSE(e->id.isEmpty());
    }
    EXPECT_FALSE(projektseiten::neueEtage(u"  "_s, u"2,8"_s, u"0"_s, u"b"_s));
    // a floor copy is offered under the old name
    EXPECT_EQ(projektseiten::etagenKopieName(u"OG"_s), u"OG (Kopie)"_s);
    EXPECT_FALSE(projektseiten::neuesGebaeude({}, std::nullopt, {}, u"g"_s));
    EXPECT_FALSE(projektseiten::neuesGrundstueck(u" "_s, {}, u"p"_s));

    const auto b =
        projektseiten::neuesGebaeude(u"Haus A"_s, GebaeudeNutzungstyp::buero, u"19x5"_s, u"g"_s);
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->baujahr);
    EXPECT_TRUE(b->etagen.isEmpty());
    EXPECT_EQ(projektseiten::neuesGebaeude(u"B"_s, std::nullopt, u"1975"_s, u"g"_s)->baujahr, 1975);
}

// The drawing opens on the first building that has a floor; a project without floors gets its
// first one in its first building, else in its first site.
TEST(GebaeudeAnlage, OrteImBaum)
{
    ProjektModel p;
    EXPECT_FALSE(projektseiten::erstesEtagenKontext(p));
    EXPECT_EQ(projektseiten::anlageOrt(p), projektseiten::AnlageOrt {});

    GrundstueckModel leer;
    leer.id = u"g1"_s;
    GrundstueckModel g;
    g.id = u"g2"_s;
    GebaeudeModel ohneEtage;
    ohneEtage.id = u"b1"_s;
    g.gebaeude.append(ohneEtage);
    p.grundstuecke = {leer};
    EXPECT_EQ(projektseiten::anlageOrt(p), (projektseiten::AnlageOrt {u"g1"_s, std::nullopt}));
    p.grundstuecke.append(g);
    EXPECT_EQ(projektseiten::anlageOrt(p), (projektseiten::AnlageOrt {u"g2"_s, u"b1"_s}));
    EXPECT_FALSE(projektseiten::erstesEtagenKontext(p));

    GebaeudeModel zweites;
    zweites.id = u"b2"_s;
    EtageModel eg;
    eg.id = u"e1"_s;
    EtageModel og;
    og.id = u"e2"_s;
    zweites.etagen = {eg, og};
    p.grundstuecke[1].gebaeude.append(zweites);
    EXPECT_EQ(projektseiten::erstesEtagenKontext(p),
              (projektseiten::EtagenOrt {u"g2"_s, u"b2"_s, u"e1"_s}));
}

// The page's columns at the width thresholds.
TEST(GebaeudeAnlage, SpaltenNachBreite)
{
    using projektseiten::SeitenSpalten;
    const std::pair<double, SeitenSpalten> faelle[] = {{320, SeitenSpalten::eine},
                                                       {699, SeitenSpalten::eine},
                                                       {699.9, SeitenSpalten::eine},
                                                       {700, SeitenSpalten::zwei},
                                                       {999.9, SeitenSpalten::zwei},
                                                       {1000, SeitenSpalten::drei},
                                                       {2400, SeitenSpalten::drei}};
    for (const auto &[breite, spalten] : faelle) {
        SCOPED_TRACE(breite);
        EXPECT_EQ(projektseiten::seitenSpalten(breite), spalten);
    }
}

} // namespace gebaeudeanlagetest
