#include "logik/gebaeudetechnik/SchallschutzEngine.h"

#include "models/projekt/ProjektModel.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace schallschutzenginetest {

TrennbauteilSchallschutz bauteil(TrennbauteilTyp typ, double wertDb)
{
    TrennbauteilSchallschutz b;
    b.typ = typ;
    b.istWertDb = wertDb;
    return b;
}

// The minimum requirements in blocks of flats of DIN 4109-1:2018-01, Tabelle 2 (as the Rigips
// planning guide "Bauphysik" reproduces it): party walls and stairwell walls R'w 53 dB, party
// floors R'w 54 dB and L'n,w at most 50 dB, flat entrance doors into halls Rw 27 dB.
TEST(SchallschutzEngine, MindestanforderungenDin4109)
{
    const std::pair<TrennbauteilTyp, double> soll[] = {
        {TrennbauteilTyp::wohnungstrennwandLuftschall, 53},
        {TrennbauteilTyp::treppenhauswand, 53},
        {TrennbauteilTyp::wohnungstrenndeckeLuftschall, 54},
        {TrennbauteilTyp::wohnungstrenndeckeTrittschall, 50},
        {TrennbauteilTyp::wohnungseingangstuer, 27},
    };
    for (const auto &[typ, db] : soll) {
        SCOPED_TRACE(elemente::anzeige(typ).toStdString());
        EXPECT_EQ(elemente::sollWertDb(typ, SchallschutzStufe::din4109Mindest), db);
    }
}

TEST(SchallschutzEngine, StandardSetAufDenStufen)
{
    const QList<TrennbauteilSchallschutz> set = SchallschutzEngine::defaultBauteileWohnungsbau();
    ASSERT_EQ(set.size(), 4);
    EXPECT_EQ(set[0].bezeichnung, u"Trennwand WE 1 / WE 2"_s);
    EXPECT_EQ(set[2].typ, TrennbauteilTyp::wohnungstrenndeckeTrittschall);
    EXPECT_EQ(set[3].bezeichnung, u"Treppenhauswand"_s);
    QSet<QString> ids;
    for (const TrennbauteilSchallschutz &b : set)
        ids.insert(b.id);
    EXPECT_EQ(ids.size(), 4);
    EXPECT_NE(SchallschutzEngine::defaultBauteileWohnungsbau()[0].id, set[0].id);

    ProjektModel p;
    p.trennbauteileSchallschutz = set;
    // no stored level is the legal minimum: each component exactly at its requirement
    const SchallschutzErgebnis mindest = SchallschutzEngine::bewerteProjekt(p);
    EXPECT_EQ(mindest.stufe, SchallschutzStufe::din4109Mindest);
    EXPECT_TRUE(mindest.allesErfuellt);
    EXPECT_EQ(mindest.anzahlErfuellt(), 4);
    for (const TrennbauteilSchallschutz &b : set)
        EXPECT_EQ(b.diffDb(SchallschutzStufe::din4109Mindest), 0);

    p.schallschutzStufe = u"sst1"_s;
    const SchallschutzErgebnis sst1 = SchallschutzEngine::bewerteProjekt(p);
    EXPECT_EQ(sst1.stufe, SchallschutzStufe::sst1);
    EXPECT_FALSE(sst1.allesErfuellt);
    EXPECT_EQ(sst1.nichtErfuellteBauteile, set);
    EXPECT_EQ(sst1.anzahlErfuellt(), 0);

    p.schallschutzStufe = u"sst9"_s;
    EXPECT_EQ(SchallschutzEngine::bewerteProjekt(p).stufe, SchallschutzStufe::din4109Mindest);
}

TEST(SchallschutzEngine, MargenUndLeereListe)
{
    // impact sound: lower is better
    const TrennbauteilSchallschutz decke =
        bauteil(TrennbauteilTyp::wohnungstrenndeckeTrittschall, 48);
    EXPECT_TRUE(decke.erfuellt(SchallschutzStufe::din4109Mindest));
    EXPECT_EQ(decke.diffDb(SchallschutzStufe::din4109Mindest), 2);
    EXPECT_FALSE(decke.erfuellt(SchallschutzStufe::sst3));
    EXPECT_EQ(decke.diffDb(SchallschutzStufe::sst3), -13);
    // no requirement inside a flat at the minimum and at SST I
    const TrennbauteilSchallschutz innen = bauteil(TrennbauteilTyp::innenwandInnerhalbWohnung, 0);
    EXPECT_TRUE(innen.erfuellt(SchallschutzStufe::sst1));
    EXPECT_FALSE(innen.erfuellt(SchallschutzStufe::sst2));
    EXPECT_FALSE(bauteil(TrennbauteilTyp::bueroTrennwand, qQNaN())
                     .erfuellt(SchallschutzStufe::din4109Mindest));

    ProjektModel p;
    const SchallschutzErgebnis leer = SchallschutzEngine::bewerteProjekt(p);
    EXPECT_FALSE(leer.allesErfuellt);
    EXPECT_EQ(leer.anzahlGesamt(), 0);
    // a wall of 53 dB misses SST I by 3 dB and leaves the others in their order
    p.trennbauteileSchallschutz = {
        decke, bauteil(TrennbauteilTyp::wohnungstrennwandLuftschall, 53), innen};
    p.schallschutzStufe = u"sst1"_s;
    const SchallschutzErgebnis e = SchallschutzEngine::bewerteProjekt(p);
    ASSERT_EQ(e.nichtErfuellteBauteile.size(), 2);
    EXPECT_EQ(e.nichtErfuellteBauteile[0].typ, TrennbauteilTyp::wohnungstrenndeckeTrittschall);
    EXPECT_EQ(e.nichtErfuellteBauteile[1].diffDb(SchallschutzStufe::sst1), -3);
    EXPECT_EQ(e.anzahlErfuellt(), 1);
}

} // namespace schallschutzenginetest
