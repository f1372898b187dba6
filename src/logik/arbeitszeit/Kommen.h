#pragma once

#include "models/arbeitszeit/ArbeitszeitTag.h"

#include <QTimeZone>

class Uhr;

namespace kommen {

// A new running day begun now with one phase of `typ`. Its `datum` is the calendar day of the
// moment in `zone`, the company's zone: the day boundary is local midnight, whatever zone the
// clock reports in, so a night shift begun at 23:50 belongs to that evening.
[[nodiscard]] ArbeitszeitTag neuerTag(ArbeitszeitPhaseTyp typ,
                                      const QString &lizenzSchluessel,
                                      const QString &mitarbeiterUid,
                                      const Uhr &uhr,
                                      const QTimeZone &zone);

} // namespace kommen
