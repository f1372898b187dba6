#include "logik/planblatt/PlanRenderer.h"
#include "models/elemente/SensorInstanz.h"
#include "models/projekt/EtageModel.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace sensorplantest {

EtageModel etageMitSensoren(QList<SensorInstanz> sensoren)
{
    RaumModel r;
    r.id = u"halle"_s;
    r.bezeichnung = u"Halle"_s;
    r.polygon = {QPointF(0, 0), QPointF(1000, 0), QPointF(1000, 1000), QPointF(0, 1000)};
    r.sensoren = std::move(sensoren);
    EtageModel e;
    e.id = u"eg"_s;
    e.bezeichnung = u"EG"_s;
    e.raeume = {r};
    return e;
}

SensorInstanz sensor(SensorTyp typ, QPointF position, double reichweiteM)
{
    SensorInstanz s;
    s.typ = typ;
    s.position = position;
    s.reichweiteM = reichweiteM;
    return s;
}

} // namespace sensorplantest

using namespace sensorplantest;

// The legend lists the kinds in the order of their first sensor, each once, then the range
// mark; a floor without sensors has no legend rows at all, a sensor without range no range row.
TEST(Sensorplan, LegendeNachErstemAuftretenDannReichweite)
{
    const auto renderer = planblatt::rendererFuer(planblatt::PlanArt::sensor);
    const auto texte = [&](const EtageModel &e) {
        QStringList t;
        for (const planblatt::LegendenEintrag &z : renderer->legende(e))
            t << z.text;
        return t;
    };
    EXPECT_TRUE(texte(etageMitSensoren({})).isEmpty());
    EXPECT_EQ(texte(etageMitSensoren({sensor(SensorTyp::praesenzmelder, {5, 5}, 8)})),
              (QStringList {u"Präsenzmelder (PM)"_s, u"Erfassungsreichweite"_s}));
    EXPECT_EQ(texte(etageMitSensoren({sensor(SensorTyp::multisensor, {2, 2}, 0),
                                      sensor(SensorTyp::bewegungsmelder, {8, 8}, 0),
                                      sensor(SensorTyp::multisensor, {5, 5}, 0)})),
              (QStringList {u"Multisensor (MS)"_s, u"Bewegungsmelder (BM)"_s}));
    const auto zeilen =
        renderer->legende(etageMitSensoren({sensor(SensorTyp::bewegungsmelder, {5, 5}, 6)}));
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen[0].sensor, SensorTyp::bewegungsmelder);
    EXPECT_EQ(zeilen[1].marke, planblatt::LegendenEintrag::Marke::kreis);
}

// The stored range is a diameter, as the drawing canvas shows it: a sensor of 8 m tints the
// plan 3 m from it and leaves it as it was 6 m away.
TEST(Sensorplan, ReichweiteIstDurchmesser)
{
    const auto renderer = planblatt::rendererFuer(planblatt::PlanArt::sensor);
    const EtageModel ohne = etageMitSensoren({});
    const EtageModel mit = etageMitSensoren({sensor(SensorTyp::praesenzmelder, {10, 10}, 8)});
    const auto a = planblatt::rasterAbbildung(mit);
    ASSERT_TRUE(a);
    const QImage leer = renderer->alsBild(ohne);
    const QImage bild = renderer->alsBild(mit);
    ASSERT_EQ(leer.size(), bild.size());
    // to the left: the label stands up and to the right, the letters to the right
    const QPoint innen = a->ausMetern(QPointF(7, 10)).toPoint();
    const QPoint aussen = a->ausMetern(QPointF(4, 10)).toPoint();
    EXPECT_NE(bild.pixel(innen), leer.pixel(innen));
    EXPECT_EQ(bild.pixel(aussen), leer.pixel(aussen));
    // a range of 0 draws symbol and letters only
    const QImage ohneBereich =
        renderer->alsBild(etageMitSensoren({sensor(SensorTyp::praesenzmelder, {10, 10}, 0)}));
    EXPECT_EQ(ohneBereich.pixel(innen), leer.pixel(innen));
}

// A sensor in the middle of its room keeps its symbol and letters in sight: the room's name
// moves off it instead of covering it with its light ground.
TEST(Sensorplan, NameVerdecktDenSensorNicht)
{
    const auto renderer = planblatt::rendererFuer(planblatt::PlanArt::sensor);
    const EtageModel e = etageMitSensoren({sensor(SensorTyp::multisensor, {10, 10}, 0)});
    const auto a = planblatt::rasterAbbildung(e);
    ASSERT_TRUE(a);
    const QImage bild = renderer->alsBild(e);
    const QPointF p = a->ausMetern(QPointF(10, 10));
    // the cross through the symbol's centre, in the sensor's red
    int rot = 0;
    for (int dx = -2; dx <= 2; ++dx) {
        const QColor c = bild.pixelColor((p + QPointF(dx, 0)).toPoint());
        rot += c.red() > c.green() + 60 ? 1 : 0;
    }
    EXPECT_GE(rot, 3);
}
