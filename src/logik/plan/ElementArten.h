#pragma once

#include "logik/plan/Ansicht.h"
#include "logik/plan/Schnitt.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/zeichnen/ElementArt.h"
#include "models/zeichnen/ZeichenArten.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

class QPainter;
struct EtageModel;
struct ProjektModel;

namespace plan {

struct PlanEingabe;
struct SchnittEingabe;

// Where the transform chip floats above a selected element.
struct ObjektZentrum
{
    // In the plan the depth along the plan's y axis in metres (or a fixed value per kind); in a
    // section the height on the screen in pixels.
    double groesse = 0;
    // In the plan metres (y downwards); in a section screen pixels.
    QPointF mitte;

    bool operator==(const ObjektZentrum &) const = default;
};

// The choices the chip offers besides moving.
struct TransformWahl
{
    bool drehen = false;
    bool skalieren = false;

    bool operator==(const TransformWahl &) const = default;
};

// The list a kind's stored records live in; `ElementRef::ortId` names its holder.
enum class ElementAblage {
    // a room's list; `ortId` is the room (or zone) id
    raum,
    // a floor's list; `ortId` is the floor id where the kind keeps one, else empty
    etage,
    // a floor's, a building's or a site's list, found by id alone
    bauwerk,
};

// Which emptying takes a kind's selection with it: the object selections go before every
// other selection, the outline selections take the openings on their walls along, the devices,
// texts and signs go when every element is let go.
enum class Abwahl {
    mitObjekten,
    mitUmrissen,
    mitAllen,
    // roofs, routes and cable strands stay when every element is let go, and go with the
    // drawing's whole selection
    mitBauwerken,
};

// Which of the selections outside the kind table go when a tap selects an element of the kind;
// the kinds it takes along are the row's `nimmtMit`.
enum class Mitnahme {
    // nothing: the element joins what is selected
    nichts,
    // the object selections
    objekte,
    // the object selections and the room outline
    objekteUndRaum,
    // the object selections and the room, building and site outlines
    objekteUndBauwerk,
    // the object selections and every outline
    objekteUndUmrisse,
    // the object selections, every outline and the multi-selection
    umrisseUndMehrfachwahl,
};

// Occasions that empty the selections of some kinds, whatever their `Abwahl`.
enum class AbwahlAnlass {
    // another layer becomes the one drawn on: the devices of the old one go with the outlines
    ebenenwechsel,
    // a tap in a section beside every element: what a section shows goes
    schnittTippen,
};

// What the plan's hit tests look at: the open floor as stored, and the luminaires as the drawing
// state holds them by room (a luminaire placed or moved is on the canvas before its room is
// written back, so the stored floor would find it where it was).
struct TrefferQuelle
{
    const EtageModel *etage = nullptr;
    const QMap<QString, QList<LeuchtenInstanz>> *leuchten = nullptr;
    // screen pixels per drawing unit, for kinds sized on the screen (texts)
    double skala = 1;
};

// One element under a point.
struct PlanTreffer
{
    ElementRef ref;
    // from the point to the element's centre, drawing units; 0 for an element hit by its area,
    // so that those keep their stored order
    double abstand = 0;
    // what the user reads for it ("Leuchte", a stair's own name)
    QString label;
    // the picker's rank and layer where a kind's elements differ (emergency luminaires among
    // the luminaires); 0 and none: the row's
    int rang = 0;
    std::optional<ZeichenEbene> ebene {};

    bool operator==(const PlanTreffer &) const = default;
};

// One element kind: everything that differs from kind to kind, so that the canvas's selection,
// drags, chip and painters read a row instead of switching over kinds. A new kind is a row
// here, its enumerator and its painter. Columns without a function are kinds the chip or that
// painter does not show.
struct ElementArtZeile
{
    ElementArt art;
    const char *name;
    ElementAblage ablage;
    Abwahl abwahl;
    Mitnahme mitnahme = Mitnahme::objekteUndRaum;
    ArtMenge nimmtMit {};
    bool mitEbenenwechsel = false;
    bool mitSchnittTippen = false;
    // In the plan everything turns; this says whether the chip also offers scaling.
    bool skalierbarImPlan = true;
    // In a section only what has a body there turns or stretches.
    TransformWahl imSchnitt {};
    // the section frames the first selected element of the kinds that have this set
    bool rahmtSchnitt = false;
    // The chip's anchor, looked up in the stored project: an element not written back yet has
    // none. In the plan metres, in a section screen pixels through `ansicht`.
    std::optional<ObjektZentrum> (*zentrumPlan)(const ProjektModel &, const ElementRef &) = nullptr;
    std::optional<ObjektZentrum> (*zentrumSchnitt)(const ProjektModel &,
                                                   const ElementRef &,
                                                   schnitt::Richtung,
                                                   const Ansicht &) = nullptr;
    // The plan painter of a kind drawn by the architecture step, with its selection colour and
    // handles; the other kinds have steps of their own in the plan's step table.
    void (*planMaler)(QPainter &, const PlanEingabe &) = nullptr;
    // Appends every element of this kind under a plan point (drawing units). `toleranz` is the
    // pick radius of a finger at the view's scale, in drawing units: kinds small on the screen
    // are hit within it, a sign only within its own edge, a lift by its shaft.
    void (*trefferPlan)(const TrefferQuelle &,
                        QPointF punkt,
                        double toleranz,
                        QList<PlanTreffer> &aus) = nullptr;
    // The picker's rank among overlapping hits, lower first (a sign before a luminaire before
    // the furniture it hangs over before the stair below); the room and its zones come after
    // every element.
    int rangTreffer = 0;
    // The layer whose visibility (and, for the delete tool, whose being active) lets the kind be
    // picked; none: always.
    std::optional<ZeichenEbene> ebene {};
    // only the select tool picks it, the delete tool leaves it
    bool nurAuswahl = false;
    // The kind's profiles in a section, standing on the floor's base line `basis` (drawing
    // units); the section draws the kinds that have one by `rangSchnitt`, lowest first, so that
    // the later ones lie on top.
    void (*schnittProfil)(QPainter &,
                          const SchnittEingabe &,
                          const EtageModel &,
                          double basis) = nullptr;
    int rangSchnitt = 0;
    // Appends the kind's boxes on one floor of a section (section units), each as its profile
    // draws it: the section's object search, its frame and its handles read these. None: nothing
    // of the kind is picked in a section.
    void (*trefferSchnitt)(const schnitt::Eingabe &,
                           const schnitt::Boden &,
                           QList<schnitt::Objekt> &aus) = nullptr;
    // Place in the arrow keys' and the Delete key's order: the first selected kind by this rank
    // is the one the key acts on; 0: the key leaves the kind alone.
    int rangPfeil = 0;
    int rangEntf = 0;
    // The stored element moved by a vector in metres, its whole geometry along; false when it is
    // not on the floor (or has no point to move by).
    bool (*verschiebe)(EtageModel &, const ElementRef &, QPointF deltaM) = nullptr;
    // The stored element taken off the floor; false when it was not there.
    bool (*entferne)(EtageModel &, const ElementRef &) = nullptr;
    // Puts the element as `vorher` held it back at its place; false when it is there already.
    bool (*zurueckSetzen)(EtageModel &, const EtageModel &vorher, const ElementRef &) = nullptr;
    // The red notice with "Rückgängig" after the Delete key removed one, and the name of that
    // undo step; every kind that removes and puts back is removed as a step.
    const char *loeschHinweis = nullptr;
};

inline constexpr std::size_t elementArtAnzahl =
    static_cast<std::size_t>(ElementArt::hintergrundBild) + 1;
static_assert(elementArtAnzahl <= 64, "ArtMenge holds at most 64 kinds");

// The kinds a pick of one element in the 3D view leaves selected: what the 3D view does not
// show as an element (outlines, cable strands, annotations, areas, strips, groups, the image).
inline constexpr ArtMenge artenNebenDenElementen {ElementArt::kabelstrang,
                                                  ElementArt::raum,
                                                  ElementArt::zone,
                                                  ElementArt::gebaeude,
                                                  ElementArt::gelaende,
                                                  ElementArt::bemassung,
                                                  ElementArt::pfeilLinie,
                                                  ElementArt::antipanik,
                                                  ElementArt::stripe,
                                                  ElementArt::leuchtenGruppe,
                                                  ElementArt::hintergrundBild};

// The rows in the order of the kinds: the order the chip looks for a selection and the
// architecture step draws.
[[nodiscard]] const std::array<ElementArtZeile, elementArtAnzahl> &elementArten();
[[nodiscard]] const ElementArtZeile &elementArt(ElementArt art);

// Every element under the point of the kinds `zugelassen` lets through (all without it): by the
// picker's rank, within one rank nearest first, else in the order the kinds and lists hold them.
[[nodiscard]] QList<PlanTreffer>
planTreffer(const TrefferQuelle &quelle,
            QPointF punkt,
            double toleranz,
            const std::function<bool(const PlanTreffer &)> &zugelassen = {});
// The nearest element of one kind under the point; none when nothing of it lies there.
[[nodiscard]] std::optional<ElementRef>
naechsterTreffer(ElementArt art, const TrefferQuelle &quelle, QPointF punkt, double toleranz);

// The chip's anchor of the first selected element, in the order of the kinds, that is found;
// none without a project.
[[nodiscard]] std::optional<ObjektZentrum> objektZentrumPlan(const ElementAuswahl &auswahl,
                                                             const ProjektModel *projekt);
[[nodiscard]] std::optional<ObjektZentrum> objektZentrumSchnitt(const ElementAuswahl &auswahl,
                                                                const ProjektModel *projekt,
                                                                schnitt::Richtung richtung,
                                                                const Ansicht &ansicht);
[[nodiscard]] TransformWahl transformWahlPlan(const ElementAuswahl &auswahl);
[[nodiscard]] TransformWahl transformWahlSchnitt(const ElementAuswahl &auswahl);
// The id of the first selected element a section frames.
[[nodiscard]] std::optional<QString> schnittRahmenId(const ElementAuswahl &auswahl);
// The selected element the arrow keys (or the Delete key) act on: the first by the kinds'
// rank; none when no ranked kind is selected.
[[nodiscard]] std::optional<ElementRef> pfeilZiel(const ElementAuswahl &auswahl);
[[nodiscard]] std::optional<ElementRef> entfZiel(const ElementAuswahl &auswahl);
// Empties the selections of the kinds `abwahl` takes along, and of those before it.
void leere(ElementAuswahl &auswahl, Abwahl abwahl);
void leere(ElementAuswahl &auswahl, AbwahlAnlass anlass);
// A tap's selection of the element: the kinds its row takes along go (the object kinds unless
// it takes nothing, the outline kinds with the outlines), then it takes its kind's place.
void waehle(ElementAuswahl &auswahl, const ElementRef &element);

} // namespace plan
