#include "logik/plan/DinSymbole.h"

#include "AufzeichnungsGeraet.h"

#include <QPainter>

#include <gtest/gtest.h>
#include <numbers>

using namespace Qt::StringLiterals;

TEST(DinSymbole, StrichUndBuchstabenGroessen)
{
    EXPECT_EQ(dinsymbol::strichBreite(2), 0.5);
    EXPECT_EQ(dinsymbol::strichBreite(12), 1.5);
    EXPECT_NEAR(dinsymbol::uvStrichBreite(2), 0.6, 1e-12);
    EXPECT_NEAR(dinsymbol::uvStrichBreite(12), 1.8, 1e-12);
    EXPECT_EQ(dinsymbol::buchstabenGroesse(4), 4);
    EXPECT_NEAR(dinsymbol::buchstabenGroesse(10), 7, 1e-12);
    EXPECT_EQ(dinsymbol::buchstabenGroesse(16), 11);
    EXPECT_EQ(dinsymbol::kennbuchstabe(WandauslassFeldTyp::svWallbox), u"WB"_s);
    EXPECT_EQ(dinsymbol::kennbuchstabe(WandauslassFeldTyp::svBenutzerdefiniert), u"?"_s);
    EXPECT_TRUE(dinsymbol::kennbuchstabe(WandauslassFeldTyp::taster).isEmpty());
}

TEST(DinSymbole, FelderDrehenSensorenNicht)
{
    const auto male = [](auto &&f) {
        return zeichneAuf([&](QPainter &p) {
            const QTransform vorher = p.worldTransform();
            f(p);
            EXPECT_EQ(p.worldTransform(), vorher);
        });
    };
    // an empty field is a circle with "?"
    const auto leer = male([](QPainter &p) {
        dinsymbol::zeichneFeldTyp(p, {10, 10}, WandauslassFeldTyp::leer, 6, 0);
    });
    EXPECT_EQ(leer.texte, QStringList {u"?"_s});
    EXPECT_EQ(leer.pfadeIn(dinsymbol::feldFarbe).first().boundingRect(), QRectF(4, 4, 12, 12));
    // two data triangles with their tips at ±0.45a
    const auto rj45 = male([](QPainter &p) {
        dinsymbol::zeichneFeldTyp(p, {}, WandauslassFeldTyp::doppelNetzwerkdoseRj45, 10, 0);
    });
    ASSERT_EQ(rj45.pfadeIn(dinsymbol::feldFarbe).size(), 2);
    EXPECT_NEAR(rj45.pfadeIn(dinsymbol::feldFarbe)[0].boundingRect().center().x(), -4.5, 1e-9);
    EXPECT_NEAR(rj45.pfadeIn(dinsymbol::feldFarbe)[1].boundingRect().width(), 9.9, 1e-9);
    // a quarter turn moves the letter above the symbol to its right
    const auto gedreht = male([](QPainter &p) {
        dinsymbol::zeichneFeldTyp(
            p, {}, WandauslassFeldTyp::steckdoseMitUsb, 10, std::numbers::pi / 2);
    });
    ASSERT_EQ(gedreht.texte, QStringList {u"U"_s});
    EXPECT_GT(gedreht.textOrte.first().x(), 5);
    // a sensor without protocol letter shows its type letter only
    const auto sensor = male([](QPainter &p) {
        dinsymbol::zeichneSensor(
            p, {}, SensorTyp::bewegungsmelder, SensorProtokoll::schaltausgang, 10);
    });
    EXPECT_EQ(sensor.texte, QStringList {u"B"_s});
    EXPECT_EQ(sensor.linienIn(dinsymbol::sensorFarbe).size(), 4);
}
