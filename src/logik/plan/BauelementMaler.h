#pragma once

#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/GelaenderInstanz.h"
#include "models/elemente/SchachtInstanz.h"
#include "models/elemente/SchornsteinInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/TreppeInstanz.h"

#include <QList>
#include <QRgb>
#include <QString>

class QPainter;
namespace moebelprojektion {
class Projektion;
}

namespace plan {

struct PlanEingabe;
class StempelSpeicher;

// Placed building elements in the plan, in orange when selected and cyan otherwise:
// furniture and sanitary objects (under every installation layer), architecture elements and
// fire-safety signs, with the rotate knob or scale squares of the selected one while the
// matching transform mode is on. With `stempel`, each furniture look is drawn once and blitted.
// With `projektion`, a furniture piece in `e.moebelModelle` shows its model's outline; one whose
// model gives none, and every sanitary object, keeps its symbol.
void zeichneMoebelUndSanitaer(QPainter &maler,
                              const PlanEingabe &e,
                              StempelSpeicher *stempel = nullptr,
                              moebelprojektion::Projektion *projektion = nullptr);
// Architecture elements, each kind by its row's painter in the order of the kinds.
void zeichneArchitekturElemente(QPainter &maler, const PlanEingabe &e);
void zeichneSchaechte(QPainter &maler, const PlanEingabe &e);
void zeichneStuetzen(QPainter &maler, const PlanEingabe &e);
void zeichneAufzuege(QPainter &maler, const PlanEingabe &e);
void zeichneTreppen(QPainter &maler, const PlanEingabe &e);
void zeichneSchornsteine(QPainter &maler, const PlanEingabe &e);
void zeichneGelaender(QPainter &maler, const PlanEingabe &e);
// With `stempel`, each sign look is drawn once and blitted.
void zeichneBrandschutzSymbole(QPainter &maler,
                               const PlanEingabe &e,
                               StempelSpeicher *stempel = nullptr);

// One architecture element in drawing units (50 per metre) in the given line colour; fills take
// the same colour at their opacities. The painter's state is kept.
namespace architektur {
// A flight of n risers has n − 1 tread lines.
[[nodiscard]] int stufenLinien(int steigungen);
// Where the flues of a chimney sit along its width: one in the middle, more evenly spread.
[[nodiscard]] QList<double> zugMitten(int anzahlZuege, double breite);
[[nodiscard]] QString treppenText(TreppenRichtung r);
[[nodiscard]] QString schachtText(SchachtTyp t);
void zeichneTreppe(QPainter &maler, const TreppeInstanz &t, QRgb farbe);
void zeichneSchornstein(QPainter &maler, const SchornsteinInstanz &s, QRgb farbe);
void zeichneGelaender(QPainter &maler, const GelaenderInstanz &g, QRgb farbe);
void zeichneStuetze(QPainter &maler, const StuetzeInstanz &s, QRgb farbe);
void zeichneAufzug(QPainter &maler, const AufzugInstanz &a, QRgb farbe);
void zeichneSchacht(QPainter &maler, const SchachtInstanz &s, QRgb farbe);
} // namespace architektur

} // namespace plan
