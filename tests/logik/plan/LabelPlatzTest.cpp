#include "logik/plan/LabelPlatz.h"

#include <gtest/gtest.h>

namespace labelplatztest {

struct LabelFall
{
    const char *name;
    QList<QRectF> belegt;
    QRectF rahmen;
    std::optional<QPointF> stelle;
};

// A 40 × 10 label wanted at (50, 50) in lines of 12: it stays where it is when nothing covers
// it, goes a line down first, then up, and further out as the frame allows; it gives up when
// every line is covered or the frame holds none.
TEST(LabelPlatz, NaechsteFreieZeile)
{
    const QRectF rahmen(0, 0, 100, 100);
    const QRectF mitte(30, 45, 40, 10);
    const LabelFall faelle[] = {
        {"frei", {}, rahmen, QPointF(50, 50)},
        {"fremdes Label daneben", {QRectF(80, 45, 10, 10)}, rahmen, QPointF(50, 50)},
        {"Mitte belegt", {mitte}, rahmen, QPointF(50, 62)},
        {"Mitte und darunter belegt", {mitte, QRectF(30, 56, 40, 12)}, rahmen, QPointF(50, 38)},
        {"oben belegt, unten knapp Platz",
         {mitte, QRectF(30, 30, 40, 14)},
         QRectF(0, 0, 100, 68),
         QPointF(50, 62)},
        {"oben belegt, unten kein Platz",
         {mitte, QRectF(30, 30, 40, 14)},
         QRectF(0, 0, 100, 66),
         QPointF(50, 14)},
        {"alles belegt", {rahmen}, rahmen, std::nullopt},
        {"Rahmen zu klein", {mitte}, QRectF(25, 44, 50, 12), std::nullopt},
    };
    for (const LabelFall &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(plan::freieLabelStelle({50, 50}, {40, 10}, f.belegt, f.rahmen, 12), f.stelle);
    }
    EXPECT_EQ(plan::freieLabelStelle({50, 50}, {40, 10}, {}, rahmen, 0), std::nullopt);
}

} // namespace labelplatztest
