#pragma once

#include "models/elemente/LeuchtenInstanz.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/zeichnen/CanvasCommand.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <memory>

class ZeichenZustandNotifier;

// Takes a proposed layout over into a room of the open floor as one undo step: the room's
// general lighting becomes the proposal (or the proposal joins it), while its emergency
// luminaires, exit signs and strip support points stay where they are.
namespace leuchtenvorschlag {

// Whether the proposal takes the place of the room's general lighting or joins it.
enum class Art { ersetzen, hinzufuegen };

// Whether a placement is general lighting a layout proposal may replace.
[[nodiscard]] bool wirdErsetzt(const LeuchtenInstanz &leuchte);

// The step for the room as the drawing state holds it now; none when the floor has no such
// room.
[[nodiscard]] std::unique_ptr<CanvasCommand> command(ZeichenZustandNotifier &notifier,
                                                     const QString &raumId,
                                                     const QList<LeuchtenInstanz> &vorschlag,
                                                     Art art = Art::ersetzen);

// Runs the step; the answer says whether it was stored, so a dialog closes as accepted only
// then. A room that is gone answers `keinZiel` and records nothing.
[[nodiscard]] QFuture<Aenderung> uebernehmen(ZeichenZustandNotifier &notifier,
                                             const QString &raumId,
                                             const QList<LeuchtenInstanz> &vorschlag,
                                             Art art = Art::ersetzen);

} // namespace leuchtenvorschlag
