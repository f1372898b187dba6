/*
 * Checks the gap between reached and required sunlight hours, the reference days and the target
 * values per level. Sunlight and outlook have separate level enums whose display texts must agree.
 */
#include "models/elemente/SonneneinstrahlungsErgebnis.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Z = SonneneinstrahlungsZielStufe;

TEST(SonneneinstrahlungsErgebnis, Luecke)
{
    struct Fall
    {
        double stunden;
        Z stufe;
        double luecke;
    };
    // The gap is target minus reached hours: mittel requires 3.0, so 2.0 leaves 1.0. A surplus
    // stays negative instead of being cut to zero: hoch requires 4.0, so 5.0 gives -1.0.
    const Fall faelle[] = {{2.0, Z::mittel, 1.0}, {3.0, Z::mittel, 0.0}, {5.0, Z::hoch, -1.0}};
    for (const auto &fall : faelle) {
        SonneneinstrahlungsErgebnis e;
        e.stundenH = fall.stunden;
        e.zielStufe = fall.stufe;
        EXPECT_EQ(e.luckeH(), fall.luecke) << fall.stunden;
    }
}

TEST(SonneneinstrahlungsErgebnis, TageUndStufen)
{
    // No year is passed, so the result rests on the default year 2026. Changing that default moves
    // both reference days.
    EXPECT_EQ(elemente::fuerJahr(SonneneinstrahlungsReferenzDatum::februar1), QDate(2026, 2, 1));
    EXPECT_EQ(elemente::fuerJahr(SonneneinstrahlungsReferenzDatum::maerz21), QDate(2026, 3, 21));
    EXPECT_EQ(elemente::anzeige(SonneneinstrahlungsReferenzDatum::maerz21), u"21. März"_s);
    const std::pair<Z, AusblickStufe> stufen[] = {{Z::mindest, AusblickStufe::mindest},
                                                  {Z::mittel, AusblickStufe::mittel},
                                                  {Z::hoch, AusblickStufe::hoch}};
    // Level names are kept for two enums; a text changed for one of them alone fails here.
    for (const auto &[sonne, ausblick] : stufen)
        EXPECT_EQ(elemente::anzeige(sonne), elemente::anzeige(ausblick));
    EXPECT_EQ(elemente::anzeige(AusblickStufe::hoch), u"EN 17037 hoch"_s);
    EXPECT_EQ(elemente::sollStundenH(Z::mindest), 1.5);
    EXPECT_EQ(elemente::sollHorizontalWinkelGrad(AusblickStufe::hoch), 54.0);
    EXPECT_EQ(elemente::sollSichtweiteM(AusblickStufe::mittel), 20.0);
    EXPECT_EQ(elemente::sollSchichten(AusblickStufe::mindest), 1);
}
