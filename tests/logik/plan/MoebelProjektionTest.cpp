#include "logik/plan/MoebelProjektion.h"

#include "AufzeichnungsGeraet.h"
#include "logik/szene/Mesh3D.h"

#include <QPainter>

#include <cmath>
#include <gtest/gtest.h>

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
        moebelprojektion::seitenansicht(*flach, 2, 1, 0.8, 0, moebelprojektion::Achse::x, false));
    EXPECT_TRUE(moebelprojektion::draufsicht(*flach, 2, 1));
    moebelprojektion::Projektion p;
    const Mesh3D flachesModell = projStreifen(3, 0);
    const auto bild = zeichneAuf([&](QPainter &m) {
        EXPECT_FALSE(p.zeichneSeitenansicht(
            m, u"flach"_s, flachesModell, 2, 1, 0.8, 0, moebelprojektion::Achse::x, false, 1, 0));
    });
    EXPECT_TRUE(bild.leer());
}

TEST(MoebelProjektion, SchluesselUndCache)
{
    using moebelprojektion::Achse;
    EXPECT_EQ(moebelprojektion::seitenSchluessel(u"m"_s, 1, 1, 1, 44.6, Achse::y, true),
              moebelprojektion::seitenSchluessel(u"m"_s, 1, 1, 1, 45.4, Achse::y, true));
    EXPECT_EQ(moebelprojektion::seitenSchluessel(u"m"_s, 1, 0.5, 0.75, 45, Achse::y, true),
              u"m|1.000|0.500|0.750|45.0|Y|n|50.00"_s);
    EXPECT_NE(moebelprojektion::seitenSchluessel(u"m"_s, 1, 1, 1, 45, Achse::x, false),
              moebelprojektion::seitenSchluessel(u"m"_s, 1, 1, 1, 45, Achse::y, false));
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
