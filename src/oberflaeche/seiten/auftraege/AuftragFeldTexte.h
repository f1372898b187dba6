#pragma once

#include "models/belege/AuftragModel.h"

#include <QString>

#include <optional>

namespace auftragseite {

// Typing pauses this long before the order is stored, so a burst of keys is one write.
constexpr int autosaveMs = 600;

// What the fields of a line's card show: written when the card is first built and when an
// article is taken over, never reformatted while the user types.
struct FeldTexte
{
    QString menge;
    QString ek;
    QString aufschlag;
    QString vk;
    QString porto;
};

// The texts a line's fields start with, as a German user writes them: quantities without
// trailing zeros ("2", "0,5"), the markup in whole percent ("13" for 12.5, empty for 0); money
// with two decimals after a comma and no thousands dot ("1250,00"), empty for 0.
[[nodiscard]] FeldTexte feldTexte(const AuftragPosition &p);

} // namespace auftragseite
