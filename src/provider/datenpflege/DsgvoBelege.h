#pragma once

#include "models/belege/AngebotModel.h"
#include "models/belege/AuftragModel.h"
#include "models/belege/RechnungModel.h"
#include "provider/datenpflege/DsgvoAuskunft.h"

#include <QList>

namespace datenpflege {

// The quotes, orders and invoices as a data-portability report lists them: what they say about
// the customer (number, state, dates, his name, address, contact, mail and phone), not the
// company's own prices and notes.
[[nodiscard]] QList<DsgvoBeleg> belegeFuerAuskunft(const QList<AngebotModel> &angebote,
                                                   const QList<AuftragModel> &auftraege,
                                                   const QList<RechnungModel> &rechnungen);

} // namespace datenpflege
