#pragma once

#include "plattform/cloud/CloudWert.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace datenpflege {

// A kind of business document as data maintenance sees it: its cloud collection (also the
// `belegTyp` of the cloud functions), label, retention years, date field and symbol.
struct BelegArt
{
    QString belegTyp;
    QString label;
    int jahre = 10;
    QString datumsFeld;
    QString symbol;
};

// The nine kinds of the documents tab, in the order of their cards.
[[nodiscard]] const QList<BelegArt> &belegArten();
// Every kind a person's documents can be of: the nine, complaints and returns.
[[nodiscard]] const QList<BelegArt> &alleBelegArten();
[[nodiscard]] const BelegArt *belegArt(const QString &belegTyp);

// The document's date as local time: the kind's field, else where the area stores keep it; a
// cloud timestamp or ISO-8601 text. Anything else: none.
[[nodiscard]] std::optional<QDateTime> belegDatum(const CloudMap &daten, const BelegArt &art);
// 31 December of the year of `datum` plus `jahre`, 23:59:59 local time.
[[nodiscard]] QDateTime aufbewahrungsEnde(const QDateTime &datum, int jahre);
// Strictly after the end of the retention; an undated document is kept.
[[nodiscard]] bool
fristAbgelaufen(const std::optional<QDateTime> &datum, int jahre, const QDateTime &jetzt);

} // namespace datenpflege
