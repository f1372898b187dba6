/*
 * Checks how plan::striche cuts a line into dashes by measuring how far both ends of each dash lie
 * from the line's start.
 */
#include "logik/plan/Strichler.h"

#include <gtest/gtest.h>

namespace {

constexpr double strichToleranz = 1e-9;

} // namespace

TEST(PlanStrichler, StricheBeginnenMitStrichUndEndenAmZiel)
{
    struct Fall
    {
        double laenge;
        QList<std::pair<double, double>> spannen;
    };
    // Dashes of 6 alternate with gaps of 4: at 15 the second dash is cut at the target, at 20 a
    // third would begin on the target and is left out.
    const Fall faelle[] = {
        {15, {{0, 6}, {10, 15}}},
        {6, {{0, 6}}},
        {20, {{0, 6}, {10, 16}}},
        {21, {{0, 6}, {10, 16}, {20, 21}}},
        {0.9, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.laenge);
        // along a diagonal, so the direction is not a special case
        const QPointF r(0.6, 0.8);
        const QList<QLineF> s = plan::striche({5, 5}, QPointF(5, 5) + r * f.laenge);
        ASSERT_EQ(s.size(), f.spannen.size());
        for (qsizetype i = 0; i < s.size(); ++i) {
            EXPECT_NEAR(
                QLineF(QPointF(5, 5), s[i].p1()).length(), f.spannen[i].first, strichToleranz);
            EXPECT_NEAR(
                QLineF(QPointF(5, 5), s[i].p2()).length(), f.spannen[i].second, strichToleranz);
        }
    }
}
