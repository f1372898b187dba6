#pragma once

#include "kern/Ergebnis.h"
#include "logik/pdf/Absender.h"
#include "logik/pdf/BelegKopfDaten.h"
#include "logik/pdf/Seiten.h"
#include "models/belege/AuftragModel.h"

#include <QByteArray>

namespace pdf {

// The letterhead data of an order confirmation: number, confirmation date, delivery date,
// customer, parties, order data, terms and texts.
[[nodiscard]] BelegKopfDaten kopfAusAuftrag(const AuftragModel &auftrag);

// The printed order confirmation: letterhead, the business-case line, the seven-column
// position table (cancelled lines struck through with their reason), the sums with VAT or the
// tax note, terms and closing.
[[nodiscard]] Dokument auftragDokument(const AuftragModel &auftrag, const Absender &absender);

// The order confirmation as PDF bytes, fonts embedded.
[[nodiscard]] Ergebnis<QByteArray> auftragPdf(const AuftragModel &auftrag,
                                              const Absender &absender);

// "12.50": cents with a decimal point and no thousands separator, as the confirmation prints.
[[nodiscard]] QString auftragBetrag(qint64 cent);
// 2 → "2", 1.5 → "1.50"
[[nodiscard]] QString auftragMenge(double menge);

} // namespace pdf
