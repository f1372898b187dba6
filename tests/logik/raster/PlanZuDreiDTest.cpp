#include "GoldBild.h"
#include "hilfen/TestHilfen.h"
#include "kern/json/Schema.h"
#include "logik/plan/EtagenSzene.h"
#include "logik/raster/Bild.h"
#include "logik/raster/Kamera3D.h"
#include "logik/raster/RasterBeleuchtung.h"
#include "logik/raster/RenderWorker.h"
#include "models/projekt/EtageModel.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QSizeF>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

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

// The light the 3D page gives a scene: its default parameters and the scene's luminaires.
RasterBeleuchtung seitenLicht(const dreid::EtagenSzene &s)
{
    LichtParameter licht;
    licht.punktLichter = s.punktLichter;
    return RasterBeleuchtung(licht.lichtRichtung,
                             licht.punktLichter,
                             s.szene.hindernisse,
                             licht.umgebungsLicht,
                             licht.direktLicht);
}

Bildpuffer bild(const dreid::EtagenSzene &s, int breite, int hoehe, int baender)
{
    const RasterBeleuchtung b = seitenLicht(s);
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

// The office alone, empty but for an LED stripe of `laengeM` along its middle at 2.8 m, as the
// plan keeps one: a support point every 10 cm, each a placement of the stripe's type.
dreid::EtagenSzenenAuftrag bueroMitStripe(double laengeM)
{
    dreid::EtagenSzenenAuftrag a = referenzbueroAuftrag();
    a.etage.raeume = {a.etage.raeume[0]};
    a.etage.moebel.clear();
    LeuchteModel stripe;
    stripe.id = u"stripe"_s;
    stripe.bauart = Bauart::ledStripe;
    stripe.laengeM = 0.1;
    stripe.breiteM = 0.02;
    stripe.hoeheM = 0.01;
    stripe.lichtstromLm = 120;
    a.typen = {{stripe.id, stripe}};
    RaumModel &buero = a.etage.raeume[0];
    buero.leuchten.clear();
    const int stuetzen = int(std::lround(laengeM / 0.1));
    for (int i = 0; i < stuetzen; ++i) {
        LeuchtenInstanz s;
        s.id = u"stripe-%1"_s.arg(i);
        s.leuchtenId = stripe.id;
        s.position = {3.05 - laengeM / 2 + (i + 0.5) * 0.1, 2.5};
        s.montagehoeheM = 2.8;
        s.lichtbandGruppenId = u"band"_s;
        s.istStripeStuetzstelle = true;
        buero.leuchten.append(s);
    }
    return a;
}

// A frame as the 3D page draws one: its light, its first camera fitted to the room, cut away.
struct SeitenBild
{
    QImage bild;
    Kamera3D kamera;
};

SeitenBild wieDieSeite(const dreid::EtagenSzene &s, int breite, int hoehe)
{
    const RasterBeleuchtung b = seitenLicht(s);
    Kamera3D k;
    k.autoFit(s.ecken, QSizeF(breite, hoehe));
    KameraDaten d;
    d.viewProjektion = k.viewProjektion(double(breite) / hoehe);
    d.kameraPosition = k.kameraPosition();
    d.breite = breite;
    d.hoehe = hoehe;
    d.raumZentrum = k.ziel;
    d.einzelraum = true;
    return {alsBild(rastere(baueWeltDreiecke(b, s.szene, {}), d)), k};
}

int grauAn(const SeitenBild &s, const geo3d::Vec3 &punkt)
{
    const std::optional<geo3d::Vec2> px = s.kamera.projiziere(punkt, QSizeF(s.bild.size()));
    if (!px || !QRect(QPoint(), s.bild.size()).contains(int(px->x), int(px->y)))
        return -1;
    return qGray(s.bild.pixel(int(px->x), int(px->y)));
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

// A room lit by an LED stripe reads as a room: its floor and the walls in view each take a shade
// of their own, where every face came out in the one grey of the material at full brightness.
// A stripe twenty times as long lights the floor no less than a short one.
TEST(PlanZuDreiD, StripeRaumZeigtSeineFlaechenVerschiedenHell)
{
    // what a glance tells apart on a grey face: about 4 % of the scale
    constexpr int mindestUnterschied = 10;
    const double x0 = 0.3, x1 = 5.8, y0 = 0.3, y1 = 4.7;
    struct Flaeche
    {
        const char *name;
        geo3d::Vec3 punkt;
        geo3d::Vec3 normale;
    };
    // points on the room's inner faces, off the stripe's line
    const Flaeche flaechen[] = {
        {"floor", {2.0, 1.4, 0}, {0, 0, 1}},
        {"south wall", {3.05, y0 + 0.01, 1.2}, {0, 1, 0}},
        {"north wall", {3.05, y1 - 0.01, 1.2}, {0, -1, 0}},
        {"west wall", {x0 + 0.01, 2.5, 1.2}, {1, 0, 0}},
        {"east wall", {x1 - 0.01, 2.5, 1.2}, {-1, 0, 0}},
    };
    QList<int> bodenGrau;
    for (const double laenge : {0.2, 4.0}) {
        SCOPED_TRACE(laenge);
        const dreid::EtagenSzene s = dreid::etagenSzene(bueroMitStripe(laenge));
        const SeitenBild bild = wieDieSeite(s, 480, 300);
        const QString ordner = qEnvironmentVariable("QV_FOTO_ORDNER");
        if (!ordner.isEmpty())
            bild.bild.save(ordner + u"/stripe_raum_%1.png"_s.arg(laenge));
        QList<std::pair<const char *, int>> graue;
        for (const Flaeche &f : flaechen)
            if (f.normale.dot(bild.kamera.kameraPosition() - f.punkt) > 0)
                graue.append({f.name, grauAn(bild, f.punkt)});
        ASSERT_GE(graue.size(), 3) << "the floor and two walls in view";
        for (qsizetype i = 0; i < graue.size(); ++i) {
            EXPECT_GT(graue[i].second, 0) << graue[i].first << " drawn";
            for (qsizetype j = i + 1; j < graue.size(); ++j)
                EXPECT_GE(std::abs(graue[i].second - graue[j].second), mindestUnterschied)
                    << graue[i].first << " " << graue[i].second << ", " << graue[j].first << " "
                    << graue[j].second;
        }
        bodenGrau.append(graue.first().second);
    }
    EXPECT_GE(bodenGrau[1], bodenGrau[0]) << "the long stripe's floor is not darker";
}

} // namespace planzudreidtest
