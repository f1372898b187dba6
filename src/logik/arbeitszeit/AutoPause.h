#pragma once

#include "models/arbeitszeit/ArbeitszeitTag.h"

class Uhr;

// The statutory break of the German working-time act (§ 4): a day of more than 6 hours from
// clock-in to clock-out needs 30 minutes of break, one of more than 9 hours 45 minutes. What
// was not taken is cut from the end of the day's last work.
namespace autopause {

inline constexpr qint64 sechsStunden = 6 * 3600;
inline constexpr qint64 neunStunden = 9 * 3600;
inline constexpr auto notiz = u"Auto-Pause (ArbZG §4)";

// The break a day of `spanneSekunden` from clock-in to clock-out must hold: none up to six
// hours, 30 minutes up to nine hours, else 45 minutes.
[[nodiscard]] qint64 pflichtSekunden(qint64 spanneSekunden);

struct Ergebnis
{
    ArbeitszeitTag tag;
    // The required minutes (30 or 45) when a break was inserted, else 0.
    int minuten = 0;
};

// The break the day still lacks, inserted with one audit entry; the day as it is when it
// needs none or has no start or end.
[[nodiscard]] Ergebnis einfuegen(const ArbeitszeitTag &tag, const Uhr &uhr);

// Clocking out now: every running phase ends, the day ends, and the break is inserted. A closed
// day stays as it is; a day that had already ended gets the new end.
[[nodiscard]] Ergebnis tagBeenden(const ArbeitszeitTag &tag, const Uhr &uhr);

} // namespace autopause
