#include "logik/knx/DaliBemessung.h"

#include "KnxDaliWelt.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace knxwelt;

namespace dalibemessungtest {

RaumModel daliRaum(const QString &name, int evg, std::optional<SteuerungsTyp> art)
{
    auto r = raum(name);
    r.steuerungsTyp = art;
    for (int i = 0; i < evg; ++i)
        r.leuchten.append(leuchte());
    r.leuchten.append(leuchte(u"nl"_s, LeuchtenKontext::notbeleuchtung));
    r.leuchten.append(leuchte(u"rz"_s, LeuchtenKontext::rettungszeichen));
    return r;
}

TEST(DaliBemessung, SegmenteJeTopologie)
{
    auto buero = daliRaum(u"Büro"_s, 10, SteuerungsTyp::dali);
    SensorInstanz s;
    s.protokoll = SensorProtokoll::dali;
    buero.sensoren = {s};
    buero.wandauslaesse = {auslass({WandauslassFeldTyp::daliTaster, WandauslassFeldTyp::daliPille},
                                   {WandauslassFeldTyp::daliTastsensor})};
    auto ohneArt = daliRaum(u"Flur"_s, 7, std::nullopt);
    const auto e = etage(u"EG"_s, {buero, ohneArt});

    const auto einzeln = knx::daliBusFuerEtage(e, DaliTopologie::unterputzEinzelraum);
    ASSERT_EQ(einzeln.segmente.size(), 1);
    EXPECT_EQ(einzeln.segmente.first(), (knx::DaliSegment {u"Büro"_s, 14, 44, 10, 1, 2, 1}));
    EXPECT_EQ(einzeln.anzahlGateways(), 0);

    const auto zwei = etage(
        u"EG"_s,
        {daliRaum(u"A"_s, 30, SteuerungsTyp::dali), daliRaum(u"B"_s, 40, SteuerungsTyp::dali)});
    const auto zentral = knx::daliBusFuerEtage(zwei, DaliTopologie::daliMitKnxGateway);
    ASSERT_EQ(zentral.segmente.size(), 1);
    EXPECT_EQ(zentral.segmente.first().segmentName, u"Etage EG"_s);
    EXPECT_EQ(zentral.segmente.first().adressen, 71);
    EXPECT_DOUBLE_EQ(zentral.segmente.first().busStromMa, 142);
    EXPECT_TRUE(zentral.hatUeberschreitung());
    EXPECT_EQ(zentral.anzahlNetzteile(), 1);
    EXPECT_EQ(zentral.anzahlGateways(), 1);

    EXPECT_TRUE(knx::daliBusFuerEtage(etage(u"OG"_s, {ohneArt}), DaliTopologie::unterputzEinzelraum)
                    .segmente.isEmpty());
}

// IEC 62386-101 (bus supply: at most 250 mA on one bus) and IEC 62386-102 (64 short addresses,
// 16 groups): a load above any limit splits into buses with a 250 mA supply each, never one
// larger supply; every limit itself still fits one bus.
TEST(DaliBemessung, NetzteilEmpfehlung)
{
    struct Fall
    {
        int n;
        double x;
        int g;
        int ma;
        int anzahl;
        QString hinweis;
    };
    const QString grenzen =
        u". Je Bus max. 250 mA, 64 Adressen und 16 Gruppen (IEC 62386-101/-102)."_s;
    const QList<Fall> faelle {
        {0, 0, 0, 0, 0, u"Kein DALI-Bus nötig – keine DALI-Geräte vorhanden."_s},
        {64, 240, 0, 250, 1, u"1 × PSU 250 mA ausreichend (64 Teilnehmer / 240 mA)."_s},
        {10,
         250,
         16,
         250,
         1,
         u"1 × PSU 250 mA ausreichend (10 Teilnehmer / 250 mA / 16 Gruppen)."_s},
        {65,
         200,
         0,
         250,
         2,
         u"Mehrere DALI-Busse nötig: 2 × PSU 250 mA (65 Teilnehmer / 200 mA)"_s + grenzen},
        // six bus-powered multisensors at 45 mA each
        {6,
         270,
         1,
         250,
         2,
         u"Mehrere DALI-Busse nötig: 2 × PSU 250 mA (6 Teilnehmer / 270 mA / 1 Gruppe)"_s
             + grenzen},
        {30,
         501,
         0,
         250,
         3,
         u"Mehrere DALI-Busse nötig: 3 × PSU 250 mA (30 Teilnehmer / 501 mA)"_s + grenzen},
        {20,
         100,
         17,
         250,
         2,
         u"Mehrere DALI-Busse nötig: 2 × PSU 250 mA (20 Teilnehmer / 100 mA / 17 Gruppen)"_s
             + grenzen},
    };
    for (const auto &f : faelle) {
        const auto e = knx::daliNetzteilEmpfehlung(f.n, f.x, f.g);
        EXPECT_EQ(e.netzteilMa, f.ma) << f.n << ' ' << f.x;
        EXPECT_EQ(e.anzahlNetzteile, f.anzahl) << f.n << ' ' << f.x;
        EXPECT_EQ(e.hinweis, f.hinweis);
        EXPECT_LE(e.gesamtStromMa, e.anzahlNetzteile * knx::daliBusStromMaxMa);
    }
}

TEST(DaliBemessung, NetzteilAusRaeumen)
{
    // no stored kind, but a DALI push-button makes the room DALI: its luminaires count
    auto r = daliRaum(u"Küche"_s, 3, std::nullopt);
    auto wa = auslass({WandauslassFeldTyp::daliTaster,
                       WandauslassFeldTyp::daliTasterMitPille,
                       WandauslassFeldTyp::daliTasterMitPille,
                       WandauslassFeldTyp::bewegungsmelderDaliWand},
                      {WandauslassFeldTyp::daliTaster});
    wa.daliVersorgung.insert(2, DaliVersorgungsart::zentral);
    r.wandauslaesse = {wa};
    SensorInstanz multi;
    multi.protokoll = SensorProtokoll::dali;
    multi.typ = SensorTyp::multisensor;
    SensorInstanz eigen = multi;
    eigen.hatEigenversorgung230V = true;
    SensorInstanz praesenz;
    praesenz.protokoll = SensorProtokoll::dali;
    praesenz.typ = SensorTyp::praesenzmelder;
    r.sensoren = {multi, eigen, praesenz};
    const auto e = knx::daliNetzteilFuer(r);
    EXPECT_EQ(e.teilnehmer, 3 + 4 + 3);
    EXPECT_DOUBLE_EQ(e.gesamtStromMa, 3 * 2 + 2 + 0 + 2 + 10 + 45 + 0 + 10);

    // a room of stored kind `wippschalter` counts its DALI devices in outlets, not its luminaires
    auto konv = daliRaum(u"Bad"_s, 5, SteuerungsTyp::wippschalter);
    konv.wandauslaesse = {auslass({WandauslassFeldTyp::drehdimmerDali})};
    const auto summe = knx::daliNetzteilFuer(QList<const RaumModel *> {&r, &konv});
    EXPECT_EQ(summe.teilnehmer, 11);
    EXPECT_DOUBLE_EQ(summe.gesamtStromMa, 75 + 2);
}

// A LED stripe drawn as 70 support points has one driver: one of the 64 short addresses a bus
// holds (IEC 62386-101/-102), not 70 that would split the room over two buses.
TEST(DaliBemessung, StripeIstEinTeilnehmer)
{
    auto r = daliRaum(u"Flur"_s, 1, SteuerungsTyp::dali);
    for (int i = 0; i < 70; ++i) {
        auto p = leuchte();
        p.id = u"p"_s + QString::number(i);
        p.istStripeStuetzstelle = true;
        p.lichtbandGruppenId = u"band"_s;
        r.leuchten.append(p);
    }
    const auto e = knx::daliNetzteilFuer(r);
    EXPECT_EQ(e.teilnehmer, 2);
    EXPECT_DOUBLE_EQ(e.gesamtStromMa, 2 * 2);
}

} // namespace dalibemessungtest
