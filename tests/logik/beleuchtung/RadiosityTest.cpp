#include "LeuchtenTypen.h"
#include "logik/beleuchtung/RadiosityEngine.h"
#include "logik/beleuchtung/RaytracingEngine.h"

#include <algorithm>
#include <cmath>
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

} // namespace radiositytest
