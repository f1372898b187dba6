#pragma once

#include "models/belege/EingangsRechnungModel.h"
#include "models/belege/RechnungModel.h"

#include <QDateTime>
#include <QList>
#include <QString>

// What the dunning overview lists in either direction. Level 0 means every level; 1 to 3 keeps
// exactly that level. Both lists are sorted by due date, earliest first, undated last.
namespace mahnuebersicht {

// Our invoices that are dunned, or overdue and neither paid nor cancelled.
[[nodiscard]] QList<RechnungModel>
ausgehend(const QList<RechnungModel> &rechnungen, int stufe, const QDateTime &jetzt);
// Supplier invoices the supplier has dunned, or overdue and still open.
[[nodiscard]] QList<EingangsRechnungModel>
eingehend(const QList<EingangsRechnungModel> &rechnungen, int stufe, const QDateTime &jetzt);

// "überfällig" before the first letter, else "M1" … "M3".
[[nodiscard]] QString marke(qint64 stufe);
// The amount still open, dunning fees left out.
[[nodiscard]] qint64 offen(const RechnungModel &r);
[[nodiscard]] qint64 offen(const EingangsRechnungModel &r);
// "RE-2026-0000001 · fällig 01.03.2026"
[[nodiscard]] QString zeile(const RechnungModel &r);
// "ER-2026-0001 · Lief.-Nr 4711 · fällig 01.03.2026"
[[nodiscard]] QString zeile(const EingangsRechnungModel &r);

} // namespace mahnuebersicht
