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

// The edit sheets write only their own fields onto the node as stored: the floor's height falls
// back to 2.8 m, the building's to the height it started from; every floor of the building takes
// its height; an emptied year keeps the stored one; a special kind stays only on a "Sonderbau".
TEST(GebaeudeAnlage, BearbeitenSchreibtNurSeineFelder)
{
    GrundstueckModel g;
    g.bezeichnung = u"Alt"_s;
    g.wartungsfaktor = 0.7;
    projektseiten::grundstueckBearbeiten(g, u"  Hof  "_s, u" Nord "_s);
    EXPECT_EQ(g.bezeichnung, u"Hof"_s);
    EXPECT_EQ(g.beschreibung, u"Nord"_s);
    EXPECT_DOUBLE_EQ(g.wartungsfaktor, 0.7);
    projektseiten::grundstueckBearbeiten(g, u"   "_s, u"weg"_s);
    EXPECT_EQ(g.bezeichnung, u"Hof"_s);

    EtageModel e;
    e.bezeichnung = u"EG"_s;
    e.deckenhoehe = 3.2;
    e.raeume.append(RaumModel {});
    const std::pair<QString, double> hoehen[] = {
        {u"2,5"_s, 2.5}, {u"0,5"_s, 1.0}, {u"25"_s, 20.0}, {u"abc"_s, 2.8}};
    for (const auto &[text, soll] : hoehen) {
        projektseiten::etageBearbeiten(e, u"OG"_s, text, u"1.5"_s);
        EXPECT_DOUBLE_EQ(e.deckenhoehe, soll) << text.toStdString();
        EXPECT_EQ(e.etageNummer, 0);
    }
    projektseiten::etageBearbeiten(e, u"UG"_s, u"2.4"_s, u"-1"_s);
    EXPECT_EQ(e.etageNummer, -1);
    EXPECT_EQ(e.bezeichnung, u"UG"_s);
    EXPECT_EQ(e.raeume.size(), 1);

    GebaeudeModel leer;
    EXPECT_EQ(projektseiten::gebaeudeStartHoehe(leer), u"2,80"_s);
    GebaeudeModel b;
    b.baujahr = 1990;
    b.etagen = {e, e};
    b.etagen[0].deckenhoehe = 2.756;
    b.etagen[1].deckenhoehe = 3.5;
    const QString start = projektseiten::gebaeudeStartHoehe(b);
    EXPECT_EQ(start, u"2,76"_s);
    projektseiten::GebaeudeEingaben ein;
    ein.bezeichnung = u"Haus B"_s;
    ein.hoeheText = start;
    ein.nutzungstyp = GebaeudeNutzungstyp::buero;
    ein.sonderbauTyp = GebaeudeSonderbauTyp::kita;
    ein.brennbar = true;
    projektseiten::gebaeudeBearbeiten(b, ein, start);
    EXPECT_DOUBLE_EQ(b.etagen[0].deckenhoehe, 2.76);
    EXPECT_DOUBLE_EQ(b.etagen[1].deckenhoehe, 2.76);
    EXPECT_EQ(b.baujahr, 1990);
    EXPECT_FALSE(b.sonderbauTyp);
    EXPECT_TRUE(b.hatBrennbareKonstruktion);
    EXPECT_FALSE(b.istBarrierefrei);
    ein.nutzungstyp = GebaeudeNutzungstyp::sonderbau;
    ein.hoeheText = u"Wort"_s;
    ein.baujahrText = u"2021"_s;
    projektseiten::gebaeudeBearbeiten(b, ein, start);
    EXPECT_EQ(b.sonderbauTyp, GebaeudeSonderbauTyp::kita);
    EXPECT_EQ(b.baujahr, 2021);
    EXPECT_DOUBLE_EQ(b.etagen[1].deckenhoehe, 2.76);
    // a building without floors changes none
    projektseiten::gebaeudeBearbeiten(leer, ein, projektseiten::gebaeudeStartHoehe(leer));
    EXPECT_TRUE(leer.etagen.isEmpty());
    EXPECT_EQ(leer.bezeichnung, u"Haus B"_s);
}

} // namespace gebaeudeanlagetest
