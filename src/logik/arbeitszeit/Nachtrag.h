#pragma once

#include "models/arbeitszeit/ArbeitszeitTag.h"
#include "models/arbeitszeit/StempelNachtrag.h"

#include <QString>

class Uhr;

// The attendance day that an approved correction request enters.
namespace nachtrag {

// "07:30–16:00 Büro": the span as the employee asked for it, in the request's zone.
[[nodiscard]] QString spanneText(const StempelNachtrag &antrag);

// A closed day with one phase over the requested span and the audit entry of the approval.
// The span is worked time like any clocked day: the statutory break is cut from it when it is
// long enough, so a ten-hour request does not count ten hours of work.
[[nodiscard]] ArbeitszeitTag tagAusAntrag(const StempelNachtrag &antrag,
                                          const QString &entscheiderUid,
                                          const QString &entscheiderName,
                                          const Uhr &uhr);

} // namespace nachtrag
