#pragma once

class QPainter;

namespace plan {

struct PlanEingabe;

// Placed building elements in the plan, in orange when selected and cyan otherwise:
// furniture and sanitary objects (under every installation layer), architecture elements and
// fire-safety signs, with the rotate knob or scale squares of the selected one while the
// matching transform mode is on.
void zeichneMoebelUndSanitaer(QPainter &maler, const PlanEingabe &e);
void zeichneArchitekturElemente(QPainter &maler, const PlanEingabe &e);
void zeichneBrandschutzSymbole(QPainter &maler, const PlanEingabe &e);

} // namespace plan
