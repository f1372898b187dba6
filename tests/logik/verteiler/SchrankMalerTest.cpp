#include "logik/verteiler/SchrankMaler.h"

#include "logik/verteiler/ElementTypen.h"
#include "logik/verteiler/SchrankBild.h"
#include "models/projekt/ProjektModel.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace verteiler;

namespace schrankmalertest {

SchaltschrankElement bei(Typ typ, int reihe, int slot)
{
    SchaltschrankElement e = SchaltschrankElement::neu(typ);
    e.reiheIndex = reihe;
    e.slotIndex = slot;
    return e;
}

MalEingaben kasten(Besteckung b)
{
    MalEingaben e;
    e.besteckung = std::move(b);
    e.istZaehlerkasten = true;
    e.reihenAnzahl = 5;
    return e;
}

TEST(SchrankMaler, PositionZuReiheSlot)
{
    const SchrankGeometrie board {MalEingaben {}};
    struct Fall
    {
        QPointF p;
        std::optional<ReiheSlot> erwartet;
    };
    for (const Fall &f : {Fall {{12, 12}, ReiheSlot {0, 0}},
                          Fall {{300, 40}, std::nullopt},
                          Fall {{100, 70}, std::nullopt},
                          Fall {{100, 72}, ReiheSlot {1, 3}},
                          Fall {{5, 40}, std::nullopt}})
        EXPECT_EQ(board.positionZuReiheSlot(f.p), f.erwartet) << f.p.x() << "," << f.p.y();

    const SchrankGeometrie k(kasten({bei(Typ::zaehlerPlatz, -30, 0)}));
    EXPECT_EQ(k.uvXOffset(), 216);
    EXPECT_EQ(k.positionZuReiheSlot({230, 50}), (ReiheSlot {0, 0}));
    EXPECT_EQ(k.positionZuReiheSlot({410, 50}), (ReiheSlot {0, 11}));
    EXPECT_EQ(k.positionZuReiheSlot({200, 50}), std::nullopt);
}

TEST(SchrankMaler, SpaetereFelderSindTreffbar)
{
    // the second field without APZ starts after all rows of the first
    const SchrankGeometrie k(kasten({bei(Typ::zaehlerPlatz, -30, 0),
                                     SchaltschrankElement::neu(Typ::verteilerFeldOhneApz),
                                     SchaltschrankElement::neu(Typ::verteilerFeldOhneApz)}));
    EXPECT_EQ(k.positionZuReiheSlot({216 * 3 + 12, 50}), (ReiheSlot {13, 0}));
    EXPECT_EQ(k.positionZuReiheSlot({216 * 2 + 12, 48 + 60 * 7 + 2}), (ReiheSlot {12, 0}));
    const auto r = k.modulRechteck(13, 0, 1);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(k.positionZuReiheSlot(r->center()), (ReiheSlot {13, 0}));
}

TEST(SchrankMaler, ZonenUndFelderZaehlen)
{
    // a three-phase meter is one whole field: beyond the single meter it needs a field of its own
    const SchrankGeometrie k(
        kasten({bei(Typ::zaehlerPlatz, -30, 0), bei(Typ::zaehlerPlatz3P, -30, 2)}));
    EXPECT_EQ(k.zaehlerFelder(), 2);
    EXPECT_EQ(k.zoneAnPosition({104, 200}), (ZonenTreffer {ZonenTreffer::Art::zaehlerPlatz, 0}));
    EXPECT_EQ(k.zoneAnPosition({106, 200}), (ZonenTreffer {ZonenTreffer::Art::zaehlerPlatz, 1}));
    EXPECT_EQ(k.zoneAnPosition({212, 200}), std::nullopt);
    EXPECT_EQ(k.zoneAnPosition({30, 350}), (ZonenTreffer {ZonenTreffer::Art::nar, 0}));
    EXPECT_EQ(k.zoneAnPosition(k.leermodul().center())->art, ZonenTreffer::Art::leermodul);
    for (int n = 1; n <= 5; ++n) {
        Besteckung b;
        for (int i = 0; i < n; ++i)
            b.append(bei(Typ::zaehlerPlatz, -30, i));
        EXPECT_EQ(SchrankGeometrie(kasten(b)).zaehlerFelder(), (n + 1) / 2) << n;
    }
    EXPECT_EQ(SchrankGeometrie(kasten({})).groesse().width(), 3 * 216 + 6);
}

TEST(SchrankMaler, ReihenZaehlerUndGewachseneReihen)
{
    Besteckung b;
    for (int i = 0; i < 12; ++i)
        b.append(bei(Typ::lssB16, 0, i));
    EXPECT_EQ(teAnzeige(b, 0).text, u"12/12 TE"_s);
    EXPECT_FALSE(teAnzeige(b, 0).ueberfuellt);
    b.append(bei(Typ::lssB16, 0, 12));
    EXPECT_EQ(teAnzeige(b, 0).text, u"13/12 TE"_s);
    EXPECT_TRUE(teAnzeige(b, 0).ueberfuellt);

    // a take-over that filled a fourth row gets it drawn
    MalEingaben e;
    e.besteckung = {bei(Typ::lssB16, 3, 0)};
    const SchrankGeometrie g(e);
    EXPECT_EQ(g.boardReihen(), 4);
    EXPECT_EQ(g.groesse().height(), 300);
    QImage bild(g.groesse().toSize(), QImage::Format_ARGB32);
    bild.fill(Qt::black);
    QPainter p(&bild);
    malen(p, e);
    p.end();
    // the module's body is drawn inside the fourth row band
    const QRectF modul = *g.modulRechteck(3, 0, 1);
    EXPECT_NE(bild.pixelColor(modul.center().toPoint()), QColor(0xFF1A1F2E));
    EXPECT_NE(bild.pixelColor(modul.center().toPoint()), QColor(Qt::black));
}

TEST(SchrankMaler, ZaehlerschrankBildIst2400BreitUndLeerKeines)
{
    EXPECT_FALSE(zaehlerschrankPng({}).has_value());
    EXPECT_FALSE(zaehlerschrankPngImHintergrund({}).result().has_value());
    // one meter on place 0: 654 + 50 units wide, 464 high
    const Besteckung einer = {bei(Typ::zaehlerPlatz, -30, 0)};
    const auto png = zaehlerschrankPngImHintergrund(einer).result();
    ASSERT_TRUE(png.has_value());
    const QImage bild = QImage::fromData(*png, "PNG");
    EXPECT_EQ(bild.width(), 2400);
    EXPECT_EQ(bild.height(), 1582);
    // the left place holds the meter, the right one is drawn empty
    const double s = 2400.0 / 704;
    const SchrankGeometrie g(kasten(einer));
    const auto oben = [&](int platz) {
        const QRectF r = g.zaehlerBox(platz, false);
        return QPointF(r.center().x(), r.top() + 30) * s;
    };
    EXPECT_NE(bild.pixelColor(oben(0).toPoint()), bild.pixelColor(oben(1).toPoint()));
    EXPECT_EQ(bild.pixelColor(5, bild.height() - 5), QColor(0xFF0E1117));
}

TEST(SchrankMaler, ZaehlerschrankBildZeigtFuenfReihenAuchUnplatziert)
{
    // unplaced elements still give a picture; two unplaced meters count as one field
    const auto b = zaehlerschrankBild({bei(Typ::zaehlerPlatz, -1, -1), bei(Typ::lssB16, -1, -1)});
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->width(), 2400);
    // a row beyond five of the distribution column is never drawn
    const auto mitSechster = zaehlerschrankBild({bei(Typ::lssB16, 5, 0)});
    ASSERT_TRUE(mitSechster.has_value());
    EXPECT_EQ(mitSechster->height(), 1582);
}

// Every fitted building cabinet of a project gets its picture, under the building's id.
TEST(SchrankMaler, BilderJeGebaeude)
{
    ProjektModel p;
    GrundstueckModel g;
    GebaeudeModel a;
    a.id = u"a"_s;
    a.zaehlerKastBesteckung = {bei(Typ::zaehlerPlatz, -30, 0)};
    GebaeudeModel b;
    b.id = u"b"_s;
    g.gebaeude = {a, b};
    p.grundstuecke = {g};
    const QHash<QString, QImage> bilder = zaehlerschrankBilder(p);
    EXPECT_EQ(bilder.keys(), QList<QString> {u"a"_s});
}

} // namespace schrankmalertest
