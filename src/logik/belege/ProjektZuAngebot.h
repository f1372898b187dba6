#pragma once

#include "logik/projektseiten/Stueckliste.h"
#include "models/belege/AngebotModel.h"

#include <QList>

// A planned project's bill of materials as quote lines: one heading per group, then one line
// per kind with its count; prices stay open for the user (no article is linked here).
namespace projektzuangebot {

[[nodiscard]] QList<AngebotPosition> positionen(const projektseiten::Stueckliste &s);
// The lines that carry an amount, headings and subtotals not counted.
[[nodiscard]] int anzahlPositionen(const QList<AngebotPosition> &positionen);
// The project's customer address as one text: street, postcode and town, empty lines dropped.
// The name is the quote's own field; in the address it would print the recipient twice.
[[nodiscard]] QString adresse(const ProjektModel &p);

} // namespace projektzuangebot
