#include "logik/raster/RenderWorker.h"

#include "GoldBild.h"
#include "ReferenzBuero.h"
#include "hilfen/TestHilfen.h"
#include "logik/raster/Bild.h"
#include "logik/raster/RasterBeleuchtung.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace renderworkertest {

using namespace raster;

namespace {

QImage warte(QFuture<QImage> f)
{
    f.waitForFinished();
    return f.result();
}

Bildpuffer referenzBild(int breite, int hoehe, int baender)
{
    const Szene3D s = referenzbuero::szene();
    const LichtParameter l = referenzbuero::licht();
    const RasterBeleuchtung b(
        l.lichtRichtung, l.punktLichter, s.hindernisse, l.umgebungsLicht, l.direktLicht);
    const Kamera3D k = referenzbuero::kamera(QSizeF(breite, hoehe));
    return rastere(
        baueWeltDreiecke(b, s, {}), referenzbuero::kameraDaten(k, breite, hoehe), baender);
}

} // namespace

TEST(RenderWorker, ReferenzbueroGleichDemGoldbildAufJederFadenzahl)
{
    Bildpuffer eins = referenzBild(320, 200, 1);
    for (int baender : {3, 8}) {
        const Bildpuffer viele = referenzBild(320, 200, baender);
        EXPECT_EQ(viele.farbe, eins.farbe) << baender << " bands";
    }
    const QImage ist = alsBild(std::move(eins));
    const QString datei = testDatei(QStringLiteral("raster/referenzbuero.png"));
    vergleicheMitGoldbild(ist, datei);
}

// A frame's colour memory comes back when its image is let go, and the next frame drawn into it
// shows nothing of the old one: the memory is reused only as a whole frame cleared.
TEST(RenderWorker, FarbspeicherEinesFreigegebenenBildesTraegtDasNaechsteBildUnveraendert)
{
    const Szene3D s = referenzbuero::szene();
    const LichtParameter l = referenzbuero::licht();
    const RasterBeleuchtung b(
        l.lichtRichtung, l.punktLichter, s.hindernisse, l.umgebungsLicht, l.direktLicht);
    const std::vector<WeltDreieck> dreiecke = baueWeltDreiecke(b, s, {});
    const KameraDaten kamera =
        referenzbuero::kameraDaten(referenzbuero::kamera(QSizeF(320, 200)), 320, 200);
    const Bildpuffer erwartet = rastere(dreiecke, kamera);
    // an image of other pixels let go; its memory is larger than the frame needs
    Bildpuffer alt(400, 300);
    std::fill(alt.farbe.begin(), alt.farbe.end(), 0xFF00FF00u);
    QImage bild = alsBild(std::move(alt));
    const uchar *speicher = bild.constBits();
    bild = QImage();
    for (int baender : {1, 4}) {
        Bildpuffer puffer;
        rastereIn(puffer, dreiecke, kamera, baender);
        EXPECT_EQ(puffer.farbe, erwartet.farbe) << baender << " bands";
        if (baender == 1) {
            EXPECT_EQ(reinterpret_cast<const uchar *>(puffer.farbe.data()), speicher);
        }
        // back for the next round, as the canvas lets go of a frame
        bild = alsBild(std::move(puffer));
        bild = QImage();
    }
}

TEST(RenderWorker, SzeneNurBeiNeuerVersionUndMindestensEinPixel)
{
    RenderWorker w;
    const Szene3D s = referenzbuero::szene();
    const Kamera3D k = referenzbuero::kamera(QSizeF(64, 48));
    RenderAuftrag a {referenzbuero::kameraDaten(k, 64, 48), 2};
    const QImage erstes = warte(w.rendere(7, s, referenzbuero::licht(), a));
    EXPECT_EQ(erstes.size(), QSize(64, 48));
    EXPECT_EQ(w.bauten(), 1);
    const QImage zweites = warte(w.rendere(7, s, referenzbuero::licht(), a));
    EXPECT_EQ(w.bauten(), 1);
    EXPECT_EQ(zweites, erstes);
    // a new version is drawn from that frame on
    const QImage leer = warte(w.rendere(8, Szene3D {}, referenzbuero::licht(), a));
    EXPECT_EQ(w.bauten(), 2);
    EXPECT_EQ(leer.pixel(10, 10), 0u);

    a.kamera.breite = 0;
    a.kamera.hoehe = -5;
    EXPECT_EQ(warte(w.rendere(8, Szene3D {}, referenzbuero::licht(), a)).size(), QSize(1, 1));
}

TEST(RenderWorker, FehlerKommenAlsAntwortUndDerNaechsteAufrufBautNeu)
{
    // The first build throws inside the occlusion test of a shelf over the desk; the frame
    // reports it, and the next frame with the same version builds again and succeeds.
    auto wurf = std::make_shared<std::atomic<bool>>(true);
    Szene3D s = referenzbuero::szene();
    RasterAabb regal;
    regal.minX = 1.8;
    regal.maxX = 3.2;
    regal.minY = 1.7;
    regal.maxY = 2.3;
    regal.minZ = 1.0;
    regal.maxZ = 1.1;
    regal.id = QStringLiteral("regal");
    regal.feinTest = [wurf](double, double, double, double, double, double) {
        if (wurf->exchange(false))
            throw std::runtime_error("kaputt");
        return false;
    };
    s.hindernisse.append(regal);
    RenderWorker w;
    const Kamera3D k = referenzbuero::kamera(QSizeF(32, 24));
    const RenderAuftrag a {referenzbuero::kameraDaten(k, 32, 24), 1};
    QFuture<QImage> fehl = w.rendere(1, s, referenzbuero::licht(), a);
    EXPECT_THROW(fehl.waitForFinished(), std::runtime_error);
    const QImage gut = warte(w.rendere(1, s, referenzbuero::licht(), a));
    EXPECT_EQ(gut.size(), QSize(32, 24));
    EXPECT_EQ(w.bauten(), 2);
}

TEST(RenderWorker, EndeBeantwortetWartendeBilder)
{
    QList<QFuture<QImage>> offen;
    {
        RenderWorker w;
        const Kamera3D k = referenzbuero::kamera(QSizeF(400, 300));
        const RenderAuftrag a {referenzbuero::kameraDaten(k, 400, 300), 1};
        for (int i = 0; i < 20; ++i)
            offen.append(w.rendere(1, referenzbuero::szene(), referenzbuero::licht(), a));
    }
    for (QFuture<QImage> &f : offen) {
        EXPECT_TRUE(f.isFinished());
        EXPECT_TRUE(f.isCanceled() || f.resultCount() == 1);
    }
}

// While a handle drags an object, the frame shows it moved without the scene being built again,
// exactly as a scene built with the object moved would show it; back at rest, the scene as built.
TEST(RenderWorker, VorschauZeigtDasGezogeneObjektVerschoben)
{
    const Szene3D s = referenzbuero::szene();
    LichtParameter licht = referenzbuero::licht();
    // shading then depends on the faces' directions only, not on where they stand
    licht.punktLichter.clear();
    QString id;
    for (const Flaeche3D &f : s.flaechen)
        if (f.id && f.typ == Flaechentyp::moebel) {
            id = *f.id;
            break;
        }
    if (id.isEmpty())
        for (const Flaeche3D &f : s.flaechen)
            if (f.id) {
                id = *f.id;
                break;
            }
    ASSERT_FALSE(id.isEmpty());
    const geo3d::Vec3 versatz {0.4, -0.3, 0.1};
    Szene3D verschoben = s;
    for (Flaeche3D &f : verschoben.flaechen)
        if (f.id == id)
            for (geo3d::Vec3 &p : f.punkte)
                p += versatz;

    const Kamera3D k = referenzbuero::kamera(QSizeF(160, 100));
    const RenderAuftrag ruhe {referenzbuero::kameraDaten(k, 160, 100), 2};
    RenderWorker w;
    const QImage vorher = warte(w.rendere(1, s, licht, ruhe));
    const QImage gezogen = warte(w.rendere(1, s, licht, ruhe, Vorschau {id, versatz}));
    EXPECT_EQ(w.bauten(), 1);
    EXPECT_NE(gezogen, vorher);
    EXPECT_EQ(warte(w.rendere(1, s, licht, ruhe)), vorher);
    const QImage gebaut = warte(w.rendere(2, verschoben, licht, ruhe));
    EXPECT_EQ(gezogen, gebaut);
}

// The worker fills the lists of a new scene into the memory of the last: a smaller scene after a
// larger one shows nothing of it, textures and their coordinates included, and a dragged
// textured piece shows as the scene built with it moved. (Every coordinate is a sum of binary
// fractions, so moved and rebuilt corners are the same numbers.)
TEST(RenderWorker, FolgeSzeneUndGezogenesTexturiertesStueck)
{
    const auto kiste = [](const geo3d::Vec3 &ort) {
        auto m = std::make_shared<Mesh3D>(*referenzbuero::quader(0.5, 0.5, 0.5, 0xFFFFFFFF));
        QImage bild(2, 2, QImage::Format_RGBA8888);
        bild.setPixelColor(0, 0, QColor(200, 40, 40));
        bild.setPixelColor(1, 0, QColor(40, 200, 40));
        bild.setPixelColor(0, 1, QColor(40, 40, 200));
        bild.setPixelColor(1, 1, QColor(230, 230, 40, 128));
        m->textur = bild;
        for (Vertex3D &v : m->vertices)
            v.uv = {v.position.x * 2, (v.position.y + v.position.z) * 2};
        MeshInstanz3D k;
        k.mesh = m;
        k.id = QStringLiteral("kiste");
        k.transform = geo3d::Mat4::verschiebung(ort);
        return k;
    };
    LichtParameter licht = referenzbuero::licht();
    licht.punktLichter.clear();
    Szene3D gross = referenzbuero::szene();
    gross.meshes.append(kiste({3.5, 0.75, 0}));
    Szene3D klein;
    klein.flaechen = {gross.flaechen.first()};
    klein.meshes = {kiste({1, 2.5, 0})};
    const Kamera3D k = referenzbuero::kamera(QSizeF(160, 100));
    const RenderAuftrag auftrag {referenzbuero::kameraDaten(k, 160, 100), 2};
    const auto frisch = [&](const Szene3D &s) {
        RenderWorker neu;
        return warte(neu.rendere(1, s, licht, auftrag));
    };

    RenderWorker w;
    const QImage erstes = warte(w.rendere(1, gross, licht, auftrag));
    EXPECT_EQ(warte(w.rendere(2, klein, licht, auftrag)), frisch(klein));
    EXPECT_EQ(warte(w.rendere(3, gross, licht, auftrag)), erstes);

    const geo3d::Vec3 versatz {0.25, 0.5, 0.125};
    Szene3D verschoben = gross;
    verschoben.meshes.last() = kiste(geo3d::Vec3 {3.5, 0.75, 0} + versatz);
    const QImage gezogen =
        warte(w.rendere(3, gross, licht, auftrag, Vorschau {QStringLiteral("kiste"), versatz}));
    EXPECT_NE(gezogen, erstes);
    EXPECT_EQ(gezogen, frisch(verschoben));
    EXPECT_EQ(w.bauten(), 3);
}

} // namespace renderworkertest
