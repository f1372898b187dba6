#include "GoldBild.h"
#include "hilfen/TestHilfen.h"
#include "kern/json/Schema.h"
#include "logik/plan/EtagenSzene.h"
#include "logik/raster/Bild.h"
#include "logik/raster/Kamera3D.h"
#include "logik/raster/RasterBeleuchtung.h"
#include "logik/raster/RenderWorker.h"
#include "models/projekt/EtageModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>

namespace planzudreidtest {

using namespace Qt::StringLiterals;
using namespace raster;

namespace {

// The reference office as the plan holds it, furnished: two luminaires of a catalogue type in
// the first office, an exit sign over its door and a desk.
dreid::EtagenSzenenAuftrag referenzbueroAuftrag()
{
    QFile f(testDatei(u"szene/referenzbuero.json"_s));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Testdatei fehlt: szene/referenzbuero.json");
    Warnungen warnungen;
    dreid::EtagenSzenenAuftrag a;
    a.etage = json::leseTextNachsichtig<EtageModel>(f.readAll(), warnungen);
    LeuchteModel typ;
    typ.id = u"panel"_s;
    typ.laengeM = 0.62;
    typ.breiteM = 0.62;
    typ.hoeheM = 0.06;
    a.typen.insert(typ.id, typ);
    RaumModel &buero = a.etage.raeume[0];
    for (const double x : {1.8, 4.2}) {
        LeuchtenInstanz l;
        l.id = u"leuchte-%1"_s.arg(x);
        l.leuchtenId = typ.id;
        l.position = {x, 2.5};
        l.montagehoeheM = 2.8;
        buero.leuchten.append(l);
    }
    LeuchtenInstanz rz;
    rz.id = u"rz"_s;
    rz.kontext = LeuchtenKontext::rettungszeichen;
    // on the face of the wall, which the floor view draws inside the room's outline
    rz.position = {4.8, 4.56};
    rz.rotationZ = 180;
    rz.montagehoeheM = 2.35;
    rz.erkennungsweiteM = 25;
    buero.leuchten.append(rz);
    MoebelInstanz tisch;
    tisch.id = u"tisch"_s;
    tisch.positionM = {3, 2.5};
    tisch.breiteM = 1.6;
    tisch.tiefeM = 0.8;
    tisch.hoeheM = 0.75;
    a.etage.moebel.append(tisch);
    return a;
}

Bildpuffer bild(const dreid::EtagenSzene &s, int breite, int hoehe, int baender)
{
    LichtParameter licht;
    licht.punktLichter = s.punktLichter;
    const RasterBeleuchtung b(licht.lichtRichtung,
                              licht.punktLichter,
                              s.szene.hindernisse,
                              licht.umgebungsLicht,
                              licht.direktLicht);
    Kamera3D k;
    k.azimutGrad = -60;
    k.elevationGrad = 40;
    k.autoFit(s.ecken, QSizeF(breite, hoehe));
    KameraDaten d;
    d.viewProjektion = k.viewProjektion(double(breite) / hoehe);
    d.kameraPosition = k.kameraPosition();
    d.breite = breite;
    d.hoehe = hoehe;
    d.raumZentrum = k.ziel;
    d.einzelraum = true;
    return rastere(baueWeltDreiecke(b, s.szene, {}), d, baender);
}

} // namespace

// The reference office from its plan to the 3D frame: built by the scene builder with the light
// view, drawn the same on one core and in bands, and matching its golden frame.
TEST(PlanZuDreiD, ReferenzbueroGleichDemGoldbild)
{
    const dreid::EtagenSzene s = dreid::etagenSzene(referenzbueroAuftrag());
    ASSERT_FALSE(s.szene.flaechen.isEmpty());
    Bildpuffer eins = bild(s, 480, 300, 1);
    for (const int baender : {2, 5, 8})
        EXPECT_EQ(bild(s, 480, 300, baender).farbe, eins.farbe) << baender << " bands";
    const QImage ist = alsBild(std::move(eins));
    const QString datei = testDatei(u"raster/referenzbuero_plan.png"_s);
    vergleicheMitGoldbild(ist, datei);
}

// The office has no calculated grids: its walls, ceiling and floor show the light of its two
// 3000 lm panels as overlays, with the desk's shadow on the floor; the frame is the same in bands.
TEST(PlanZuDreiD, UnberechnetesBueroZeigtDasLicht)
{
    dreid::EtagenSzenenAuftrag a = referenzbueroAuftrag();
    a.typen[u"panel"_s].lichtstromLm = 3000;
    const dreid::EtagenSzene s = dreid::etagenSzene(a);
    const auto overlays =
        std::count_if(s.szene.flaechen.cbegin(), s.szene.flaechen.cend(), [](const Flaeche3D &f) {
            return f.typ == Flaechentyp::lightmap && f.farbe == 0xFFFFFFFFu;
        });
    EXPECT_GT(overlays, 1000);
    // the desk and the office's four wall slabs block the point lights
    EXPECT_GE(s.szene.hindernisse.size(), 5);
    Bildpuffer eins = bild(s, 480, 300, 1);
    EXPECT_EQ(bild(s, 480, 300, 4).farbe, eins.farbe);
    vergleicheMitGoldbild(alsBild(std::move(eins)), testDatei(u"raster/referenzbuero_licht.png"_s));
}

// The single-room view shows that room alone, with its corners for the camera and the point
// the cut-away keeps in sight at half its height; a room that is not on the floor shows nothing.
TEST(PlanZuDreiD, EinzelraumZeigtNurDiesenRaum)
{
    dreid::EtagenSzenenAuftrag a = referenzbueroAuftrag();
    const dreid::EtagenSzene etage = dreid::etagenSzene(a);
    a.einzelraumId = u"buero-1"_s;
    const dreid::EtagenSzene raum = dreid::etagenSzene(a);
    EXPECT_TRUE(raum.einzelraum);
    EXPECT_EQ(raum.ecken.size(), 8);
    EXPECT_EQ(raum.punktLichter.size(), 3);
    ASSERT_TRUE(raum.innenpunkt);
    EXPECT_NEAR(raum.innenpunkt->z, 1.4, 1e-9);
    EXPECT_LT(raum.szene.flaechen.size(), etage.szene.flaechen.size());
    for (const Flaeche3D &f : raum.szene.flaechen)
        EXPECT_FALSE(f.id && f.id->startsWith(u"buero-2"_s));
    a.einzelraumId = u"fehlt"_s;
    const dreid::EtagenSzene leer = dreid::etagenSzene(a);
    EXPECT_TRUE(leer.szene.flaechen.isEmpty());
    EXPECT_TRUE(leer.ecken.isEmpty());
}

} // namespace planzudreidtest
