#include "logik/plan/HilfsMaler.h"

#include "AufzeichnungsGeraet.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/plan/PoolFaden.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QSize>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb hilfeMassbandLinie = 0xCC00ACC1;

} // namespace

TEST(HilfsMaler, VorschauLaengeAufrechtUndAbZweiEinheiten)
{
    plan::Ansicht a;
    EXPECT_TRUE(zeichneAuf([&](QPainter &p) {
                    plan::zeichneVorschauLaenge(p, a, {0, 0}, {1.9, 0}, 0xFF00ACC1);
                }).leer());
    EXPECT_EQ(zeichneAuf([&](QPainter &p) {
                  plan::zeichneVorschauLaenge(p, a, {0, 0}, {2, 0}, 0xFF00ACC1);
              }).texte,
              QStringList {u"0 cm"_s});
    // drawn right to left, the pill sits on the side of its own normal (−u.y, u.x): above
    const auto links = zeichneAuf([&](QPainter &p) {
        plan::zeichneVorschauLaenge(p, a, {125, 100}, {0, 100}, 0xFF00ACC1);
    });
    EXPECT_EQ(links.texte, QStringList {u"2,5 m"_s});
    const auto pille = links.pfadeIn(0x8000ACC1);
    ASSERT_EQ(pille.size(), 1);
    EXPECT_NEAR(pille.first().boundingRect().center().y(), 100 - 16, 1e-9);
}

TEST(HilfsMaler, FangMarkeNachWerkzeug)
{
    struct Fall
    {
        plan::Werkzeug werkzeug;
        bool snapAktiv;
        std::optional<QPointF> snap;
        std::optional<QPointF> marke;
    };
    const Fall faelle[] = {
        {plan::Werkzeug::leuchteSetzen, false, std::nullopt, QPointF(40, 40)},
        {plan::Werkzeug::auswaehlen, false, std::nullopt, std::nullopt},
        {plan::Werkzeug::auswaehlen, true, QPointF(10, 10), QPointF(10, 10)},
        {plan::Werkzeug::pfeilLinie, true, std::nullopt, QPointF(40, 40)},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.werkzeug));
        plan::PlanEingabe e;
        e.werkzeug = f.werkzeug;
        e.cursorPosition = QPointF(40, 40);
        e.snapAktiv = f.snapAktiv;
        e.snapPosition = f.snap;
        const auto kreise = zeichneAuf([&](QPainter &p) {
                                plan::zeichneSnapIndikator(p, e);
                            }).fuellungenIn(0x402ECC71);
        ASSERT_EQ(kreise.size(), f.marke ? 1 : 0);
        if (f.marke) {
            EXPECT_EQ(kreise.first().boundingRect().center(), *f.marke);
        }
    }
}

TEST(HilfsMaler, MassbandEndpunkt)
{
    plan::PlanEingabe e;
    e.massbandPunkt1 = QPointF(0, 0);
    e.cursorPosition = QPointF(100, 0);
    // snapping on without a snap point: the tape runs to the pointer
    e.snapAktiv = true;
    const auto zumZeiger = zeichneAuf([&](QPainter &p) { plan::zeichneMassband(p, e); });
    EXPECT_EQ(zumZeiger.linienIn(hilfeMassbandLinie), (QList<QLineF> {{0, 0, 100, 0}}));
    EXPECT_EQ(zumZeiger.texte, QStringList {u"2,0 m"_s});
    // a second point fixes the tape, whatever the pointer does
    e.massbandPunkt2 = QPointF(0, 50);
    e.snapPosition = QPointF(300, 300);
    EXPECT_EQ(
        zeichneAuf([&](QPainter &p) { plan::zeichneMassband(p, e); }).linienIn(hilfeMassbandLinie),
        (QList<QLineF> {{0, 0, 0, 50}}));
    // one unit long: only the first crosshair
    e.massbandPunkt2 = QPointF(1, 0);
    const auto kurz = zeichneAuf([&](QPainter &p) { plan::zeichneMassband(p, e); });
    EXPECT_TRUE(kurz.linienIn(hilfeMassbandLinie).isEmpty());
    EXPECT_EQ(kurz.linienIn(0xB300ACC1).size(), 2);
}

TEST(HilfsMaler, AktivesPolygonSchliessmarkeAbDemDrittenPunkt)
{
    plan::PlanEingabe e;
    e.aktiveEbene = plan::Ebene::zone;
    e.aktivePunkte = {{0, 0}, {100, 0}};
    e.cursorPosition = QPointF(100, 2);
    const auto zwei = zeichneAuf([&](QPainter &p) { plan::zeichneAktivesPolygon(p, e); });
    EXPECT_TRUE(zwei.fuellungenIn(0x802ECC71).isEmpty());
    EXPECT_EQ(zwei.fuellungenIn(0xFFE74C3C).size(), 2);
    // a rubber band of 2 units is left out
    EXPECT_TRUE(zwei.linienIn(0x80E74C3C).isEmpty());
    e.aktivePunkte.append({100, 100});
    e.cursorPosition = QPointF(50, 100);
    const auto drei = zeichneAuf([&](QPainter &p) { plan::zeichneAktivesPolygon(p, e); });
    EXPECT_EQ(drei.fuellungenIn(0x802ECC71).size(), 1);
    EXPECT_FALSE(drei.linienIn(0x80E74C3C).isEmpty());
}

TEST(HilfsMaler, WandfangRaute)
{
    plan::PlanEingabe e;
    e.ansicht.scale = 2;
    e.wandSnapPunkt = QPointF(10, 10);
    const auto raute =
        zeichneAuf([&](QPainter &p) { plan::zeichneWandSnapIndikator(p, e); }).pfadeIn(0xE600ACC1);
    ASSERT_EQ(raute.size(), 1);
    EXPECT_EQ(raute.first().boundingRect(), QRectF(6.5, 6.5, 7, 7));
    EXPECT_EQ(plan::aktiveEbenenFarbe(static_cast<int>(plan::Ebene::heatmap)), 0xFF1565C0u);
}

// Drawn band by band on this thread, a smoothed shape keeps every pixel it has when drawn at
// once: no seam, no pixel blended twice, nothing cut off at the edge of its extent; also on a
// screen of 1.5 device pixels per unit, where the bands' edges fall between units, inside a
// clip the painter already has, and in a narrow part of the picture (a pan's strip) that crosses
// the shape or lies beside it, where it is left out.
TEST(HilfsMaler, OhneTeilungGleichePixel)
{
    const QRectF ganz(0, 0, 240, 200);
    const QRectF teile[] = {ganz, QRectF(100, 0, 3, 200), QRectF(200, 0, 3, 200)};
    for (const qreal dpr : {1.0, 1.5}) {
        for (const QRectF &teil : teile) {
            for (const bool beschnitten : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "dpr " << dpr << " clip " << beschnitten << " teil " << teil.x());
                const auto male = [&](bool gebaendert) {
                    QImage bild(QSize(240, 200) * dpr, QImage::Format_RGB32);
                    bild.setDevicePixelRatio(dpr);
                    bild.fill(0xFF0E1117);
                    QPainter p(&bild);
                    p.setRenderHint(QPainter::Antialiasing);
                    if (teil != ganz)
                        p.setClipRect(teil);
                    if (beschnitten)
                        p.setClipRect(QRectF(10.5, 30, 90, 150), Qt::IntersectClip);
                    p.translate(7.3, 5.1);
                    p.scale(0.7, 0.7);
                    p.setPen(QPen(QColor(0x40, 0xC0, 0x80, 200), 2.5));
                    p.setBrush(QColor(0x40, 0xC0, 0x80, 64));
                    const QRectF ring(40, 30, 200, 180);
                    const auto zeichne = [&] { p.drawEllipse(ring); };
                    if (!gebaendert) {
                        zeichne();
                        return bild;
                    }
                    const plan::SchmaleFlaeche schmal(teil);
                    plan::ohneTeilung(p, ring.adjusted(-2, -2, 2, 2), 4, zeichne);
                    return bild;
                };
                EXPECT_EQ(male(true), male(false));
            }
        }
    }
}
