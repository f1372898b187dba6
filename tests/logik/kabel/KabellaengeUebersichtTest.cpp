#include "logik/kabel/KabellaengeUebersicht.h"

#include "logik/kabel/MengenSchaetzung.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"

#include <gtest/gtest.h>

namespace kabellaengeuebersichttest {

using namespace Qt::StringLiterals;

namespace {

EtageModel etage(const QString &id, int auslaesse, const QList<KabelstrangModel> &straenge)
{
    EtageModel e;
    e.id = id;
    e.bezeichnung = id;
    e.deckenhoehe = 2.8;
    RaumModel r;
    r.id = id + u"r"_s;
    r.deckenhoehe = 2.8;
    r.polygon = {{0, 0}, {500, 0}, {500, 300}, {0, 300}};
    for (int i = 0; i < auslaesse; ++i) {
        WandauslassInstanz w;
        w.id = u"w%1"_s.arg(i);
        r.wandauslaesse.append(w);
    }
    e.raeume = {r};
    e.kabelstraenge = straenge;
    return e;
}

KabelstrangModel strang(double meter, QStringList enden = {})
{
    KabelstrangModel s;
    s.bezeichnung = u"Strang"_s;
    KabelstrangAst a;
    a.punkte = {{0, 0}, {meter * 50, 0}};
    s.aeste = {a};
    for (const auto &e : enden) {
        KabelstrangAst b;
        b.punkte = {{0, 0}, {0, 0}};
        b.endObjektId = e;
        s.aeste.append(b);
    }
    return s;
}

ProjektModel projekt(QList<EtageModel> etagen)
{
    GebaeudeModel b;
    b.bezeichnung = u"Haus"_s;
    b.etagen = std::move(etagen);
    GrundstueckModel g;
    g.gebaeude = {b};
    ProjektModel p;
    p.grundstuecke = {g};
    return p;
}

} // namespace

TEST(KabellaengeUebersicht, StrangKarteMitSenkstrecken)
{
    const auto u = kabel::kabellaengeUebersicht(
        projekt({etage(u"EG"_s, 7, {strang(12, {u"w0"_s, u"w1"_s, u"w2"_s})})}));
    ASSERT_EQ(u.straenge.size(), 1);
    const auto &k = u.straenge[0];
    EXPECT_NEAR(k.grundrissM, 12.0, 1e-9);
    EXPECT_NEAR(k.steigM, 1.3, 1e-9);
    EXPECT_EQ(k.senkAnzahl, 3);
    EXPECT_NEAR(k.senkM, 7.5, 1e-9);
    EXPECT_NEAR(k.gesamtM, 23.92, 0.005);
    // one floor alone is named by itself; its outlets' cable is taken off its strands and
    // shows on the floor card, as the bill of materials counts it
    EXPECT_EQ(k.etagenLabel, u"EG"_s);
    ASSERT_EQ(u.etagen.size(), 1);
    EXPECT_TRUE(u.etagen[0].ausAufmass);
}

TEST(KabellaengeUebersicht, OhneEndpunkteGeteilteAuslaesse)
{
    // 7 outlets over 2 strands: 3.5 rounds to 4
    const auto u = kabel::kabellaengeUebersicht(
        projekt({etage(u"EG"_s, 7, {strang(1), strang(2)}), etage(u"OG"_s, 0, {strang(1)})}));
    ASSERT_EQ(u.straenge.size(), 3);
    EXPECT_EQ(u.straenge[0].senkAnzahl, 4);
    EXPECT_EQ(u.straenge[0].etagenLabel, u"Haus · EG"_s);
    EXPECT_EQ(u.straenge[2].senkAnzahl, 0);
}

TEST(KabellaengeUebersicht, EtageOhneStraengeZeigtDieSchaetzung)
{
    auto eg = etage(u"EG"_s, 0, {});
    LeuchtenInstanz l;
    l.position = {2, 2};
    eg.raeume[0].leuchten = {l};
    const auto u = kabel::kabellaengeUebersicht(projekt({eg}));
    ASSERT_EQ(u.etagen.size(), 1);
    EXPECT_FALSE(u.etagen[0].ausAufmass);
    // estimated, not a take-off of no strands that only holds the extra cables
    EXPECT_EQ(u.etagen[0].ergebnis, kabel::berechneEtage(eg));
    EXPECT_GT(u.etagen[0].ergebnis.gesamt.wert(u"NYM-J 3×1,5"_s), 0);
}

TEST(KabellaengeUebersicht, ChipUndRaumTexteDeutsch)
{
    EXPECT_EQ(kabel::chipText(u"NYM-J 3×2,5 (Steckdose)"_s, 12.6),
              u"Steckdosenkreis (NYM-J 3×2,5 (Steckdose))  13 m"_s);
    EXPECT_EQ(kabel::chipText(u"Leerrohr M25"_s, 1234.4), u"Leerrohr M25  1234 m"_s);
    EXPECT_EQ(kabel::raumZeilenText(u"CAT 6"_s, 7.4), u"Netzwerkleitung (CAT 6): 7 m"_s);
}

} // namespace kabellaengeuebersichttest
