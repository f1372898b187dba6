#pragma once

#include "models/belege/BestellungModel.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// What the purchase-order list keeps. The filters combine; a range holds both its days whole.
namespace bestellung {

struct ListenFilter
{
    std::optional<BestellungStatus> status = {};
    // without a signed-in user it keeps everything
    bool nurMeine = false;
    std::optional<QDate> von = {};
    std::optional<QDate> bis = {};
    QString suche = {};
};

// Positions in `liste` of the orders the filter keeps, newest order date first. Positions, not
// copies: the list reruns on every keystroke over thousands of orders.
[[nodiscard]] QList<qsizetype>
filtere(const QList<BestellungModel> &liste, const ListenFilter &f, const QString &nutzerId);

// "03.03. – 14.04.", or "Datum" without a range
[[nodiscard]] QString zeitraumText(const std::optional<QDate> &von,
                                   const std::optional<QDate> &bis);

// The picker's first day when no range is set: the same day number a month back, a day the
// shorter month lacks running on into the next (31 March gives 3 March, not 28 February).
[[nodiscard]] QDate zeitraumVorschlagVon(const QDate &heute);

} // namespace bestellung
