#include "logik/plan/MoebelProjektion.h"

#include "AufzeichnungsGeraet.h"
#include "hilfen/TestHilfen.h"
#include "logik/plan/PlanMaler.h"
#include "logik/plan/SchnittMaler.h"
#include "logik/raster/GlbLeser.h"
#include "logik/szene/Mesh3D.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A strip of n triangles in the model's floor plane, one metre wide and deep, with height
// `hoehe` above it at the far edge (0 makes it flat).
Mesh3D projStreifen(int n, double hoehe = 1)
{
    Mesh3D m;
    for (int i = 0; i <= n; ++i) {
        const double x = static_cast<double>(i) / n;
        Vertex3D vorne, hinten;
        vorne.position = {x, 0, 0};
        hinten.position = {x, hoehe, 1};
        m.vertices.append(vorne);
        m.vertices.append(hinten);
    }
    for (int i = 0; i < n; ++i)
        m.dreiecke.append(Dreieck3D {2 * i, 2 * i + 1, 2 * i + 2, i % 3});
    return m;
}

} // namespace

TEST(MoebelProjektion, GrenzeFehlendeEckenUndFlacheModelle)
{
    // a model of exactly 60,000 triangles is outlined, one more falls back to the symbol
    EXPECT_TRUE(moebelprojektion::einheitsMesh(projStreifen(60000)));
    EXPECT_FALSE(moebelprojektion::einheitsMesh(projStreifen(60001)));
    Mesh3D kaputt = projStreifen(2);
    for (Dreieck3D &d : kaputt.dreiecke)
        d.c = 99;
    EXPECT_FALSE(moebelprojektion::einheitsMesh(kaputt));
    Mesh3D keineZahl = projStreifen(2);
    keineZahl.vertices[0].position.x = std::nan("");
    EXPECT_FALSE(moebelprojektion::einheitsMesh(keineZahl));

    const auto e = moebelprojektion::einheitsMesh(projStreifen(3));
    ASSERT_TRUE(e);
    const auto oben = moebelprojektion::draufsicht(*e, 2, 1);
    ASSERT_TRUE(oben);
    // one path per model part, 2 m wide around the centre
    EXPECT_EQ(oben->size(), 3);
    QRectF box;
    for (const QPainterPath &p : *oben)
        box = box.united(p.boundingRect());
    EXPECT_EQ(box, QRectF(-50, -25, 100, 50));

    // a flat model has no face in a section: its profile stands in instead of nothing
    const auto flach = moebelprojektion::einheitsMesh(projStreifen(3, 0));
    ASSERT_TRUE(flach);
    EXPECT_FALSE(
        moebelprojektion::seitenansicht(*flach, {2, 1, 0.8, 0, moebelprojektion::Achse::x, false}));
    EXPECT_TRUE(moebelprojektion::draufsicht(*flach, 2, 1));
    moebelprojektion::Projektion p;
    const Mesh3D flachesModell = projStreifen(3, 0);
    const auto bild = zeichneAuf([&](QPainter &m) {
        EXPECT_FALSE(p.zeichneSeitenansicht(
            m, u"flach"_s, flachesModell, {2, 1, 0.8, 0, moebelprojektion::Achse::x, false}, 1, 0));
    });
    EXPECT_TRUE(bild.leer());
}

TEST(MoebelProjektion, SchluesselUndCache)
{
    using moebelprojektion::Achse;
    EXPECT_EQ(moebelprojektion::seitenSchluessel(u"m"_s, {1, 1, 1, 44.6, Achse::y, true}),
              moebelprojektion::seitenSchluessel(u"m"_s, {1, 1, 1, 45.4, Achse::y, true}));
    EXPECT_EQ(moebelprojektion::seitenSchluessel(u"m"_s, {1, 0.5, 0.75, 45, Achse::y, true}),
              u"m|1.000|0.500|0.750|45.0|Y|n|50.00"_s);
    EXPECT_NE(moebelprojektion::seitenSchluessel(u"m"_s, {1, 1, 1, 45, Achse::x, false}),
              moebelprojektion::seitenSchluessel(u"m"_s, {1, 1, 1, 45, Achse::y, false}));
    // ids that only differ where a separator stands never meet: the sizes end every key
    EXPECT_NE(moebelprojektion::draufsichtSchluessel(u"a|1.000"_s, 2, 3),
              moebelprojektion::draufsichtSchluessel(u"a"_s, 1, 2));

    // 400 pieces of different sizes: the second repaint projects none of them again
    moebelprojektion::Projektion p;
    const Mesh3D modell = projStreifen(4);
    const auto zeichneAlle = [&] {
        (void)zeichneAuf([&](QPainter &m) {
            const QTransform vorher = m.worldTransform();
            for (int i = 0; i < 400; ++i)
                EXPECT_TRUE(p.zeichneDraufsicht(
                    m, u"stuhl"_s, modell, {1, 1}, 30, 0.5 + i * 0.001, 0.5, 0xFF00ACC1, 0.6));
            EXPECT_EQ(m.worldTransform(), vorher);
        });
    };
    zeichneAlle();
    EXPECT_EQ(p.projektionen(), 400);
    zeichneAlle();
    EXPECT_EQ(p.projektionen(), 400);
    // a changed model under the same address is projected anew
    Mesh3D geaendert = modell;
    geaendert.serie.erneuern();
    (void)zeichneAuf([&](QPainter &m) {
        p.zeichneDraufsicht(m, u"stuhl"_s, geaendert, {1, 1}, 30, 0.5, 0.5, 0xFF00ACC1, 0.6);
    });
    EXPECT_EQ(p.projektionen(), 401);
}

namespace {

// The chair of the fixture: a seat over the whole footprint, its backrest along the model's −z
// edge, four legs; 0.44 × 0.9 × 0.44 model units.
std::shared_ptr<const Mesh3D> projStuhl()
{
    QFile datei(testDatei(u"raster/stuhl.glb"_s));
    if (!datei.open(QIODevice::ReadOnly))
        return nullptr;
    std::optional<Mesh3D> m = raster::leseGlb(datei.readAll());
    return m ? std::make_shared<const Mesh3D>(std::move(*m)) : nullptr;
}

MoebelInstanz
projStuhlStueck(const QString &id, QPointF positionM, double winkelGrad, double seiteM = 0.5)
{
    MoebelInstanz k;
    k.id = id;
    k.typ = MoebelTyp::buerostuhl;
    k.bezeichnung = u"Bürostuhl Flex"_s;
    k.positionM = positionM;
    k.breiteM = k.tiefeM = seiteM;
    k.hoeheM = 0.9;
    k.winkelGrad = winkelGrad;
    return k;
}

// 200 px a metre; the piece at (1, 1) m has its centre at pixel (200, 200).
QImage projPlan(plan::PlanMaler &maler, const plan::PlanEingabe &e)
{
    QImage bild(400, 400, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    maler.paint(p, e, bild.size());
    return bild;
}

// Near the line colour and nearly opaque: a stroked edge, not the 14 % fill.
bool projStrich(const QImage &bild, int x, int y, QRgb farbe)
{
    const QColor c = bild.pixelColor(x, y);
    const QColor f = QColor::fromRgba(farbe);
    return c.alpha() > 150 && std::abs(c.red() - f.red()) < 40
        && std::abs(c.green() - f.green()) < 40 && std::abs(c.blue() - f.blue()) < 40;
}

} // namespace

TEST(MoebelProjektion, PlanZeigtDasModellStattDesSymbols)
{
    const auto stuhl = projStuhl();
    ASSERT_TRUE(stuhl);
    plan::PlanEingabe e;
    e.ansicht = {{0, 0}, 4};
    plan::PlanMaler leerMaler;
    const QImage leer = projPlan(leerMaler, e);
    e.etage.moebel = {projStuhlStueck(u"st"_s, {1, 1}, 0, 0.4)};
    plan::PlanMaler symbolMaler;
    const QImage symbol = projPlan(symbolMaler, e);

    e.moebelModelle.insert(u"st"_s, {u"stuhl.glb"_s, stuhl});
    plan::PlanMaler maler;
    const QImage modell = projPlan(maler, e);
    EXPECT_NE(modell, symbol);
    // a 0.4 m chair: the backrest's inner edge 0.164 m behind the centre (the model's −z is
    // the plan's +y), over the seat's fill; only that fill at the mirrored place in front,
    // nothing beyond the piece's box (the grid lies on multiples of 20 px)
    EXPECT_TRUE(projStrich(modell, 210, 232, 0xFF00ACC1));
    EXPECT_FALSE(projStrich(modell, 213, 175, 0xFF00ACC1));
    EXPECT_NE(modell.pixel(213, 175), leer.pixel(213, 175));
    EXPECT_EQ(modell.pixel(213, 250), leer.pixel(213, 250));

    // turned a quarter clockwise the backrest lies left of the centre
    e.etage.moebel[0].winkelGrad = 90;
    const QImage gedreht = projPlan(maler, e);
    EXPECT_TRUE(projStrich(gedreht, 167, 213, 0xFF00ACC1));
    EXPECT_FALSE(projStrich(gedreht, 233, 213, 0xFF00ACC1));
    EXPECT_FALSE(projStrich(gedreht, 210, 232, 0xFF00ACC1));
    // selected: orange
    e.etage.moebel[0].winkelGrad = 0;
    e.auswahl.setze({ElementArt::moebel, u"st"_s});
    EXPECT_TRUE(projStrich(projPlan(maler, e), 210, 232, 0xFFF39C12));
    e.auswahl = {};

    // a second chair and a pan by whole pixels project nothing anew, and the kept pictures of
    // the outlines are blitted again
    e.etage.moebel.append(projStuhlStueck(u"st2"_s, {0.5, 0.5}, 0, 0.4));
    e.moebelModelle.insert(u"st2"_s, {u"stuhl.glb"_s, stuhl});
    (void)projPlan(maler, e);
    const int projiziert = maler.moebelProjektion().projektionen();
    const int bilder = maler.stempel().bildZeichnungen();
    EXPECT_GT(bilder, 0) << "the outline is stamped like the symbols";
    EXPECT_EQ(projiziert, 1);
    e.ansicht.offset = {-20, 12};
    const QImage verschoben = projPlan(maler, e);
    EXPECT_EQ(maler.moebelProjektion().projektionen(), projiziert);
    EXPECT_EQ(maler.stempel().bildZeichnungen(), bilder);
    EXPECT_TRUE(projStrich(verschoben, 190, 244, 0xFF00ACC1));
    EXPECT_TRUE(projStrich(verschoben, 90, 144, 0xFF00ACC1));

    // the symbol stands in for a model above the limit and one with no face seen from above
    e = {};
    e.ansicht = {{0, 0}, 4};
    e.etage.moebel = {projStuhlStueck(u"st"_s, {1, 1}, 0, 0.4)};
    Mesh3D wand = projStreifen(3, 1);
    for (Vertex3D &v : wand.vertices)
        v.position.z = 0;
    for (const auto &[was, mesh] :
         {std::pair {"60,001 triangles", std::make_shared<const Mesh3D>(projStreifen(60001))},
          std::pair {"only upright faces", std::make_shared<const Mesh3D>(wand)}}) {
        e.moebelModelle.insert(u"st"_s, {QString::fromLatin1(was), mesh});
        plan::PlanMaler m;
        EXPECT_EQ(projPlan(m, e), symbol) << was;
    }
    // a sanitary object keeps its symbol under a model of its name
    SanitaerInstanz wc;
    wc.id = u"st"_s;
    wc.positionM = {1, 1};
    wc.breiteM = wc.tiefeM = 0.5;
    e.etage.moebel.clear();
    e.etage.sanitaer = {wc};
    plan::PlanMaler ohne, mit;
    const QImage sanitaer = projPlan(ohne, e);
    e.moebelModelle.insert(u"st"_s, {u"stuhl.glb"_s, stuhl});
    EXPECT_EQ(projPlan(mit, e), sanitaer);
}

TEST(MoebelProjektion, ModellDasAnkommtZeichnetDenPlanNeu)
{
    const auto stuhl = projStuhl();
    ASSERT_TRUE(stuhl);
    plan::PlanEingabe e;
    e.ansicht = {{0, 0}, 4};
    e.etage.moebel = {projStuhlStueck(u"st"_s, {1, 1}, 0, 0.4)};
    plan::PlanMaler maler;
    maler.setzeBildPuffer(true);
    (void)projPlan(maler, e);
    (void)projPlan(maler, e);
    EXPECT_EQ(maler.pufferZeichnungen(), 1);
    e.moebelModelle.insert(u"st"_s, {u"stuhl.glb"_s, stuhl});
    const QImage bild = projPlan(maler, e);
    EXPECT_EQ(maler.pufferZeichnungen(), 2);
    EXPECT_TRUE(projStrich(bild, 210, 232, 0xFF00ACC1));
    // the same model read again is another mesh: drawn anew, projected anew
    e.moebelModelle[u"st"_s].mesh = projStuhl();
    (void)projPlan(maler, e);
    EXPECT_EQ(maler.pufferZeichnungen(), 3);
    EXPECT_EQ(maler.moebelProjektion().projektionen(), 2);
}

TEST(MoebelProjektion, SchnittZeigtDasModellProfil)
{
    const auto stuhl = projStuhl();
    ASSERT_TRUE(stuhl);
    struct Fall
    {
        schnitt::Richtung richtung;
        QPointF versatz;
        // pixels the model paints, and pixels it leaves as the empty section has them while
        // the piece's box covers them
        QList<QPoint> gemalt;
        QList<QPoint> frei;
    };
    // 200 px a metre, the floor line at y = 400; the piece's centre falls on x = 200, its
    // underside 0.1 m over the floor. Seen from the south the seat and backrest span the whole
    // width with room under the seat between the legs; from the east the backrest stands at
    // the left, from the west at the right.
    const Fall faelle[] = {
        {schnitt::Richtung::sued, {0, 400}, {{200, 240}, {160, 350}}, {{210, 350}, {190, 370}}},
        {schnitt::Richtung::nord, {400, 400}, {{200, 240}, {240, 350}}, {{210, 350}}},
        {schnitt::Richtung::ost, {400, 400}, {{157, 270}}, {{243, 270}, {210, 350}}},
        {schnitt::Richtung::west, {0, 400}, {{243, 270}}, {{157, 270}, {210, 350}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.richtung));
        plan::SchnittEingabe e;
        e.ansicht = {f.versatz, 4};
        e.geometrie.richtung = f.richtung;
        e.geometrie.raumHoeheM = 2.8;
        const auto male = [&](const plan::SchnittEingabe &eingabe, plan::SchnittMaler &maler) {
            QImage bild(400, 400, QImage::Format_ARGB32_Premultiplied);
            bild.fill(Qt::transparent);
            QPainter p(&bild);
            p.setRenderHint(QPainter::Antialiasing);
            maler.paint(p, eingabe, bild.size());
            return bild;
        };
        plan::SchnittMaler maler;
        const QImage leer = male(e, maler);
        MoebelInstanz k = projStuhlStueck(u"st"_s, {1, 1}, 0);
        k.bodenabstandM = 0.1;
        e.geometrie.moebel = {k};
        const QImage kasten = male(e, maler);
        e.moebelModelle.insert(u"st"_s, {u"stuhl.glb"_s, stuhl});
        const QImage modell = male(e, maler);
        for (const QPoint &q : f.gemalt)
            EXPECT_NE(modell.pixel(q), leer.pixel(q)) << q.x() << "," << q.y();
        for (const QPoint &q : f.frei) {
            EXPECT_EQ(modell.pixel(q), leer.pixel(q)) << q.x() << "," << q.y();
            EXPECT_NE(kasten.pixel(q), leer.pixel(q)) << q.x() << "," << q.y();
        }
        // nothing is drawn under the underside
        EXPECT_EQ(modell.pixel(200, 395), leer.pixel(200, 395));
        // the next repaint projects nothing anew
        const int projiziert = maler.moebelProjektion().projektionen();
        (void)male(e, maler);
        EXPECT_EQ(maler.moebelProjektion().projektionen(), projiziert);
    }
}

TEST(MoebelProjektion, UeberlappendeDreieckeEinesTeilsDeckenEinmal)
{
    // two quads of 1 × 1 model units, the second half a unit to the side and a unit higher, so
    // seen from above they overlap in a strip 0.5 units wide
    const auto zweiQuader = [](int teilZwei) {
        Mesh3D m;
        const auto quad = [&m](double x0, double y, int teil) {
            const int n = static_cast<int>(m.vertices.size());
            for (const auto &[x, z] :
                 {std::pair {x0, 0.0}, {x0 + 1, 0.0}, {x0 + 1, 1.0}, {x0, 1.0}}) {
                Vertex3D v;
                v.position = {x, y, z};
                m.vertices.append(v);
            }
            m.dreiecke.append(Dreieck3D {n, n + 1, n + 2, teil});
            m.dreiecke.append(Dreieck3D {n, n + 2, n + 3, teil});
        };
        quad(0, 0, 0);
        quad(0.5, 1, teilZwei);
        return m;
    };
    for (const int teil : {0, 1}) {
        SCOPED_TRACE(teil);
        const Mesh3D m = zweiQuader(teil);
        QImage bild(300, 200, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        moebelprojektion::Projektion p;
        {
            QPainter maler(&bild);
            maler.setRenderHint(QPainter::Antialiasing);
            maler.scale(2, 2);
            // 1.5 × 1 m at (1.5, 1) m: the first quad covers x 75..175 px, the second 125..225
            ASSERT_TRUE(
                p.zeichneDraufsicht(maler, u"q"_s, m, {1.5, 1}, 0, 1.5, 1, 0xFF00ACC1, 0.6));
        }
        const int allein = bild.pixelColor(100, 130).alpha();
        const int beide = bild.pixelColor(150, 130).alpha();
        EXPECT_NEAR(allein, 36, 3) << "the fill at 14 %";
        if (teil == 0)
            EXPECT_NEAR(beide, allein, 2) << "one part fills the union once";
        else
            EXPECT_GT(beide, allein + 20) << "two parts lie over each other";
    }
}
