#pragma once

#include "models/belege/EingangsRechnungModel.h"

#include <QDate>
#include <QList>
#include <QString>

// The incoming-invoice list's filter and order, and what its export period starts with.
namespace eingangsliste {

// The places in `alle` of the invoices kept, newest invoice date first: with `nurOffen` only
// the open ones; a search (trimmed, any letter case) in the own number, the supplier's number
// or the supplier's name.
[[nodiscard]] QList<qsizetype>
filtere(const QList<EingangsRechnungModel> &alle, const QString &suche, bool nurOffen);

// The first day of the calendar quarter `heute` lies in.
[[nodiscard]] QDate quartalsBeginn(const QDate &heute);

} // namespace eingangsliste
