#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>

// A point in time to the microsecond. Change times decide which copy of a project wins, and
// other machines write them with six fraction digits; QDateTime keeps three, so a time read into
// a QDateTime and written back would become earlier and lose the next comparison. It remembers
// whether it was given in local time, so that it is written back in the form it was read.
class Zeitpunkt
{
public:
    enum class Form {
        // written with "Z"
        utc,
        // written as the local wall-clock time, without a zone
        lokal,
    };

    // No time; earlier than every time.
    Zeitpunkt() = default;
    // Converts without loss: a QDateTime holds whole milliseconds. Local times stay local, every
    // other time is written in UTC. An invalid QDateTime gives no time.
    Zeitpunkt(const QDateTime &zeit); // NOLINT(google-explicit-constructor): widening, lossless
    [[nodiscard]] static Zeitpunkt ausMikrosekunden(qint64 mikrosekunden, Form form = Form::utc);

    [[nodiscard]] bool istGueltig() const { return m_gueltig; }
    // Since 1970-01-01T00:00:00Z; 0 when there is no time.
    [[nodiscard]] qint64 mikrosekunden() const { return m_mikrosekunden; }
    [[nodiscard]] Form form() const { return m_form; }

    // For display and for APIs that take a QDateTime; the microseconds are cut off.
    [[nodiscard]] QDateTime alsDatumZeit() const;
    [[nodiscard]] Zeitpunkt plusMikrosekunden(qint64 mikrosekunden) const;
    [[nodiscard]] Zeitpunkt plusSekunden(qint64 sekunden) const;
    // The same time, written with "Z": a time without zone is read by another machine as its
    // own wall clock. No time stays none.
    [[nodiscard]] Zeitpunkt inUtc() const;

    // "2026-03-05T14:30:00.123Z" in UTC, without "Z" in local time; three more digits only when
    // the microseconds are not zero ("…00.123456Z"). Empty when there is no time.
    [[nodiscard]] QString isoText() const;
    // Every ISO form this and earlier builds wrote: date only, with or without seconds, fractions
    // of up to nine digits (the seventh and later are cut), "Z" or an offset of at most ±14:00.
    // Nothing when the text is no such time or when the time would be written with a year
    // outside 1–9999, which no reader accepts.
    [[nodiscard]] static std::optional<Zeitpunkt> ausIso(const QString &text);

    friend bool operator==(const Zeitpunkt &a, const Zeitpunkt &b)
    {
        return a.m_gueltig == b.m_gueltig && a.m_mikrosekunden == b.m_mikrosekunden;
    }
    friend std::strong_ordering operator<=>(const Zeitpunkt &a, const Zeitpunkt &b)
    {
        if (a.m_gueltig != b.m_gueltig)
            return a.m_gueltig <=> b.m_gueltig;
        return a.m_mikrosekunden <=> b.m_mikrosekunden;
    }

private:
    qint64 m_mikrosekunden = 0;
    bool m_gueltig = false;
    Form m_form = Form::utc;
};
