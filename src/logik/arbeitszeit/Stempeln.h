#pragma once

#include "models/arbeitszeit/ArbeitszeitTag.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include <optional>

// The time clock's steps on one day, as pure functions of the day and the moment: the store
// writes what they return. A closed day never changes.
namespace stempeln {

enum class Zustand { keiner, laeuft, beendet, abgeschlossen };
[[nodiscard]] Zustand zustand(const std::optional<ArbeitszeitTag> &tag);

// Ends the running phase at `jetzt` and starts one of `typ`; a day that ended is resumed, so a
// clock-out pressed too early loses no stamp: the gap between is no work.
[[nodiscard]] std::optional<ArbeitszeitTag>
phaseWechseln(const ArbeitszeitTag &tag, ArbeitszeitPhaseTyp typ, const QDateTime &jetzt);
// Starts a break, or ends the running one and resumes the work type before it (office when
// the break came first).
[[nodiscard]] std::optional<ArbeitszeitTag> pauseUmschalten(const ArbeitszeitTag &tag,
                                                            const QDateTime &jetzt);
// Whole seconds of the work phases; a running one counts up to `jetzt`.
[[nodiscard]] qint64 nettoSekunden(const ArbeitszeitTag &tag, const QDateTime &jetzt);
[[nodiscard]] qint64 pausenSekunden(const ArbeitszeitTag &tag, const QDateTime &jetzt);
[[nodiscard]] qint64 bruttoSekunden(const ArbeitszeitTag &tag, const QDateTime &jetzt);
// Net minutes, halves away from zero.
[[nodiscard]] qint64 nettoMinuten(const ArbeitszeitTag &tag);

// Yesterday's date text when yesterday ended in field work and today holds field work: an
// overnight trip that may be claimed.
[[nodiscard]] std::optional<QString> uebernachtAuswaerts(const ArbeitszeitTag &heute,
                                                         const QList<ArbeitszeitTag> &tage);

[[nodiscard]] std::optional<QDate> datumVon(const ArbeitszeitTag &tag);

} // namespace stempeln
