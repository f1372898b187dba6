#pragma once

#include <QtGlobal>

#include <optional>

// The travel line of an invoice: driven kilometres, the free kilometres taken off, priced per
// kilometre and raised to the minimum charge. Money in cents, distances in metres.
namespace anfahrt {

struct Tarif
{
    qint64 centProKm = 0;
    qint64 mindestCent = 0;
    qint64 freiKm = 0;
    // out and back: every trip counts twice
    bool hinUndZurueck = true;
};

// Straight-line distances are driven as 1.4 times as far.
inline constexpr double umwegFaktor = 1.4;

// The charged amount for `fahrten` trips of `strecke` metres each; nothing for no trip.
[[nodiscard]] std::optional<qint64> preisCent(qint64 streckeMeter, int fahrten, const Tarif &tarif);

} // namespace anfahrt
