#include "provider/projekte/EtageDuplizieren.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

EtageModel dupEtage(const QString &id, int nummer)
{
    EtageModel e;
    e.id = id;
    e.bezeichnung = id;
    e.etageNummer = nummer;
    return e;
}

RaumModel dupRaum(const QString &id, double x)
{
    RaumModel r;
    r.id = id;
    r.bezeichnung = id;
    r.deckenhoehe = 2.5;
    r.polygon = {{x, 0}, {x + 200, 0}, {x + 200, 150}, {x, 150}};
    return r;
}

} // namespace

// Floors 0, 1, 2: copying floor 1 gives 0, 1, the copy as 2 and the old 2 as 3, in this order.
TEST(EtageDuplizieren, ReihenfolgeUndNummern)
{
    GebaeudeModel b;
    b.etagen = {dupEtage(u"e2"_s, 2), dupEtage(u"e0"_s, 0), dupEtage(u"e1"_s, 1)};
    const EtageModel neu = projekte::dupliziereEtage(b.etagen[2], u"b"_s, {u"Kopie"_s});
    projekte::etageEinfuegen(b, b.etagen[2], neu);
    QStringList ids;
    QList<int> nummern;
    for (const EtageModel &e : b.etagen) {
        ids.append(e.id);
        nummern.append(e.etageNummer);
    }
    EXPECT_EQ(ids, (QStringList {u"e0"_s, u"e1"_s, neu.id, u"e2"_s}));
    EXPECT_EQ(nummern, (QList<int> {0, 1, 2, 3}));
    EXPECT_EQ(neu.bezeichnung, u"Kopie"_s);
    EXPECT_EQ(neu.parentId, u"b"_s);
}

// Everything the copy holds gets new ids, and every reference between its parts follows:
// coupled doors, switch groups, emergency luminaires, LED-strip support points. Its walls exist.
TEST(EtageDuplizieren, VerweiseFolgenDenNeuenIds)
{
    EtageModel quelle = dupEtage(u"e1"_s, 1);
    quelle.pixelProMeter = 40;
    RaumModel a = dupRaum(u"a"_s, 0);
    RaumModel c = dupRaum(u"c"_s, 200);
    WandOeffnung tuerA;
    tuerA.id = u"tuer-a"_s;
    tuerA.kanteIndex = 1;
    tuerA.positionEntlangM = 1.5;
    tuerA.gekoppelterRaumId = u"c"_s;
    tuerA.kopplungsId = u"k1"_s;
    WandOeffnung tuerC = tuerA;
    tuerC.id = u"tuer-c"_s;
    tuerC.kanteIndex = 3;
    tuerC.gekoppelterRaumId = u"a"_s;
    WandOeffnung fremd = tuerA;
    fremd.id = u"fremd"_s;
    fremd.kanteIndex = 0;
    fremd.gekoppelterRaumId = u"anderes-geschoss"_s;
    a.oeffnungen = {tuerA, fremd};
    c.oeffnungen = {tuerC};
    ZonenModel zone;
    zone.id = u"zone"_s;
    a.zusatzZonen = {zone};
    StripeGruppeModel stripe;
    stripe.id = u"stripe"_s;
    a.stripeGruppen = {stripe};
    LeuchtenInstanz stuetz;
    stuetz.id = u"s1"_s;
    stuetz.istStripeStuetzstelle = true;
    stuetz.lichtbandGruppenId = u"stripe"_s;
    LeuchtenInstanz not_;
    not_.id = u"n1"_s;
    not_.kontext = LeuchtenKontext::notbeleuchtung;
    not_.rettungswegId = u"weg"_s;
    not_.eigendrehungGrad = 30;
    a.leuchten = {stuetz, not_};
    SchaltgruppeModel gruppe;
    gruppe.leuchtenInstanzIds = {u"n1"_s, u"nirgends"_s};
    a.schaltgruppen = {gruppe};
    quelle.raeume = {a, c};
    RettungswegModel weg;
    weg.id = u"weg"_s;
    weg.emMittelwert = 3;
    quelle.rettungswege = {weg};

    const EtageModel neu = projekte::dupliziereEtage(quelle, u"b"_s, {u"OG"_s});
    ASSERT_EQ(neu.raeume.size(), 2);
    const RaumModel &na = neu.raeume[0];
    const RaumModel &nc = neu.raeume[1];
    EXPECT_NE(na.id, u"a"_s);
    EXPECT_EQ(na.parentId, neu.id);
    EXPECT_EQ(na.oeffnungen[0].gekoppelterRaumId, nc.id);
    EXPECT_EQ(nc.oeffnungen[0].gekoppelterRaumId, na.id);
    EXPECT_EQ(na.oeffnungen[0].kopplungsId, u"k1"_s);
    EXPECT_FALSE(na.oeffnungen[1].gekoppelterRaumId);
    EXPECT_EQ(na.oeffnungen[1].kopplungsId, u"k1"_s);
    ASSERT_EQ(na.zusatzZonen.size(), 1);
    EXPECT_NE(na.zusatzZonen[0].id, u"zone"_s);

    ASSERT_EQ(na.stripeGruppen.size(), 1);
    EXPECT_NE(na.stripeGruppen[0].id, u"stripe"_s);
    EXPECT_TRUE(na.leuchten[0].istStripeStuetzstelle);
    EXPECT_EQ(na.leuchten[0].lichtbandGruppenId, na.stripeGruppen[0].id);
    ASSERT_EQ(neu.rettungswege.size(), 1);
    EXPECT_NE(neu.rettungswege[0].id, u"weg"_s);
    EXPECT_FALSE(neu.rettungswege[0].emMittelwert);
    EXPECT_EQ(na.leuchten[1].rettungswegId, neu.rettungswege[0].id);
    EXPECT_EQ(na.leuchten[1].eigendrehungGrad, 0);
    EXPECT_EQ(na.schaltgruppen[0].leuchtenInstanzIds,
              (QList<QString> {na.leuchten[1].id, u"nirgends"_s}));
    EXPECT_EQ(na.schaltgruppen[0].raumId, na.id);

    EXPECT_DOUBLE_EQ(neu.pixelProMeter, 40);
    EXPECT_FALSE(neu.waende.isEmpty());
    EXPECT_TRUE(neu.kabelstraenge.isEmpty());
    EXPECT_TRUE(na.oeffnungen[0].wandId);

    // Without rooms only the hull goes over.
    const EtageModel leer =
        projekte::dupliziereEtage(quelle, u"b"_s, {u"OG"_s, false, false, false});
    EXPECT_TRUE(leer.raeume.isEmpty());
    EXPECT_TRUE(leer.rettungswege.isEmpty());
}
