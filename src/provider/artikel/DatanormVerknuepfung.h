#pragma once

#include "models/belege/AngebotModel.h"

#include <QFuture>
#include <QList>

#include <functional>

class DatanormQuelle;
class QObject;

// Links the quote lines a bill of materials made, which carry only their source's article
// number, to own articles through the wholesalers' DATANORM catalogue: one line after another,
// each search and each own article in a worker and the steps between on `kontext`'s thread, so
// the page stays responsive and an own article made for one line is found by the next. A
// line's failure leaves that line; the future ends with all lines in their order (and fails
// only when `kontext` goes first).
namespace datanormverknuepfung {

// after each line: lines done, lines in all
using Fortschritt = std::function<void(qsizetype fertig, qsizetype gesamt)>;

[[nodiscard]] QFuture<QList<AngebotPosition>> verknuepfe(DatanormQuelle &quelle,
                                                         const QList<AngebotPosition> &zeilen,
                                                         QObject *kontext,
                                                         Fortschritt fortschritt = {});

// How many lines the lookup works on: those with a source number and no own article.
[[nodiscard]] qsizetype mitQuellNummer(const QList<AngebotPosition> &zeilen);

} // namespace datanormverknuepfung
