#include "logik/arbeitszeit/Kommen.h"

#include "logik/arbeitszeit/AutoPause.h"
#include "plattform/TestUhr.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Kommen, DerTagIstDerOrtskalendertagDesEinstempelns)
{
    const QTimeZone berlin("Europe/Berlin");
    struct Fall
    {
        QDateTime jetzt;
        QString datum;
    };
    const Fall faelle[] = {
        {QDateTime(QDate(2026, 3, 2), QTime(23, 59, 59), berlin), u"2026-03-02"_s},
        {QDateTime(QDate(2026, 3, 3), QTime(0, 0, 30), berlin), u"2026-03-03"_s},
        // a clock reporting in UTC: 23:30 Z on 28 March is 00:30 in Berlin
        {QDateTime(QDate(2026, 3, 28), QTime(23, 30), QTimeZone::utc()), u"2026-03-29"_s},
        // 22:30 Z on 24 October is 00:30 summer time on the 25th, the night of the change back
        {QDateTime(QDate(2026, 10, 24), QTime(22, 30), QTimeZone::utc()), u"2026-10-25"_s},
    };
    for (const Fall &f : faelle) {
        const TestUhr uhr(f.jetzt);
        const ArbeitszeitTag tag =
            kommen::neuerTag(ArbeitszeitPhaseTyp::homeoffice, u"K1"_s, u"uid-7"_s, uhr, berlin);
        EXPECT_EQ(tag.datum, f.datum) << f.jetzt.toString(Qt::ISODate).toStdString();
        ASSERT_EQ(tag.phasen.size(), 1);
        EXPECT_EQ(tag.phasen[0].typ, ArbeitszeitPhaseTyp::homeoffice);
        EXPECT_EQ(tag.phasen[0].start, f.jetzt);
        EXPECT_FALSE(tag.phasen[0].ende);
        EXPECT_EQ(tag.start, f.jetzt);
        EXPECT_FALSE(tag.ende);
        EXPECT_EQ(tag.erstelltAm, f.jetzt);
        EXPECT_EQ(tag.mitarbeiterUid, u"uid-7"_s);
        EXPECT_EQ(tag.lizenzSchluessel, u"K1"_s);
        EXPECT_FALSE(tag.abgeschlossen);
        EXPECT_EQ(tag.syncStatus, ArbeitszeitSyncStatus::pending);
        EXPECT_NE(tag.id, tag.phasen[0].id);
    }
}

TEST(Kommen, NachtschichtInDieSommerzeitAufEinerUhr)
{
    // in at 22:00 on 28 March, out seven hours later, which the wall clock shows as 06:00
    // summer time: the day stays the 28th, and the break is 30 minutes
    const QTimeZone berlin("Europe/Berlin");
    TestUhr uhr(QDateTime(QDate(2026, 3, 28), QTime(22, 0), berlin));
    const ArbeitszeitTag tag =
        kommen::neuerTag(ArbeitszeitPhaseTyp::aussendienst, u"K1"_s, u"uid-7"_s, uhr, berlin);
    uhr.vorspulen(7 * 3600 * 1000);
    ASSERT_EQ(uhr.jetzt().toTimeZone(berlin).time(), QTime(6, 0));
    const auto [ende, minuten] = autopause::tagBeenden(tag, uhr);
    EXPECT_EQ(ende.datum, u"2026-03-28"_s);
    EXPECT_EQ(minuten, 30);
    EXPECT_DOUBLE_EQ(ende.bruttoStunden(), 7.0);
    EXPECT_DOUBLE_EQ(ende.nettoStunden(uhr.jetzt()), 6.5);
}

} // namespace
