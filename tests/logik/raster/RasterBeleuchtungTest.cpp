#include "logik/raster/RasterBeleuchtung.h"

#include "logik/raster/Bild.h"
#include "logik/raster/Kamera3D.h"
#include "logik/raster/RenderWorker.h"
#include "logik/raster/WeltDreieck.h"
#include "logik/szene/Szene3D.h"

#include <QColor>
#include <QImage>
#include <QSizeF>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iterator>

namespace rasterbeleuchtungtest {

using namespace raster;
using geo3d::Vec3;

namespace {
// the cases are quoted to four decimals
constexpr double vierStellen = 5e-5;
constexpr Vec3 oben {0, 0, 1};
constexpr Vec3 unten {0, 0, -1};
constexpr Vec3 seite {1, 0, 0};
} // namespace

TEST(RasterBeleuchtung, HalbkugelRichtungslichtUndLampen)
{
    struct Fall
    {
        const char *name;
        double umgebung, direkt;
        QList<Vec3> lampen;
        Vec3 normale;
        double lampenSoll, soll;
    };
    const Fall faelle[] = {
        {"up, ambient 1", 1, 0, {}, oben, 0, 1.0},
        {"down, ambient 1", 1, 0, {}, unten, 0, 0.55},
        {"vertical, ambient 1", 1, 0, {}, seite, 0, 0.775},
        {"up, 0.45 and sun", 0.45, 1, {}, oben, 0, 1.0225},
        {"down, 0.45 and sun", 0.45, 1, {}, unten, 0, 0.2475},
        {"zero normal", 0.45, 1, {{0, 0, 0}}, {0, 0, 0}, 0, (0.5175 + 0.2475) / 2},
        // in the dark only the lamps light a face: 1 − e^(−light / 0.6)
        {"lamp 4 m above", 0, 0, {{0, 0, 4}}, oben, 0.3, 0.3935},
        {"lamp on the point", 0, 0, {{0, 0, 0}}, oben, 0.6, 0.6321},
        {"lamp behind", 0, 0, {{0, 0, -2}}, oben, 0, 0},
        {"brightest face takes no more", 1, 1, {{0, 0, 0.1}, {0, 0, 0.2}}, oben, 1.1981, 1.5050},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const RasterBeleuchtung b(std::nullopt, f.lampen, {}, f.umgebung, f.direkt);
        EXPECT_NEAR(b.lampen(f.normale, {0, 0, 0}), f.lampenSoll, vierStellen);
        EXPECT_NEAR(b.faktor(f.normale, {0, 0, 0}), f.soll, vierStellen);
    }
}

// However much light falls, a lit face gets brighter and never passes a face that was brighter
// without the lamps; of their difference it keeps half, and it stays below full brightness.
TEST(RasterBeleuchtung, LampenHellenAufOhneDieSeitenZuVerwischen)
{
    const double hellste = 1.05;
    const double ohne[] = {0, 0.3, 0.6, 0.8, 0.95, hellste};
    const double lampen[] = {0, 0.05, 0.6, 3, 30, 1e6};
    for (std::size_t i = 0; i < std::size(ohne); ++i) {
        SCOPED_TRACE(ohne[i]);
        EXPECT_EQ(RasterBeleuchtung::aufgehellt(ohne[i], 0, hellste), ohne[i]);
        EXPECT_EQ(RasterBeleuchtung::aufgehellt(ohne[i], 5, hellste) >= 1, ohne[i] >= 1);
        for (std::size_t k = 1; k < std::size(lampen); ++k) {
            SCOPED_TRACE(lampen[k]);
            const double hell = RasterBeleuchtung::aufgehellt(ohne[i], lampen[k], hellste);
            EXPECT_GE(hell, RasterBeleuchtung::aufgehellt(ohne[i], lampen[k - 1], hellste));
            if (i + 1 < std::size(ohne)) {
                EXPECT_GE(RasterBeleuchtung::aufgehellt(ohne[i + 1], lampen[k], hellste) - hell,
                          0.5 * (ohne[i + 1] - ohne[i]) / hellste - 1e-12);
            }
        }
    }
    // in the dark, with no brightest face to keep to, the lamps alone tell faces apart
    EXPECT_GT(RasterBeleuchtung::aufgehellt(0, 0.6, 0), RasterBeleuchtung::aufgehellt(0, 0.3, 0));
}

TEST(RasterBeleuchtung, KastenVerdecktNurMitSichtbarkeitUndNichtSichSelbst)
{
    RasterAabb kasten;
    kasten.minX = -1;
    kasten.minY = -1;
    kasten.minZ = 1;
    kasten.maxX = 1;
    kasten.maxY = 1;
    kasten.maxZ = 2;
    kasten.id = QStringLiteral("tisch");
    const RasterBeleuchtung b(std::nullopt, {{0, 0, 4}}, {kasten}, 0, 0);
    EXPECT_NEAR(b.lampen(oben, {}), 0.3, vierStellen);
    EXPECT_EQ(b.lampen(oben, {}, Sichtbarkeit::mit), 0);
    EXPECT_NEAR(b.lampen(oben, {}, Sichtbarkeit::mit, QStringLiteral("tisch")), 0.3, vierStellen);

    // a box whose face the segment touches only at its very end does not block
    RasterAabb amLicht = kasten;
    amLicht.minZ = 3.9999;
    amLicht.maxZ = 5;
    EXPECT_FALSE(RasterBeleuchtung(std::nullopt, {}, {amLicht}, 0, 0)
                     .segmentBlockiert(std::nullopt, {}, {0, 0, 4}));

    // the exact body test decides for a box the segment crosses
    RasterAabb fein = kasten;
    fein.feinTest = [](double, double, double, double, double, double) { return false; };
    EXPECT_FALSE(RasterBeleuchtung(std::nullopt, {}, {fein}, 0, 0)
                     .segmentBlockiert(std::nullopt, {}, {0, 0, 4}));
}

namespace {

// A closed box room as the scene builder gives one: four walls, floor and ceiling, each face
// with its outward normal and all in one grey, so only the light tells them apart.
Szene3D kastenRaum(double b, double t, double h)
{
    const auto seite = [](Flaechentyp typ, QList<Vec3> punkte, Vec3 normale) {
        Flaeche3D f;
        f.typ = typ;
        f.punkte = std::move(punkte);
        f.normale = normale;
        f.farbe = 0xFFC8C8C8;
        return f;
    };
    Szene3D s;
    s.flaechen = {
        seite(Flaechentyp::wand, {{0, 0, 0}, {b, 0, 0}, {b, 0, h}, {0, 0, h}}, {0, -1, 0}),
        seite(Flaechentyp::wand, {{b, 0, 0}, {b, t, 0}, {b, t, h}, {b, 0, h}}, {1, 0, 0}),
        seite(Flaechentyp::wand, {{b, t, 0}, {0, t, 0}, {0, t, h}, {b, t, h}}, {0, 1, 0}),
        seite(Flaechentyp::wand, {{0, t, 0}, {0, 0, 0}, {0, 0, h}, {0, t, h}}, {-1, 0, 0}),
        seite(Flaechentyp::boden, {{0, 0, 0}, {0, t, 0}, {b, t, 0}, {b, 0, 0}}, {0, 0, -1}),
        seite(Flaechentyp::decke, {{0, 0, h}, {b, 0, h}, {b, t, h}, {0, t, h}}, {0, 0, 1}),
    };
    return s;
}

// the grey of the frame where a face's centre lands
int grauAn(const QImage &bild, const Kamera3D &k, const Vec3 &punkt)
{
    const std::optional<geo3d::Vec2> px = k.projiziere(punkt, QSizeF(bild.size()));
    if (!px)
        return -1;
    return qGray(bild.pixel(int(px->x), int(px->y)));
}

} // namespace

// From every side the camera orbits to, the faces it sees of a closed box (two walls and the
// ceiling) come out in clearly different shades under the view's own light: walls turned from
// the sun all took one grey before, and the first view showed only such walls.
TEST(RasterBeleuchtung, KastenraumZeigtSeineSeitenVerschiedenHell)
{
    // what a glance tells apart on a grey face: about 4 % of the scale
    constexpr int mindestUnterschied = 10;
    const double b = 4, t = 3, h = 2.5;
    const Szene3D szene = kastenRaum(b, t, h);
    QList<Vec3> ecken;
    for (const double x : {0.0, b})
        for (const double y : {0.0, t})
            for (const double z : {0.0, h})
                ecken.append({x, y, z});
    const LichtParameter licht;
    const RasterBeleuchtung beleuchtung(
        licht.lichtRichtung, licht.punktLichter, {}, licht.umgebungsLicht, licht.direktLicht);
    const std::vector<WeltDreieck> dreiecke = baueWeltDreiecke(beleuchtung, szene, {});
    const int breite = 320, hoehe = 240;
    for (const double azimut : {45.0, 135.0, 225.0, 315.0, -60.0}) {
        SCOPED_TRACE(azimut);
        Kamera3D k;
        k.azimutGrad = azimut;
        k.autoFit(ecken, QSizeF(breite, hoehe));
        KameraDaten d;
        d.viewProjektion = k.viewProjektion(double(breite) / hoehe);
        d.kameraPosition = k.kameraPosition();
        d.breite = breite;
        d.hoehe = hoehe;
        const QImage bild = alsBild(rastere(dreiecke, d));
        QList<int> graue;
        for (const Flaeche3D &f : szene.flaechen) {
            Vec3 mitte;
            for (const Vec3 &p : f.punkte)
                mitte += p;
            mitte = mitte / double(f.punkte.size());
            if (f.normale->dot(d.kameraPosition - mitte) > 0)
                graue.append(grauAn(bild, k, mitte));
        }
        ASSERT_EQ(graue.size(), 3) << "two walls and the ceiling in view";
        for (qsizetype i = 0; i < graue.size(); ++i) {
            EXPECT_GT(graue[i], 0) << "face " << i << " drawn";
            for (qsizetype j = i + 1; j < graue.size(); ++j)
                EXPECT_GE(std::abs(graue[i] - graue[j]), mindestUnterschied)
                    << "faces " << i << " and " << j << ": " << graue[i] << ", " << graue[j];
        }
    }
}

} // namespace rasterbeleuchtungtest
