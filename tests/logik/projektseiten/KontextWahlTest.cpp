#include "logik/projektseiten/KontextWahl.h"

#include <gtest/gtest.h>

namespace kontextwahltest {

using namespace Qt::StringLiterals;
using namespace projektseiten;

namespace {

EtageModel etage(const QString &id, int nummer, const QStringList &raeume = {})
{
    EtageModel e;
    e.id = id;
    e.bezeichnung = u"Etage "_s + id;
    e.etageNummer = nummer;
    for (const QString &r : raeume) {
        RaumModel raum;
        raum.id = r;
        raum.bezeichnung = u"Raum "_s + r;
        e.raeume.append(raum);
    }
    return e;
}

GebaeudeModel gebaeude(const QString &id, const QList<EtageModel> &etagen)
{
    GebaeudeModel b;
    b.id = id;
    b.bezeichnung = u"Haus "_s + id;
    b.etagen = etagen;
    return b;
}

GrundstueckModel grundstueck(const QString &id, const QList<GebaeudeModel> &gebaeude)
{
    GrundstueckModel g;
    g.id = id;
    g.bezeichnung = u"Grundstück "_s + id;
    g.gebaeude = gebaeude;
    return g;
}

QStringList idsVon(const QList<KontextEintrag> &e)
{
    QStringList l;
    for (const KontextEintrag &k : e)
        l.append(k.id);
    return l;
}

} // namespace

// One site, one building, one floor: three chips, no menu; the floor chip lights up only while
// that floor is the one chosen.
TEST(KontextWahl, EinStrangNurChips)
{
    ProjektModel p;
    p.grundstuecke = {grundstueck(u"g"_s, {gebaeude(u"b"_s, {etage(u"e"_s, 0)})})};
    const auto auf = kontextElemente(p, {u"g"_s, u"b"_s, u"e"_s, {}});
    ASSERT_EQ(auf.size(), 3);
    for (const KontextElement &k : auf)
        EXPECT_FALSE(k.menue);
    EXPECT_EQ(auf[2].label, u"Etage e"_s);
    EXPECT_TRUE(auf[2].aktiv);
    EXPECT_FALSE(auf[0].aktiv);
    EXPECT_FALSE(auf[1].aktiv);
    // a floor without rooms has no room item; a building chosen without a floor lights up
    const auto ohne = kontextElemente(p, {u"g"_s, u"b"_s, {}, {}});
    ASSERT_EQ(ohne.size(), 3);
    EXPECT_FALSE(ohne[2].aktiv);
    EXPECT_TRUE(ohne[1].aktiv);
}

TEST(KontextWahl, MenuesLabelsUndReihenfolge)
{
    ProjektModel p;
    p.grundstuecke = {
        grundstueck(
            u"g1"_s,
            {gebaeude(
                 u"b1"_s,
                 {etage(u"e0"_s, 0, {u"r1"_s, u"r2"_s}), etage(u"e2"_s, 2), etage(u"e1"_s, 1)}),
             gebaeude(u"b2"_s, {})}),
        grundstueck(u"g2"_s, {}),
    };
    struct Fall
    {
        const char *was;
        KontextAuswahl auswahl;
        QStringList labels;
        QList<bool> aktiv;
    };
    const Fall faelle[] = {
        {"no site chosen: the first stands in, no building yet",
         {},
         {u"Grundstück g1"_s, u"Gebäude wählen"_s},
         {true, false}},
        {"a site id the project lost counts as the first",
         {u"weg"_s, {}, {}, {}},
         {u"Grundstück g1"_s, u"Gebäude wählen"_s},
         {true, false}},
        {"a site without buildings ends the chain",
         {u"g2"_s, {}, {}, {}},
         {u"Grundstück g2"_s},
         {true}},
        {"a building chosen, no floor",
         {u"g1"_s, u"b1"_s, {}, {}},
         {u"Grundstück g1"_s, u"Haus b1"_s, u"Etage wählen"_s},
         {false, true, false}},
        {"a building without floors shows no floor item",
         {u"g1"_s, u"b2"_s, {}, {}},
         {u"Grundstück g1"_s, u"Haus b2"_s},
         {false, true}},
        {"a floor without rooms shows no room item",
         {u"g1"_s, u"b1"_s, u"e2"_s, {}},
         {u"Grundstück g1"_s, u"Haus b1"_s, u"Etage e2"_s},
         {false, false, true}},
        {"a floor with rooms, none focused",
         {u"g1"_s, u"b1"_s, u"e0"_s, {}},
         {u"Grundstück g1"_s, u"Haus b1"_s, u"Etage e0"_s, u"Räume"_s},
         {false, false, true, false}},
        {"focused on a room of the floor",
         {u"g1"_s, u"b1"_s, u"e0"_s, u"r2"_s},
         {u"Grundstück g1"_s, u"Haus b1"_s, u"Etage e0"_s, u"Raum r2"_s},
         {false, false, true, true}},
        {"focused on a room not on this floor",
         {u"g1"_s, u"b1"_s, u"e0"_s, u"anderswo"_s},
         {u"Grundstück g1"_s, u"Haus b1"_s, u"Etage e0"_s, u"Raum"_s},
         {false, false, true, true}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        const auto el = kontextElemente(p, f.auswahl);
        QStringList labels;
        QList<bool> aktiv;
        for (const KontextElement &k : el) {
            labels.append(k.label);
            aktiv.append(k.aktiv);
            // more than one to pick from: every level here is a menu
            EXPECT_TRUE(k.menue || k.stufe == KontextStufe::gebaeude);
        }
        EXPECT_EQ(labels, f.labels);
        EXPECT_EQ(aktiv, f.aktiv);
    }
    const auto el = kontextElemente(p, {u"g1"_s, u"b1"_s, u"e0"_s, {}});
    // floors from the top down, rooms and sites in stored order
    EXPECT_EQ(idsVon(el[2].eintraege), (QStringList {u"e2"_s, u"e1"_s, u"e0"_s}));
    EXPECT_EQ(idsVon(el[3].eintraege), (QStringList {u"r1"_s, u"r2"_s}));
    EXPECT_EQ(idsVon(el[0].eintraege), (QStringList {u"g1"_s, u"g2"_s}));
    EXPECT_TRUE(el[1].menue);
}

TEST(KontextWahl, ProjektOhneGrundstueckZeigtNichts)
{
    EXPECT_TRUE(kontextElemente(ProjektModel {}, {}).isEmpty());
}

// A site or floor without a name is still offered under its kind, never as an empty chip.
TEST(KontextWahl, NamenloseKnotenTragenIhreArt)
{
    ProjektModel p;
    p.grundstuecke = {grundstueck(u"g"_s, {gebaeude(u"b"_s, {etage(u"e"_s, 0)})})};
    p.grundstuecke[0].bezeichnung.clear();
    p.grundstuecke[0].gebaeude[0].etagen[0].bezeichnung = u"  "_s;
    const auto el = kontextElemente(p, {u"g"_s, u"b"_s, u"e"_s, {}});
    ASSERT_EQ(el.size(), 3);
    EXPECT_EQ(el[0].label, u"Grundstück"_s);
    EXPECT_EQ(el[2].label, u"Etage"_s);
    EXPECT_EQ(el[2].eintraege.first().name, u"Etage"_s);
}

} // namespace kontextwahltest
