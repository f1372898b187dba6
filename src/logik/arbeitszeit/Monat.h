#pragma once

#include "models/arbeitszeit/ArbeitszeitTag.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <utility>

// One employee's month: hours by kind of work and the breaks.
namespace monat {

struct Aggregat
{
    // never holds breaks; in the order the kinds first occur
    QList<std::pair<ArbeitszeitPhaseTyp, double>> stundenJeTyp;
    double pausenStunden = 0;
    // days before yesterday still running: they count no open hours until they are corrected
    int offeneTage = 0;

    [[nodiscard]] double netto() const;
    [[nodiscard]] double brutto() const { return netto() + pausenStunden; }
};

// The days whose `datum` lies in `jahrMonat` ("yyyy-MM"); a day belongs wholly to the month it
// began in. A running phase counts up to `jetzt` only while its day is today's or yesterday's,
// a shift that still runs; an older one is a forgotten clock-out and would count for weeks.
[[nodiscard]] Aggregat
berechnen(const QString &jahrMonat, const QList<ArbeitszeitTag> &tage, const QDateTime &jetzt);

} // namespace monat
