#pragma once

#include "kern/Ergebnis.h"
#include "logik/pdf/Absender.h"
#include "logik/pdf/Seiten.h"
#include "models/belege/ReklamationModel.h"
#include "models/belege/RetoureModel.h"

#include <QByteArray>

namespace pdf {

// The complaint as a letter to the customer: sender and customer, the title box with number,
// date and references, the main reason and solution, the introduction, the notes meant for
// the customer, the complained lines with their notes, the closing, the greeting and
// "Seite n / m" on every page.
[[nodiscard]] Dokument reklamationDokument(const ReklamationModel &r, const Absender &absender);
[[nodiscard]] Ergebnis<QByteArray> reklamationPdf(const ReklamationModel &r,
                                                  const Absender &absender);

// The return as a letter to the supplier: the same frame with his customer number, the reason
// with the expected credit, and the purchase price of each line.
[[nodiscard]] Dokument retoureDokument(const RetoureModel &r, const Absender &absender);
[[nodiscard]] Ergebnis<QByteArray> retourePdf(const RetoureModel &r, const Absender &absender);

} // namespace pdf
