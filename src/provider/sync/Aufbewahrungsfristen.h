#pragma once

#include <QDateTime>
#include <QString>

// Statutory retention of business records: when it ends, and the notice a store shows when it
// refuses to delete a record still under it.
namespace aufbewahrungsfristen {

struct AufbewahrungsRegel
{
    // counted from the end of the record's year
    int jahre = 0;
    QString paragraph;
    QString beschreibung;

    bool operator==(const AufbewahrungsRegel &) const = default;
};

// Booking records: 10 years.
[[nodiscard]] AufbewahrungsRegel buchungsbelegRegel();
// 31 December, 23:59:59 local time, of the record's year plus the rule's years.
[[nodiscard]] QDateTime aufbewahrungEnde(const QDateTime &datum);
[[nodiscard]] QString aufbewahrungsHinweis(const QDateTime &datum);

} // namespace aufbewahrungsfristen
