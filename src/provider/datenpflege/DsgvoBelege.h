#pragma once

#include "models/belege/AngebotModel.h"
#include "models/belege/AuftragModel.h"
#include "models/belege/RechnungModel.h"
#include "provider/datenpflege/DsgvoAuskunft.h"

#include <QDateTime>
#include <QList>

namespace datenpflege {

// The quotes, orders and invoices as a data-portability report lists them: what they say about
// the customer (number, state, dates, his name, address, contact, mail and phone), not the
// company's own prices and notes. Each carries the state its page shows at `jetzt`.
[[nodiscard]] QList<DsgvoBeleg> belegeFuerAuskunft(const QList<AngebotModel> &angebote,
                                                   const QList<AuftragModel> &auftraege,
                                                   const QList<RechnungModel> &rechnungen,
                                                   const QDateTime &jetzt);

} // namespace datenpflege
