/*
 * Declares the anchor and plan hit functions whose addresses the kind table stores. Each signature
 * matches its column in `ElementArtZeile`, so whatever distinguishes two kinds sharing one body is
 * a template argument and not a parameter. The templates have no body here, so every combination
 * in use needs an explicit instantiation in the source file that defines it. The anchor functions
 * return none for an element they cannot find; the hit functions only append to `aus` and leave
 * earlier entries alone.
 */
#pragma once

#include "logik/plan/Ansicht.h"
#include "logik/plan/ElementArten.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"

#include <QList>
#include <QPointF>

#include <optional>

// The kinds' centres and plan hit tests that the rows of `elementArten()` point to
// (`ElementZentren.cpp`, `ElementTreffer.cpp`).
namespace plan::arten {

// Openings follow the architecture, windows before doors before breakthroughs.
inline constexpr int rangFenster = 15;

// a kind's centre in the plan and, where it has one, in a section
std::optional<ObjektZentrum> leuchtePlan(const ProjektModel &p, const ElementRef &ref);
// Stairs and railings have an anchor in the plan only; no section counterpart is declared for
// them.
std::optional<ObjektZentrum> treppePlan(const ProjektModel &p, const ElementRef &ref);
std::optional<ObjektZentrum> aufzugPlan(const ProjektModel &p, const ElementRef &ref);
std::optional<ObjektZentrum> gelaenderPlan(const ProjektModel &p, const ElementRef &ref);
std::optional<ObjektZentrum> stuetzePlan(const ProjektModel &p, const ElementRef &ref);
std::optional<ObjektZentrum> schornsteinPlan(const ProjektModel &p, const ElementRef &ref);
std::optional<ObjektZentrum> schachtPlan(const ProjektModel &p, const ElementRef &ref);
// `liste` names the floor's list to search, which lets furniture and sanitary objects share one
// body.
template <typename T, QList<T> EtageModel::*liste>
std::optional<ObjektZentrum> koerperPlan(const ProjektModel &p, const ElementRef &ref);
// The section variants also need the viewing direction and the view, because their result is in
// screen pixels.
std::optional<ObjektZentrum>
leuchteSchnitt(const ProjektModel &p, const ElementRef &ref, schnitt::Richtung r, const Ansicht &a);
std::optional<ObjektZentrum>
aufzugSchnitt(const ProjektModel &p, const ElementRef &ref, schnitt::Richtung r, const Ansicht &a);
std::optional<ObjektZentrum>
stuetzeSchnitt(const ProjektModel &p, const ElementRef &ref, schnitt::Richtung r, const Ansicht &a);
std::optional<ObjektZentrum> schornsteinSchnitt(const ProjektModel &p,
                                                const ElementRef &ref,
                                                schnitt::Richtung r,
                                                const Ansicht &a);
std::optional<ObjektZentrum>
schachtSchnitt(const ProjektModel &p, const ElementRef &ref, schnitt::Richtung r, const Ansicht &a);
// Openings are the opposite case to stairs: an anchor in a section, none in the plan.
std::optional<ObjektZentrum> oeffnungSchnitt(const ProjektModel &p,
                                             const ElementRef &ref,
                                             schnitt::Richtung r,
                                             const Ansicht &a);
template <typename T, QList<T> EtageModel::*liste>
std::optional<ObjektZentrum>
koerperSchnitt(const ProjektModel &p, const ElementRef &ref, schnitt::Richtung r, const Ansicht &a);

// a kind's plan hit test: what of it lies within `toleranz` of `punkt`, added to `aus`
void brandschutzSymbolTreffer(const TrefferQuelle &q,
                              QPointF punkt,
                              double toleranz,
                              QList<PlanTreffer> &aus);
void uvTreffer(const TrefferQuelle &q, QPointF punkt, double toleranz, QList<PlanTreffer> &aus);
void hkvTreffer(const TrefferQuelle &q, QPointF punkt, double toleranz, QList<PlanTreffer> &aus);
// Takes `toleranz` only to fit the column; stairs and railings use a fixed distance instead.
void treppenTreffer(const TrefferQuelle &q,
                    QPointF punkt,
                    double toleranz,
                    QList<PlanTreffer> &aus);
void gelaenderTreffer(const TrefferQuelle &q,
                      QPointF punkt,
                      double toleranz,
                      QList<PlanTreffer> &aus);
// Adds at most one hit, the nearest opening of the whole floor, while the other tests add
// everything they find.
void oeffnungsTreffer(const TrefferQuelle &q,
                      QPointF punkt,
                      double toleranz,
                      QList<PlanTreffer> &aus);
// Needs `TrefferQuelle::skala`, since a text's box is sized in screen pixels; it adds nothing
// unless the scale is above 0.
void textTreffer(const TrefferQuelle &q, QPointF punkt, double toleranz, QList<PlanTreffer> &aus);
// Lifts and shafts ignore `toleranz`: the point has to lie inside the outline.
void aufzugTreffer(const TrefferQuelle &q, QPointF punkt, double toleranz, QList<PlanTreffer> &aus);
void schachtTreffer(const TrefferQuelle &q,
                    QPointF punkt,
                    double toleranz,
                    QList<PlanTreffer> &aus);
// Reads `TrefferQuelle::leuchten` instead of the stored floor. The argument splits one list into
// two kinds: true yields the exit signs, false all other luminaires.
template <bool rettungszeichen>
void leuchtenTreffer(const TrefferQuelle &q,
                     QPointF punkt,
                     double toleranz,
                     QList<PlanTreffer> &aus);
template <typename T, QList<T> EtageModel::*liste>
void koerperTreffer(const TrefferQuelle &q,
                    QPointF punkt,
                    double toleranz,
                    QList<PlanTreffer> &aus);
// Searches a list held by each room, so the hit's `ortId` is the room id, not the floor id.
template <typename T, QList<T> RaumModel::*liste, ElementArt art>
void raumGeraetTreffer(const TrefferQuelle &q,
                       QPointF punkt,
                       double toleranz,
                       QList<PlanTreffer> &aus);
// `art` is passed separately because it sets both the reference's kind and the fallback label.
template <typename T, QList<T> EtageModel::*liste, ElementArt art>
void punktBauteilTreffer(const TrefferQuelle &q,
                         QPointF punkt,
                         double toleranz,
                         QList<PlanTreffer> &aus);

} // namespace plan::arten
