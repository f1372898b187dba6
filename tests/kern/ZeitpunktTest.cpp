#include "kern/Zeitpunkt.h"

#include "hilfen/TestHilfen.h"
#include "hilfen/TestZone.h"
#include "kern/Ortszeit.h"

#include <QTimeZone>

#include <algorithm>
#include <ctime>
#include <gtest/gtest.h>
#include <random>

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

namespace {

using Zone = TestZone;

// What Qt makes of a local wall-clock time, read the way times were read before the kept
// offsets: a time the change to summer time skips takes the offset of the day before.
qint64 qtLokalMs(const QDate &tag, const QTime &uhr)
{
    const QDateTime zeit(tag, uhr);
    if (zeit.isValid())
        return zeit.toMSecsSinceEpoch();
    const int vorher = QDateTime(tag.addDays(-1), uhr).offsetFromUtc();
    return QDateTime(tag, uhr, QTimeZone::utc()).addSecs(-vorher).toMSecsSinceEpoch();
}

// Whether a wall-clock time (milliseconds on the local clock) is met twice, in the hour a change
// back repeats. Which of the two Qt takes depends on the C library's earlier calls, so there the
// kept offsets are not used and there is nothing stable to compare.
bool mehrdeutig(qint64 uhrMs)
{
    const auto uhrBei = [](qint64 utc) {
        return utc + QDateTime::fromMSecsSinceEpoch(utc, Qt::LocalTime).offsetFromUtc() * 1000LL;
    };
    QList<qint64> treffer;
    for (const qint64 um : {-86'400'000LL, 0LL, 86'400'000LL}) {
        const qint64 versatz = uhrBei(uhrMs + um) - (uhrMs + um);
        const qint64 utc = uhrMs - versatz;
        if (uhrBei(utc) == uhrMs && !treffer.contains(utc))
            treffer << utc;
    }
    return treffer.size() > 1;
}

} // namespace

// Every local time is written, read and converted exactly as Qt does it, on the days the offset
// changes and beside them, before 1970, after 2038, and at random over the years 1–9999, in zones
// with summer time north and south, half-hour changes, negative summer time and a skipped day.
TEST(Zeitpunkt, LokaleZeitenWieQt)
{
    const char *zonen[] = {"Europe/Berlin",
                           "America/New_York",
                           "Australia/Lord_Howe",
                           "Europe/Dublin",
                           "America/St_Johns",
                           "Pacific/Apia",
                           "Asia/Tokyo",
                           "UTC"};
    std::mt19937_64 zufall(46);
    for (const char *name : zonen) {
        SCOPED_TRACE(name);
        const Zone zone(name);
        QList<qint64> augenblicke;
        // Every seven minutes over two days around each change of the zone, 1900–2100, and the
        // same walk over the turn of 1970 and of January 2038.
        const QTimeZone tz(name);
        const auto wechsel =
            tz.transitions(QDateTime(QDate(1900, 1, 1), QTime(0, 0), QTimeZone::utc()),
                           QDateTime(QDate(2100, 1, 1), QTime(0, 0), QTimeZone::utc()));
        QList<qint64> mitten;
        for (const auto &w : wechsel)
            mitten << w.atUtc.toMSecsSinceEpoch();
        mitten
            << 0
            << QDateTime(QDate(2038, 1, 19), QTime(3, 14, 7), QTimeZone::utc()).toMSecsSinceEpoch();
        for (qsizetype i = 0; i < mitten.size(); i += std::max<qsizetype>(1, mitten.size() / 120))
            for (qint64 d = -86'400'000; d <= 86'400'000; d += 17 * 60'000 + 13)
                augenblicke << mitten[i] + d;
        const qint64 erster =
            QDateTime(QDate(1, 1, 2), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
        const qint64 letzter =
            QDateTime(QDate(9999, 12, 30), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
        std::uniform_int_distribution<qint64> ueberall(erster, letzter);
        for (int i = 0; i < 3000; ++i)
            augenblicke << ueberall(zufall);

        int abweichungen = 0;
        for (const qint64 ms : augenblicke) {
            // Written as Qt writes it, with microseconds after the milliseconds.
            const Zeitpunkt z = Zeitpunkt::ausMikrosekunden(ms * 1000 + 7, Zeitpunkt::Form::lokal);
            const QDateTime qt = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
            const QString text = qt.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s) + u"007"_s;
            // Read back as Qt reads the wall-clock time.
            const auto gelesen = Zeitpunkt::ausIso(text);
            const qint64 qtGelesen = qtLokalMs(qt.date(), qt.time()) * 1000 + 7;
            // A local QDateTime's instant, as built from an instant and from its wall clock.
            const QDateTime ausUhr(qt.date(), qt.time());
            // Whether the time is met twice is asked only of a time that differs: it costs six
            // conversions of Qt's, and a time that agrees passes either way. (The wall-clock
            // time below is asked after it, as Qt's answer there follows the C library's last
            // conversions.)
            const bool gleich = z.isoText() == text
                && ((gelesen && gelesen->mikrosekunden() == qtGelesen
                     && Zeitpunkt(qt).mikrosekunden() == qt.toMSecsSinceEpoch() * 1000
                     && Zeitpunkt(ausUhr).mikrosekunden() == ausUhr.toMSecsSinceEpoch() * 1000)
                    || mehrdeutig(ms + qt.offsetFromUtc() * 1000LL));
            // A wall-clock time near this one, also in the hour the change skips or repeats.
            const QDateTime wand = QDateTime::fromMSecsSinceEpoch(
                ms + qt.offsetFromUtc() * 1000LL + 3 * 60'000, QTimeZone::utc());
            const auto wandGelesen = Zeitpunkt::ausIso(wand.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s));
            const bool wandGleich = mehrdeutig(wand.toMSecsSinceEpoch()) ? true
                : !wandGelesen
                ? wand.date().year() < 1 || wand.date().year() > 9999
                : wandGelesen->mikrosekunden() == qtLokalMs(wand.date(), wand.time()) * 1000;
            if ((!gleich || !wandGleich) && ++abweichungen <= 5)
                ADD_FAILURE() << "bei " << ms << ": " << z.isoText().toStdString() << " statt "
                              << text.toStdString() << ", gelesen "
                              << (gelesen ? gelesen->mikrosekunden() : -1) << " statt " << qtGelesen
                              << ", Uhr " << Zeitpunkt(qt).mikrosekunden() << ", "
                              << wand.toString(Qt::ISODateWithMs).toStdString() << " "
                              << (wandGelesen ? wandGelesen->mikrosekunden() : -1) << " statt "
                              << qtLokalMs(wand.date(), wand.time()) * 1000;
        }
        EXPECT_EQ(abweichungen, 0) << "von " << augenblicke.size();
    }
}

// The written forms are read without the pattern; texts beside them still go through it, and
// both give the same.
TEST(Zeitpunkt, GeschriebeneFormenUndNachbarn)
{
    const Zone zone("Europe/Berlin");
    const auto utc = [](int j, int mo, int t, int h, int mi, int s) {
        return QDateTime(QDate(j, mo, t), QTime(h, mi, s), QTimeZone::utc()).toMSecsSinceEpoch()
            * 1000;
    };
    struct Fall
    {
        QString text;
        std::optional<qint64> mikrosekunden;
    };
    const Fall faelle[] = {
        {u"2026-03-05T14:30:00.123Z"_s, utc(2026, 3, 5, 14, 30, 0) + 123000},
        {u"2026-03-05T14:30:00.123456Z"_s, utc(2026, 3, 5, 14, 30, 0) + 123456},
        {u"2026-03-05T14:30:00.123"_s, utc(2026, 3, 5, 13, 30, 0) + 123000},
        {u"2026-07-05T14:30:00.000001"_s, utc(2026, 7, 5, 12, 30, 0) + 1},
        {u"0001-01-01T00:00:00.000Z"_s, utc(1, 1, 1, 0, 0, 0)},
        {u"9999-12-31T23:59:59.999999Z"_s, utc(9999, 12, 31, 23, 59, 59) + 999999},
        {u"1969-12-31T23:59:59.999Z"_s, -1000},
        {u"0000-01-01T00:00:00.000Z"_s, std::nullopt},
        {u"2026-02-29T00:00:00.000Z"_s, std::nullopt},
        {u"2026-03-05T24:00:00.000Z"_s, std::nullopt},
        {u"2026-03-05T14:60:00.000"_s, std::nullopt},
        {u"2026-03-05T14:30:00.12aZ"_s, std::nullopt},
        {u"2026-03-05T14:30:00.1234Z"_s, utc(2026, 3, 5, 14, 30, 0) + 123400},
        {u" 2026-03-05T14:30:00.123Z"_s, utc(2026, 3, 5, 14, 30, 0) + 123000},
        {u"2026-03-05 14:30:00.123Z"_s, utc(2026, 3, 5, 14, 30, 0) + 123000},
        {u"2026-03-05T14:30:00,123Z"_s, utc(2026, 3, 5, 14, 30, 0) + 123000},
        {u"2026-03-05T14:30:00.123z"_s, std::nullopt},
        {u"2026-03-05T14:30:00.123+01:00"_s, utc(2026, 3, 5, 13, 30, 0) + 123000},
        {u"2026-03-29T02:30:00.000"_s, utc(2026, 3, 29, 1, 30, 0)},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        const auto z = Zeitpunkt::ausIso(fall.text);
        ASSERT_EQ(z.has_value(), fall.mikrosekunden.has_value());
        if (z) {
            EXPECT_EQ(z->mikrosekunden(), *fall.mikrosekunden);
        }
    }
}

// A local time as a QDateTime is exactly the one Qt builds from the instant, asked once or again
// (the kept ones), for instants that share a kept place, and after the zone changed: the kept
// times of the old zone are not given out.
TEST(Zeitpunkt, LokaleDatumZeitWieQt)
{
    const auto pruefe = [](const char *name) {
        SCOPED_TRACE(name);
        const QTimeZone tz(name);
        QList<qint64> augenblicke;
        const auto wechsel =
            tz.transitions(QDateTime(QDate(2020, 1, 1), QTime(0, 0), QTimeZone::utc()),
                           QDateTime(QDate(2027, 1, 1), QTime(0, 0), QTimeZone::utc()));
        for (const auto &w : wechsel)
            for (const qint64 d : {-3'600'001LL, -1LL, 0LL, 1LL, 999LL, 16'000LL, 3'600'000LL})
                augenblicke << w.atUtc.toMSecsSinceEpoch() + d;
        augenblicke << 0 << -1 << 1'741'334'400'000;
        for (int runde = 0; runde < 2; ++runde)
            for (const qint64 ms : augenblicke) {
                SCOPED_TRACE(ms);
                const QDateTime qt = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
                const QDateTime z =
                    Zeitpunkt::ausMikrosekunden(ms * 1000 + 5, Zeitpunkt::Form::lokal)
                        .alsDatumZeit();
                ASSERT_EQ(z, qt);
                ASSERT_EQ(z.timeSpec(), Qt::LocalTime);
                ASSERT_EQ(z.offsetFromUtc(), qt.offsetFromUtc());
                ASSERT_EQ(z.toString(Qt::ISODateWithMs), qt.toString(Qt::ISODateWithMs));
                ASSERT_EQ(z.isDaylightTime(), qt.isDaylightTime());
            }
    };
    const qint64 sommer = 1'751'364'000'000; // 2025-07-01 10:00 UTC
    QString berlin;
    {
        const Zone zone("Europe/Berlin");
        pruefe("Europe/Berlin");
        berlin = Zeitpunkt::ausMikrosekunden(sommer * 1000, Zeitpunkt::Form::lokal)
                     .alsDatumZeit()
                     .toString(Qt::ISODate);
    }
    const Zone zone("America/New_York");
    EXPECT_EQ(Zeitpunkt::ausMikrosekunden(sommer * 1000, Zeitpunkt::Form::lokal)
                  .alsDatumZeit()
                  .toString(Qt::ISODate),
              u"2025-07-01T06:00:00"_s);
    EXPECT_EQ(berlin, u"2025-07-01T12:00:00"_s);
    pruefe("America/New_York");
}

TEST(Zeitpunkt, InUtcBehaeltDenAugenblick)
{
    const Zeitpunkt lokal = *Zeitpunkt::ausIso(u"2026-03-05T09:15:00.250"_s);
    ASSERT_EQ(lokal.form(), Zeitpunkt::Form::lokal);
    EXPECT_EQ(lokal.inUtc().mikrosekunden(), lokal.mikrosekunden());
    EXPECT_TRUE(lokal.inUtc().isoText().endsWith(u'Z'));
    EXPECT_FALSE(Zeitpunkt().inUtc().istGueltig());
}
