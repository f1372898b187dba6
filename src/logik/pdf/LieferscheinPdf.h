#pragma once

#include "kern/Ergebnis.h"
#include "logik/pdf/Absender.h"
#include "logik/pdf/Seiten.h"
#include "models/belege/AusgangsLieferscheinModel.h"

#include <QByteArray>

namespace pdf {

// The printed delivery note: its own letterhead (logo block, sender, recipient), title with
// number and delivery date, the shipping line, a differing delivery address, the lines without
// prices, the closing with two signature fields and "Seite n / m" on every page. A sender
// without company and address prints "Absender".
[[nodiscard]] Dokument lieferscheinDokument(const AusgangsLieferscheinModel &note,
                                            const Absender &absender);

// The delivery note as PDF bytes, fonts embedded.
[[nodiscard]] Ergebnis<QByteArray> lieferscheinPdf(const AusgangsLieferscheinModel &note,
                                                   const Absender &absender);

} // namespace pdf
