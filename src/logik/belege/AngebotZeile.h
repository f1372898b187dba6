#pragma once

#include "models/belege/AngebotModel.h"
#include "models/belege/BestellEinheit.h"

#include <QString>

// What a quote line's tile writes into its line. A field's text is read when the user leaves
// it after typing; a text that does not read leaves the line as it was and says why, so no
// unreadable price is ever taken as 0.
namespace angebotzeile {

enum class Feld { menge, ek, aufschlag, vk, porto, zeilentext };

// The texts a field is filled with: money as "12,50", the quantity whole ("3") or with two
// decimals ("2,50"), the markup in whole percent ("33" for 33,33 %).
[[nodiscard]] QString text(const AngebotPosition &p, Feld feld);

struct Uebernahme
{
    AngebotPosition position;
    // why the text was not taken; empty when it was (or changed nothing)
    QString abgelehnt;
};

// The line once `text` is committed in `feld`. A purchase price keeps a sale price fixed by
// hand and releases none; a markup releases it; a sale price above 0 fixes it and works the
// markup back from the purchase price (unchanged without one); a sale price of 0 or less is
// not taken. The line stays as it is where the value equals the line's.
[[nodiscard]] Uebernahme uebernimm(const AngebotPosition &p, Feld feld, const QString &text);

// The order unit chosen: stored by its key, the line's unit becomes its short label.
[[nodiscard]] AngebotPosition mitBestellEinheit(AngebotPosition p, BestellEinheit e);
// The lock of the sale price: closed it fixes the price the line has now, open it lets the
// price follow purchase price and markup again.
[[nodiscard]] AngebotPosition mitVkSperre(AngebotPosition p, bool fest);

} // namespace angebotzeile
