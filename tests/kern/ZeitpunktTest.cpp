#include "kern/Zeitpunkt.h"

#include "hilfen/TestHilfen.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Zeitpunkt, MikrosekundenBleibenErhalten)
{
    struct Fall
    {
        QString text;
        qint64 mikrosekundenImTag;
        QString geschrieben;
    };
    // 2026-03-05T00:00:00Z
    const qint64 tag =
        QDateTime(QDate(2026, 3, 5), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch() * 1000;
    const qint64 uhr = (14 * 3600 + 30 * 60) * 1'000'000LL;
    const Fall faelle[] = {
        {u"2026-03-05T14:30:00.123456Z"_s, uhr + 123456, u"2026-03-05T14:30:00.123456Z"_s},
        {u"2026-03-05T14:30:00.123Z"_s, uhr + 123000, u"2026-03-05T14:30:00.123Z"_s},
        {u"2026-03-05T14:30:00.000001Z"_s, uhr + 1, u"2026-03-05T14:30:00.000001Z"_s},
        {u"2026-03-05T14:30:00.1234567Z"_s, uhr + 123456, u"2026-03-05T14:30:00.123456Z"_s},
        {u"2026-03-05T14:30Z"_s, uhr, u"2026-03-05T14:30:00.000Z"_s},
        {u"2026-03-05T15:30:00,5+01:00"_s, uhr + 500000, u"2026-03-05T14:30:00.500Z"_s},
        {u"2026-03-05T13:00:00.000250-0130"_s, uhr + 250, u"2026-03-05T14:30:00.000250Z"_s},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        const auto z = Zeitpunkt::ausIso(fall.text);
        ASSERT_TRUE(z);
        EXPECT_EQ(z->mikrosekunden(), tag + fall.mikrosekundenImTag);
        EXPECT_EQ(z->isoText(), fall.geschrieben);
        EXPECT_EQ(Zeitpunkt::ausIso(z->isoText()), z);
    }
}

TEST(Zeitpunkt, VergleichUndQDateTime)
{
    const auto a = *Zeitpunkt::ausIso(u"2026-03-05T14:30:00.123456Z"_s);
    const auto b = *Zeitpunkt::ausIso(u"2026-03-05T14:30:00.123457Z"_s);
    // A QDateTime cannot tell these two apart; the change times must.
    EXPECT_EQ(a.alsDatumZeit(), b.alsDatumZeit());
    EXPECT_LT(a, b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.plusMikrosekunden(1), b);
    EXPECT_LT(Zeitpunkt(), a);
    EXPECT_EQ(Zeitpunkt(QDateTime()), Zeitpunkt());
    EXPECT_EQ(Zeitpunkt().isoText(), QString());

    // Local times stay local, and compare by the instant.
    const QDateTime lokal(QDate(2026, 3, 5), QTime(9, 15, 0, 250));
    const Zeitpunkt z(lokal);
    EXPECT_EQ(z.form(), Zeitpunkt::Form::lokal);
    EXPECT_EQ(z.isoText(), u"2026-03-05T09:15:00.250"_s);
    EXPECT_EQ(z.alsDatumZeit(), lokal);
    EXPECT_EQ(z.alsDatumZeit().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(z, Zeitpunkt(lokal.toUTC()));
    EXPECT_EQ(z.plusSekunden(60), Zeitpunkt(lokal.addSecs(60)));

    // Before 1970 the microseconds are cut towards the earlier millisecond.
    const Zeitpunkt vorher = Zeitpunkt::ausMikrosekunden(-1);
    EXPECT_EQ(vorher.alsDatumZeit().toMSecsSinceEpoch(), -1);
    EXPECT_EQ(vorher.isoText(), u"1969-12-31T23:59:59.999999Z"_s);
}
