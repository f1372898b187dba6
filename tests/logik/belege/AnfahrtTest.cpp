#include "logik/belege/Anfahrt.h"

#include <gtest/gtest.h>

TEST(Anfahrt, FreikilometerUndMindestpauschale)
{
    struct Fall
    {
        qint64 meter;
        int fahrten;
        anfahrt::Tarif tarif;
        std::optional<qint64> cent;
    };
    const Fall faelle[] = {
        // 12 km there and back, 10 km free at 0,80 €: 14 km = 1120 ct, raised to 25 €
        {12000, 1, {80, 2500, 10, true}, 2500},
        {12000, 1, {80, 0, 10, true}, 1120},
        {12500, 1, {80, 0, 0, false}, 1000},
        {3000, 2, {80, 0, 20, true}, 0},
        {12000, 0, {80, 2500, 0, true}, std::nullopt},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.meter);
        EXPECT_EQ(anfahrt::preisCent(f.meter, f.fahrten, f.tarif), f.cent);
    }
}
