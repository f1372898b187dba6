#pragma once

#include "logik/belege/AuftragFolgebelege.h"
#include "models/belege/AnfrageModel.h"
#include "models/belege/AuftragModel.h"
#include "models/belege/BestellungModel.h"
#include "models/lieferanten/LieferantModel.h"

#include <QDateTime>

// Purchase-order drafts from the documents that already name what is to be bought. Only the
// notes meant for the supplier travel, each with a new id and the purchase order's tag alone;
// number, owner and company key are the store's.
namespace bestellung {

// One draft to the group's supplier (`lieferant` may be missing: the draft then carries the id
// alone), with the order's project, dates, references and delivery address.
[[nodiscard]] BestellungModel ausAuftragsGruppe(const AuftragModel &auftrag,
                                                const BestellGruppe &gruppe,
                                                const LieferantModel *lieferant,
                                                const QDateTime &jetzt);

// One draft to the inquiry's supplier with every line but headings, subtotals and the blank
// row, also those not asked for.
[[nodiscard]] BestellungModel ausAnfrage(const AnfrageModel &anfrage, const QDateTime &jetzt);

} // namespace bestellung
