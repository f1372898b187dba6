#include "logik/plan/PlanMaler.h"

#include "AufzeichnungsGeraet.h"
#include "PlanEingaben.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr double malerToleranz = 1e-9;
// The door leaf is white at 85 %.
constexpr QRgb blattFarbe = 0xD9FFFFFF;

QStringList namen(const QList<const char *> &liste)
{
    QStringList n;
    for (const char *s : liste)
        n.append(QString::fromLatin1(s));
    return n;
}

using planmalertest::rampe;
using planmalertest::raumMitTuer;

} // namespace

TEST(PlanMaler, SchrittTabelle)
{
    const auto schritte = plan::planSchritte();
    ASSERT_EQ(schritte.size(), 38u);
    EXPECT_STREQ(schritte.front().name, "hintergrundbild");
    EXPECT_STREQ(schritte[1].name, "raster");
    EXPECT_STREQ(schritte[8].name, "luxgitter");
    EXPECT_STREQ(schritte.back().name, "auswahlRahmen");

    plan::PlanEingabe e;
    e.luxGitter = {rampe(u"r"_s)};
    plan::PlanMaler maler;
    QImage bild(200, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&bild);
    maler.paint(p, e, bild.size());
    EXPECT_TRUE(namen(maler.gelaufeneSchritte()).contains(u"luxgitter"_s));
    // a layer switched off is left out; an absent entry counts as shown
    e.ausgeblendet.insert(plan::Ebene::heatmap);
    maler.paint(p, e, bild.size());
    EXPECT_FALSE(namen(maler.gelaufeneSchritte()).contains(u"luxgitter"_s));
    EXPECT_TRUE(namen(maler.gelaufeneSchritte()).contains(u"raeume"_s));
    // installation layers never run outside installation mode, whatever the switches say
    for (const char *name : {"wandauslaesse", "sensoren", "verteilung", "kabelstraenge"})
        EXPECT_FALSE(namen(maler.gelaufeneSchritte()).contains(QString::fromLatin1(name)));
    SensorInstanz s;
    s.position = {1, 1};
    e.sensorenProRaum.insert(u"r"_s, {s});
    maler.paint(p, e, bild.size());
    EXPECT_FALSE(namen(maler.gelaufeneSchritte()).contains(u"sensoren"_s));
    e.installationsModus = true;
    maler.paint(p, e, bild.size());
    EXPECT_TRUE(namen(maler.gelaufeneSchritte()).contains(u"sensoren"_s));
    // exit-sign rows follow the escape-route layer, not the emergency luminaires
    e.rzlReihen = {{{0, 0}, {100, 0}}};
    e.ausgeblendet.insert(plan::Ebene::notleuchten);
    maler.paint(p, e, bild.size());
    EXPECT_TRUE(namen(maler.gelaufeneSchritte()).contains(u"rettungszeichenreihen"_s));
    e.ausgeblendet.insert(plan::Ebene::rettungsweg);
    maler.paint(p, e, bild.size());
    EXPECT_FALSE(namen(maler.gelaufeneSchritte()).contains(u"rettungszeichenreihen"_s));
    // the previews of the board and manifold tools need the tool and a pointer
    e.werkzeug = plan::Werkzeug::uvSetzen;
    maler.paint(p, e, bild.size());
    EXPECT_FALSE(namen(maler.gelaufeneSchritte()).contains(u"uvVorschau"_s));
    e.cursorPosition = QPointF(10, 10);
    maler.paint(p, e, bild.size());
    EXPECT_TRUE(namen(maler.gelaufeneSchritte()).contains(u"uvVorschau"_s));
    EXPECT_FALSE(namen(maler.gelaufeneSchritte()).contains(u"hkvVorschau"_s));
    // without a background picture the grid is the first step that runs
    EXPECT_FALSE(namen(maler.gelaufeneSchritte()).contains(u"hintergrundbild"_s));
    EXPECT_EQ(namen(maler.gelaufeneSchritte()).indexOf(u"raster"_s), 0);
}

TEST(PlanMaler, TuerFluegelAufgezeichnet)
{
    struct Fall
    {
        double breiteM;
        qsizetype blaetter;
        double laenge;
    };
    for (const Fall f : {Fall {1.20, 2, 30}, Fall {1.19, 1, 59.5}}) {
        SCOPED_TRACE(f.breiteM);
        AufzeichnungsGeraet geraet;
        plan::PlanMaler maler;
        {
            QPainter p(&geraet);
            maler.paint(p, raumMitTuer(f.breiteM), {800, 600});
        }
        QList<QLineF> blaetter;
        for (const auto &l : std::as_const(geraet.motor().linien))
            if (l.stift.color().rgba() == blattFarbe)
                blaetter.append(l.linie);
        ASSERT_EQ(blaetter.size(), f.blaetter);
        for (const QLineF &b : blaetter) {
            EXPECT_NEAR(b.length(), f.laenge, malerToleranz);
            // the room lies at y > 0: the open leaf points into it
            EXPECT_GT(b.p2().y(), b.p1().y());
        }
        // the wall is broken where the door sits
        const auto kanteOben = std::count_if(
            geraet.motor().linien.begin(), geraet.motor().linien.end(), [](const auto &l) {
                return l.linie.p1().y() == 0 && l.linie.p2().y() == 0
                    && l.stift.color().rgb() == 0xFFF39C12;
            });
        EXPECT_EQ(kanteOben, 2);
    }
}

TEST(PlanMaler, GeisterGestricheltProSeite)
{
    plan::PlanEingabe e;
    e.geister = {{u"g"_s, {{0, 0}, {15, 0}, {15, 15}, {0, 15}}, {}}};
    AufzeichnungsGeraet geraet;
    plan::PlanMaler maler;
    {
        QPainter p(&geraet);
        maler.paint(p, e, {800, 600});
    }
    QList<QLineF> striche;
    for (const auto &l : std::as_const(geraet.motor().linien))
        if (l.stift.color().rgba() == 0x4D90CAF9)
            striche.append(l.linie);
    // every side restarts with a dash: 0–6 and 10–15 on each of the four
    ASSERT_EQ(striche.size(), 8);
    EXPECT_EQ(striche[0], QLineF(0, 0, 6, 0));
    EXPECT_EQ(striche[1], QLineF(10, 0, 15, 0));
    EXPECT_EQ(striche[2], QLineF(15, 0, 15, 6));
}

// A room or building in the middle of its site: the site's name gives way to theirs instead
// of being written across them.
TEST(PlanMaler, GrundstuecksNameWeichtRaumUndGebaeude)
{
    plan::PlanEingabe e;
    e.gelaende = {{u"g"_s, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, u"Nordgrundstueck"_s}};
    e.gebaeude = {{u"b"_s, {{300, 300}, {700, 300}, {700, 700}, {300, 700}}, u"Halle"_s}};
    e.raeume = {{u"r"_s, {{400, 400}, {600, 400}, {600, 600}, {400, 600}}, u"Buero"_s}};
    AufzeichnungsGeraet geraet;
    plan::PlanMaler maler;
    {
        QPainter p(&geraet);
        maler.paint(p, e, {1000, 1000});
    }
    const auto &motor = geraet.motor();
    const auto ort = [&](const QString &text) -> std::optional<QPointF> {
        const qsizetype i = motor.texte.indexOf(text);
        return i < 0 ? std::nullopt : std::optional<QPointF>(motor.textOrte.value(i));
    };
    const auto grundstueck = ort(u"Nordgrundstueck"_s);
    const auto halle = ort(u"Halle"_s);
    const auto buero = ort(u"Buero"_s);
    ASSERT_TRUE(grundstueck && halle && buero) << motor.texte.join(u'|').toStdString();
    // 12 px labels: a line apart at least, measured between their baselines
    constexpr double zeile = 12;
    for (const QPointF &anderes : {*halle, *buero})
        EXPECT_GE(std::abs(grundstueck->y() - anderes.y()), zeile)
            << grundstueck->y() << " / " << anderes.y();
    EXPECT_GE(std::abs(halle->y() - buero->y()), zeile) << halle->y() << " / " << buero->y();
}

TEST(PlanMaler, IsoluxEinmalBerechnetUndGezeichnet)
{
    plan::PlanEingabe e;
    e.raeume = {{u"r"_s, {{0, 0}, {400, 0}, {400, 300}, {0, 300}}, {}}};
    e.luxGitter = {rampe(u"r"_s)};
    AufzeichnungsGeraet geraet;
    plan::PlanMaler maler;
    {
        QPainter p(&geraet);
        maler.paint(p, e, {800, 600});
        maler.paint(p, e, {800, 600});
    }
    EXPECT_EQ(maler.isoluxBerechnungen(), 1);
    // a ramp 100..500 lx across columns: straight vertical lines, the target one in orange
    qsizetype soll = 0;
    for (const auto &p : std::as_const(geraet.motor().pfade))
        if (p.stift.color().rgba() == 0xF2F39C12) {
            ++soll;
            const QRectF r = p.pfad.boundingRect();
            EXPECT_NEAR(r.left(), 200, 1e-6);
            EXPECT_NEAR(r.right(), 200, 1e-6);
            EXPECT_NEAR(r.height(), 300, 1e-6);
        }
    EXPECT_EQ(soll, 2);
    // the arrow may come from the fallback face, so the text can arrive in pieces
    EXPECT_TRUE(geraet.motor().texte.join(QString()).contains(u"300 lx ← Norm"_s));
    // a changed grid is computed again
    e.luxGitter[0].werte.beschreibbareZeile(0)[0] = 120;
    QImage bild(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&bild);
    maler.paint(p, e, bild.size());
    EXPECT_EQ(maler.isoluxBerechnungen(), 2);
}

TEST(PlanMaler, FeinesRasterAbSkalierung08)
{
    for (const double s : {0.8, 0.79}) {
        SCOPED_TRACE(s);
        plan::PlanEingabe e;
        e.ansicht = {{0, 0}, s};
        AufzeichnungsGeraet geraet;
        plan::PlanMaler maler;
        {
            QPainter p(&geraet);
            maler.paint(p, e, {800, 600});
        }
        const bool fein =
            std::any_of(geraet.motor().linien.begin(),
                        geraet.motor().linien.end(),
                        [](const auto &l) { return l.stift.color().rgba() == 0x0AFFFFFF; });
        EXPECT_EQ(fein, s >= 0.8);
    }
}

TEST(PlanMaler, RaumFlaecheImBild)
{
    QImage bild(800, 600, QImage::Format_ARGB32_Premultiplied);
    bild.fill(0xFF0E1117);
    {
        QPainter p(&bild);
        plan::PlanMaler maler;
        maler.paint(p, raumMitTuer(0.9), bild.size());
    }
    // inside the room the orange fill lifts the red channel; outside only the faint grid
    EXPECT_GT(qRed(bild.pixel(300, 300)), qRed(bild.pixel(700, 500)) + 10);
}

// The building outline opens where a facade door or window of the floor's rooms lies on it.
TEST(PlanMaler, AussenwandOeffnungenInDerGebaeudeKontur)
{
    plan::PlanEingabe e;
    e.ansicht = {{0, 0}, 1};
    // the building 0..500 × 0..400, the room's north edge 0.3 m (15 units) inside it
    const plan::Umriss haus {u"b"_s, {{0, 0}, {500, 0}, {500, 400}, {0, 400}}, u"Haus"_s};
    e.gebaeude = {haus};
    e.raeume = {{u"r"_s, {{15, 15}, {300, 15}, {300, 200}, {15, 200}}, u"Büro"_s}};
    WandOeffnung fenster;
    fenster.typ = WandOeffnungsTyp::fenster;
    fenster.breiteM = 1.2;
    fenster.kanteIndex = 0;
    fenster.positionEntlangM = 2;
    WandOeffnung gekoppelt = fenster;
    gekoppelt.typ = WandOeffnungsTyp::tuer;
    gekoppelt.kanteIndex = 2;
    gekoppelt.gekoppelterRaumId = u"nachbar"_s;
    // a window on the west edge beyond its end: 0.5 m past the building's corner (y = -25)
    WandOeffnung ueberEnde = fenster;
    ueberEnde.kanteIndex = 3;
    ueberEnde.positionEntlangM = 4.2;
    e.raumOeffnungen.insert(u"r"_s, {fenster, gekoppelt, ueberEnde});

    const auto luecken = plan::aussenwandOeffnungen(haus, e);
    ASSERT_EQ(luecken.size(), 2);
    ASSERT_EQ(luecken.value(0).size(), 1);
    EXPECT_EQ(luecken.value(0)[0].kanteIndex, 0);
    EXPECT_NEAR(luecken.value(0)[0].positionEntlangM, 2.3, malerToleranz);
    EXPECT_EQ(luecken.value(0)[0].breiteM, 1.2);
    // the west edge runs from (0, 400) up to (0, 0): y = -25 is 425 along it, clipped at 8 m
    ASSERT_EQ(luecken.value(3).size(), 1);
    EXPECT_NEAR(luecken.value(3)[0].positionEntlangM, 8, malerToleranz);

    // the gap shows: the north facade is drawn as two lines around the 1.2 m window
    const auto bild = zeichneAuf([&](QPainter &p) {
        plan::PlanMaler maler;
        plan::PlanEingabe nurHaus = e;
        nurHaus.ausgeblendet.insert(plan::Ebene::raum);
        maler.paint(p, nurHaus, {800, 600});
    });
    const QList<QLineF> kontur = bild.linienIn(plan::mitAlpha(0xFF00838F, 0.85));
    QList<QLineF> nord;
    for (const QLineF &l : kontur)
        if (std::abs(l.y1()) < 1e-9 && std::abs(l.y2()) < 1e-9)
            nord.append(l);
    ASSERT_EQ(nord.size(), 2);
    EXPECT_NEAR(std::min(nord[0].x2(), nord[1].x1()), 85, 1e-6);
    EXPECT_NEAR(std::max(nord[0].x2(), nord[1].x1()), 145, 1e-6);

    // a room window 0.6 m off the facade, or one on a perpendicular edge, opens nothing
    e.raeume = {{u"r"_s, {{30, 30}, {300, 30}, {300, 200}, {30, 200}}, u"Büro"_s}};
    e.raumOeffnungen.insert(u"r"_s, {fenster});
    EXPECT_TRUE(plan::aussenwandOeffnungen(haus, e).isEmpty());
    EXPECT_TRUE(plan::aussenwandOeffnungen({u"x"_s, {{0, 0}, {10, 0}}, {}}, e).isEmpty());
}

TEST(PlanMaler, HintergrundBildUndSchaltgruppen)
{
    plan::PlanEingabe e;
    e.ansicht = {{0, 0}, 1};
    HintergrundBildModel b;
    b.bildBreitePx = 200;
    b.bildHoehePx = 100;
    // both reference points on one pixel: one drawing unit per pixel
    b.p1 = b.p2 = {10, 10};
    b.distanzM = 3;
    b.zentrum = {2, 1};
    b.opazitaet = 7;
    e.hintergrundBild = b;
    QImage bild(50, 25, QImage::Format_ARGB32);
    bild.fill(Qt::gray);
    e.hintergrundBildImage = bild;
    const auto gemalt = zeichneAuf([&](QPainter &p) { plan::zeichneHintergrundBild(p, e); });
    // the decoded image is stretched to the stored size around the centre
    ASSERT_EQ(gemalt.bilder.size(), 1);
    EXPECT_EQ(gemalt.bilder[0], QRectF(0, 0, 200, 100));
    EXPECT_TRUE(gemalt.pfade.isEmpty());
    e.hintergrundBildAusgewaehlt = true;
    const auto gewaehlt = zeichneAuf([&](QPainter &p) { plan::zeichneHintergrundBild(p, e); });
    ASSERT_EQ(gewaehlt.fuellungenIn(plan::mitAlpha(0xFFF39C12, 0.18)).size(), 1);
    EXPECT_EQ(gewaehlt.fuellungenIn(plan::mitAlpha(0xFFF39C12, 0.18))[0].boundingRect(),
              QRectF(0, 0, 200, 100));
    // without a decoded image nothing, not even the frame
    e.hintergrundBildImage = QImage();
    EXPECT_TRUE(zeichneAuf([&](QPainter &p) { plan::zeichneHintergrundBild(p, e); }).leer());

    // switch-group colours by number, held to the list's ends
    EXPECT_EQ(plan::schaltgruppenFarbe(0), 0xFF00838Fu);
    EXPECT_EQ(plan::schaltgruppenFarbe(1), 0xFF00838Fu);
    EXPECT_EQ(plan::schaltgruppenFarbe(3), 0xFFE74C3Cu);
    EXPECT_EQ(plan::schaltgruppenFarbe(7), 0xFF9B59B6u);
    // a luminaire with a group entry gets its numbered disc 8 px up and right (the plan is
    // drawn at scale 2: 54, 46 drawing units are 108, 92 on the device)
    plan::PlanEingabe mitGruppe;
    mitGruppe.ansicht = {{0, 0}, 2};
    LeuchtenInstanz l;
    l.id = u"l1"_s;
    l.position = {1, 1};
    LeuchtenInstanz ohne = l;
    ohne.id = u"l2"_s;
    ohne.position = {3, 1};
    mitGruppe.leuchten = {l, ohne};
    mitGruppe.schaltgruppeJeLeuchte.insert(u"l1"_s, 4);
    const auto badge = zeichneAuf([&](QPainter &q) {
        plan::PlanMaler m;
        m.paint(q, mitGruppe, {400, 300});
    });
    const auto scheiben = badge.fuellungenIn(0xFF2ECC71);
    ASSERT_EQ(scheiben.size(), 1);
    EXPECT_NEAR(scheiben[0].boundingRect().center().x(), 108, 1e-6);
    EXPECT_NEAR(scheiben[0].boundingRect().center().y(), 92, 1e-6);
    EXPECT_NEAR(scheiben[0].boundingRect().width(), 10, 1e-6);
    EXPECT_TRUE(badge.texte.contains(u"4"_s));
}

// The grid is kept as a picture per view: blitted, it looks as drawn line by line (to the
// rounding of one blend), and it is drawn anew only when the view moves by part of a pixel.
// A pan by whole device pixels cuts the grid from the kept picture where it now lies: the
// same pixels as a grid drawn for the new view, up to the picture's margin; past it, after a
// fractional pan or a zoom, the grid is drawn anew.
TEST(PlanMaler, RasterNachVerschiebenWieNeuGezeichnet)
{
    struct Fall
    {
        QPointF start;
        double scale;
        qreal dpr;
        QPointF schritt;
        int zeichnungen;
    };
    const Fall faelle[] = {
        {{13.5, -7.25}, 0.9, 1, {1, 0}, 1},
        {{13.5, -7.25}, 0.9, 1, {-37, 19}, 1},
        {{40, 40}, 0.5, 1, {64, -64}, 1},
        {{40, 40}, 0.5, 1, {65, 0}, 2},
        {{0.3, 0.6}, 2.75, 2, {0.5, -3}, 1},
        {{0.3, 0.6}, 2.75, 2, {0.25, 0}, 2},
        {{5, 5}, 0.07, 1, {0.5, 0}, 2},
    };
    const QSize groesse(300, 180);
    for (const Fall &fall : faelle) {
        const auto male = [&](plan::PlanMaler &maler, const QPointF &offset) {
            plan::PlanEingabe e;
            e.ansicht = {offset, fall.scale};
            QImage bild(groesse * fall.dpr, QImage::Format_ARGB32_Premultiplied);
            bild.setDevicePixelRatio(fall.dpr);
            bild.fill(QColor(0x1A, 0x1F, 0x2E));
            QPainter p(&bild);
            p.setRenderHint(QPainter::Antialiasing);
            maler.setzeBildPuffer(true);
            maler.paint(p, e, QSizeF(groesse));
            p.end();
            return bild;
        };
        plan::PlanMaler verschoben;
        (void)male(verschoben, fall.start);
        const QImage nachher = male(verschoben, fall.start + fall.schritt);
        plan::PlanMaler frisch;
        EXPECT_EQ(nachher, male(frisch, fall.start + fall.schritt))
            << fall.scale << " " << fall.schritt.x() << " " << fall.schritt.y();
        EXPECT_EQ(verschoben.rasterZeichnungen(), fall.zeichnungen)
            << fall.scale << " " << fall.schritt.x() << " " << fall.schritt.y();
    }
}

TEST(PlanMaler, RasterAlsBildWieGezeichnet)
{
    plan::PlanEingabe e;
    e.ansicht = {{13.5, -7.25}, 0.9};
    const QSize groesse(320, 200);
    plan::PlanMaler maler;
    const auto male = [&](bool direkt) {
        QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
        bild.fill(QColor(0x1A, 0x1F, 0x2E));
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        if (direkt) {
            p.translate(e.ansicht.offset);
            p.scale(e.ansicht.scale, e.ansicht.scale);
            plan::zeichneRaster(p, e.ansicht, QSizeF(groesse));
        } else {
            maler.paint(p, e, QSizeF(groesse));
        }
        return bild;
    };
    const QImage gezeichnet = male(true);
    const QImage geblittet = male(false);
    int abweichung = 0;
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x) {
            const QColor a = gezeichnet.pixelColor(x, y), b = geblittet.pixelColor(x, y);
            abweichung = std::max({abweichung,
                                   std::abs(a.red() - b.red()),
                                   std::abs(a.green() - b.green()),
                                   std::abs(a.blue() - b.blue())});
        }
    EXPECT_LE(abweichung, 2);
    EXPECT_EQ(maler.rasterZeichnungen(), 1);
    male(false);
    EXPECT_EQ(maler.rasterZeichnungen(), 1);
    e.ansicht.offset.rx() += 1;
    male(false);
    EXPECT_EQ(maler.rasterZeichnungen(), 1);
    e.ansicht.offset.rx() += 0.5;
    male(false);
    EXPECT_EQ(maler.rasterZeichnungen(), 2);
    // on a vector device the lines are drawn
    const auto vektor = zeichneAuf([&](QPainter &p) { maler.paint(p, e, QSizeF(groesse)); });
    EXPECT_FALSE(vektor.linien.isEmpty());
    EXPECT_TRUE(vektor.bilder.isEmpty());
}
