#include "provider/projekte/RaumBerechnung.h"

#include "plattform/cloud/CloudWarten.h"

#include <gtest/gtest.h>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// 1000 lm in every direction.
LeuchteModel kugelstrahler()
{
    LeuchteModel l;
    l.id = u"kugel"_s;
    l.lichtstromLm = 1000;
    l.lorl = 1;
    l.isym = 1;
    l.lichtaustrittLaengeM = 0.1;
    l.lichtaustrittBreiteM = 0.1;
    for (int c = 0; c <= 360; c += 90)
        l.cAngles.append(c);
    for (double g = 0; g <= 180; g += 5)
        l.gAngles.append(g);
    for (qsizetype i = 0; i < l.cAngles.size(); ++i)
        l.candelaMatrix.append(QList<double>(l.gAngles.size(), 1000.0 / (4 * std::numbers::pi)));
    return l;
}

// 4 × 3 m at 50 units per metre, black surfaces, one source in the middle.
RaumModel schwarzerRaum(const QString &typ)
{
    RaumModel r;
    r.id = u"r"_s;
    r.deckenhoehe = 3;
    r.polygon = {{0, 0}, {200, 0}, {200, 150}, {0, 150}};
    r.reflexionsgradDecke = 0;
    r.reflexionsgradWand = 0;
    r.reflexionsgradBoden = 0;
    r.wartungsfaktor = 1;
    LeuchtenInstanz l;
    l.id = u"l"_s;
    l.leuchtenId = typ;
    l.position = {2, 1.5};
    l.montagehoeheM = 2.8;
    r.leuchten.append(l);
    return r;
}

RaumBerechnungsAusgang rechne(const RaumModel &r)
{
    const LeuchteModel k = kugelstrahler();
    auto f = projekte::raumBerechnen(EtageModel {}, r, {{k.id, k}}, {});
    return cloudtest::warte(f);
}

} // namespace

// With black surfaces only the direct light counts: below the source at 2.8 m over a 0.85 m work
// plane the inverse-square law gives I / h² = 79.6 cd / (1.95 m)² = 20.9 lx, and no point of
// the plane gets more.
TEST(RaumBerechnung, EinRaumGegenDasAbstandsgesetz)
{
    const RaumBerechnungsAusgang a = rechne(schwarzerRaum(u"kugel"_s));
    ASSERT_TRUE(a.werte) << a.fehler.toStdString();
    const double direkt = 1000.0 / (4 * std::numbers::pi) / (1.95 * 1.95);
    EXPECT_LE(a.werte->emMaximum, direkt * 1.02);
    EXPECT_GE(a.werte->emMaximum, direkt * 0.85);
    EXPECT_GT(a.werte->emMittelwert, a.werte->emMinimum);
    EXPECT_LT(a.werte->emMittelwert, a.werte->emMaximum);
    EXPECT_NEAR(a.werte->uniformitaet, a.werte->emMinimum / a.werte->emMittelwert, 1e-6);
}

// Nothing to calculate gives no values rather than zeros that would be stored as a result.
TEST(RaumBerechnung, OhneLeuchtenOderLichtdatenKeineWerte)
{
    EXPECT_FALSE(rechne(schwarzerRaum(u"unbekannt"_s)).werte);
    RaumModel leer = schwarzerRaum(u"kugel"_s);
    leer.leuchten.clear();
    auto f = projekte::raumBerechnen(EtageModel {}, leer, {}, {});
    ASSERT_TRUE(f.isFinished());
    EXPECT_FALSE(f.result().werte);
    EXPECT_TRUE(f.result().fehler.isEmpty());
}

// A luminaire the calculation leaves out is named with the values of the rest, and as the cause
// when it was the only one, so the room page need not blame the room or the light data.
TEST(RaumBerechnung, AusgelasseneLeuchtenWerdenGenannt)
{
    RaumModel r = schwarzerRaum(u"kugel"_s);
    LeuchtenInstanz darueber = r.leuchten[0];
    darueber.id = u"oben"_s;
    darueber.montagehoeheM = 3.4;
    r.leuchten.append(darueber);
    const RaumBerechnungsAusgang beide = rechne(r);
    ASSERT_TRUE(beide.werte);
    EXPECT_EQ(beide.ausgelassen,
              u"1 Leuchte liegt außerhalb des Raums. Sie wurde nicht berechnet – bitte "
              u"Montagehöhe und Position prüfen."_s);
    r.leuchten = {darueber};
    const RaumBerechnungsAusgang nur = rechne(r);
    EXPECT_FALSE(nur.werte);
    EXPECT_EQ(nur.ausgelassen, beide.ausgelassen);
    EXPECT_TRUE(rechne(schwarzerRaum(u"kugel"_s)).ausgelassen.isEmpty());
}
