#include "logik/knx/KnxBemessung.h"

#include "KnxDaliWelt.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace knxwelt;

namespace knxbemessungtest {

// A KNX room with a actuators (switching groups) and s sensors (push-buttons in upper rows).
RaumModel knxRaum(int a, int s)
{
    QList<SchaltgruppeModel> gruppen;
    for (int i = 0; i < a; ++i)
        gruppen.append(gruppe(SteuerungsArt::knxSchaltkanal, {}, i + 1));
    auto r = raum(u"R"_s, gruppen);
    r.steuerungsTyp = SteuerungsTyp::knx;
    for (int i = 0; i < s; ++i)
        r.wandauslaesse.append(auslass({WandauslassFeldTyp::knxTaster}));
    return r;
}

TEST(KnxBemessung, LinienEinerEtage)
{
    struct Fall
    {
        int a;
        int s;
        QList<knx::KnxLinie> linien;
        QList<int> netzteile;
        int koppler;
    };
    const QList<Fall> faelle {
        {0, 0, {{1, 0, 0}}, {160}, 0},
        {70, 10, {{1, 64, 0}, {2, 6, 10}}, {640, 160}, 1},
        {63, 2, {{1, 63, 1}, {2, 0, 1}}, {640, 160}, 1},
        // 16 actuators draw exactly 160 mA, 17 more
        {16, 0, {{1, 16, 0}}, {160}, 0},
        {17, 0, {{1, 17, 0}}, {320}, 0},
        // 64 actuators draw 640 mA: a 320 mA supply would be overloaded
        {64, 0, {{1, 64, 0}}, {640}, 0},
        {32, 0, {{1, 32, 0}}, {320}, 0},
    };
    for (const auto &f : faelle) {
        auto e = etage(u"EG"_s, {knxRaum(f.a, f.s), raum(u"ohne"_s)});
        // rooms that are no KNX rooms count nothing
        e.raeume[1].sensoren.append(SensorInstanz {});
        const auto bus = knx::busFuerEtage(e);
        EXPECT_EQ(bus.linien, f.linien) << f.a << '+' << f.s;
        QList<int> netzteile;
        for (const auto &l : bus.linien)
            netzteile.append(l.empfohlenesNetzteilMa());
        EXPECT_EQ(netzteile, f.netzteile) << f.a << '+' << f.s;
        EXPECT_EQ(bus.anzahlLinienkoppler(), f.koppler);
        EXPECT_FALSE(bus.hatUeberschreitung());
    }
}

TEST(KnxBemessung, NetzteilEmpfehlung)
{
    struct Fall
    {
        int n;
        double x;
        int ma;
        int anzahl;
        QString hinweis;
    };
    const QList<Fall> faelle {
        {0, 0, 0, 0, u"Kein KNX-Bus nötig – keine KNX-Geräte vorhanden."_s},
        {40,
         200,
         320,
         1,
         u"1 × KNX-Netzteil 320 mA empfohlen (40 TN / 200 mA (inkl. 20 % Puffer))."_s},
        {40,
         700,
         640,
         2,
         u"Mehrere KNX-Linien nötig: 2 × NT 640 mA. Linienkoppler einplanen (40 TN / 700 mA (inkl. 20 % Puffer)). Max. 64 Teilnehmer pro Linie."_s},
        {65,
         300,
         640,
         2,
         u"Mehrere KNX-Linien nötig: 2 × NT 640 mA. Linienkoppler einplanen (65 TN / 300 mA (inkl. 20 % Puffer)). Max. 64 Teilnehmer pro Linie."_s},
        {10,
         160,
         160,
         1,
         u"1 × KNX-Netzteil 160 mA ausreichend (10 TN / 160 mA (inkl. 20 % Puffer))."_s},
        {10,
         321,
         640,
         1,
         u"1 × KNX-Netzteil 640 mA empfohlen (10 TN / 321 mA (inkl. 20 % Puffer))."_s},
    };
    for (const auto &f : faelle) {
        const auto e = knx::netzteilEmpfehlung(f.n, f.x);
        EXPECT_EQ(e.netzteilMa, f.ma) << f.n << ' ' << f.x;
        EXPECT_EQ(e.anzahlNetzteile, f.anzahl) << f.n << ' ' << f.x;
        EXPECT_EQ(e.hinweis, f.hinweis);
    }
}

TEST(KnxBemessung, NetzteilAusRaeumen)
{
    // a push-button without stored key count draws 5 mA; four keys 7 mA; lower rows count
    // nothing here
    auto r = raum(u"Büro"_s);
    auto wa = auslass({WandauslassFeldTyp::knxTaster, WandauslassFeldTyp::knxTaster},
                      {WandauslassFeldTyp::knxTaster});
    wa.knxTastenAnzahl.insert(1, 4);
    r.wandauslaesse = {wa};
    SensorInstanz s;
    s.protokoll = SensorProtokoll::knx;
    r.sensoren = {s};
    const auto einfach = knx::netzteilFuer({&r});
    EXPECT_EQ(einfach.teilnehmer, 3);
    EXPECT_DOUBLE_EQ(einfach.gesamtStromMa, (5 + 7 + 10) * 1.2);

    // 9 switching and 5 dimming groups: 2 + 2 actuator devices; DALI groups bring one gateway
    QList<SchaltgruppeModel> gruppen;
    for (int i = 0; i < 9; ++i)
        gruppen.append(gruppe(SteuerungsArt::knxSchaltkanal, {}, i));
    for (int i = 0; i < 5; ++i)
        gruppen.append(gruppe(i == 0 ? SteuerungsArt::knxTwKanal : SteuerungsArt::knxDimmkanal));
    gruppen.append(gruppe(SteuerungsArt::daliKanal));
    const auto g = raum(u"Halle"_s, gruppen);
    const auto halle = knx::netzteilFuer({&g});
    EXPECT_EQ(halle.teilnehmer, 2 + 2 + 1);
    EXPECT_DOUBLE_EQ(halle.gesamtStromMa, (9 * 10 + 5 * 12 + 15) * 1.2);
}

TEST(KnxBemessung, AktorBedarf)
{
    struct Fall
    {
        int schalt;
        int dimm;
        int acht;
        int vier;
        int dimmVier;
    };
    const QList<Fall> faelle {
        {9, 5, 1, 1, 2},
        {8, 0, 1, 0, 0},
        {16, 4, 2, 0, 1},
        {3, 0, 0, 1, 0},
        // five to seven left over need two fourfold actuators
        {13, 1, 1, 2, 1},
        {0, 0, 0, 0, 0},
    };
    for (const auto &f : faelle) {
        QList<SchaltgruppeModel> gruppen;
        for (int i = 0; i < f.schalt; ++i)
            gruppen.append(gruppe(SteuerungsArt::knxSchaltkanal));
        for (int i = 0; i < f.dimm; ++i)
            gruppen.append(gruppe(SteuerungsArt::knxDimmkanal));
        gruppen.append(gruppe(SteuerungsArt::schaltausgang));
        const auto b = knx::aktorBedarf(gruppen);
        EXPECT_EQ(b.knxSchaltKanaele, f.schalt);
        EXPECT_EQ(b.schaltaktoren8fach, f.acht) << f.schalt;
        EXPECT_EQ(b.schaltaktoren4fach, f.vier) << f.schalt;
        EXPECT_EQ(b.dimmaktoren4fach, f.dimmVier) << f.dimm;
        EXPECT_GE(b.schaltaktoren8fach * 8 + b.schaltaktoren4fach * 4, f.schalt);
    }
}

TEST(KnxBemessung, ZusatzbedarfZaehltAlsAktorOderSensor)
{
    auto r = raum(u"Wohnen"_s);
    r.steuerungsTyp = SteuerungsTyp::daliMitKnxGateway;
    r.knxZusatz = {{u"j"_s, KnxZusatzFunktion::jalousieAktor, 3, {}},
                   {u"w"_s, KnxZusatzFunktion::wetterstation, 1, {}}};
    r.wandauslaesse = {auslass({WandauslassFeldTyp::praesenzmelderWand},
                               {WandauslassFeldTyp::bewegungsmelderWand})};
    const auto bus = knx::busFuerEtage(etage(u"EG"_s, {r}));
    EXPECT_EQ(bus.linien, (QList<knx::KnxLinie> {{1, 6, 3}}));
}

} // namespace knxbemessungtest
