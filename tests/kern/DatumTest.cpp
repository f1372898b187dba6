#include "kern/Datum.h"

#include "hilfen/TestHilfen.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Datum, IsoRundreise)
{
    const QDateTime lokal(QDate(2026, 3, 5), QTime(14, 30, 0, 7));
    EXPECT_EQ(datum::isoText(lokal), u"2026-03-05T14:30:00.007"_s);
    EXPECT_EQ(datum::ausIso(datum::isoText(lokal)), lokal);
    const QDateTime utc(QDate(2026, 3, 5), QTime(14, 30), QTimeZone::utc());
    EXPECT_EQ(datum::isoText(utc), u"2026-03-05T14:30:00.000Z"_s);
    EXPECT_EQ(datum::ausIso(datum::isoText(utc)), utc);
    EXPECT_EQ(datum::isoText(QDate(2026, 12, 1)), u"2026-12-01"_s);
}

TEST(Datum, LiestAlleGespeichertenFormen)
{
    struct Fall
    {
        QString text;
        std::optional<QDateTime> soll;
    };
    const QDate tag(2024, 2, 29);
    const Fall faelle[] = {
        {u"2024-02-29"_s, QDateTime(tag, QTime(0, 0))},
        {u"2024-02-29T08:15"_s, QDateTime(tag, QTime(8, 15))},
        {u"2024-02-29T08:15:30.123456"_s, QDateTime(tag, QTime(8, 15, 30, 123))},
        {u"2024-02-29 08:15:30"_s, QDateTime(tag, QTime(8, 15, 30))},
        {u"2024-02-29T08:15:30Z"_s, QDateTime(tag, QTime(8, 15, 30), QTimeZone::utc())},
        {u"2024-02-29T08:15:30+01:00"_s, QDateTime(tag, QTime(7, 15, 30), QTimeZone::utc())},
        {u"2023-02-29"_s, std::nullopt},
        {u"2024-02-29T25:00"_s, std::nullopt},
        {u"29.02.2024"_s, std::nullopt},
        {u""_s, std::nullopt},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        const auto ist = datum::ausIso(fall.text);
        ASSERT_EQ(ist.has_value(), fall.soll.has_value());
        if (ist) {
            EXPECT_EQ(ist->toMSecsSinceEpoch(), fall.soll->toMSecsSinceEpoch());
        }
    }
}

TEST(Datum, Anzeige)
{
    EXPECT_EQ(datum::anzeige(QDate(2026, 3, 5)), u"05.03.2026"_s);
    EXPECT_EQ(datum::anzeige(QDate()), QString());
    EXPECT_EQ(datum::anzeigeMitUhrzeit(QDateTime(QDate(2026, 3, 5), QTime(7, 4))),
              u"05.03.2026 07:04"_s);
    EXPECT_EQ(datum::ausAnzeige(u"5.3.2026"_s), QDate(2026, 3, 5));
    EXPECT_EQ(datum::ausAnzeige(u"31.04.2026"_s), std::nullopt);
    EXPECT_EQ(datum::kuerzel(QDate(2026, 3, 5)), u"20260305"_s);
}
