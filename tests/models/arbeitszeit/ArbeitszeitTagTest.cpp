#include "models/arbeitszeit/ArbeitszeitTag.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QDateTime um(int stunde, int minute = 0)
{
    return QDateTime(QDate(2026, 3, 2), QTime(stunde, minute));
}

ArbeitszeitPhase
phase(ArbeitszeitPhaseTyp typ, const QDateTime &von, std::optional<QDateTime> bis = std::nullopt)
{
    ArbeitszeitPhase p;
    p.typ = typ;
    p.start = von;
    p.ende = bis;
    return p;
}

TEST(ArbeitszeitTag, BruttoUndNettoEinesTagesMitPause)
{
    ArbeitszeitTag tag;
    tag.start = um(8);
    tag.ende = um(16, 30);
    tag.phasen = {phase(ArbeitszeitPhaseTyp::buero, um(8), um(12)),
                  phase(ArbeitszeitPhaseTyp::pause, um(12), um(12, 30)),
                  phase(ArbeitszeitPhaseTyp::aussendienst, um(12, 30), um(16, 30))};
    EXPECT_DOUBLE_EQ(tag.bruttoStunden(), 8.5);
    EXPECT_DOUBLE_EQ(tag.nettoStunden(um(20)), 8.0);
    EXPECT_EQ(tag.arbeitsphasen().size(), 2);
    EXPECT_EQ(tag.pausen().size(), 1);
    EXPECT_FALSE(tag.aktivePhase());
}

TEST(ArbeitszeitTag, LaufenderTagZaehltBisJetzt)
{
    ArbeitszeitTag tag;
    tag.start = um(8);
    tag.phasen = {phase(ArbeitszeitPhaseTyp::buero, um(8), um(10)),
                  phase(ArbeitszeitPhaseTyp::pause, um(10), um(10, 15)),
                  phase(ArbeitszeitPhaseTyp::homeoffice, um(10, 15))};
    EXPECT_DOUBLE_EQ(tag.bruttoStunden(), 0);
    EXPECT_DOUBLE_EQ(tag.nettoStunden(um(11, 15)), 3.0);
    EXPECT_DOUBLE_EQ(tag.nettoStunden(um(12, 15)), 4.0);
    ASSERT_TRUE(tag.aktivePhase());
    EXPECT_EQ(tag.aktivePhase()->typ, ArbeitszeitPhaseTyp::homeoffice);
    // part seconds are cut per phase, not on the sum
    EXPECT_DOUBLE_EQ(tag.nettoStunden(um(11, 15).addMSecs(999)), 3.0);
}

} // namespace
