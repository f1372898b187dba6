#include "kern/Log.h"
#include "logik/beleuchtung/BeleuchtungsEngine.h"
#include "logik/lichtansicht/LichtAnsicht.h"
#include "logik/lichtansicht/LightmapTexturBauer.h"
#include "logik/lichtansicht/Tonwert.h"
#include "logik/raster/RasterTextur.h"
#include "logik/szene/SzeneBauer.h"
#include "provider/projekte/BeleuchtungsEingaben.h"
#include "provider/projekte/ErgebnisOperationen.h"
#include "provider/projekte/ProjektBerechnung.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// 3000 lm in every direction
LeuchteModel isotrop()
{
    LeuchteModel t;
    t.id = u"iso"_s;
    t.lichtstromLm = 3000;
    t.lorl = 1;
    t.isym = 1;
    t.lichtaustrittLaengeM = 0.6;
    t.lichtaustrittBreiteM = 0.6;
    for (int c = 0; c <= 360; c += 90)
        t.cAngles.append(c);
    for (double g = 0; g <= 180; g += 5)
        t.gAngles.append(g);
    for (qsizetype i = 0; i < t.cAngles.size(); ++i)
        t.candelaMatrix.append(QList<double>(t.gAngles.size(), 1000.0 / (4 * std::numbers::pi)));
    return t;
}

// A 6 × 5 m office with four luminaires, calculated by the engine and its result stored as
// the calculation stores it.
RaumModel berechnetesBuero()
{
    RaumModel r;
    r.id = u"buero"_s;
    r.deckenhoehe = 3;
    r.polygon = {{0, 0}, {300, 0}, {300, 250}, {0, 250}};
    for (int i = 0; i < 4; ++i) {
        LeuchtenInstanz l;
        l.id = u"l%1"_s.arg(i);
        l.leuchtenId = u"iso"_s;
        l.position = {1.5 + 3 * (i % 2), 1.25 + 2.5 * (i / 2)};
        l.montagehoeheM = 2.9;
        r.leuchten.append(l);
    }
    const logbuch::Mitschnitt still;
    const beleuchtung::Katalog katalog {{u"iso"_s, isotrop()}};
    const auto ergebnis =
        beleuchtung::BeleuchtungsEngine::berechneRaum(katalog, projekte::raumEingabe(r, 50));
    projekte::ergebnisUebernehmen(r, projekte::ergebnisWerte(ergebnis));
    // the project calculation stores the direct parts beside the totals
    r.bodenLuxGitterDirekt = ergebnis.bodenLuxGitterDirekt;
    r.deckenLuxGitterDirekt = ergebnis.deckenLuxGitterDirekt;
    r.wandLuxGitterDirekt = ergebnis.wandLuxGitterDirekt;
    return r;
}

} // namespace

// What the 3D view shows on a calculated room's work plane is the engine's own grid: at every
// grid point the view's sampler gives the engine's value, between them the bilinear blend of
// the four around, and the floor face's corners are lit with that value through the tone map.
TEST(DreiDLux, ArbeitsebeneWieDasGitterDerBerechnung)
{
    RaumModel raum = berechnetesBuero();
    ASSERT_TRUE(raum.luxGitterDaten && raum.luxGitterOriginXM && raum.luxGitterSchrittXM);
    const projekt::Gitter gitter = *raum.luxGitterDaten;
    ASSERT_GE(gitter.size(), 2);
    ASSERT_GE(gitter[0].size(), 2);
    // the work plane alone: the floor sampler falls back to it
    raum.bodenLuxGitter.reset();
    const lichtansicht::LichtAnsicht licht;
    const std::optional<LuxSampler> s = licht.bodenSampler(raum);
    ASSERT_TRUE(s);
    const double ox = *raum.luxGitterOriginXM, oy = *raum.luxGitterOriginYM;
    const double sx = *raum.luxGitterSchrittXM, sy = *raum.luxGitterSchrittYM;
    int geprueft = 0;
    for (qsizetype j = 0; j < gitter.size(); ++j)
        for (qsizetype i = 0; i < std::ssize(gitter[j]); ++i) {
            if (!(gitter[j][i] > 0))
                continue;
            EXPECT_NEAR((*s)(ox + i * sx, oy + j * sy), gitter[j][i], 1e-9 * gitter[j][i])
                << i << "," << j;
            ++geprueft;
        }
    EXPECT_GT(geprueft, 20);
    const double mitteX = ox + 1.5 * sx, mitteY = oy + 1.5 * sy;
    const double blend = (gitter[1][1] + gitter[1][2] + gitter[2][1] + gitter[2][2]) / 4;
    EXPECT_NEAR((*s)(mitteX, mitteY), blend, 1e-9 * blend);

    // the floor face of the room's scene is lit with it against the scene's white point
    const double weiss = SzeneBauer::weisspunktLux(SzeneBauer::szeneWeisspunktAusRaeumen({raum}));
    QList<Flaeche3D> flaechen;
    SzeneBauer::baueRaumFlaechen(flaechen, raum, {}, licht, weiss);
    const auto boden = std::find_if(flaechen.begin(), flaechen.end(), [](const Flaeche3D &f) {
        return f.typ == Flaechentyp::boden && f.normale && f.normale->z > 0;
    });
    ASSERT_NE(boden, flaechen.end());
    ASSERT_TRUE(boden->eckenHelligkeit);
    ASSERT_EQ(boden->eckenHelligkeit->size(), boden->punkte.size());
    for (qsizetype k = 0; k < boden->punkte.size(); ++k) {
        const geo3d::Vec3 &p = boden->punkte[k];
        EXPECT_NEAR(boden->eckenHelligkeit->at(k),
                    lichtansicht::lichtShadingFaktor((*s)(p.x, p.y), weiss),
                    1e-12);
    }
}

// A calculated room's floor carries a lightmap: its texels are the engine's indirect light plus
// the direct light recomputed with the room's furniture, so where nothing stands in the way a
// texel shows what the engine's floor grid holds there, and under the desk it is dark.
TEST(DreiDLux, BodenLightmapWieDasGitterMitSchattenDerMoebel)
{
    const RaumModel raum = berechnetesBuero();
    ASSERT_TRUE(raum.bodenLuxGitter && raum.bodenLuxGitterDirekt && raum.bodenLuxSchrittXM);
    MoebelInstanz tisch;
    tisch.id = u"tisch"_s;
    tisch.positionM = {1.5, 1.25};
    tisch.breiteM = 1.2;
    tisch.tiefeM = 0.8;
    tisch.hoeheM = 0.75;
    lichtansicht::LichtAnsicht::Eingaben eingaben;
    eingaben.typen = {{u"iso"_s, isotrop()}};
    eingaben.moebel = {tisch};
    const lichtansicht::LichtAnsicht licht(eingaben);
    const double weiss = 600;
    const auto lm = licht.bodenLightmap(raum, weiss);
    ASSERT_TRUE(lm);
    ASSERT_TRUE(lm->textur.gueltig());
    const int n = lm->textur.breite, m = lm->textur.hoehe;
    const auto grauBei = [&](double x, double y) {
        const int i = std::clamp(int((x - lm->ursprungU) / lm->spanneU * n), 0, n - 1);
        const int j = std::clamp(int((y - lm->ursprungV) / lm->spanneV * m), 0, m - 1);
        return int((*lm->textur.pixel)[std::size_t(j) * n + i] & 0xFF);
    };
    const std::optional<LuxSampler> gesamt = licht.bodenSampler(raum);
    ASSERT_TRUE(gesamt);
    // far from the desk, at grid points of the engine
    int geprueft = 0;
    for (const auto &[x, y] : {std::pair {4.5, 1.25}, {4.5, 3.75}, {3.0, 3.75}, {5.2, 2.5}}) {
        const int soll = int(lichtansicht::lightmap::grau((*gesamt)(x, y), weiss) & 0xFF);
        EXPECT_NEAR(grauBei(x, y), soll, 6) << x << "," << y;
        ++geprueft;
    }
    EXPECT_EQ(geprueft, 4);
    // under the desk only the engine's indirect light arrives
    const double indirekt = (*gesamt)(1.5, 1.25) - (*licht.direktBodenSampler(raum))(1.5, 1.25);
    EXPECT_NEAR(grauBei(1.5, 1.25), int(lichtansicht::lightmap::grau(indirekt, weiss) & 0xFF), 3);
    EXPECT_LT(grauBei(1.5, 1.25), grauBei(4.5, 1.25) - 10) << "the desk shades the floor";

    // the floor face of the scene takes it in place of corner brightness
    QList<Flaeche3D> flaechen;
    SzeneBauer::baueRaumFlaechen(flaechen, raum, {}, licht, weiss);
    const auto boden = std::find_if(flaechen.begin(), flaechen.end(), [](const Flaeche3D &f) {
        return f.typ == Flaechentyp::boden;
    });
    ASSERT_NE(boden, flaechen.end());
    EXPECT_TRUE(boden->lightmap);
    EXPECT_FALSE(boden->eckenHelligkeit);
    // the fast quality builds none
    eingaben.qualitaet = DreiDQualitaet::schnell;
    EXPECT_FALSE(lichtansicht::LichtAnsicht(eingaben).bodenLightmap(raum, weiss));
}
