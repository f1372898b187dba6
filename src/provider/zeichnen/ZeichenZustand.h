#pragma once

#include "models/elemente/BemassungInstanz.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "models/elemente/GebaeudeEnums.h"
#include "models/elemente/KabelstrangAst.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/MoebelPreset.h"
#include "models/elemente/PfeilLinieInstanz.h"
#include "models/elemente/SanitaerPreset.h"
#include "models/elemente/SchaltgruppeModel.h"
#include "models/leuchte/LeuchtenReihe.h"
#include "models/material/Material.h"
#include "models/projekt/HintergrundBildModel.h"
#include "models/projekt/WandOeffnung.h"
#include "models/projekt/ZonenModel.h"
#include "models/zeichnen/ElementArt.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/ZeichenEnums.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QSet>
#include <QString>

#include <optional>

// The wall a wall-mounted device snaps to.
struct WandSnap
{
    int kantenIndex = 0;
    // along the edge from its start point
    double abstandM = 0;
    QString raumPolygonId;
    QPointF punkt;

    bool operator==(const WandSnap &) const = default;
};

// The devices at which one cable branch starts and ends.
struct KabelAstEnden
{
    std::optional<QString> startId;
    std::optional<QString> endId;

    bool operator==(const KabelAstEnden &) const = default;
};

// How one closed cable branch is laid.
struct KabelVerlegung
{
    KabelVerlegungsart art = KabelVerlegungsart::putz;
    std::optional<KabelkanalGroesse> kanal;
    std::optional<LeerrohrDurchmesser> leerrohr;
    std::optional<KabelpritscheBreite> pritsche;

    bool operator==(const KabelVerlegung &) const = default;
};

// One LED strip of a room, and a drag of one of its corners.
struct StripeOrt
{
    QString stripeId;
    QString raumId;

    bool operator==(const StripeOrt &) const = default;
};

struct StripeAnkerZug
{
    int eckIndex = 0;
    StripeOrt stripe;

    bool operator==(const StripeAnkerZug &) const = default;
};

struct StripeErweiterung
{
    bool amEnde = true;
    StripeOrt stripe;

    bool operator==(const StripeErweiterung &) const = default;
};

struct GruppenZug
{
    QString gruppenId;
    // the last pointer anchor, metres
    QPointF ankerM;

    bool operator==(const GruppenZug &) const = default;
};

// A row of emergency luminaires or exit signs drawn on the plan; it exists only here.
struct SicherheitsReihe
{
    QString id;
    QPointF startpunkt;
    QPointF endpunkt;
    // emergency rows only
    QString rettungswegId;
    QString gruppenId;

    bool operator==(const SicherheitsReihe &) const = default;
};

struct VerworfenesPolygon
{
    ZeichenEbene ebene = ZeichenEbene::gelaende;
    QList<QPointF> punkte;

    bool operator==(const VerworfenesPolygon &) const = default;
};

// The side from which a section view looks at the floor.
enum class Blickrichtung { nord, sued, ost, west };

// The one element being dragged. Where it started for undo is kept by the drag recorder of the
// operations that move it; the drawing state keeps what the page and the painters read back.
struct ElementZug
{
    // `ortId` as in the selection: the room of luminaires, openings and devices, the floor of
    // furniture, sanitary objects and signs
    ElementRef ziel;
    // where furniture, a sanitary object or a sign stood when grabbed, metres
    std::optional<QPointF> startPosM {};
    // the grab offset of a single luminaire, on the 0.1 m grid
    std::optional<QPointF> griffM {};

    bool operator==(const ElementZug &) const = default;
};

// A device marked for a move by tapping its new place.
struct TapVerschieben
{
    QString id;
    // empty for a sub-distribution board
    QString raumId;
    // a wall outlet, a sensor or a sub-distribution board
    ElementArt art = ElementArt::wandauslass;
    // none when the device was not found; the move then ends without a step
    std::optional<QPointF> startPosM;

    bool operator==(const TapVerschieben &) const = default;
};

// The container is the room of a luminaire, the floor of furniture, sanitary objects, chimneys
// and columns of a floor, and empty for columns on a building or site.
struct ScaleHandleZug
{
    QString containerId;
    // the corner that stays where it is, metres
    QPointF ankerM;
    QString elementId;
    ElementArt art = ElementArt::moebel;

    bool operator==(const ScaleHandleZug &) const = default;
};

// Where an element with transform handles stands, how large it is along the plan's axes and
// how far it is turned: metres and degrees.
struct ElementLage
{
    QPointF mitteM;
    double breiteM = 0;
    double tiefeM = 0;
    double winkelGrad = 0;

    bool operator==(const ElementLage &) const = default;
};

// The element of a handle drag as the pointer has it now, drawn in place of the stored one until
// the drag ends and its one write lands.
struct GriffVorschau
{
    ElementArt art = ElementArt::moebel;
    QString id;
    ElementLage lage;

    bool operator==(const GriffVorschau &) const = default;
};

struct RotateHandleZug
{
    QString containerId;
    QString elementId;
    ElementArt art = ElementArt::moebel;

    bool operator==(const RotateHandleZug &) const = default;
};

struct PitchHandleZug
{
    QString elementId;
    QString containerId;
    Blickrichtung richtung = Blickrichtung::sued;
    double startWinkelGrad = 0;
    ElementArt art = ElementArt::moebel;

    bool operator==(const PitchHandleZug &) const = default;
};

// A size handle in a section view. The anchor's plan coordinate along the view lies in x for
// the south view (its negative for north) and in y for the west view (its negative for east).
struct SeitenScaleHandleZug
{
    double ankerXM = 0;
    double ankerYM = 0;
    double ankerHoeheM = 0;
    QString elementId;
    Blickrichtung richtung = Blickrichtung::sued;
    ElementArt art = ElementArt::moebel;

    bool operator==(const SeitenScaleHandleZug &) const = default;
};

// The working state of the drawing canvas of one project: the open floor's geometry, tool and
// layer, selections and drags, the values of the next placement. A plain value: the notifier
// copies it, changes the copy and publishes it when it differs. Outline points, the cursor and
// the points being drawn are drawing units (50 per metre); element positions are metres.
// What the anti-panic calculation of an area found, in lux.
struct AntipanikErgebnis
{
    double emMittelwert = 0;
    double emMinimum = 0;
    double emMaximum = 0;

    bool operator==(const AntipanikErgebnis &) const = default;
};

struct ZeichenZustand
{
    // the open floor and what is being drawn
    ZeichenEbene aktiveEbene = ZeichenEbene::gelaende;
    QList<QPointF> aktivePunkte;
    std::optional<QPointF> cursorPosition;
    QList<CadPolygon> gelaendePolygone;
    QList<CadPolygon> gebaeudePolygone;
    QList<CadPolygon> raumPolygone;
    QList<CadPolygon> zonenPolygone;
    QList<CadPolygon> arbeitsplatzPolygone;
    ZeichenWerkzeug aktivesWerkzeug = ZeichenWerkzeug::auswaehlen;
    std::optional<QPointF> snapPosition;
    bool snapAktiv = false;
    bool snapEingeschaltet = true;
    // a layer without entry is shown
    QMap<ZeichenEbene, bool> ebeneSichtbar = standardSichtbarkeit();
    // the room's own zone first, then its extra zones
    QMap<QString, QStringList> raumZonenZuordnung;
    QList<CadPolyline> rettungswegPolylines;
    QList<QPointF> aktiverRettungswegAst;
    // keyed by room or zone id; emergency and exit-sign luminaires too
    QMap<QString, QList<LeuchtenInstanz>> leuchtenProRaum;

    // the next opening and exit sign
    WandOeffnungsTyp pendingOeffnungsTyp = WandOeffnungsTyp::tuer;
    double pendingOeffnungsBreiteM = 0.9;
    double pendingOeffnungsBruestungshoeheM = 0.9;
    double pendingOeffnungsFensterhoeheM = 1.2;
    bool pendingOeffnungsHatJalousie = false;
    bool pendingOeffnungsJalousieMitKnx = false;
    AnschlagSeite pendingOeffnungsAnschlagSeite = AnschlagSeite::links;
    VerschattungsTyp pendingOeffnungsVerschattungsTyp = VerschattungsTyp::keine;
    std::optional<double> pendingOeffnungsDurchbruchHoeheM;
    std::optional<QString> pendingAbzweigRettungswegId;
    std::optional<RettungszeichenPiktogramm> pendingPiktogramm;
    double pendingErkennungsweiteM = 20.0;
    RzlBetriebsdauer pendingBetriebsdauer = RzlBetriebsdauer::h1;

    // wall snap and selections; the elements' own by kind and id (`ortId` the room of
    // luminaires, openings, devices and exit signs, the floor of furniture, sanitary objects and
    // signs), the outlines and cable strands among them
    std::optional<WandSnap> wandSnap;
    ElementAuswahl auswahl;

    // cable strands
    QList<CadPolyline> kabelstrangPolylines;
    QList<QPointF> aktiverKabelstrangAst;
    std::optional<KabelVerlegungsart> letzteVerlegungsart;
    std::optional<LeerrohrDurchmesser> letzterLeerrohrDurchmesser;
    std::optional<KabelkanalGroesse> letzteKabelkanalGroesse;
    std::optional<KabelpritscheBreite> letzteKabelpritscheBreite;
    bool kabelmodusAktiv = false;
    // 1 while cables are drawn, -1 outside cable mode
    int kabelSchritt = -1;
    std::optional<QString> kabelZielraumId;
    std::optional<QString> kabelstrangHauptId;
    std::optional<QString> kabelKonfigWaId;
    std::optional<QString> objektSnapId;
    std::optional<QString> objektSnapLabel;
    std::optional<QString> aktiverAstStartObjektId;
    QMap<QString, QList<KabelAstEnden>> kabelstrangSnapIds;
    // "<strand id>:<branch index>", the key the floor's cable branches are written by
    QMap<QString, KabelVerlegung> kabelAstVerlegungsarten;
    bool kabelstrangWartetAufVerlegungsart = false;
    int kabelstrangLetzterAstIndex = -1;
    // the strand whose branch was closed last
    std::optional<QString> kabelstrangLetzterStrangId;
    std::optional<QString> kabelstrangLetzteEndObjektId;
    std::optional<QPointF> kabelstrangFolgePunkt;
    std::optional<QString> kabelstrangFolgeSnapId;

    // placement modes, LED strips, labels and clipboard
    std::optional<QString> pendingLeuchtenId;
    bool leuchtenAutomatikModus = false;
    bool leuchtenLinearModus = false;
    bool leuchtenLichtbandModus = false;
    std::optional<QPointF> linearStartpunkt;
    bool notleuchteLinearModus = false;
    std::optional<QString> pendingNlLeuchtenId;
    std::optional<QString> pendingNlRettungswegId;
    bool rzlLinearModus = false;
    std::optional<QString> pendingRzlLeuchtenId;
    QList<QPointF> stripeAktivePunkte;
    std::optional<QString> stripeAktiveVarianteId;
    std::optional<StripeAnkerZug> dragStripeAnker;
    std::optional<StripeOrt> dragStripeBody;
    std::optional<StripeErweiterung> stripeErweiternModus;
    bool bezeichnungenSichtbar = true;
    bool zonenLabels = false;
    bool leuchtenLabels = false;
    QList<LeuchtenInstanz> zwischenablage;

    // an outline's corner or a route's vertex being dragged, as the outline's or route's part
    std::optional<ElementRef> punktZug;

    // element drags; where they started is kept by the notifier's drag recorders
    std::optional<ElementZug> zug;
    std::optional<GruppenZug> dragGruppe;
    std::optional<QPointF> dragMehrfachLetztePos;

    // rows, results, overlays and multi-selection
    QList<LeuchtenReihe> leuchtenReihen;
    QList<SicherheitsReihe> notleuchteReihen;
    QList<SicherheitsReihe> rzlReihen;
    QMap<QString, QList<QPointF>> antipanikBereiche;
    // the last run's result per room with an anti-panic area; held while the drawing is open
    QMap<QString, AntipanikErgebnis> antipanikErgebnisse;
    QMap<QString, LuxGitterOverlay> luxGitter;
    QMap<QString, ZonenModel> zonenModelle;
    QSet<QString> veralteteRaumIds;
    bool einzelraumModus = false;
    std::optional<QString> einzelraumId;
    QMap<QString, QList<SchaltgruppeModel>> schaltgruppenProRaum;
    std::optional<QPointF> rahmenStart;
    std::optional<QPointF> rahmenEnde;
    QSet<QString> ausgewaehlteLeuchtenIds;

    // installation mode and devices
    bool installationsModus = false;
    int installationsSchritt = -1;
    QStringList installationsRaumIds;
    int installationsUnterSchritt = 0;
    int installationsWaKonfigIndex = 0;
    QStringList erledigteEtageIds;
    std::optional<QString> hervorgehobenerWaId;

    // transforms, presets and the tap-move of devices
    TransformMode aktiverTransformMode = TransformMode::move;
    std::optional<MoebelPreset> aktuellesMoebelPreset;
    std::optional<SanitaerPreset> aktuellesSanitaerPreset;
    // what the paint tool paints with
    std::optional<Material> aktuellesMalMaterial;
    std::optional<BrandschutzSymbol> aktuellesBrandschutzSymbol;
    std::optional<TapVerschieben> tapVerschieben;
    std::optional<ScaleHandleZug> dragScaleHandle;
    std::optional<RotateHandleZug> dragRotateHandle;
    std::optional<GriffVorschau> griffVorschau;
    std::optional<PitchHandleZug> dragPitchHandle;
    std::optional<SeitenScaleHandleZug> dragScaleHandleSeiten;

    // measuring, annotations and daylight
    std::optional<QPointF> massbandPunkt1;
    std::optional<QPointF> massbandPunkt2;
    std::optional<QPointF> bemassungVorschauP1;
    QList<BemassungInstanz> bemassungenAktuell;
    bool tageslichtAktiv = false;
    std::optional<QDateTime> sonnenZeitpunkt;
    QList<PfeilLinieInstanz> pfeilLinienAktuell;
    std::optional<QPointF> pfeilLinieVorschauStartM;
    bool pfeilLinieVorschauIstPfeil = true;

    // parked outline, undo notice and background image
    std::optional<VerworfenesPolygon> verworfenesPolygon;
    int verworfenesPolygonSequenz = 0;
    int commandStackVerwurfAnzahl = 0;
    int commandStackVerwurfSequenz = 0;
    std::optional<HintergrundBildModel> hintergrundBild;
    std::optional<QImage> hintergrundBildImage;
    std::optional<size_t> hintergrundBildHash;

    // Area in m² of the outline being drawn.
    [[nodiscard]] double berechneAktiveFlaeche() const;
    // The chosen sun time, else 21 September of `heute`'s year at 15:00 local time.
    [[nodiscard]] QDateTime sonnenZeitpunktEffektiv(const QDate &heute) const;
    [[nodiscard]] bool ebeneIstSichtbar(ZeichenEbene ebene) const;

    [[nodiscard]] static QMap<ZeichenEbene, bool> standardSichtbarkeit();

    bool operator==(const ZeichenZustand &) const = default;
};

// The groups of fields that are emptied together. A field emptied here that the caller then
// sets again keeps the caller's value.
namespace zeichnen {

// The object selections: single, group, furniture, architecture, symbols, dimension and arrow
// lines, the background image; the transform mode back to moving.
void leereAuswaehlung(ZeichenZustand &z);
// Every selection of every kind (outlines, openings, devices, strips, cables, routes, ...).
void leereAlleAuswahlen(ZeichenZustand &z);
void leereInstallationsModus(ZeichenZustand &z);
void leereKabelmodus(ZeichenZustand &z);
void leereKabelstrangAst(ZeichenZustand &z);
void leereFang(ZeichenZustand &z);
void leereEinzelraum(ZeichenZustand &z);
void leereObjektFang(ZeichenZustand &z);
// Before a new outline: object selection and the outline and opening selections.
void leereUmrissAuswahlen(ZeichenZustand &z);
// Ends the element drag when it is one of `art`.
void leereZug(ZeichenZustand &z, ElementArt art);
// A tap's selection of the element: what its kind's row takes along goes, outlines and the
// multi-selection included, and it becomes its kind's selection.
void waehle(ZeichenZustand &z, const ElementRef &element);

// The installation's sub-step in which the outlets' push-buttons are configured.
inline constexpr int knxUnterSchritt = 2;
// The push-button step lasts while an outlet is selected. Once none is, however the selection
// went, the step ends as its "Fertig" ends it, so the plan's outlet numbers go and a new outlet
// asks for its fields again.
void knxSchrittOhneWandauslassBeenden(ZeichenZustand &z);

} // namespace zeichnen
