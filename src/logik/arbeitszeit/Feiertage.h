#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// German statutory public holidays by federal state. Dates are calendar days (QDate), never
// midnight plus n × 24 h: Easter Sunday often is the day the clocks go forward.
namespace feiertage {

struct Feiertag
{
    QDate datum;
    QString name;

    friend bool operator==(const Feiertag &, const Feiertag &) = default;
};

// Easter Sunday of the Gregorian calendar.
[[nodiscard]] QDate ostersonntag(int jahr);

// The year's holidays of a state, by its two-letter code ("BY", "by"; not trimmed): first the
// nationwide ones, then the state's own. Where two fall on one day the later name wins and the
// day keeps its place. An unknown code gives the nationwide holidays only.
[[nodiscard]] QList<Feiertag> feiertageMap(int jahr, const QString &land);

[[nodiscard]] bool istFeiertag(QDate datum, const QString &land);
// The calendar day of the time as it is given (its own zone); the time of day plays no part.
[[nodiscard]] bool istFeiertag(const QDateTime &zeit, const QString &land);

} // namespace feiertage
