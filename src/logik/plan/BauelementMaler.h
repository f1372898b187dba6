#pragma once

class QPainter;

namespace plan {

struct PlanEingabe;

// Placed building elements in the plan, in orange when selected and cyan otherwise:
// furniture and sanitary objects (under every installation layer), architecture elements and
// fire-safety signs, with the rotate knob or scale squares of the selected one while the
// matching transform mode is on.
void zeichneMoebelUndSanitaer(QPainter &maler, const PlanEingabe &e);
// Architecture elements, each kind by its row's painter in the order of the kinds.
void zeichneArchitekturElemente(QPainter &maler, const PlanEingabe &e);
void zeichneSchaechte(QPainter &maler, const PlanEingabe &e);
void zeichneStuetzen(QPainter &maler, const PlanEingabe &e);
void zeichneAufzuege(QPainter &maler, const PlanEingabe &e);
void zeichneTreppen(QPainter &maler, const PlanEingabe &e);
void zeichneSchornsteine(QPainter &maler, const PlanEingabe &e);
void zeichneGelaender(QPainter &maler, const PlanEingabe &e);
void zeichneBrandschutzSymbole(QPainter &maler, const PlanEingabe &e);

} // namespace plan
