#include "LeuchtenTypen.h"
#include "hilfen/TestHilfen.h"
#include "logik/beleuchtung/GelaendeBerechnung.h"
#include "logik/beleuchtung/RadiosityTransfer.h"
#include "models/projekt/GrundstueckModel.h"

#include <gtest/gtest.h>
#include <iterator>

namespace gelaendebeleuchtungtest {

using namespace Qt::StringLiterals;
using namespace beleuchtung;

namespace {

// 1000 lm in every direction: 1000 / 4π cd
const LeuchteModel gelaendeIso = testtypen::isotrop();
constexpr double isoCd = 1000 / (4 * std::numbers::pi);

beleuchtung::LeuchtenInstanz mast(double x, double y, double h, const QString &typ = u"iso"_s)
{
    beleuchtung::LeuchtenInstanz l;
    l.id = u"m%1_%2"_s.arg(x).arg(y);
    l.leuchtenId = typ;
    l.posX = x;
    l.posY = y;
    l.montagehoeheM = h;
    return l;
}

Katalog gelaendeKatalog()
{
    return {{gelaendeIso.id, gelaendeIso}};
}

RadiosityHindernis haus(double minX, double minY, double maxX, double maxY, double h)
{
    return {minX, minY, 0, maxX, maxY, h, {}};
}

// value of the cell whose centre is nearest to (x, y)
double gelaendeWert(const AussenErgebnis &e, double x, double y)
{
    const int j = static_cast<int>(std::lround((x - e.originX) / e.schrittX));
    const int i = static_cast<int>(std::lround((y - e.originY) / e.schrittY));
    return e.gitter[i][j];
}

} // namespace

TEST(GelaendeBeleuchtung, RasterDesGelaendes)
{
    const auto e = GelaendeBeleuchtung::berechneGelaende(
        {}, {2, 22, 3, 13}, {mast(10, 8, 5)}, gelaendeKatalog());
    ASSERT_TRUE(e.hatWerte());
    EXPECT_EQ(e.gitter.size(), 20);
    EXPECT_EQ(e.gitter[0].size(), 40);
    EXPECT_DOUBLE_EQ(e.originX, 2.25);
    EXPECT_DOUBLE_EQ(e.originY, 3.25);
    EXPECT_DOUBLE_EQ(e.schrittX, 0.5);
    EXPECT_TRUE(e.fassadenPatches.isEmpty());

    const auto gross = GelaendeBeleuchtung::berechneGelaende(
        {}, {0, 300, 0, 300}, {mast(150, 150, 8)}, gelaendeKatalog());
    EXPECT_EQ(gross.gitter.size(), 500);
    EXPECT_EQ(gross.gitter[0].size(), 500);
    EXPECT_DOUBLE_EQ(gross.schrittX, 0.6);
}

TEST(GelaendeBeleuchtung, PunktquelleUeberDerEbene)
{
    // E = I · cos³θ / h² at every cell centre, with no building nothing is added
    const double h = 4;
    const auto e = GelaendeBeleuchtung::berechneGelaende(
        {}, {0, 10, 0, 10}, {mast(5.25, 5.25, h)}, gelaendeKatalog());
    constexpr double rechenToleranz = 1e-9;
    for (int i = 0; i < 20; i += 3)
        for (int j = 0; j < 20; j += 4) {
            const double dx = e.originX + j * e.schrittX - 5.25;
            const double dy = e.originY + i * e.schrittY - 5.25;
            const double d = std::sqrt(dx * dx + dy * dy + h * h);
            const double cos = h / d;
            EXPECT_NEAR(e.gitter[i][j], isoCd * cos * cos * cos / (h * h), rechenToleranz);
        }
    // two equal masts: the sum, mirror-symmetric about their middle
    const auto zwei = GelaendeBeleuchtung::berechneGelaende(
        {}, {0, 10, 0, 10}, {mast(3, 5, h), mast(7, 5, h)}, gelaendeKatalog());
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j)
            EXPECT_NEAR(zwei.gitter[i][j], zwei.gitter[i][19 - j], rechenToleranz);
}

TEST(GelaendeBeleuchtung, SchattenUndReflexion)
{
    const Grenzen site {0, 30, 0, 20};
    const QList<beleuchtung::LeuchtenInstanz> leuchten {mast(5, 10, 6)};
    const auto frei = GelaendeBeleuchtung::berechneGelaende({}, site, leuchten, gelaendeKatalog());
    const auto mitHaus = GelaendeBeleuchtung::berechneGelaende(
        {haus(12, 6, 18, 14, 8)}, site, leuchten, gelaendeKatalog());
    ASSERT_TRUE(mitHaus.hatWerte());
    // behind the house no direct light; what arrives there is reflected and much less
    EXPECT_LT(gelaendeWert(mitHaus, 22, 10), 0.2 * gelaendeWert(frei, 22, 10));
    // in front of the lit facade the reflection adds light
    EXPECT_GT(gelaendeWert(mitHaus, 10, 10), gelaendeWert(frei, 10, 10));
    // left of the luminaire, far from the house, almost nothing changes
    EXPECT_NEAR(
        gelaendeWert(mitHaus, 1, 10), gelaendeWert(frei, 1, 10), 0.05 * gelaendeWert(frei, 1, 10));

    // patches in front of every face: 8 × 8 on the x faces, 6 × 8 on the y faces
    EXPECT_EQ(mitHaus.fassadenPatches.size(), 2 * 6 * 8 + 2 * 8 * 8);
    double zugewandt = 0, abgewandt = 0;
    for (const AussenFassadenPatch &p : mitHaus.fassadenPatches) {
        EXPECT_GE(p.lux, 0);
        EXPECT_NEAR(p.normale.laenge(), 1, 1e-12);
        if (p.normale.x < 0) {
            EXPECT_DOUBLE_EQ(p.zentrum.x, 12 - 0.02);
            zugewandt += p.lux;
        } else if (p.normale.x > 0) {
            abgewandt += p.lux;
        }
    }
    EXPECT_GT(zugewandt, 0);
    EXPECT_GT(zugewandt, 20 * abgewandt);
    EXPECT_EQ(mitHaus.fassadenPatches.first().alsZahlen().size(), 8);

    // a box not above 0.05 m reflects nothing
    const auto flach = GelaendeBeleuchtung::berechneGelaende(
        {haus(12, 6, 18, 14, 0.04)}, site, leuchten, gelaendeKatalog());
    EXPECT_TRUE(flach.fassadenPatches.isEmpty());
}

TEST(GelaendeBeleuchtung, GleichAufJederKernzahl)
{
    const Grenzen site {0, 40, 0, 25};
    const QList<RadiosityHindernis> haeuser {haus(10, 5, 16, 12, 9), haus(25, 14, 33, 20, 6)};
    const QList<beleuchtung::LeuchtenInstanz> leuchten {
        mast(5, 5, 6), mast(20, 13, 8), mast(36, 22, 5)};
    GelaendeOptionen einer;
    einer.threads = 1;
    GelaendeOptionen vier;
    vier.threads = 4;
    const auto a =
        GelaendeBeleuchtung::berechneGelaende(haeuser, site, leuchten, gelaendeKatalog(), einer);
    const auto b =
        GelaendeBeleuchtung::berechneGelaende(haeuser, site, leuchten, gelaendeKatalog(), vier);
    EXPECT_EQ(a.gitter, b.gitter);
    EXPECT_EQ(a.fassadenPatches, b.fassadenPatches);
    // without room for the form factors they are recomputed per sweep, to the same values
    GelaendeOptionen knapp = vier;
    knapp.speicherBudgetBytes = 0;
    const auto c =
        GelaendeBeleuchtung::berechneGelaende(haeuser, site, leuchten, gelaendeKatalog(), knapp);
    EXPECT_EQ(a.gitter, c.gitter);
}

TEST(GelaendeBeleuchtung, AbkuerzungenGebenDieSummeDerPunktregel)
{
    // Canopies no more than 0.05 m thick cast shadows but reflect nothing, so the grid is the
    // direct light alone: the point rule summed over the placements in list order, to the last
    // bit. The grid leaves out luminaires out of reach and boxes off a segment's way; this
    // holds it to the full sums. A type dark beyond 60°, tilted, turned, dimmed and too-low
    // placements, canopies above, beside and between the masts and one level with them.
    const LeuchteModel eng = testtypen::typ(u"eng"_s, 5000, [](double g) {
        return g < 60 ? 400 * std::cos(g * std::numbers::pi / 180) : 0.0;
    });
    const Katalog katalog {{gelaendeIso.id, gelaendeIso}, {eng.id, eng}};
    const auto dach = [](double minX, double minY, double maxX, double maxY, double z) {
        return RadiosityHindernis {minX, minY, z, maxX, maxY, z + 0.04, {}};
    };
    const QList<RadiosityHindernis> daecher {dach(4, 4, 9, 6, 3),
                                             dach(14, 2, 15, 18, 1),
                                             dach(20, 9, 26, 11, 4.5),
                                             dach(0, 15, 40, 15.5, 2),
                                             dach(30, 3, 33, 7, 6)};
    QList<beleuchtung::LeuchtenInstanz> leuchten {mast(6, 5, 6, eng.id),
                                                  mast(12, 12, 5, eng.id),
                                                  mast(23, 10, 4, u"iso"_s),
                                                  mast(36, 18, 7, eng.id),
                                                  mast(31, 5, 6, eng.id),
                                                  mast(2, 2, 0.005, eng.id)};
    leuchten[1].neigungTilt = 25;
    leuchten[1].rotationZ = 40;
    leuchten[3].rotationZ = 70;
    leuchten[3].eigendrehungGrad = 15;
    leuchten[4].dimmlevel = 0.4;
    const Grenzen site {0, 40, 0, 20};
    GelaendeOptionen vier;
    vier.threads = 4;
    const auto e = GelaendeBeleuchtung::berechneGelaende(daecher, site, leuchten, katalog, vier);
    ASSERT_TRUE(e.hatWerte());
    EXPECT_TRUE(e.fassadenPatches.isEmpty());
    const Sicht frei;
    int ausserReichweite = 0;
    int beschattet = 0;
    for (qsizetype i = 0; i < e.gitter.size(); ++i)
        for (qsizetype j = 0; j < std::ssize(e.gitter[i]); ++j) {
            const Vec3 punkt {e.originX + static_cast<double>(j) * e.schrittX,
                              e.originY + static_cast<double>(i) * e.schrittY,
                              0};
            double summe = 0;
            for (const beleuchtung::LeuchtenInstanz &l : std::as_const(leuchten)) {
                const Leuchtenpaar p {l, katalog.value(l.leuchtenId)};
                const double ohneDach = direktBeitragAufPunkt(punkt, p, frei);
                const double wert = direktBeitragAufPunkt(punkt, p, frei, daecher);
                summe += wert;
                ausserReichweite += ohneDach == 0 ? 1 : 0;
                beschattet += ohneDach > 0 && wert == 0 ? 1 : 0;
            }
            ASSERT_EQ(e.gitter[i][j], summe) << "Zeile " << i << ", Spalte " << j;
        }
    // the case covers what it means to: points out of every reach and shadows
    EXPECT_GT(ausserReichweite, 1000);
    EXPECT_GT(beschattet, 100);
}

TEST(GelaendeBeleuchtung, LeereErgebnisseUndUnbekannteTypen)
{
    const Grenzen site {0, 10, 0, 10};
    const auto keine = GelaendeBeleuchtung::berechneGelaende({}, site, {}, gelaendeKatalog());
    EXPECT_FALSE(keine.hatWerte());
    EXPECT_EQ(keine.originX, 0);
    EXPECT_EQ(keine.schrittX, 0.5);

    beleuchtung::LeuchtenInstanz aus = mast(5, 5, 4);
    aus.dimmlevel = 0;
    EXPECT_FALSE(
        GelaendeBeleuchtung::berechneGelaende({}, site, {aus}, gelaendeKatalog()).hatWerte());
    EXPECT_FALSE(GelaendeBeleuchtung::berechneGelaende(
                     {}, {0, 10, 0, 0.05}, {mast(5, 0, 4)}, gelaendeKatalog())
                     .hatWerte());

    // a type the catalogue lacks is named, not dropped in silence
    const auto teils = GelaendeBeleuchtung::berechneGelaende(
        {},
        site,
        {mast(5, 5, 4), mast(2, 2, 4, u"weg"_s), mast(8, 8, 4, u"weg"_s)},
        gelaendeKatalog());
    EXPECT_TRUE(teils.hatWerte());
    EXPECT_EQ(teils.unbekannteLeuchtenIds, QStringList {u"weg"_s});
    EXPECT_TRUE(teils.hinweis().contains(u"weg"_s));
    const auto nur = GelaendeBeleuchtung::berechneGelaende(
        {}, site, {mast(2, 2, 4, u"weg"_s)}, gelaendeKatalog());
    EXPECT_FALSE(nur.hatWerte());
    EXPECT_FALSE(nur.hinweis().isEmpty());
    EXPECT_TRUE(GelaendeBeleuchtung::berechneGelaende({}, site, {mast(5, 5, 4)}, gelaendeKatalog())
                    .hinweis()
                    .isEmpty());
}

TEST(GelaendeBeleuchtung, ArbeiterMitFortschrittUndAbbruch)
{
    GelaendeAuftrag auftrag;
    auftrag.gebaeude = {haus(10, 5, 16, 12, 9)};
    auftrag.grenzen = {0, 30, 0, 20};
    auftrag.leuchten = {mast(5, 5, 6)};
    auftrag.katalog = gelaendeKatalog();
    auto zukunft = GelaendeBerechnung::starte(auftrag);
    zukunft.waitForFinished();
    ASSERT_EQ(zukunft.resultCount(), 1);
    EXPECT_EQ(zukunft.result().gitter,
              GelaendeBeleuchtung::berechneGelaende(
                  auftrag.gebaeude, auftrag.grenzen, auftrag.leuchten, auftrag.katalog)
                  .gitter);
    EXPECT_EQ(zukunft.progressValue(), zukunft.progressMaximum());
    EXPECT_EQ(zukunft.progressMaximum(), 40 + 2);

    // a stop between two blocks of rows gives nothing
    int fragen = 0;
    Rueckmeldung stopp;
    stopp.abgebrochen = [&fragen] { return ++fragen > 2; };
    const auto halb = GelaendeBeleuchtung::berechneGelaende(
        auftrag.gebaeude, auftrag.grenzen, auftrag.leuchten, auftrag.katalog, {}, stopp);
    EXPECT_FALSE(halb.hatWerte());
    EXPECT_TRUE(halb.fassadenPatches.isEmpty());
}

TEST(GelaendeBeleuchtung, AuftragAusDemGrundstueck)
{
    GrundstueckModel g;
    CanvasPolygon gelaende;
    gelaende.punkte = {{0, 0}, {1500, 0}, {1500, 1000}, {0, 1000}};
    g.gelaendePolygone = {gelaende};
    GebaeudeModel haus;
    EtageModel eg;
    eg.etageNummer = 0;
    eg.deckenhoehe = 2.75;
    RaumModel r1;
    r1.polygon = {{250, 250}, {500, 250}, {500, 400}, {250, 400}};
    RaumModel r2;
    r2.polygon = {{500, 250}, {700, 250}, {700, 450}, {500, 450}};
    eg.raeume = {r1, r2};
    EtageModel og = eg;
    og.etageNummer = 1;
    og.raeume = {r1};
    haus.etagen = {og, eg};
    GebaeudeModel ohneEtagen;
    g.gebaeude = {haus, ohneEtagen};
    ::LeuchtenInstanz l;
    l.leuchtenId = gelaendeIso.id;
    l.position = {3, 4};
    l.montagehoeheM = 5;
    g.leuchten = {l};

    const auto auftrag = GelaendeBerechnung::auftragFuer(g, gelaendeKatalog());
    ASSERT_TRUE(auftrag);
    ASSERT_EQ(auftrag->gebaeude.size(), 1);
    const RadiosityHindernis &box = auftrag->gebaeude.first();
    EXPECT_DOUBLE_EQ(box.minX, 5);
    EXPECT_DOUBLE_EQ(box.maxX, 14);
    EXPECT_DOUBLE_EQ(box.minY, 5);
    EXPECT_DOUBLE_EQ(box.maxY, 9);
    EXPECT_DOUBLE_EQ(box.minZ, 0);
    EXPECT_DOUBLE_EQ(box.maxZ, 5.5);
    EXPECT_DOUBLE_EQ(auftrag->grenzen.maxX, 30);
    EXPECT_DOUBLE_EQ(auftrag->grenzen.maxY, 20);
    ASSERT_EQ(auftrag->leuchten.size(), 1);
    EXPECT_EQ(auftrag->leuchten.first().posY, 4);
    EXPECT_FALSE(GelaendeBerechnung::auftragFuer(GrundstueckModel {}, gelaendeKatalog()));

    const AussenErgebnis e = GelaendeBeleuchtung::berechneGelaende(
        auftrag->gebaeude, auftrag->grenzen, auftrag->leuchten, auftrag->katalog);
    GelaendeBerechnung::uebernimm(g, e);
    EXPECT_EQ(g.gelaendeLuxGitter, e.gitter);
    EXPECT_EQ(g.gelaendeLuxOriginXM, e.originX);
    EXPECT_EQ(g.gelaendeLuxSchrittYM, e.schrittY);
    ASSERT_TRUE(g.fassadenPatchLux);
    EXPECT_EQ(g.fassadenPatchLux->size(), e.fassadenPatches.size());
    GelaendeBerechnung::uebernimm(g, AussenErgebnis {});
    EXPECT_FALSE(g.gelaendeLuxGitter);
    EXPECT_FALSE(g.fassadenPatchLux);
}

} // namespace gelaendebeleuchtungtest
