#pragma once

#include "models/belege/AngebotModel.h"
#include "models/projekt/ProjektModel.h"

#include <QList>

// What a quote made from a planned project takes over besides its positions.
namespace projektzuangebot {

// The lines that carry an amount, headings and subtotals not counted.
[[nodiscard]] int anzahlPositionen(const QList<AngebotPosition> &positionen);
// The project's customer address as one text: street, postcode and town, empty lines dropped.
// The name is the quote's own field; in the address it would print the recipient twice.
[[nodiscard]] QString adresse(const ProjektModel &p);

} // namespace projektzuangebot
