#pragma once

#include "logik/plan/Ansicht.h"
#include "logik/plan/MoebelProjektion.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/plan/Schnitt.h"
#include "models/elemente/BemassungInstanz.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QSet>
#include <QSizeF>
#include <QString>

#include <optional>
#include <span>

class QPainter;

namespace plan {

// What a section view draws beyond its geometry input. Points of the pointer, the tape and the
// dimension being placed are section drawing units.
struct SchnittEingabe
{
    Ansicht ansicht;
    schnitt::Eingabe geometrie;
    // the object the section frames: furniture, sanitary, luminaire, column, chimney, lift or
    // shaft, the first selected of these kinds
    std::optional<QString> ausgewaehltesObjektId;
    bool deckeWirdGezogen = false;

    QSet<Ebene> ausgeblendet;
    // light cones show only while the layer is switched on explicitly
    bool lichtkegelSichtbar = false;
    // outlines of the open floor, drawing units
    QList<Umriss> gebaeudeUmrisse;
    QList<Umriss> zonenUmrisse;
    QHash<QString, QString> raumNamen;
    // catalogue types by id, for the luminaire bodies and cones
    QHash<QString, LeuchteModel> leuchtenTypen;
    // the open floor, for its architecture elements
    std::optional<EtageModel> etage;
    // furniture pieces by id whose catalogue model is loaded: drawn as the model's side outline
    QHash<QString, MoebelModell> moebelModelle;
    // where those outlines are kept; the painter sets its own when none is given
    moebelprojektion::Projektion *moebelProjektion = nullptr;
    // set at the site level: the site's buildings, each as a stack on its terrain
    std::optional<QList<GebaeudeModel>> grundstueckGebaeude;
    std::optional<QString> gezogenesGebaeudeId;

    TransformModus transformModus = TransformModus::move;
    // the selected elements; an opening's `ortId` is its room
    ElementAuswahl auswahl;
    // a scale handle of this view is being dragged: the frame shows the sizes
    bool skalierungLaeuft = false;

    Werkzeug werkzeug = Werkzeug::auswaehlen;
    std::optional<QPointF> cursorPosition;
    std::optional<QPointF> massbandPunkt1;
    std::optional<QPointF> massbandPunkt2;
    std::optional<QPointF> bemassungVorschauP1;
    QList<BemassungInstanz> bemassungen;

    [[nodiscard]] bool sichtbar(Ebene e) const { return !ausgeblendet.contains(e); }
};

// One mode of the section painter: a plot's buildings, a building's floors or a single floor.
struct SchnittModus
{
    const char *name;
    bool (*gate)(const SchnittEingabe &);
    void (*zeichne)(QPainter &, const SchnittEingabe &, const QSizeF &);
};

// The modes in the order they are tried; the first whose gate holds draws.
[[nodiscard]] std::span<const SchnittModus> schnittModi();

// The plane whose stored dimensions a section view shows.
[[nodiscard]] BemassungEbene bemassungsEbene(schnitt::Richtung richtung);
// Moves a label of `groesse` centred on `mitte` down by its height and `abstand` until it
// overlaps none placed before (at most 40 times) and adds it to them; the rectangle where it
// ends up. Rectangles that only touch do not overlap.
[[nodiscard]] QRectF
gestaffelt(QList<QRectF> &platziert, const QSizeF &groesse, QPointF mitte, double abstand);

class SchnittMaler
{
public:
    void paint(QPainter &maler, const SchnittEingabe &eingabe, const QSizeF &groesse);
    // The section over the opaque `grund` filled first, pixel for pixel. On a screen's raster
    // surface at a whole pixel ratio it is drawn on a pool thread into a picture of the surface's
    // own format and copied over: drawn on the UI thread, the raster engine hands the rows of
    // every long line to the pool in pieces, thousands of hand-offs for the grid alone on each
    // repaint.
    void paintAufGrund(QPainter &maler,
                       const SchnittEingabe &eingabe,
                       const QSizeF &groesse,
                       QRgb grund);
    [[nodiscard]] const char *letzterModus() const { return m_modus; }
    // The side outlines of the furniture models, each projected once per model, size, angle
    // and direction.
    [[nodiscard]] moebelprojektion::Projektion &moebelProjektion() { return m_projektion; }

private:
    void zeichne(QPainter &maler, const SchnittEingabe &eingabe, const QSizeF &groesse);

    const char *m_modus = nullptr;
    moebelprojektion::Projektion m_projektion;
    // the picture `paintAufGrund` draws into, kept: a fresh one of a full canvas costs the system
    // thousands of page faults on every repaint
    QImage m_bild;
};

} // namespace plan
