#pragma once

#include "logik/plan/Ansicht.h"
#include "logik/plan/Isolux.h"
#include "logik/plan/KabelMaler.h"
#include "models/elemente/BemassungInstanz.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/PfeilLinieInstanz.h"
#include "models/elemente/SensorInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/VerteilerdoseInstanz.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/HintergrundBildModel.h"
#include "models/projekt/WandOeffnung.h"
#include "models/projekt/WandauslassInstanz.h"
#include "models/zeichnen/ElementArt.h"
#include "models/zeichnen/ZeichenArten.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class PiktogrammCache;
struct Mesh3D;

namespace plan {

// The drawing state's layers, tools and handle modes.
using Ebene = ZeichenEbene;
using Werkzeug = ZeichenWerkzeug;
using TransformModus = TransformMode;

// An outline of a site, building, room, zone or workplace, drawing units.
struct Umriss
{
    QString id;
    QList<QPointF> punkte;
    QString bezeichnung;

    bool operator==(const Umriss &) const = default;
};

// An escape route: branches of points in drawing units, each pointing from its first point.
struct Fluchtweg
{
    QString id;
    QList<QList<QPointF>> aeste;

    bool operator==(const Fluchtweg &) const = default;
};

// A placement row of luminaires, emergency luminaires or exit signs, drawing units.
struct PlatzierungsReihe
{
    QPointF start;
    QPointF ende;

    bool operator==(const PlatzierungsReihe &) const = default;
};

// The loaded 3D model of a furniture piece's catalogue entry: its address, the key its
// outlines are kept under, and the mesh.
struct MoebelModell
{
    QString schluessel;
    std::shared_ptr<const Mesh3D> mesh;

    bool operator==(const MoebelModell &) const = default;
};

// Everything the plan is drawn from; lists are shared with the drawing state, not copied.
// Points named without a unit are drawing units, those ending in M metres.
struct PlanEingabe
{
    Ansicht ansicht;
    QSet<Ebene> ausgeblendet;
    QList<Umriss> gelaende;
    QList<Umriss> gebaeude;
    QList<Umriss> raeume;
    QList<Umriss> zonen;
    QList<Umriss> arbeitsplaetze;
    // the floor below and the building shell, dashed
    QList<Umriss> geister;
    QHash<QString, QList<WandOeffnung>> raumOeffnungen;
    // the floor's scanned plan under everything, decoded, and whether it is selected for moving
    std::optional<HintergrundBildModel> hintergrundBild;
    QImage hintergrundBildImage;
    bool hintergrundBildAusgewaehlt = false;
    QList<isolux::LuxRaster> luxGitter;
    // every room's luminaires one after the other, rooms in the drawing state's order
    QList<LeuchtenInstanz> leuchten;
    // catalogue types of the placed luminaires by id; a type missing here has no footprint
    QHash<QString, LeuchteModel> leuchtenTypen;
    // every luminaire's footprint; otherwise only the selected one's
    bool alleFootprints = false;
    QList<Kabelstrang> kabelstraenge;
    // lengths and designations show while the cable layer is the one being edited
    bool kabelEbeneAktiv = false;
    // the branch being drawn on the cable layer
    QList<QPointF> aktiverKabelstrangAst;
    // the open floor as stored: the element kinds' painters draw its lists
    EtageModel etage;
    // furniture pieces by id whose catalogue model is loaded: drawn as the model's outline
    QHash<QString, MoebelModell> moebelModelle;
    // the safety-sign pictures; none, or not loaded yet: the signs draw their coloured fallback
    const PiktogrammCache *piktogramme = nullptr;
    // the selected elements and the one being dragged, by kind and id
    ElementAuswahl auswahl;
    std::optional<ElementRef> zug;
    // the vertex being dragged on a selected route or outline, as its part
    std::optional<ElementRef> punktZug;
    // luminaires also count as selected through their group or a multi-selection
    QSet<QString> ausgewaehlteLeuchtenIds;
    // in single-room mode: the number of the first switch group of its room that holds a
    // luminaire, by luminaire id; a luminaire in no group has no entry
    QHash<QString, int> schaltgruppeJeLeuchte;
    // article number and maker under every luminaire symbol
    bool leuchtenLabels = false;
    std::optional<QString> einzelraumId;
    bool bezeichnungenSichtbar = true;
    bool zonenLabels = false;
    bool installationsModus = false;
    // the outlines of a whole site or building, several floors over each other: no edge lengths
    bool uebersicht = false;

    // tool, pointer and what is being drawn
    Werkzeug werkzeug = Werkzeug::auswaehlen;
    Ebene aktiveEbene = Ebene::gelaende;
    std::optional<QPointF> cursorPosition;
    bool snapAktiv = false;
    std::optional<QPointF> snapPosition;
    QList<QPointF> aktivePunkte;
    // one of the three linear placements (luminaires, emergency luminaires, exit signs) is on
    bool linearModus = false;
    std::optional<QPointF> linearStartpunkt;
    std::optional<QPointF> massbandPunkt1;
    std::optional<QPointF> massbandPunkt2;
    // the wall point a wall outlet or opening would snap to
    std::optional<QPointF> wandSnapPunkt;
    std::optional<QRectF> auswahlRahmen;

    // escape routes, emergency lighting, rows
    QList<Fluchtweg> rettungswege;
    QList<QPointF> aktiverRettungswegAst;
    QMap<QString, QList<QPointF>> antipanikBereiche;
    QList<PlatzierungsReihe> leuchtenReihen;
    QList<PlatzierungsReihe> notleuchteReihen;
    QList<PlatzierungsReihe> rzlReihen;

    // LED strips
    QList<QPointF> stripeAktivePunkte;

    // installation layer, rooms in map order
    QMap<QString, QList<WandauslassInstanz>> wandauslaesseProRaum;
    QMap<QString, QList<SensorInstanz>> sensorenProRaum;
    QMap<QString, QList<VerteilerdoseInstanz>> verteilerdosenProRaum;
    std::optional<QString> hervorgehobenerWaId;
    int installationsUnterSchritt = 0;
    bool kabelmodusAktiv = false;
    int kabelSchritt = -1;
    std::optional<QString> kabelZielraumId;

    // architecture and transform handles
    QList<StuetzeInstanz> gebaeudeStuetzen;
    QList<StuetzeInstanz> grundstueckStuetzen;
    TransformModus transformModus = TransformModus::move;
    // a scale handle is being dragged: the handles show the sizes
    bool skalierungLaeuft = false;

    // annotations
    QList<PfeilLinieInstanz> pfeilLinien;
    std::optional<QPointF> pfeilLinieVorschauStartM;
    QList<BemassungInstanz> bemassungen;
    std::optional<QPointF> bemassungVorschauP1;

    [[nodiscard]] bool sichtbar(Ebene e) const { return !ausgeblendet.contains(e); }
    // The snap point while snapping found one, else the pointer.
    [[nodiscard]] std::optional<QPointF> zielPunkt() const
    {
        return snapAktiv && snapPosition ? snapPosition : cursorPosition;
    }

    bool operator==(const PlanEingabe &) const = default;
};

} // namespace plan
