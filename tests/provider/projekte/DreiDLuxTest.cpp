#include "kern/Log.h"
#include "logik/beleuchtung/BeleuchtungsEngine.h"
#include "logik/lichtansicht/LichtAnsicht.h"
#include "logik/lichtansicht/Tonwert.h"
#include "logik/szene/SzeneBauer.h"
#include "provider/projekte/BeleuchtungsEingaben.h"
#include "provider/projekte/ErgebnisOperationen.h"
#include "provider/projekte/ProjektBerechnung.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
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
    ASSERT_GE(gitter.first().size(), 2);
    // the work plane alone: the floor sampler falls back to it
    raum.bodenLuxGitter.reset();
    const lichtansicht::LichtAnsicht licht;
    const std::optional<LuxSampler> s = licht.bodenSampler(raum);
    ASSERT_TRUE(s);
    const double ox = *raum.luxGitterOriginXM, oy = *raum.luxGitterOriginYM;
    const double sx = *raum.luxGitterSchrittXM, sy = *raum.luxGitterSchrittYM;
    int geprueft = 0;
    for (qsizetype j = 0; j < gitter.size(); ++j)
        for (qsizetype i = 0; i < gitter[j].size(); ++i) {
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
