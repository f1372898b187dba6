#include "LeuchtenTypen.h"
#include "kern/Log.h"
#include "logik/beleuchtung/RadiosityEngine.h"
#include "logik/beleuchtung/RaytracingEngine.h"

#include <QRegularExpression>

#include <cstdio>
#include <gtest/gtest.h>
#include <numbers>

namespace radiositytest {

using namespace Qt::StringLiterals;
using namespace beleuchtung;
// The project records have types of the same names; a unity batch may declare both.
using beleuchtung::WandOeffnung;
using beleuchtung::WandOeffnungsTyp;

namespace {

std::vector<Patch>
patchesVon(const QList<QPointF> &umriss, double hoehe, const QList<WandOeffnung> &oe = {})
{
    return generierePatches(umriss, oe, std::nullopt, hoehe, 0.7, 0.5, 0.2).patches;
}

int anzahl(const std::vector<Patch> &p, PatchTyp typ)
{
    return static_cast<int>(
        std::count_if(p.begin(), p.end(), [typ](const Patch &x) { return x.typ == typ; }));
}

} // namespace

TEST(RadiosityPatches, AnzahlUndRaster)
{
    const auto g = generierePatches(testtypen::rechteck(10, 4), {}, std::nullopt, 3, 0.7, 0.5, 0.2);
    EXPECT_EQ(anzahl(g.patches, PatchTyp::boden), 160);
    EXPECT_EQ(g.bodenMeta, (GitterMeta {0.25, 0.25, 0.5, 0.5, 20, 8}));
    EXPECT_EQ(generierePatches(testtypen::rechteck(50, 0.3), {}, std::nullopt, 3, 0.7, 0.5, 0.2)
                  .bodenMeta,
              (GitterMeta {0.3125, 0.15, 0.625, 0.3, 80, 1}));

    std::vector<Patch> wand;
    const auto m = generiereWandPatchesMitKante({0, 0}, {7.3, 0}, {}, 0, 3, 0.5, 1, wand);
    EXPECT_EQ(m.anzahlX, 15);
    EXPECT_EQ(m.anzahlY, 6);
    EXPECT_EQ(generiereWandPatchesMitKante({0, 0}, {25, 0}, {}, 0, 12, 0.5, 1, wand),
              (GitterMeta {0.3125, 0.3, 0.625, 0.6, 40, 20}));
    EXPECT_EQ(generiereWandPatchesMitKante({0, 0}, {0.04, 0}, {}, 3, 3, 0.5, 1, wand),
              (GitterMeta {0, 0, 0.5, 0.5, 0, 0}));

    // The missing quarter of an L gets no floor patch; the grid still spans the bounding box.
    const auto l = generierePatches(testtypen::lForm(), {}, std::nullopt, 3, 0.7, 0.5, 0.2);
    EXPECT_EQ(anzahl(l.patches, PatchTyp::boden), 256 - 64);
    EXPECT_EQ(l.bodenMeta.anzahlX, 16);

    // Both windings give normals into the room.
    QList<QPointF> rueckwaerts = testtypen::rechteck(4, 3);
    std::reverse(rueckwaerts.begin(), rueckwaerts.end());
    for (const auto &umriss : {testtypen::rechteck(4, 3), rueckwaerts})
        for (const Patch &p : patchesVon(umriss, 3))
            if (p.typ == PatchTyp::wand) {
                const Vec3 zurMitte = Vec3 {2, 1.5, p.zentrum.z} - p.zentrum;
                EXPECT_GT(p.normale.dot(zurMitte), 0);
            }
}

TEST(RadiosityPatches, Oeffnungen)
{
    WandOeffnung tuer;
    tuer.positionEntlangM = 2.0;
    tuer.breiteM = 0.9;
    tuer.tuerhoeheM = 0;
    WandOeffnung fenster;
    fenster.kanteIndex = 2;
    fenster.typ = WandOeffnungsTyp::fenster;
    fenster.positionEntlangM = 2;
    fenster.breiteM = 4;
    fenster.bruestungshoeheM = 0.9;
    fenster.fensterhoeheM = 1.2;
    const auto p = patchesVon(testtypen::rechteck(6, 6), 3, {tuer, fenster});
    for (const Patch &x : p) {
        if (x.typ != PatchTyp::wand)
            continue;
        const double o = (*x.wandIndexLaengs + 0.5) * 0.5;
        const double u = x.zentrum.z;
        bool erwartet = false;
        if (*x.wandKante == 0)
            erwartet = o >= 1.55 && o <= 2.45 && u <= 2.1;
        if (*x.wandKante == 2)
            erwartet = o <= 4 && u >= 0.9 && u <= 2.1;
        EXPECT_EQ(x.inOeffnung, erwartet) << *x.wandKante << " " << o << " " << u;
        EXPECT_EQ(x.rho, erwartet ? 0.0 : 0.5);
    }

    std::vector<Patch> moebel;
    generiereMoebelPatches({0, 0, 0, 0.05, 0.1, 1, 0.4, u"t"_s, RadiosityMoebelArt::moebel},
                           moebel);
    EXPECT_TRUE(std::none_of(
        moebel.begin(), moebel.end(), [](const Patch &x) { return *x.moebelSeite == 0; }));
    moebel.clear();
    generiereMoebelPatches({0, 0, 0, 0.4, 0.4, 0.02, 0.4, u"t"_s, RadiosityMoebelArt::sanitaer},
                           moebel);
    ASSERT_EQ(moebel.size(), 1u);
    EXPECT_EQ(moebel[0].typ, PatchTyp::sanitaer);
}

TEST(RadiosityTransfer, PunktquelleUnterVerschiedenenEinfallswinkeln)
{
    // E = I·cos θ / d² on a horizontal receiver for an isotropic source.
    const auto paar = testtypen::paar(testtypen::isotrop(1000), 0, 0, 3);
    const double i = 1000 / (4 * std::numbers::pi);
    const QList<QPointF> umriss = testtypen::rechteck(100, 100);
    const Sicht sicht = Sicht::fuer(umriss);
    constexpr double rundungsfehler = 1e-9;
    for (const double x : {0.0, 1.0, 3.0, 6.0, 20.0}) {
        const double d2 = x * x + 9;
        const double cosTheta = 3 / std::sqrt(d2);
        EXPECT_NEAR(direktBeitragAufPunkt({x, 0, 0}, paar, sicht) / (i * cosTheta / d2),
                    1.0,
                    rundungsfehler)
            << x;
    }
    // A wall patch facing the source at 2 m: normal incidence.
    Patch wand;
    wand.zentrum = {2, 0, 3};
    wand.normale = {-1, 0, 0};
    wand.flaeche = 0.25;
    EXPECT_NEAR(direktBeitragAufPatch(wand, paar, sicht) / (i / 4), 1.0, rundungsfehler);
}

TEST(RadiosityTransfer, LichtNachObenErreichtDieDecke)
{
    const auto paar = testtypen::paar(testtypen::nurNachOben(1000), 2, 2, 2);
    Patch decke;
    decke.zentrum = {2, 2, 3};
    decke.normale = {0, 0, -1};
    decke.flaeche = 0.25;
    const Sicht sicht = Sicht::fuer(testtypen::rechteck(4, 4));
    // Lambertian uplight: I(180°) = 1000/π cd at 1 m.
    EXPECT_NEAR(direktBeitragAufPatch(decke, paar, sicht), 1000 / std::numbers::pi, 1e-6);
    EXPECT_EQ(direktBeitragAufPunkt({2, 2, 0.85}, paar, sicht), 0.0);

    // All of its flux lands on the ceiling and the upper walls, none on the floor.
    RadiosityAustausch::Eingabe e;
    e.paare = {paar};
    e.umriss = testtypen::rechteck(4, 4);
    e.hoeheM = 3;
    const RadiosityAustausch a(e);
    double oben = 0;
    for (std::size_t k = 0; k < a.patches().size(); ++k) {
        const Patch &x = a.patches()[k];
        if (x.zentrum.z < 2) {
            EXPECT_EQ(a.direkt()[k], 0.0);
        }
        oben += a.direkt()[k] * x.flaeche;
    }
    constexpr double patchDiskretisierung = 0.06;
    EXPECT_NEAR(oben / 1000, 1.0, patchDiskretisierung);
    RadiosityParameter p;
    EXPECT_GT(RadiosityEngine::berechne({paar}, p, testtypen::rechteck(4, 4)).emMittelwert, 20);
}

TEST(RadiosityTransfer, KeinDirektlichtHinterDerWandEinesLRaums)
{
    const auto umriss = testtypen::lForm();
    const Sicht sicht = Sicht::fuer(umriss);
    ASSERT_TRUE(sicht.pruefen);
    // Luminaire in the lower arm (x > 4), point in the upper arm (y > 4) behind the corner.
    const auto paar = testtypen::paar(testtypen::isotrop(), 7, 2, 2.8);
    EXPECT_EQ(direktBeitragAufPunkt({2, 7, 0.85}, paar, sicht), 0.0);
    EXPECT_GT(direktBeitragAufPunkt({2, 2, 0.85}, paar, sicht), 0.0);
    Patch boden;
    boden.zentrum = {2.25, 7.25, 0};
    boden.normale = {0, 0, 1};
    boden.flaeche = 0.25;
    EXPECT_EQ(direktBeitragAufPatch(boden, paar, sicht), 0.0);
    EXPECT_TRUE(Sicht::fuer(testtypen::rechteck(4, 4)).pruefen == false);
}

TEST(RadiosityTransfer, LambertscheScheibeAufDerAchse)
{
    // A disc of radius R and exitance M lights a point on its axis at distance h with
    // E = M·R² / (h² + R²).
    QList<QPointF> kreis;
    constexpr double radius = 3;
    for (int k = 0; k < 256; ++k)
        kreis.append({radius * std::cos(2 * std::numbers::pi * k / 256),
                      radius * std::sin(2 * std::numbers::pi * k / 256)});
    std::vector<Patch> scheibe;
    (void)generiereEbenePatch(
        kreis, 2 * radius, 2 * radius, -radius, -radius, -1, 0.5, 2.5, scheibe);
    constexpr double m = 100;
    const Sicht sicht;
    for (const double h : {1.0, 2.0, 4.0}) {
        double e = 0;
        for (const Patch &p : scheibe)
            e += patchBeitragAufPunkt(p, {0, 0, 2.5 - h}, m, sicht);
        constexpr double patchDiskretisierung = 0.03;
        EXPECT_NEAR(
            e / (m * radius * radius / (h * h + radius * radius)), 1.0, patchDiskretisierung)
            << h;
    }
}

TEST(RadiosityAustausch, DirektflussImGeschlossenenRaumBeiJederMontagehoehe)
{
    // Every lumen of an isotropic source lands on some surface of the closed room, also when
    // it hangs a centimetre below the ceiling, where the patches above it see it at grazing
    // angles from their centres.
    constexpr double fluss = 10000;
    constexpr double patchIntegration = 0.005;
    for (const double hoehe : {1.5, 2.7, 2.95, 2.99})
        for (const QPointF ort : {QPointF(2, 2), QPointF(1.3, 2.1)}) {
            SCOPED_TRACE(testing::Message() << hoehe << " m at " << ort.x() << "," << ort.y());
            RadiosityAustausch::Eingabe e;
            e.paare = {testtypen::paar(testtypen::isotrop(fluss), ort.x(), ort.y(), hoehe)};
            e.umriss = testtypen::rechteck(4, 4);
            e.hoeheM = 3;
            e.mitFormfaktoren = false;
            const RadiosityAustausch a(e);
            double direkt = 0;
            for (std::size_t k = 0; k < a.patches().size(); ++k)
                direkt += a.direkt()[k] * a.patches()[k].flaeche;
            EXPECT_NEAR(direkt / fluss, 1.0, patchIntegration);
        }
}

TEST(RadiosityAustausch, GeschlossenerRaumMitGleicherReflexion)
{
    // Inter-reflected flux on all surfaces: ρΦ / (1 − ρ), so the mean indirect illuminance is
    // ρΦ / (A(1 − ρ)). High reflectances need many sweeps to get there.
    // Patch values taken at the centres of 0.5 m patches.
    constexpr double patchDiskretisierung = 0.006;
    for (const double rho : {0.2, 0.5, 0.8, 0.9, 0.95}) {
        SCOPED_TRACE(rho);
        RadiosityAustausch::Eingabe e;
        e.paare = {testtypen::paar(testtypen::isotrop(10000), 2, 2, 1.5)};
        e.umriss = testtypen::rechteck(4, 4);
        e.hoeheM = 3;
        e.reflexionDecke = e.reflexionWaende = e.reflexionBoden = rho;
        const RadiosityAustausch a(e);
        RadiosityAustausch::Stand frueh, zwoelf;
        a.loese(frueh, &zwoelf);
        double flaeche = 0, direkt = 0, indirekt = 0, indirektZwoelf = 0;
        for (std::size_t k = 0; k < a.patches().size(); ++k) {
            const double af = a.patches()[k].flaeche;
            flaeche += af;
            direkt += a.direkt()[k] * af;
            indirekt += (frueh.e[k] - a.direkt()[k]) * af;
            indirektZwoelf += (zwoelf.e[k] - a.direkt()[k]) * af;
        }
        EXPECT_NEAR(flaeche, 2 * 16 + 4 * 4 * 3, 1e-9);
        constexpr double patchIntegration = 0.005;
        EXPECT_NEAR(direkt / 10000, 1.0, patchIntegration);
        const double analytisch = rho * direkt / (flaeche * (1 - rho));
        EXPECT_NEAR(indirekt / flaeche / analytisch, 1.0, patchDiskretisierung);
        EXPECT_NEAR(indirektZwoelf / flaeche / analytisch, 1.0, patchDiskretisierung);
    }
}

TEST(RadiosityAustausch, NurNachObenErreichtDenBodenNichtDirekt)
{
    // A table measured only above the horizontal, 1000/(2π) cd/klm in every upward direction:
    // the look-up for pages repeats its value at 90° below the horizontal, the calculations
    // send nothing there.
    LeuchteModel nurOben =
        testtypen::typ(u"auf"_s, 2000, [](double) { return 1000.0 / (2 * std::numbers::pi); });
    nurOben.gAngles = nurOben.gAngles.mid(180);
    for (auto &zeile : nurOben.candelaMatrix)
        zeile = zeile.mid(180);
    ASSERT_EQ(nurOben.gAngles.first(), 90);
    const auto paar = testtypen::paar(nurOben, 2, 2, 2.5);
    RadiosityAustausch::Eingabe e;
    e.paare = {paar};
    e.umriss = testtypen::rechteck(4, 4);
    e.hoeheM = 3;
    e.reflexionDecke = e.reflexionWaende = e.reflexionBoden = 0;
    const RadiosityAustausch a(e);
    double gesamt = 0;
    for (std::size_t k = 0; k < a.patches().size(); ++k) {
        if (a.patches()[k].typ == PatchTyp::boden) {
            EXPECT_EQ(a.direkt()[k], 0.0);
        }
        gesamt += a.direkt()[k] * a.patches()[k].flaeche;
    }
    constexpr double patchIntegration = 0.005;
    EXPECT_NEAR(gesamt / 2000, 1.0, patchIntegration);
    EXPECT_EQ(direktBeitragAufPunkt({1, 1, 0.85}, paar, a.sicht()), 0.0);

    // Black surfaces: nothing comes back down, in either method.
    RadiosityParameter p;
    p.reflexionDecke = p.reflexionWaende = p.reflexionBoden = 0;
    EXPECT_EQ(RadiosityEngine::berechne({paar}, p, testtypen::rechteck(4, 4)).emMittelwert, 0.0);
    EXPECT_EQ(RaytracingEngine::berechne({paar}, {}, p, testtypen::rechteck(4, 4)).emMittelwert,
              0.0);
}

TEST(RadiosityAustausch, IndirektesLichtAnDenWaendenWieFeinePatches)
{
    // The inter-reflected light on the work plane, also 0.1 m from the walls and in the
    // corners, against a solution of 0.1 m patches.
    RadiosityAustausch::Eingabe e;
    e.paare = {testtypen::paar(testtypen::isotrop(3000), 0.8, 1.1, 2.6),
               testtypen::paar(testtypen::isotrop(3000), 2.0, 1.7, 2.6)};
    e.umriss = testtypen::rechteck(2.5, 2.5);
    e.hoeheM = 2.8;
    const RadiosityAustausch grob(e);
    e.patchGroesseM = 0.1;
    const RadiosityAustausch fein(e);
    RadiosityAustausch::Stand sGrob, sFein;
    grob.loese(sGrob, nullptr);
    fein.loese(sFein, nullptr);
    const auto indirekt =
        [](const RadiosityAustausch &a, const RadiosityAustausch::Stand &s, const Vec3 &p) {
            double summe = 0;
            for (std::size_t k = 0; k < a.patches().size(); ++k)
                summe += patchBeitragAufPunkt(a.patches()[k], p, s.b[k], a.sicht());
            return summe;
        };
    double schlechtester = 0;
    for (const double x : {0.1, 0.3, 0.7, 1.25, 1.9, 2.4})
        for (const double y : {0.1, 0.45, 1.25, 2.2, 2.4}) {
            const Vec3 p {x, y, 0.85};
            const double soll = indirekt(fein, sFein, p);
            const double ist = indirekt(grob, sGrob, p);
            schlechtester = std::max(schlechtester, std::abs(ist / soll - 1));
        }
    constexpr double patchGroesse = 0.03;
    EXPECT_LT(schlechtester, patchGroesse);
}

TEST(RadiosityAustausch, UplightDichtUnterDerDeckeWieFeinePatches)
{
    // A luminaire 0.05 m below the ceiling puts its hot spot on one or two ceiling patches.
    // Default settings split the ceiling patches around it; every work-plane point must stay
    // within 1 % of the solution on 0.25 m patches everywhere.
    for (const bool nurOben : {true, false}) {
        SCOPED_TRACE(nurOben ? "uplight" : "isotropic");
        RadiosityAustausch::Eingabe e;
        e.paare = {testtypen::paar(
            nurOben ? testtypen::nurNachOben(3000) : testtypen::isotrop(3000), 3.1, 2.35, 2.95)};
        e.umriss = testtypen::rechteck(6, 5);
        e.hoeheM = 3;
        const RadiosityAustausch standard(e);
        e.verfeinern = false;
        const RadiosityAustausch grob(e);
        e.patchGroesseM = 0.25;
        const RadiosityAustausch fein(e);
        // only the ceiling patches around the hot spot are split
        EXPECT_GT(standard.patches().size(), grob.patches().size());
        EXPECT_LE(standard.patches().size(), grob.patches().size() + 12);
        EXPECT_EQ(standard.generierung().deckenMeta, grob.generierung().deckenMeta);

        RadiosityAustausch::Stand sStandard, sGrob, sFein;
        standard.loese(sStandard, nullptr);
        grob.loese(sGrob, nullptr);
        fein.loese(sFein, nullptr);
        const auto wert =
            [&e](const RadiosityAustausch &a, const RadiosityAustausch::Stand &s, const Vec3 &p) {
                double summe = direktBeitragAufPunkt(p, e.paare.first(), a.sicht());
                for (std::size_t k = 0; k < a.patches().size(); ++k)
                    summe += patchBeitragAufPunkt(a.patches()[k], p, s.b[k], a.sicht());
                return summe;
            };
        double schlechtester = 0;
        double ohneVerfeinerung = 0;
        for (double x = 0.25; x < 6; x += 0.5)
            for (double y = 0.25; y < 5; y += 0.5) {
                const Vec3 p {x, y, 0.85};
                const double soll = wert(fein, sFein, p);
                schlechtester =
                    std::max(schlechtester, std::abs(wert(standard, sStandard, p) / soll - 1));
                ohneVerfeinerung =
                    std::max(ohneVerfeinerung, std::abs(wert(grob, sGrob, p) / soll - 1));
            }
        std::printf("%s 0.05 m below the ceiling: worst point %.2f %% refined, %.2f %% on 0.5 m\n",
                    nurOben ? "uplight" : "isotropic",
                    100 * schlechtester,
                    100 * ohneVerfeinerung);
        EXPECT_LT(schlechtester, 0.01);
    }

    // A ceiling downlight sends nothing up: no refinement, the office keeps its patches.
    RadiosityAustausch::Eingabe buero;
    buero.paare = {testtypen::paar(testtypen::typ(u"ab"_s,
                                                  3000,
                                                  [](double g) {
                                                      return g < 90 ? 300
                                                              * std::cos(g * std::numbers::pi / 180)
                                                                    : 0.0;
                                                  }),
                                   3,
                                   2.5,
                                   3.0)};
    buero.umriss = testtypen::rechteck(6, 5);
    const PatchGroessen g =
        verfeinertePatchGroessen(buero.paare, buero.umriss, 3.0, standardPatchGroesseM);
    EXPECT_TRUE(g.deckenStellen.isEmpty());
    EXPECT_TRUE(g.bodenStellen.isEmpty());
    EXPECT_TRUE(g.kanten.isEmpty());
}

namespace {

// The exchange the plain way: the dense double-precision matrix of the transfer rules, rows
// divided by their sum above 1, Jacobi sweeps. `frueh` is the state where the sweeps converge,
// `zwoelf` the converged state after at least twelve.
struct SchlichterAustausch
{
    RadiosityAustausch::Stand frueh;
    RadiosityAustausch::Stand zwoelf;
};

SchlichterAustausch schlichterAustausch(const RadiosityAustausch &a,
                                        const QList<RadiosityHindernis> &hindernisse,
                                        const QList<RadiosityMoebel> &moebel)
{
    QMap<QString, RadiosityHindernis> eigene;
    for (const auto &m : moebel)
        eigene.insert(m.id, m.alsHindernis());
    const auto &p = a.patches();
    const std::size_t n = p.size();
    std::vector<std::vector<double>> f(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) {
        double summe = 0;
        for (std::size_t j = 0; j < n; ++j) {
            if (i == j)
                continue;
            const bool gleicheBox =
                p[i].moebelId && p[j].moebelId && *p[i].moebelId == *p[j].moebelId;
            const RadiosityHindernis box =
                gleicheBox ? eigene.value(*p[i].moebelId) : RadiosityHindernis {};
            f[i][j] = formfaktor(p[i], p[j], a.sicht(), hindernisse, gleicheBox ? &box : nullptr);
            summe += f[i][j];
        }
        if (summe > 1)
            for (double &v : f[i])
                v /= summe;
    }
    SchlichterAustausch s;
    RadiosityAustausch::Stand stand;
    stand.e = a.direkt();
    for (std::size_t k = 0; k < n; ++k)
        stand.b.push_back(p[k].rho * a.direkt()[k]);
    bool gestoppt = false;
    double delta = 0;
    for (int sweep = 1; sweep <= RadiosityAustausch::hoechstensSweeps; ++sweep) {
        RadiosityAustausch::Stand neu;
        for (std::size_t k = 0; k < n; ++k) {
            double e = a.direkt()[k];
            for (std::size_t j = 0; j < n; ++j)
                if (j != k)
                    e += f[k][j] * stand.b[j];
            neu.e.push_back(e);
            neu.b.push_back(p[k].rho * e);
        }
        const double deltaVorher = delta;
        delta = 0;
        for (std::size_t k = 0; k < n; ++k)
            if (stand.b[k] > 0)
                delta = std::max(delta, std::abs(neu.b[k] - stand.b[k]) / stand.b[k]);
        neu.sweeps = sweep;
        stand = neu;
        // converged: the change and the geometric rest of the series both below 1e-4
        const double q = sweep > 1 && deltaVorher > 0 ? delta / deltaVorher : 1.0;
        const bool konvergiert =
            delta == 0 || (delta < 1e-4 && q < 1 && delta * q / (1 - q) < 1e-4);
        if (!gestoppt && konvergiert) {
            s.frueh = stand;
            gestoppt = true;
        }
        if (gestoppt && sweep >= 12)
            break;
    }
    s.zwoelf = stand;
    return s;
}

// Single-precision storage of the form factors keeps every value within 1e-6 of the plain
// double evaluation, relative to the value itself.
constexpr double relativeToleranz = 1e-6;

void erwarteRelativGleich(const std::vector<double> &ist,
                          const std::vector<double> &soll,
                          const std::string &fall)
{
    ASSERT_EQ(ist.size(), soll.size()) << fall;
    for (std::size_t k = 0; k < ist.size(); ++k)
        EXPECT_LE(std::abs(ist[k] - soll[k]), relativeToleranz * std::abs(soll[k]))
            << fall << " patch " << k << ": " << ist[k] << " / " << soll[k];
}

// Furniture, and a one-way obstacle whose exact test blocks only segments running towards +x,
// so that many pairs are visible in one direction only.
struct Einrichtung
{
    QList<RadiosityMoebel> moebel {
        {1, 1, 0, 2, 1.6, 0.75, 0.5, u"tisch"_s, RadiosityMoebelArt::moebel},
        {4.2, 0.5, 0, 4.8, 1.5, 2, 0.6, u"schrank"_s, RadiosityMoebelArt::sanitaer}};
    QList<RadiosityHindernis> hindernisse;

    Einrichtung()
    {
        for (const auto &m : std::as_const(moebel))
            hindernisse.append(m.alsHindernis());
        hindernisse.append(
            {2.5, 2, 0, 3.5, 3, 3, [](double ax, double, double, double bx, double, double) {
                 return bx > ax;
             }});
    }
};

} // namespace

TEST(RadiosityAustausch, GleichWieGeradlinigeRechnungInDoppelterGenauigkeit)
{
    const Einrichtung einrichtung;
    struct Fall
    {
        std::string name;
        QList<QPointF> umriss;
        QList<RadiosityHindernis> hindernisse;
        QList<RadiosityMoebel> moebel;
    };
    const Fall faelle[] = {
        {"L-Raum mit Sichtprüfung", testtypen::lForm(), {}, {}},
        {"Möbel und Einbahn-Hindernis",
         testtypen::lForm(),
         einrichtung.hindernisse,
         einrichtung.moebel},
    };
    for (const Fall &fall : faelle) {
        RadiosityAustausch::Eingabe e;
        e.paare = {testtypen::paar(testtypen::isotrop(3000), 2, 2, 2.8),
                   testtypen::paar(testtypen::isotrop(2000), 6, 2, 2.8)};
        e.umriss = fall.umriss;
        e.hoeheM = 3;
        // low enough for the sweeps to stop before the twelfth
        e.reflexionDecke = 0.4;
        e.reflexionWaende = 0.3;
        e.hindernisse = fall.hindernisse;
        e.moebelReflektoren = fall.moebel;
        e.threads = 3;
        const RadiosityAustausch gespeichert(e);
        EXPECT_TRUE(gespeichert.matrixGespeichert());
        const auto soll = schlichterAustausch(gespeichert, fall.hindernisse, fall.moebel);
        EXPECT_LT(soll.frueh.sweeps, 12) << fall.name;

        // Rows recomputed in every sweep, above the memory budget, agree as well.
        RadiosityAustausch::Eingabe ohneSpeicher = e;
        ohneSpeicher.speicherBudgetBytes = gespeichert.matrixBytes() - 1;
        const RadiosityAustausch frei(ohneSpeicher);
        EXPECT_FALSE(frei.matrixGespeichert());

        for (const RadiosityAustausch *a : {&gespeichert, &frei}) {
            RadiosityAustausch::Stand frueh, zwoelf;
            a->loese(frueh, &zwoelf);
            EXPECT_EQ(frueh.sweeps, soll.frueh.sweeps) << fall.name;
            erwarteRelativGleich(frueh.e, soll.frueh.e, fall.name);
            erwarteRelativGleich(zwoelf.e, soll.zwoelf.e, fall.name);
            erwarteRelativGleich(zwoelf.b, soll.zwoelf.b, fall.name);
        }
    }
}

TEST(RadiosityEngine, GitterwerteWieDieGeradlinigeRechnung)
{
    // Grid points sum the light of the patches above them only; every other patch contributes
    // exactly 0, so the values must agree with the sum over all patches.
    const logbuch::Mitschnitt still;
    const Einrichtung einrichtung;
    const QList<Leuchtenpaar> paare = {testtypen::paar(testtypen::isotrop(3000), 2, 2, 2.8),
                                       testtypen::paar(testtypen::nurNachOben(2000), 6, 3, 2.0)};
    RadiosityParameter parameter;
    RadiosityOptionen o;
    o.hindernisse = einrichtung.hindernisse;
    o.moebelReflektoren = einrichtung.moebel;
    const QList<QPointF> umriss = testtypen::lForm();
    const auto r = RadiosityEngine::berechne(paare, parameter, umriss, o);
    const RadiosityAustausch a(RadiosityEngine::austauschEingabe(paare, parameter, umriss, o));
    const auto soll = schlichterAustausch(a, o.hindernisse, o.moebelReflektoren);

    ASSERT_FALSE(r.luxGitter.isEmpty());
    const auto nx = static_cast<int>(r.luxGitter.first().size());
    const auto ny = static_cast<int>(r.luxGitter.size());
    const double dx = 8.0 / nx;
    const double dy = 8.0 / ny;
    int innen = 0;
    for (int l = 0; l < ny; ++l)
        for (int m = 0; m < nx; ++m) {
            const Vec3 punkt {(m + 0.5) * dx, (l + 0.5) * dy, 0.01};
            if (!punktInPolygon({punkt.x, punkt.y}, umriss)) {
                EXPECT_EQ(r.luxGitter[l][m], 0.0);
                continue;
            }
            ++innen;
            double e = 0;
            for (const auto &paar : paare)
                e += direktBeitragAufPunkt(punkt, paar, a.sicht(), o.hindernisse);
            for (std::size_t k = 0; k < a.patches().size(); ++k)
                e += patchBeitragAufPunkt(
                    a.patches()[k], punkt, soll.frueh.b[k], a.sicht(), o.hindernisse);
            e *= parameter.wartungsfaktor * RadiosityEngine::zusatzfaktor;
            EXPECT_LE(std::abs(r.luxGitter[l][m] - e), relativeToleranz * e) << l << "," << m;
        }
    EXPECT_GT(innen, 0);
    ASSERT_TRUE(r.moebelPatches.has_value());
    std::size_t f = 0;
    for (std::size_t k = 0; k < a.patches().size(); ++k)
        if (a.patches()[k].moebelId) {
            const double eSoll = soll.frueh.e[k];
            EXPECT_LE(std::abs(r.moebelPatches->at(f).eGesamt - eSoll), relativeToleranz * eSoll);
            ++f;
        }
}

TEST(RadiosityEngine, GleichBeiJederThreadzahl)
{
    const QList<Leuchtenpaar> paare = {testtypen::paar(testtypen::isotrop(3000), 2, 2, 2.8),
                                       testtypen::paar(testtypen::nurNachOben(2000), 6, 3, 2.0)};
    const Einrichtung einrichtung;
    const logbuch::Mitschnitt still;
    RadiosityParameter p;
    for (const bool mitMoebeln : {false, true}) {
        RadiosityOptionen o;
        if (mitMoebeln) {
            o.hindernisse = einrichtung.hindernisse;
            o.moebelReflektoren = einrichtung.moebel;
        }
        o.threads = 1;
        const auto eins = RadiosityEngine::berechne(paare, p, testtypen::lForm(), o);
        EXPECT_GT(eins.emMittelwert, 0);
        for (const int threads : {1, 2, 5}) {
            o.threads = threads;
            const auto r = RadiosityEngine::berechne(paare, p, testtypen::lForm(), o);
            EXPECT_EQ(eins.emMittelwert, r.emMittelwert) << threads;
            EXPECT_EQ(eins.emMinimum, r.emMinimum) << threads;
            EXPECT_EQ(eins.luxGitter, r.luxGitter) << threads;
            EXPECT_EQ(eins.bodenLuxGitter, r.bodenLuxGitter) << threads;
            EXPECT_EQ(eins.deckenLuxGitter, r.deckenLuxGitter) << threads;
            EXPECT_EQ(eins.wandLuxGitter, r.wandLuxGitter) << threads;
            EXPECT_EQ(eins.moebelPatches, r.moebelPatches) << threads;
        }
    }
}

TEST(RadiosityEngine, RasterRegeln)
{
    const auto paare = QList<Leuchtenpaar> {testtypen::paar(testtypen::isotrop(), 2, 2, 2.8)};
    const auto raster = [&](const RadiosityParameter &p, const QList<QPointF> &umriss) {
        const logbuch::Mitschnitt mitschnitt;
        RadiosityOptionen o;
        o.debugPatchExport = true;
        (void)RadiosityEngine::berechne(paare, p, umriss, o);
        for (const QString &z : mitschnitt.zeilen()) {
            const auto m = QRegularExpression(u"grid=(\\d+)x(\\d+) randzone=([0-9.]+)m"_s).match(z);
            if (m.hasMatch())
                return std::tuple(
                    m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toDouble());
        }
        return std::tuple(0, 0, -1.0);
    };
    RadiosityParameter p;
    p.istVerkehrsflaeche = true;
    // 4 × 4 m without border: k = 16 / (h · 8).
    p.nutzebeneM = 0.5;
    p.hoeheM = 1.0;
    EXPECT_EQ(raster(p, testtypen::rechteck(4, 4)), std::tuple(4, 4, 0.0));
    p.hoeheM = 0.5 + 16.0 / (3.99 * 8);
    EXPECT_EQ(raster(p, testtypen::rechteck(4, 4)), std::tuple(6, 6, 0.0));
    p.hoeheM = 0.4;
    EXPECT_EQ(raster(p, testtypen::rechteck(4, 4)), std::tuple(4, 4, 0.0));

    RadiosityParameter rand;
    EXPECT_EQ(std::get<2>(raster(rand, testtypen::rechteck(4, 4))), 0.5);
    EXPECT_DOUBLE_EQ(std::get<2>(raster(rand, testtypen::rechteck(2, 4))), 0.3);
    rand.rasterM = 0.2;
    rand.randabstandM = 0.5;
    EXPECT_EQ(raster(rand, testtypen::rechteck(4, 4)), std::tuple(15, 15, 0.5));
}

TEST(RadiosityEngine, LeereErgebnisseUndWartungsfaktor)
{
    RadiosityParameter p;
    const auto zwei = RadiosityEngine::berechne(
        {testtypen::paar(testtypen::isotrop(), 1, 1, 2)}, p, {{0, 0}, {1, 1}});
    EXPECT_EQ(zwei.emMittelwert, 0);
    EXPECT_TRUE(zwei.luxGitter.isEmpty());
    EXPECT_EQ(zwei.gitterSchritt, QPointF(0.5, 0.5));

    const QList<Leuchtenpaar> paare = {testtypen::paar(testtypen::isotrop(), 2, 1.5, 2.5)};
    const auto voll = RadiosityEngine::berechne(paare, p, testtypen::rechteck(4, 3));
    p.wartungsfaktor /= 2;
    const auto halb = RadiosityEngine::berechne(paare, p, testtypen::rechteck(4, 3));
    EXPECT_NEAR(halb.emMittelwert, voll.emMittelwert / 2, 1e-9);
    EXPECT_NEAR(halb.uniformitaet, voll.uniformitaet, 1e-12);
    EXPECT_EQ(halb.bodenLuxGitter, voll.bodenLuxGitter);

    Gitter g = {{10, -1, 30}, {10, 10, 10}};
    RadiosityEngine::glaetteWandGitter(g);
    EXPECT_EQ(g[0][1], -1);
    EXPECT_DOUBLE_EQ(g[0][0], 10);
    EXPECT_DOUBLE_EQ(g[0][2], 50.0 / 3);
}

TEST(RadiosityEngine, DiagnosezeilenZuSchattenUndSicht)
{
    const QList<Leuchtenpaar> paare = {testtypen::paar(testtypen::isotrop(3000), 1, 1.5, 2.8)};
    const QList<QPointF> umriss = testtypen::rechteck(4, 3);
    RadiosityParameter parameter;
    RadiosityOptionen o;
    o.debugSchattenwurf = true;
    o.moebelReflektoren = {{2, 1, 0.5, 2.6, 2, 1.0, 0.5, u"kiste"_s, RadiosityMoebelArt::moebel}};
    o.hindernisse = {o.moebelReflektoren.first().alsHindernis()};

    const logbuch::Mitschnitt mitschnitt;
    const auto r = RadiosityEngine::berechne(paare, parameter, umriss, o);
    QString sichtZeile, schattenZeile;
    for (const QString &z : mitschnitt.zeilen()) {
        if (z.startsWith(u"[Radiosity-DIAG] vis-stats"_s))
            sichtZeile = z;
        if (z.startsWith(u"[Radiosity-Schatten]"_s))
            schattenZeile = z;
    }

    // The same counts the plain way, on the same exchange.
    const RadiosityAustausch a(RadiosityEngine::austauschEingabe(paare, parameter, umriss, o));
    RadiosityAustausch::Stand stand;
    a.loese(stand, nullptr);
    const auto &p = a.patches();
    const auto n = static_cast<qint64>(p.size());
    const RadiosityHindernis eigene = o.moebelReflektoren.first().alsHindernis();
    qint64 ffBlockiert = 0, direktBlockiert = 0;
    for (const Patch &pi : p) {
        const Vec3 l {1, 1.5, 2.8};
        if (segmentTrifftHindernis(l, pi.zentrum, o.hindernisse, pi.moebelId ? &eigene : nullptr))
            ++direktBlockiert;
        for (const Patch &pj : p)
            if (&pi != &pj
                && segmentTrifftHindernis(pi.zentrum,
                                          pj.zentrum,
                                          o.hindernisse,
                                          pi.moebelId && pj.moebelId ? &eigene : nullptr))
                ++ffBlockiert;
    }
    EXPECT_GT(ffBlockiert, 0);
    EXPECT_GT(direktBlockiert, 0);
    EXPECT_EQ(
        schattenZeile,
        u"[Radiosity-Schatten] hindernisse=1 FF blockiert=%1 von %2 Direkt blockiert=%3 von %4"_s
            .arg(ffBlockiert)
            .arg(n * (n - 1))
            .arg(direktBlockiert)
            .arg(n));

    const double faktor = parameter.wartungsfaktor * RadiosityEngine::zusatzfaktor;
    const auto nx = static_cast<int>(r.luxGitter.first().size());
    const auto ny = static_cast<int>(r.luxGitter.size());
    qint64 blockiert = 0;
    double eMin = 0, eMax = 0;
    for (int l = 0; l < ny; ++l)
        for (int m = 0; m < nx; ++m) {
            const Vec3 punkt {(m + 0.5) * 4.0 / nx, (l + 0.5) * 3.0 / ny, 0.01};
            for (std::size_t k = 0; k < p.size(); ++k)
                if (stand.b[k] > 0
                    && patchBeitragAufPunkt(p[k], punkt, stand.b[k], a.sicht(), o.hindernisse) == 0)
                    ++blockiert;
            const double e = r.luxGitter[l][m] / faktor;
            eMin = l + m == 0 ? e : std::min(eMin, e);
            eMax = std::max(eMax, e);
        }
    const auto m = QRegularExpression(u"^\\[Radiosity-DIAG\\] vis-stats hindern=1 punkte=(\\d+) "
                                      u"patches=(\\d+) patchTests=(\\d+) patchBlocks=(\\d+) "
                                      u"eMin=([0-9.]+) eMax=([0-9.]+)$"_s)
                       .match(sichtZeile);
    ASSERT_TRUE(m.hasMatch()) << sichtZeile.toStdString();
    EXPECT_EQ(m.captured(1).toLongLong(), nx * ny);
    EXPECT_EQ(m.captured(2).toLongLong(), n);
    EXPECT_EQ(m.captured(3).toLongLong(), n * nx * ny);
    EXPECT_EQ(m.captured(4).toLongLong(), blockiert);
    // one decimal
    EXPECT_NEAR(m.captured(5).toDouble(), eMin, 0.05 + 1e-9);
    EXPECT_NEAR(m.captured(6).toDouble(), eMax, 0.05 + 1e-9);
    EXPECT_GT(eMin, 0);

    // Without obstacles the shadow line is still written, with nothing blocked, and the
    // visibility line is not.
    const logbuch::Mitschnitt ohne;
    RadiosityOptionen frei;
    frei.debugSchattenwurf = true;
    (void)RadiosityEngine::berechne(paare, parameter, umriss, frei);
    const qint64 n0 = n - 5;
    EXPECT_TRUE(ohne.enthaelt(u"[Radiosity-Schatten] hindernisse=0 FF blockiert=0 von %1 "
                              u"Direkt blockiert=0 von %2"_s.arg(n0 * (n0 - 1))
                                  .arg(n0)));
    EXPECT_FALSE(ohne.enthaelt(u"vis-stats"_s));
}

} // namespace radiositytest
