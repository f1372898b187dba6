#pragma once

#include <QList>
#include <QString>

struct KundeModel;

// One difference between two versions of a customer, as the change log shows it.
struct KundenDifferenz
{
    QString alt;
    QString feld;
    QString neu;

    bool operator==(const KundenDifferenz &) const = default;
};

namespace kunden {

// The differences of `neu` against `alt` as display texts: 27 fields, then meeting notes,
// contacts and delivery addresses by their ids. Changes that leave the display text as it was
// (a note beyond its 80th character, the time of a day) are no difference.
[[nodiscard]] QList<KundenDifferenz> vergleiche(const KundeModel &neu, const KundeModel &alt);

} // namespace kunden
