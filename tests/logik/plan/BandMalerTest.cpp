#include "logik/plan/BandMaler.h"

#include "AufzeichnungsGeraet.h"
#include "logik/plan/PlanEingabe.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Geometry built from metres times 50 in doubles; only rounding noise is allowed.
constexpr double bandToleranz = 1e-9;
constexpr QRgb bandRand = 0x8C00ACC1;
constexpr QRgb ankerFarbe = 0xFFE74C3C;

LeuchtenInstanz bandGlied(const QString &gruppe, QPointF m, bool quer = false)
{
    LeuchtenInstanz l;
    l.id = u"l%1"_s.arg(m.x());
    l.leuchtenId = u"modul"_s;
    l.position = m;
    l.lichtbandGruppenId = gruppe;
    l.querAusgerichtet = quer;
    return l;
}

plan::PlanEingabe bandVon3(bool ersterQuer)
{
    plan::PlanEingabe e;
    // the first in group order is turned; sorted, it is not the leftmost
    e.leuchten = {bandGlied(u"b"_s, {2, 4}, ersterQuer),
                  bandGlied(u"b"_s, {1, 4}),
                  bandGlied(u"b"_s, {3, 4})};
    LeuchteModel typ;
    typ.id = u"modul"_s;
    typ.laengeM = 1.2;
    typ.breiteM = 0.2;
    e.leuchtenTypen.insert(typ.id, typ);
    return e;
}

LeuchtenInstanz bandStuetze(const QString &gruppe, QPointF m)
{
    LeuchtenInstanz l = bandGlied(gruppe, m);
    l.istStripeStuetzstelle = true;
    return l;
}

} // namespace

TEST(BandMaler, LichtbandKoerperVonEndeZuEnde)
{
    // three 1.2 × 0.2 m luminaires at x = 1, 2, 3 m: one body from 0.4 to 3.6 m, 10 units wide
    const auto gerade =
        zeichneAuf([](QPainter &p) { plan::zeichneLichtbandKoerper(p, bandVon3(false)); });
    const auto koerper = gerade.pfadeIn(bandRand);
    ASSERT_EQ(koerper.size(), 1);
    const QRectF r = koerper.first().boundingRect();
    EXPECT_NEAR(r.left(), 20, bandToleranz);
    EXPECT_NEAR(r.right(), 180, bandToleranz);
    EXPECT_NEAR(r.height(), 10, bandToleranz);
    EXPECT_NEAR(r.center().x(), 100, bandToleranz);
    EXPECT_NEAR(r.center().y(), 200, bandToleranz);
    // the first luminaire in group order is not an end: turning it changes nothing
    const auto ersterQuer =
        zeichneAuf([](QPainter &p) { plan::zeichneLichtbandKoerper(p, bandVon3(true)); });
    EXPECT_EQ(ersterQuer.pfadeIn(bandRand).first().boundingRect(), r);

    // the leftmost luminaire decides the ends; turned across it lies with its width along
    plan::PlanEingabe quer = bandVon3(false);
    quer.leuchten[1].querAusgerichtet = true;
    const QRectF q = zeichneAuf([&](QPainter &p) { plan::zeichneLichtbandKoerper(p, quer); })
                         .pfadeIn(bandRand)
                         .first()
                         .boundingRect();
    EXPECT_NEAR(q.left(), 45, bandToleranz);
    EXPECT_NEAR(q.right(), 155, bandToleranz);
    EXPECT_NEAR(q.height(), 60, bandToleranz);
}

TEST(BandMaler, KeinKoerperOhneZweiteLeuchteOderMass)
{
    plan::PlanEingabe einzeln = bandVon3(false);
    einzeln.leuchten.resize(1);
    EXPECT_TRUE(zeichneAuf([&](QPainter &p) { plan::zeichneLichtbandKoerper(p, einzeln); })
                    .pfadeIn(bandRand)
                    .isEmpty());
    plan::PlanEingabe ohneTyp = bandVon3(false);
    ohneTyp.leuchtenTypen.clear();
    EXPECT_TRUE(zeichneAuf([&](QPainter &p) { plan::zeichneLichtbandKoerper(p, ohneTyp); })
                    .pfadeIn(bandRand)
                    .isEmpty());
    // equal spread along x and y counts as horizontal: the body is not turned
    plan::PlanEingabe diagonal = bandVon3(false);
    diagonal.leuchten = {bandGlied(u"b"_s, {1, 1}), bandGlied(u"b"_s, {2, 2})};
    const auto d = zeichneAuf([&](QPainter &p) {
                       plan::zeichneLichtbandKoerper(p, diagonal);
                   }).pfadeIn(bandRand);
    ASSERT_EQ(d.size(), 1);
    EXPECT_NEAR(d.first().boundingRect().height(), 10, bandToleranz);
}

TEST(BandMaler, StripePunkteUndAnker)
{
    struct Fall
    {
        const char *was;
        double scale;
        QList<QPointF> punkteM;
        qsizetype punkte;
        qsizetype anker;
        double radius;
    };
    const Fall faelle[] = {
        // at scale 2 every point has a dot of 1 unit (0.8 held up to 1)
        {"gerade", 2, {{0, 0}, {1, 0}, {2, 0}}, 3, 2, 1},
        // at 1.5 and below every second one, and the radius is held at 3 units at 0.25
        {"weit", 0.25, {{0, 0}, {1, 0}, {2, 0}}, 2, 2, 3},
        {"rechterWinkel", 2, {{0, 0}, {1, 0}, {1, 1}}, 3, 3, 1},
        {"flach", 2, {{0, 0}, {1, 0}, {1 + std::cos(0.349), std::sin(0.349)}}, 3, 2, 1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        plan::PlanEingabe e;
        e.ansicht.scale = f.scale;
        for (const QPointF &p : f.punkteM)
            e.leuchten.append(bandStuetze(u"s"_s, p));
        e.auswahl.setze({ElementArt::stripe, u"s"_s});
        const auto a = zeichneAuf([&](QPainter &p) { plan::zeichneStripes(p, e); });
        const auto punkte = a.pfadeIn(0xFF00ACC1);
        ASSERT_EQ(punkte.size(), f.punkte);
        EXPECT_NEAR(punkte.first().boundingRect().width(), 2 * f.radius, bandToleranz);
        EXPECT_EQ(a.fuellungenIn(ankerFarbe).size(), f.anker);
    }
}

TEST(BandMaler, StripeVorschauMitEinemPunkt)
{
    plan::PlanEingabe e;
    e.stripeAktivePunkte = {{10, 10}};
    e.cursorPosition = QPointF(60, 10);
    const auto a = zeichneAuf([&](QPainter &p) { plan::zeichneStripeVorschau(p, e); });
    // no polyline with one point, only the rubber band and the dot
    EXPECT_TRUE(a.pfadeIn(0xD900ACC1).isEmpty());
    ASSERT_EQ(a.linienIn(0x7300ACC1).size(), 1);
    EXPECT_EQ(a.linienIn(0x7300ACC1).first(), QLineF(10, 10, 60, 10));
    EXPECT_EQ(a.fuellungenIn(0xFF00ACC1).size(), 1);
}
