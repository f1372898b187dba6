#include "logik/plan/PlanMaler.h"

#include "AufzeichnungsGeraet.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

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

plan::PlanEingabe raumMitTuer(double tuerBreiteM)
{
    plan::PlanEingabe e;
    e.ansicht = {{50, 50}, 1};
    e.raeume = {{u"r"_s, {{0, 0}, {400, 0}, {400, 300}, {0, 300}}, u"Büro"_s}};
    WandOeffnung t;
    t.typ = WandOeffnungsTyp::tuer;
    t.breiteM = tuerBreiteM;
    t.positionEntlangM = 4;
    t.kanteIndex = 0;
    e.raumOeffnungen.insert(u"r"_s, {t});
    return e;
}

isolux::LuxRaster rampe(const QString &raumId)
{
    isolux::LuxRaster r {raumId, {0, 0}, 50, 50, {}, 300};
    for (int j = 0; j < 7; ++j) {
        QList<double> zeile;
        for (int k = 0; k < 9; ++k)
            zeile.append(100 + 50 * k);
        r.werte.append(zeile);
    }
    return r;
}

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
    // the tool bars and the selection frame are last
    EXPECT_EQ(namen(maler.gelaufeneSchritte()).indexOf(u"raster"_s), 1);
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
    e.luxGitter[0].werte[0][0] = 120;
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

namespace {

QImage gemalt(plan::PlanMaler &maler, const plan::PlanEingabe &e)
{
    QImage bild(400, 300, QImage::Format_ARGB32_Premultiplied);
    bild.fill(0xFF0E1117);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    maler.paint(p, e, bild.size());
    return bild;
}

int groessteAbweichung(const QImage &a, const QImage &b)
{
    int d = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            d = std::max({d,
                          std::abs(qRed(p) - qRed(q)),
                          std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
        }
    return d;
}

} // namespace

TEST(PlanMaler, BildPufferNurBeiGeaendertenEingaben)
{
    plan::PlanEingabe e = raumMitTuer(0.9);
    e.ansicht = {{20, 20}, 0.8};
    e.luxGitter = {rampe(u"r"_s)};
    MoebelInstanz tisch;
    tisch.id = u"t"_s;
    tisch.positionM = {2, 2};
    tisch.breiteM = 1.6;
    tisch.tiefeM = 0.8;
    e.etage.moebel = {tisch};
    plan::PlanMaler direkt;
    plan::PlanMaler gepuffert;
    gepuffert.setzeBildPuffer(true);

    // the kept picture looks like the plan drawn directly, whatever moves the pointer
    EXPECT_LE(groessteAbweichung(gemalt(gepuffert, e), gemalt(direkt, e)), 2);
    e.massbandPunkt1 = QPointF(0, 0);
    e.cursorPosition = QPointF(300, 0);
    e.auswahlRahmen = QRectF(10, 10, 50, 50);
    EXPECT_LE(groessteAbweichung(gemalt(gepuffert, e), gemalt(direkt, e)), 2);
    EXPECT_EQ(gepuffert.pufferZeichnungen(), 1);

    // an edit that only reached the store, a selection, a view or a layer switch draws anew
    struct Fall
    {
        const char *was;
        std::function<void(plan::PlanEingabe &)> aendere;
    };
    const Fall faelle[] = {
        {"moebel",
         [](plan::PlanEingabe &x) {
             x.etage.moebel[0].positionM = {5, 4};
         }},
        {"auswahl",
         [](plan::PlanEingabe &x) {
             x.auswahl.setze({ElementArt::moebel, u"t"_s});
         }},
        {"ansicht", [](plan::PlanEingabe &x) { x.ansicht.offset += QPointF(7, 0); }},
        {"ebene", [](plan::PlanEingabe &x) { x.ausgeblendet.insert(plan::Ebene::heatmap); }},
        {"luxwert", [](plan::PlanEingabe &x) { x.luxGitter[0].werte[3][3] = 900; }},
    };
    int zeichnungen = gepuffert.pufferZeichnungen();
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        f.aendere(e);
        const QImage bild = gemalt(gepuffert, e);
        EXPECT_EQ(gepuffert.pufferZeichnungen(), ++zeichnungen);
        EXPECT_LE(groessteAbweichung(bild, gemalt(direkt, e)), 2);
    }
    // a pointer that moves on draws only what follows it
    e.cursorPosition = QPointF(200, 100);
    e.auswahlRahmen = QRectF(20, 20, 80, 30);
    (void)gemalt(gepuffert, e);
    EXPECT_EQ(gepuffert.pufferZeichnungen(), zeichnungen);

    // while a kept step draws a rubber band to the pointer, the pointer belongs to the picture
    e.aktiverRettungswegAst = {{10, 10}};
    (void)gemalt(gepuffert, e);
    zeichnungen = gepuffert.pufferZeichnungen();
    e.cursorPosition = QPointF(150, 120);
    EXPECT_LE(groessteAbweichung(gemalt(gepuffert, e), gemalt(direkt, e)), 2);
    EXPECT_EQ(gepuffert.pufferZeichnungen(), zeichnungen + 1);
}

TEST(PlanMaler, BildPufferNieAufVektorGeraeten)
{
    // plan sheets and the geometry tests need every line, so no picture is kept for them
    plan::PlanMaler maler;
    maler.setzeBildPuffer(true);
    AufzeichnungsGeraet geraet;
    {
        QPainter p(&geraet);
        maler.paint(p, raumMitTuer(1.20), {800, 600});
    }
    EXPECT_EQ(maler.pufferZeichnungen(), 0);
    EXPECT_FALSE(geraet.motor().linien.isEmpty());
}
