#pragma once

#include "models/arbeitszeit/ArbeitszeitTag.h"
#include "models/arbeitszeit/StempelNachtrag.h"

#include <QString>

class Uhr;

// The attendance day that an approved correction request enters.
namespace nachtrag {

// "07:30–16:00 Büro": the span as the employee asked for it, in the request's zone.
[[nodiscard]] QString spanneText(const StempelNachtrag &antrag);

// "8,5 h": whole minutes in hours, one decimal.
[[nodiscard]] QString stunden(qint64 sekunden);
// What a request of `dauerSekunden` shows before it is decided: its hours and, when the
// approval will cut the statutory break from it, the hours the day then counts:
// "8,5 h (8,0 h nach 30 min Pause)", "4,0 h". Whole minutes, as the day is entered.
[[nodiscard]] QString stundenText(qint64 dauerSekunden);

// A closed day with one phase over the requested span and the audit entry of the approval.
// The span is worked time like any clocked day: the statutory break is cut from it when it is
// long enough, so a ten-hour request does not count ten hours of work.
[[nodiscard]] ArbeitszeitTag tagAusAntrag(const StempelNachtrag &antrag,
                                          const QString &entscheiderUid,
                                          const QString &entscheiderName,
                                          const Uhr &uhr);

} // namespace nachtrag
