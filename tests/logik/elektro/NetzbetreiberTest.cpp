#include "logik/elektro/Netzbetreiber.h"

#include "hilfen/TestHilfen.h"
#include "logik/elektro/HakInKraft.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace netzbetreibertest {

using namespace elektro;

TEST(Netzbetreiber, TabelleUndStandard)
{
    ASSERT_EQ(netzbetreiber().size(), 12);
    EXPECT_EQ(netzbetreiber()[3].id, u"westnetz"_s);
    ASSERT_TRUE(netzbetreiberById(u"westnetz"_s));
    EXPECT_EQ(netzbetreiberById(u"westnetz"_s)->name, u"Westnetz (E.ON)"_s);
    EXPECT_EQ(netzbetreiberById(u"westnetz"_s)->drehstromSchwelleKw, 12.0);
    for (const std::optional<QString> &id : {std::optional<QString>(u"Westnetz"_s),
                                             std::optional<QString>(u""_s),
                                             std::optional<QString>()})
        EXPECT_EQ(netzbetreiberById(id), nullptr);
    const auto &s = bdewStandard();
    EXPECT_EQ(s.id, u"sonstiger"_s);
    EXPECT_EQ(s.drehstromSchwelleKw, 14.0);
    EXPECT_EQ(s.zaehlerTypen, (QList<ZaehlerTyp> {ZaehlerTyp::ehz, ZaehlerTyp::dreiPunkt}));
    EXPECT_EQ(s.hakKabelMm2, 25);
    EXPECT_EQ(s.tabVersion, u"BDEW TAB 2019"_s);
}

struct AnwendenFall
{
    const char *name;
    HakKonfiguration start;
    QString betreiber;
    HakNennstrom nennstrom;
    SpdTyp spd;
    ZaehlerTyp zaehler;
};

TEST(Netzbetreiber, AnwendenSchwaechtNieUndHaeltZulaessiges)
{
    HakKonfiguration a100;
    a100.nennstrom = HakNennstrom::a100;
    HakKonfiguration typ1;
    typ1.spdTyp = SpdTyp::typ1;
    HakKonfiguration typ12;
    typ12.spdTyp = SpdTyp::typ1und2;
    HakKonfiguration dreiPunkt;
    dreiPunkt.zaehlerTyp = ZaehlerTyp::dreiPunkt;
    using N = HakNennstrom;
    using S = SpdTyp;
    using Z = ZaehlerTyp;
    const AnwendenFall faelle[] = {
        {"a100 netze_bw", a100, u"netze_bw"_s, N::a35, S::typ2, Z::ehz},
        {"a100 sonstiger_100a", a100, u"sonstiger_100a"_s, N::a100, S::typ1und2, Z::ehz},
        {"typ1 netze_bw", typ1, u"netze_bw"_s, N::a35, S::typ2, Z::ehz},
        {"typ1 sonstiger_100a", typ1, u"sonstiger_100a"_s, N::a35, S::typ1und2, Z::ehz},
        {"typ1und2 netze_bw", typ12, u"netze_bw"_s, N::a35, S::typ1und2, Z::ehz},
        {"dreiPunkt bayernwerk", dreiPunkt, u"bayernwerk"_s, N::a35, S::typ2, Z::ehz},
        {"dreiPunkt westnetz", dreiPunkt, u"westnetz"_s, N::a35, S::typ2, Z::dreiPunkt},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const auto k = netzbetreiberAnwenden(f.start, *netzbetreiberById(f.betreiber));
        EXPECT_EQ(k.netzbetreiberId, f.betreiber);
        EXPECT_EQ(k.nennstrom, f.nennstrom);
        EXPECT_EQ(k.spdTyp, f.spd);
        EXPECT_EQ(k.zaehlerTyp, f.zaehler);
    }
    // typ1und2 is kept by every operator
    for (const auto &b : netzbetreiber())
        EXPECT_EQ(netzbetreiberAnwenden(typ12, b).spdTyp, SpdTyp::typ1und2) << b.id.toStdString();
    HakKonfiguration berlin = HakKonfiguration {};
    berlin.netzbetreiberId = u"stromnetz_berlin"_s;
    EXPECT_EQ(netzbetreiberAnwenden({}, *netzbetreiberById(u"stromnetz_berlin"_s)), berlin);
}

UnterverteilungInstanz uv(const QString &id, bool ersatz = false)
{
    UnterverteilungInstanz u;
    u.id = id;
    u.istHakErsatz = ersatz;
    return u;
}

EtageModel etage(const QString &id, int nummer, QList<UnterverteilungInstanz> uvs)
{
    EtageModel e;
    e.id = id;
    e.etageNummer = nummer;
    e.unterverteilungen = std::move(uvs);
    return e;
}

TEST(HakInKraft, KombiniertVorGebaeudeVorGrundstueck)
{
    HakKonfiguration site;
    site.zaehlerAnzahl = 3;
    HakKonfiguration haus;
    haus.zaehlerAnzahl = 2;
    HakKonfiguration kombi;
    kombi.zaehlerAnzahl = 5;
    GrundstueckModel g;
    GebaeudeModel b;
    EXPECT_FALSE(effektiveHakKonfiguration(g, b));
    g.hakKonfiguration = site;
    EXPECT_EQ(effektiveHakKonfiguration(g, b), site);
    b.hakKonfiguration = haus;
    EXPECT_EQ(effektiveHakKonfiguration(g, b), haus);
    // a combined board without a configuration lets the building's apply
    b.etagen = {etage(u"e0"_s, 0, {uv(u"u0"_s)}),
                etage(u"e1"_s, 1, {uv(u"k1"_s, true)}),
                etage(u"e2"_s, 2, {uv(u"k2"_s, true)})};
    EXPECT_EQ(findeHakErsatzUv(b)->id, u"k1"_s);
    EXPECT_EQ(effektiveHakKonfiguration(g, b), haus);
    b.etagen[1].unterverteilungen[0].hakKonfiguration = kombi;
    EXPECT_EQ(effektiveHakKonfiguration(g, b), kombi);
}

TEST(HakInKraft, RaumZuUvNaechsteEtageTieferBeiGleichstand)
{
    GebaeudeModel b;
    b.etagen = {etage(u"e1"_s, 1, {uv(u"uv1"_s)}),
                etage(u"e2"_s, 2, {}),
                etage(u"e3"_s, 3, {uv(u"uv3"_s), uv(u"uv3b"_s)})};
    RaumModel frei;
    frei.id = u"r2"_s;
    RaumModel fremd;
    fremd.id = u"r3"_s;
    fremd.zustaendigeUvId = u"anderesHaus"_s;
    RaumModel eigen;
    eigen.id = u"r1"_s;
    eigen.zustaendigeUvId = u"uv3b"_s;
    b.etagen[1].raeume = {frei};
    b.etagen[2].raeume = {fremd};
    b.etagen[0].raeume = {eigen};
    const auto z = zuordnungRaumZuUv(b);
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0].uvId, u"uv1"_s);
    ASSERT_EQ(z[0].raeume.size(), 1);
    EXPECT_EQ(z[0].raeume[0]->id, u"r2"_s);
    ASSERT_EQ(z[1].raeume.size(), 1);
    EXPECT_EQ(z[1].raeume[0]->id, u"r3"_s); // another building's board: its floor's first
    ASSERT_EQ(z[2].raeume.size(), 1);
    EXPECT_EQ(z[2].raeume[0]->id, u"r1"_s);
    EXPECT_TRUE(zuordnungRaumZuUv(GebaeudeModel {}).isEmpty());
}

} // namespace netzbetreibertest
