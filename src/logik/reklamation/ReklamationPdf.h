#pragma once

#include "kern/Ergebnis.h"
#include "logik/pdf/Absender.h"
#include "logik/pdf/BelegPapier.h"
#include "models/belege/ReklamationModel.h"
#include "models/belege/RetoureModel.h"

#include <QByteArray>

namespace pdf {

// The complaint as a letter to the customer on the document frame: its head as every paper
// prints it, the references beside the date, the main reason and solution, the complained
// lines with their notes and the value credited, the notes meant for the customer.
[[nodiscard]] BelegPapier<ReklamationModel> reklamationPapier();
[[nodiscard]] Ergebnis<QByteArray> reklamationPdf(const ReklamationModel &r,
                                                  const Absender &absender);

// The return as a letter to the supplier: the same frame addressed to him with the customer
// number he keeps us under, the reason with the expected credit, and each line's purchase price.
[[nodiscard]] BelegPapier<RetoureModel> retourePapier();
[[nodiscard]] Ergebnis<QByteArray> retourePdf(const RetoureModel &r, const Absender &absender);

} // namespace pdf
