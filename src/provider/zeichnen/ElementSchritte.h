#pragma once

#include "models/projekt/EtageModel.h"
#include "models/zeichnen/ElementArt.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektOperationen.h"

#include <QFuture>
#include <QPointF>
#include <QString>

#include <optional>

class ZeichenZustandNotifier;

// Removing and nudging one stored element of the open floor, each as one step of the undo stack,
// for every kind whose row of the element-kind table moves, removes and puts back: placing them
// is a step, so taking one away or moving it by the keys must be one too, or Undo takes back an
// older unrelated step and the element stays lost. Luminaires and openings have operations of
// their own.
namespace zeichnen {

// Puts a new element on the floor `etage` as the step `name`: `mit` is the floor's list with
// the element at its end, where putting back puts it. Undo takes it off again and clears its
// selection.
QFuture<Aenderung> elementSetzen(ZeichenZustandNotifier &n,
                                 const QString &name,
                                 projekte::KnotenPfad etage,
                                 ElementRef ref,
                                 EtageModel mit);
// Takes the element off the floor and clears its selection; none when it is not on the open
// floor (selected on another floor, or gone), so nothing was written and nothing is to be told.
[[nodiscard]] std::optional<QFuture<Aenderung>> elementEntfernen(ZeichenZustandNotifier &n,
                                                                 const ElementRef &ref);
// Moves the element by `deltaM` metres, its whole geometry along; Undo puts it back exactly as it
// was. False when nothing moved.
bool elementVerschieben(ZeichenZustandNotifier &n, const ElementRef &ref, QPointF deltaM);

} // namespace zeichnen
