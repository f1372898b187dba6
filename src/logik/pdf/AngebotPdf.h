#pragma once

#include "kern/Ergebnis.h"
#include "logik/pdf/Absender.h"
#include "logik/pdf/BelegKopfDaten.h"
#include "logik/pdf/Seiten.h"
#include "models/belege/AngebotModel.h"

#include <QByteArray>

namespace pdf {

// The letterhead data of a quote: number, date, validity, customer, parties, order data,
// terms and texts.
[[nodiscard]] BelegKopfDaten kopfAusAngebot(const AngebotModel &angebot);

// The printed quote: letterhead, the header notes meant for the customer, the position table
// with headings and running subtotals, the sums with VAT or the tax note, terms and closing.
[[nodiscard]] Dokument angebotDokument(const AngebotModel &angebot, const Absender &absender);

// The quote as PDF bytes, fonts embedded.
[[nodiscard]] Ergebnis<QByteArray> angebotPdf(const AngebotModel &angebot,
                                              const Absender &absender);

} // namespace pdf
