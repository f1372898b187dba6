#pragma once

#include "kern/Ergebnis.h"
#include "logik/pdf/Absender.h"
#include "logik/pdf/AngebotPdf.h"
#include "logik/pdf/BelegKopfDaten.h"
#include "logik/pdf/BelegPapier.h"
#include "logik/pdf/Seiten.h"
#include "models/belege/AuftragModel.h"

#include <QByteArray>

namespace pdf {

// The order confirmation's paper: the head's every printed part, the delivery date beside the
// date, the business-case line, the position table and the sums. A line taken from a quote
// links its own article without carrying its number: `artikel` gives the number the quote
// printed, so both papers name the same article.
[[nodiscard]] BelegPapier<AuftragModel> auftragPapier(const AngebotArtikelListe &artikel = {});

} // namespace pdf
