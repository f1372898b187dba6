#include "logik/szene/SzeneBauer.h"

#include "hilfen/TestHilfen.h"
#include "kern/geo3d/Polygon.h"
#include "kern/json/Schema.h"
#include "models/projekt/EtageModel.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

using namespace Qt::StringLiterals;
using geo3d::Vec3;

namespace {

EtageModel referenzBuero()
{
    QFile f(testDatei(u"szene/referenzbuero.json"_s));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Testdatei fehlt: szene/referenzbuero.json");
    // the fixture holds only what the scene reads; the other fields take their defaults
    Warnungen warnungen;
    const EtageModel e = json::leseTextNachsichtig<EtageModel>(f.readAll(), warnungen);
    if (!warnungen.isEmpty())
        throw std::runtime_error(warnungen.first().text.toStdString());
    return e;
}

EtagenSzenenEingabe eingabeFuer(const EtageModel &etage)
{
    EtagenSzenenEingabe e;
    e.aussenHuelle = etage.aussenHuelle;
    e.hoehe = etage.deckenhoehe;
    e.raeume = etage.raeume;
    for (const auto &r : etage.raeume)
        e.oeffnungen.insert(r.id, r.oeffnungen);
    e.waende = etage.waende;
    return e;
}

// a point rounded to 1 µm, so that corners computed on different paths compare equal
using Schluessel = std::tuple<long long, long long, long long>;

Schluessel schluessel(const Vec3 &p)
{
    return {std::llround(p.x * 1e6), std::llround(p.y * 1e6), std::llround(p.z * 1e6)};
}

void zaehleKanten(const QList<Vec3> &ring, std::map<std::pair<Schluessel, Schluessel>, int> &kanten)
{
    for (qsizetype i = 0; i < ring.size(); ++i) {
        Schluessel a = schluessel(ring.at(i));
        Schluessel b = schluessel(ring.at((i + 1) % ring.size()));
        if (b < a)
            std::swap(a, b);
        ++kanten[{a, b}];
    }
}

// the region walls' faces; the rooms' inner shells share their ids but have no hide direction
bool istWandmasse(const Flaeche3D &f)
{
    return f.typ == Flaechentyp::wand && f.id
        && (f.ausblendNormale || f.id->startsWith(u"etage#region"_s));
}

} // namespace

TEST(SzeneBauer, ReferenzbueroIstGeschlossen)
{
    const EtageModel etage = referenzBuero();
    const Szene3D szene = SzeneBauer::baueEtage(eingabeFuer(etage), LichtDienste {});

    // The wall mass is one closed surface: every edge of its crown, bottom and vertical faces
    // (hole rings of crown and bottom included) is shared by exactly two faces.
    std::map<std::pair<Schluessel, Schluessel>, int> kanten;
    int wandFlaechen = 0;
    for (const auto &f : szene.flaechen) {
        if (!istWandmasse(f))
            continue;
        ++wandFlaechen;
        ASSERT_GE(f.punkte.size(), 3);
        zaehleKanten(f.punkte, kanten);
        if (f.id->endsWith(u"#krone"_s) || f.id->endsWith(u"#boden"_s))
            for (const auto &loch : f.loecher)
                zaehleKanten(loch, kanten);
    }
    // crown, bottom, 4 facade faces and 3 × 4 room-side faces
    EXPECT_EQ(wandFlaechen, 2 + 4 + 12);
    for (const auto &[kante, anzahl] : kanten)
        EXPECT_EQ(anzahl, 2);

    // every opening cuts one hole of its own size into each of the two faces it passes
    struct Soll
    {
        double breite;
        double hoehe;
    };
    const std::map<double, Soll> nachBreite {
        {1.5, {1.5, 1.3}}, {2.0, {2.0, 1.3}}, {0.9, {0.9, 2.1}}, {1.1, {1.1, 2.2}}};
    int loecher = 0;
    for (const auto &f : szene.flaechen) {
        if (!istWandmasse(f) || f.id->endsWith(u"#krone"_s) || f.id->endsWith(u"#boden"_s))
            continue;
        for (const auto &loch : f.loecher) {
            ++loecher;
            ASSERT_EQ(loch.size(), 4);
            const double breite =
                std::hypot(loch.at(1).x - loch.at(0).x, loch.at(1).y - loch.at(0).y);
            const double hoehe = loch.at(2).z - loch.at(1).z;
            const auto soll = nachBreite.lower_bound(breite - 1e-9);
            ASSERT_NE(soll, nachBreite.end()) << breite;
            EXPECT_NEAR(breite, soll->second.breite, 1e-9);
            EXPECT_NEAR(hoehe, soll->second.hoehe, 1e-9);
            // the hole lies in its face's plane
            const Vec3 n = *f.normale;
            for (const auto &p : loch)
                EXPECT_NEAR(n.dot(p - f.punkte.first()), 0, 1e-9);
        }
    }
    // two windows, two coupled doors built once, the entrance: five openings, two faces each
    EXPECT_EQ(loecher, 10);

    // the rooms' floors and ceilings, each two-sided
    const auto raumFlaechen =
        std::count_if(szene.flaechen.cbegin(), szene.flaechen.cend(), [](const Flaeche3D &f) {
            return f.typ == Flaechentyp::boden || f.typ == Flaechentyp::decke;
        });
    EXPECT_EQ(raumFlaechen, 3 * 4);
    // and their inner shells, one face per room edge
    const auto schale =
        std::count_if(szene.flaechen.cbegin(), szene.flaechen.cend(), [](const Flaeche3D &f) {
            return f.typ == Flaechentyp::wand && !f.ausblendNormale && f.id
                && f.id->startsWith(u"wandinnen:"_s);
        });
    EXPECT_EQ(schale, 3 * 4);
}

TEST(SzeneBauer, RaumFlaechenUnabhaengigVomUmlaufsinn)
{
    RaumModel raum;
    raum.id = u"r"_s;
    raum.deckenhoehe = 2.5;
    raum.polygon = {{0, 0}, {200, 0}, {200, 100}, {0, 100}};
    RaumModel umgekehrt = raum;
    std::reverse(umgekehrt.polygon.begin(), umgekehrt.polygon.end());
    for (const RaumModel &r : {raum, umgekehrt}) {
        QList<Flaeche3D> flaechen;
        SzeneBauer::baueRaumFlaechen(flaechen,
                                     r,
                                     {{u"r"_s, {0xFF0000AA, std::nullopt, std::nullopt}}},
                                     LichtDienste {},
                                     500,
                                     3);
        ASSERT_EQ(flaechen.size(), 4);
        const Flaeche3D &boden = flaechen.at(0);
        EXPECT_EQ(boden.typ, Flaechentyp::boden);
        EXPECT_EQ(boden.farbe, 0xFF0000AAu);
        EXPECT_DOUBLE_EQ(boden.punkte.first().z, 3);
        // the corner order agrees with the up normal
        const Vec3 n = (boden.punkte.at(1) - boden.punkte.at(0))
                           .kreuz(boden.punkte.at(2) - boden.punkte.at(0));
        EXPECT_GT(n.z, 0);
        EXPECT_EQ(boden.normale->z, 1);
        EXPECT_EQ(flaechen.at(1).normale->z, -1);
        const Flaeche3D &decke = flaechen.at(2);
        EXPECT_EQ(decke.typ, Flaechentyp::decke);
        EXPECT_EQ(decke.farbe, 0xFFC4C4C4u);
        EXPECT_DOUBLE_EQ(decke.punkte.first().z, 5.5);
        EXPECT_EQ(decke.normale->z, -1);
    }
    // fewer than three points: nothing
    RaumModel linie = raum;
    linie.polygon.resize(2);
    QList<Flaeche3D> leer;
    SzeneBauer::baueRaumFlaechen(leer, linie, {}, LichtDienste {}, 500);
    EXPECT_TRUE(leer.isEmpty());
}

TEST(SzeneBauer, Weisspunkt)
{
    auto raumMit = [](double lux) {
        RaumModel r;
        if (lux > 0)
            r.luxGitterDaten = projekt::Gitter {{lux, lux}, {0, lux}};
        return r;
    };
    struct Fall
    {
        QList<RaumModel> raeume;
        double weisspunkt;
    };
    const Fall faelle[] = {
        {{raumMit(700)}, 900},
        {{raumMit(50)}, 90},
        {{raumMit(0)}, 500},
        {{raumMit(200), raumMit(400)}, 600},
        {{}, 500},
    };
    for (const auto &fall : faelle)
        EXPECT_DOUBLE_EQ(
            SzeneBauer::weisspunktLux(SzeneBauer::szeneWeisspunktAusRaeumen(fall.raeume)),
            fall.weisspunkt);
}

TEST(SzeneBauer, FleckenUnterDurchbruechen)
{
    RaumModel raum;
    raum.id = u"r"_s;
    raum.deckenhoehe = 2.5;
    raum.polygon = {{0, 0}, {200, 0}, {200, 150}, {0, 150}};
    auto durchbruch = [](const QString &id, int kante, double position, double breite) {
        WandOeffnung oe;
        oe.id = id;
        oe.typ = WandOeffnungsTyp::durchbruch;
        oe.kanteIndex = kante;
        oe.positionEntlangM = position;
        oe.breiteM = breite;
        return oe;
    };
    WandOeffnung tuer = durchbruch(u"tuer"_s, 0, 2, 0.9);
    tuer.typ = WandOeffnungsTyp::tuer;
    const QList<WandOeffnung> oeffnungen {
        durchbruch(u"a"_s, 0, 0.3, 1.2),
        durchbruch(u"b"_s, 0, 1, 5),
        durchbruch(u"schmal"_s, 0, 1, 0.04),
        durchbruch(u"ohne-kante"_s, 4, 1, 1),
        tuer,
    };
    QList<Flaeche3D> flaechen;
    SzeneBauer::baueDurchbruchFlecken(flaechen, raum, oeffnungen, {}, {});
    ASSERT_EQ(flaechen.size(), 4);
    EXPECT_EQ(flaechen.at(0).id, u"r:durchbruchboden:a"_s);
    EXPECT_EQ(flaechen.at(1).id, u"r:durchbruchdecke:a"_s);
    // 1.2 m wide at 0.3 on a 4 m edge: centred at 0.6 m, 0.2 m deep without a wall
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const auto &p : flaechen.at(0).punkte) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    EXPECT_NEAR(x0, 0, 1e-12);
    EXPECT_NEAR(x1, 1.2, 1e-12);
    EXPECT_NEAR(y1 - y0, 0.2, 1e-12);
    // 5 m wide on the 4 m edge: centred at 2 m
    EXPECT_NEAR(flaechen.at(2).punkte.at(0).x + flaechen.at(2).punkte.at(2).x, 4, 1e-12);
    EXPECT_DOUBLE_EQ(flaechen.at(1).punkte.at(0).z, 2.5);
}

namespace {

// grids everywhere: 300 lx in total of which 100 lx direct; the recomputed direct light 250 lx
class GitterLicht : public LichtDienste
{
public:
    explicit GitterLicht(bool direkt)
        : m_direkt(direkt)
    {}
    std::optional<LuxSampler> bodenSampler(const RaumModel &) const override
    {
        return LuxSampler([](double, double) { return 300.0; });
    }
    std::optional<LuxSampler> direktBodenSampler(const RaumModel &) const override
    {
        return LuxSampler([](double, double) { return 100.0; });
    }
    bool rechnetDirektLicht() const override { return m_direkt; }
    double direktLuxAuf(const RaumModel &, const Vec3 &, const Vec3 &) const override
    {
        return 250;
    }

private:
    bool m_direkt;
};

RaumModel einzelraum()
{
    RaumModel r;
    r.id = u"r"_s;
    r.deckenhoehe = 2.6;
    r.polygon = {{0, 0}, {200, 0}, {200, 150}, {0, 150}};
    return r;
}

} // namespace

TEST(SzeneBauer, BodenhelligkeitAusGesamtOderNeuemDirektlicht)
{
    // without recomputed direct light the total grid counts, not the total minus its direct part
    struct Fall
    {
        bool direkt;
        double lux;
    };
    for (const auto &fall : {Fall {false, 300}, Fall {true, 200 + 250}}) {
        const GitterLicht licht(fall.direkt);
        for (const bool einzeln : {false, true}) {
            SCOPED_TRACE(testing::Message() << fall.direkt << einzeln);
            QList<Flaeche3D> flaechen;
            if (einzeln)
                flaechen = SzeneBauer::baueRaum(einzelraum(), {}, licht).flaechen;
            else
                SzeneBauer::baueRaumFlaechen(flaechen, einzelraum(), {}, licht, 900);
            ASSERT_FALSE(flaechen.isEmpty());
            ASSERT_TRUE(flaechen.first().eckenHelligkeit.has_value());
            // the single room's white point comes from its (absent) engine grid: 500 lx
            const double weiss = einzeln ? 500 : 900;
            for (const double h : *flaechen.first().eckenHelligkeit)
                EXPECT_DOUBLE_EQ(h, std::min(1.0, fall.lux / weiss));
        }
    }
}

TEST(SzeneBauer, EinzelraumZeigtNurWasDrinSteht)
{
    EtagenSzenenEingabe e;
    TreppeInstanz treppe;
    treppe.id = u"treppe"_s;
    treppe.antrittM = {3, 1};
    treppe.austrittM = {9, 1};
    treppe.anzahlSteigungen = 3;
    GelaenderInstanz gelaender;
    gelaender.id = u"gelaender"_s;
    gelaender.punkteM = {{5, 1}, {1, 1}};
    MoebelInstanz drinnen;
    drinnen.id = u"tisch"_s;
    drinnen.positionM = {1, 1};
    MoebelInstanz draussen = drinnen;
    draussen.id = u"schrank"_s;
    draussen.positionM = {6, 1};
    e.architektur.treppen = {treppe};
    e.architektur.gelaender = {gelaender};
    e.moebel = {drinnen, draussen};
    const Szene3D s = SzeneBauer::baueRaum(einzelraum(), e, LichtDienste {});
    QSet<QString> ids;
    for (const auto &f : s.flaechen)
        if (f.id)
            ids.insert(*f.id);
    // a stair starting in the room shows even though most of it lies outside
    EXPECT_TRUE(ids.contains(u"treppe"_s));
    EXPECT_TRUE(ids.contains(u"tisch"_s));
    EXPECT_FALSE(ids.contains(u"gelaender"_s));
    EXPECT_FALSE(ids.contains(u"schrank"_s));
    // one-sided floor and ceiling, four inner walls
    EXPECT_EQ(std::count_if(s.flaechen.cbegin(),
                            s.flaechen.cend(),
                            [](const Flaeche3D &f) { return f.id == u"r"_s; }),
              2);

    // a room of two points keeps only its sensors
    RaumModel linie = einzelraum();
    linie.polygon.resize(2);
    SensorInstanz sensor;
    sensor.id = u"sensor"_s;
    sensor.position = {1, 1};
    sensor.montagehoeheM = 2.5;
    linie.sensoren = {sensor};
    const Szene3D nurSensor = SzeneBauer::baueRaum(linie, e, LichtDienste {});
    EXPECT_EQ(nurSensor.flaechen.size(), 6);
}

TEST(SzeneBauer, FokusPunkt)
{
    RaumModel a = einzelraum();
    RaumModel b = einzelraum();
    b.polygon = {{200, 0}, {400, 0}, {400, 150}};
    const auto fokus = SzeneBauer::fokusPunkt({a, b}, 3.0);
    ASSERT_TRUE(fokus);
    // corners (0, 0), (4, 0), (4, 3), (0, 3), (4, 0), (8, 0), (8, 3)
    EXPECT_NEAR(fokus->x, 28.0 / 7, 1e-12);
    EXPECT_NEAR(fokus->y, 9.0 / 7, 1e-12);
    EXPECT_DOUBLE_EQ(fokus->z, 1.5);
    EXPECT_DOUBLE_EQ(SzeneBauer::fokusPunkt({a}, std::nullopt)->z, 1.25);
    EXPECT_FALSE(SzeneBauer::fokusPunkt({}, 3.0));
}

namespace {

// a floor grid whose light rises steeply towards x = 0
class VerlaufLicht : public LichtDienste
{
public:
    std::optional<LuxSampler> bodenSampler(const RaumModel &) const override
    {
        return LuxSampler([](double x, double) { return x < 1 ? 800 - 700 * x : 100.0; });
    }
};

} // namespace

// A calculated floor without a lightmap texture is tiled finely where its light changes and
// coarsely where it is even; the tiles are cut to the outline, cover it exactly, face up and
// carry a brightness per corner.
TEST(SzeneBauer, BodenKachelnFolgenDemLicht)
{
    RaumModel l = einzelraum();
    // an L: 4 × 3 m without its corner x > 2, y > 1.5
    l.polygon = {{0, 0}, {200, 0}, {200, 75}, {100, 75}, {100, 150}, {0, 150}};
    QList<Flaeche3D> flaechen;
    SzeneBauer::baueRaumFlaechen(flaechen, l, {}, VerlaufLicht(), 500);
    double flaeche = 0;
    double kleinste = 1e9, groesste = 0;
    int boeden = 0;
    for (const Flaeche3D &f : flaechen) {
        if (f.typ != Flaechentyp::boden || !f.normale || f.normale->z < 0.5)
            continue;
        ++boeden;
        ASSERT_TRUE(f.eckenHelligkeit);
        EXPECT_EQ(f.eckenHelligkeit->size(), f.punkte.size());
        QList<geo3d::Vec2> plan;
        for (const Vec3 &p : f.punkte) {
            plan.append({p.x, p.y});
            EXPECT_FALSE(p.x > 2.0 + 1e-9 && p.y > 1.5 + 1e-9);
        }
        const double a = geo3d::doppelteFlaeche(plan) / 2;
        EXPECT_GT(a, 0) << "faces up";
        flaeche += a;
        kleinste = std::min(kleinste, a);
        groesste = std::max(groesste, a);
    }
    EXPECT_GT(boeden, 30);
    EXPECT_NEAR(flaeche, 4.0 * 1.5 + 2.0 * 1.5, 1e-6);
    // 7.5 cm tiles where the light falls 700 lx a metre, 30 cm ones (at most) where it is even
    EXPECT_LT(kleinste, 0.08 * 0.08);
    EXPECT_GT(groesste, 0.25 * 0.25);
}
