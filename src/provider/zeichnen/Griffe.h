#pragma once

#include "models/projekt/ProjektModel.h"
#include "models/zeichnen/ElementArt.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QPointF>
#include <QString>

#include <array>
#include <optional>

class ZeichenZustandNotifier;

// The rotate knob and the four scale squares of a selected piece of furniture, sanitary object,
// column or chimney: where they sit, what a drag of them makes of the element, and the one
// write at the drag's end. Luminaires have their own knob.
namespace griffe {

// Where the project holds the element: a floor's list, or a building's or site's columns.
enum class Halter { etage, gebaeude, grundstueck };

struct GriffZiel
{
    ElementArt art = ElementArt::moebel;
    QString id;
    // the holder's site, building and floor as far as `halter` goes
    projekte::KnotenPfad ort;
    Halter halter = Halter::etage;
    ElementLage lage;

    bool operator==(const GriffZiel &) const = default;
};

// The selected element with handles, as the project stores it, tried in the order furniture,
// sanitary object, column, chimney; a kind whose element is gone gives way to the next. Furniture
// and sanitary objects are found on the floor the selection names, columns on sites, buildings
// and floors in stored order, chimneys only on the open floor.
[[nodiscard]] std::optional<GriffZiel>
auswahlZiel(const ZeichenZustand &zustand,
            const ProjektModel &projekt,
            const std::optional<projekte::KnotenPfad> &etage);

// The rotate knob, in drawing units: out along the element's turn by half its diagonal (at least
// 0.4 m for furniture and sanitary objects, 0.3 m for columns and chimneys, so a small one's knob
// stays clear of it) plus 0.3 m. A 1.2 × 0.5 m table has it 0.95 m out.
[[nodiscard]] double drehgriffAbstandM(ElementArt art, const ElementLage &lage);
[[nodiscard]] QPointF drehgriff(ElementArt art, const ElementLage &lage);
// The scale squares, metres, along the plan's axes whatever the turn, in the order (−x, −y),
// (+x, −y), (−x, +y), (+x, +y).
[[nodiscard]] std::array<QPointF, 4> skalierEcken(const ElementLage &lage);

// The turn that points the element's x axis at the pointer (drawing units), −180 … 180 degrees.
[[nodiscard]] double winkelZumZeiger(QPointF mitteM, QPointF zeiger);
// The rectangle between the fixed corner and the pointer (metres), each side at least 0.05 m.
[[nodiscard]] ElementLage skaliert(const ElementLage &alt, QPointF ankerM, QPointF zeigerM);

// Puts the position, size and turn on the element of that id in the list(s) given.
void lageAnwenden(EtageModel &etage, ElementArt art, const QString &id, const ElementLage &lage);
void lageAnwenden(QList<StuetzeInstanz> &stuetzen, const QString &id, const ElementLage &lage);

// Writes the element's new place, size and turn onto its holder as it is when the write runs, as
// part of the running step.
void lageSchreiben(ZeichenZustandNotifier &n, const GriffZiel &ziel, const ElementLage &lage);

} // namespace griffe
