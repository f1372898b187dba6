#pragma once

#include "logik/plan/Ansicht.h"
#include "logik/plan/Isolux.h"
#include "logik/plan/LeuchtenFootprints.h"
#include "logik/plan/MoebelProjektion.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/plan/SymbolStempel.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <optional>
#include <span>

namespace plan {

class PlanMaler;

// One drawing step of the plan: later steps paint over earlier ones.
struct PlanSchritt
{
    const char *name;
    bool (*gate)(const PlanEingabe &);
    void (*zeichne)(PlanMaler &, QPainter &, const PlanEingabe &, const QSizeF &);
    // What follows the pointer (previews, tape, frames, handles) changes on every move; the rest
    // changes with the data or the view and can be kept as a picture between repaints.
    bool folgtZeiger = false;
};

// The metric grid under plan and sections: 0.1 m and 0.5 m lines only while they lie at least
// 4 px apart, the 1 m lines always; it covers the whole view plus one spacing on every side.
void zeichneRaster(QPainter &maler, const Ansicht &ansicht, const QSizeF &groesse);

// The floor's background image, turned and scaled by its two reference points, with the frame
// of a selected image; nothing without an image.
void zeichneHintergrundBild(QPainter &maler, const PlanEingabe &eingabe);

// The openings of the open floor's rooms that lie on an edge of `gebaeude`, by that edge's
// index: copies whose `kanteIndex` is the building edge and whose `positionEntlangM` is their
// centre projected onto it. An opening coupled to a neighbour room is inside and left out; one
// may lie on several nearly parallel edges and is then listed on each.
[[nodiscard]] QMap<qsizetype, QList<WandOeffnung>> aussenwandOeffnungen(const Umriss &gebaeude,
                                                                        const PlanEingabe &eingabe);

// The plan symbol of one opening on its own, as an editor previews it: two thin grey wall lines
// 5 px above and below the middle across the whole width, and the symbol unrotated in the
// centre, 0.6 of the width wide.
void zeichneOeffnungsVorschau(QPainter &maler, const WandOeffnung &oeffnung, const QSizeF &groesse);

// The colour of switch group `nummer`: five colours, numbers outside 1..5 held to the ends.
[[nodiscard]] QRgb schaltgruppenFarbe(int nummer);
// The numbered disc of a luminaire's switch group, up and right of its centre `mitte`.
void zeichneSchaltgruppeBadge(QPainter &maler,
                              const Ansicht &ansicht,
                              const QPointF &mitte,
                              int nummer);

// The plan's steps in drawing order with the condition each runs under.
[[nodiscard]] std::span<const PlanSchritt> planSchritte();

// The part of the plan, in drawing units, whose pixels the selection of one luminaire decides:
// its symbol selected and not, and its footprint where footprints show for the selection only.
// None for a luminaire the floor lacks or one the luminaires' step does not draw.
[[nodiscard]] std::optional<QRectF>
leuchtenAuswahlBereich(PlanMaler &maler, const PlanEingabe &eingabe, const QString &leuchteId);

// Draws the plan on any painter: the canvas, a test image or a plan sheet. Keeps what is
// derived from unchanged inputs (isolux lines) between calls.
class PlanMaler
{
public:
    void paint(QPainter &maler, const PlanEingabe &eingabe, const QSizeF &groesse);
    // The plan over the opaque `grund` filled first, as `paint` after a fill gives it. With the
    // picture kept, the ground is in the picture (under the grid's), so a repaint copies one
    // opaque picture instead of filling the surface and blending a transparent one over it.
    void
    paintAufGrund(QPainter &maler, const PlanEingabe &eingabe, const QSizeF &groesse, QRgb grund);
    // On a raster surface, keeps the steps that do not follow the pointer as one picture, drawn
    // again only when the view, the size or their inputs differ: a repaint for a pointer move is
    // then one blit and the overlays. Off by default, since plan sheets want vectors.
    void setzeBildPuffer(bool an);
    // How often the kept picture was drawn anew, for tests and diagnostics.
    [[nodiscard]] int pufferZeichnungen() const { return m_pufferZeichnungen; }
    // How many of those moved the picture by a pan and drew only the strips it uncovered.
    [[nodiscard]] int pufferSchuebe() const { return m_pufferSchuebe; }
    // How many of them drew only around the luminaires whose selection changed.
    [[nodiscard]] int pufferAusschnitte() const { return m_pufferAusschnitte; }
    // The names of the steps that ran in the last call, for tests and diagnostics.
    [[nodiscard]] const QList<const char *> &gelaufeneSchritte() const { return m_gelaufen; }

    // Isolux lines of one grid, computed on first use and kept while the grid is unchanged.
    const isolux::Bild &isoluxBild(const isolux::LuxRaster &raster);
    [[nodiscard]] int isoluxBerechnungen() const { return m_isoluxBerechnungen; }
    [[nodiscard]] FootprintSpeicher &footprints() { return m_footprints; }
    // The kept pictures of the symbols that repeat across the floor.
    [[nodiscard]] StempelSpeicher &stempel() { return m_stempel; }
    // The outlines of the furniture models, each projected once per model and size.
    [[nodiscard]] moebelprojektion::Projektion &moebelProjektion() { return m_moebelProjektion; }
    // The grid of `ansicht` as a kept picture of the surface's size, drawn anew only when zoom,
    // size or hints differ or the view moved by part of a device pixel or beyond the picture's
    // margin; null unless the painter draws on a raster surface through exactly that view
    // (elsewhere the grid is drawn as lines).
    const QImage *rasterBild(QPainter &maler, const Ansicht &ansicht, const QSizeF &groesse);
    [[nodiscard]] int rasterZeichnungen() const { return m_rasterZeichnungen; }

private:
    struct IsoluxEintrag
    {
        isolux::LuxRaster raster;
        isolux::Bild bild;
    };
    struct Puffer
    {
        PlanEingabe eingabe;
        QSizeF groesse;
        QPainter::RenderHints hinweise;
        QImage bild;
        std::optional<QRgb> grund;
    };
    // the isolux lines of new grids and the names of the steps that run
    void schritteVormerken(const PlanEingabe &eingabe);
    // Where only the selected luminaire differs between the kept steps of `alt` and `neu`: the
    // parts of the picture, in device pixels, whose pixels that decides.
    std::optional<QList<QRect>>
    auswahlBereiche(const PlanEingabe &alt, const PlanEingabe &neu, qreal dpr, const QSize &pixel);
    // whether `paint` keeps its picture for this painter and size
    [[nodiscard]] bool puffert(QPainter &maler, const QSizeF &groesse) const;
    // the kept steps from the kept picture (drawn anew where their inputs differ), then the
    // pointer's; with a ground, the picture holds it and is copied over the surface
    void paintGepuffert(QPainter &maler,
                        const PlanEingabe &eingabe,
                        const QSizeF &groesse,
                        std::optional<QRgb> grund);
    // Computes the lines of every new or changed grid at once, spread over the cores.
    void isoluxVorbereiten(const PlanEingabe &eingabe);
    // `rasterSchonImBild`: the picture drawn on starts with the grid, so its step is left out;
    // `nur`: the part of the surface drawn, where the painter is clipped to it
    void zeichneSchritte(QPainter &maler,
                         const PlanEingabe &eingabe,
                         const QSizeF &groesse,
                         std::optional<bool> folgtZeiger,
                         bool rasterSchonImBild = false,
                         const std::optional<QRectF> &nur = std::nullopt);
    // the plan's drawing units → surface pixels of a view
    [[nodiscard]] static QTransform sichtTransform(const Ansicht &ansicht);
    // the grid's picture for a raster surface of that ratio and those hints, through the view
    // (over `grund` where one is given)
    const QImage *rasterBildFuer(qreal dpr,
                                 QPainter::RenderHints hinweise,
                                 const Ansicht &ansicht,
                                 const QSizeF &groesse,
                                 std::optional<QRgb> grund = std::nullopt);

    // The grid of `ansicht` with a margin of `rasterRandPx` device pixels on every side, and the
    // part of it the view shows now.
    struct RasterBild
    {
        Ansicht ansicht;
        QSizeF groesse;
        qreal dpr = 1;
        QPainter::RenderHints hinweise;
        QImage bild;
        QImage ausschnitt;
        // the grid over a ground, made from `bild` when first asked for, and its view's part
        std::optional<QRgb> grund;
        QImage aufGrund;
        QImage ausschnittAufGrund;
    };
    // A drag pans a few pixels a frame, so the lines are drawn about once per 64 px of travel;
    // a wider margin costs the first picture of a floor more lines and pixels.
    static constexpr int rasterRandPx = 64;
    QHash<QString, IsoluxEintrag> m_isolux;
    std::optional<RasterBild> m_raster;
    int m_rasterZeichnungen = 0;
    FootprintSpeicher m_footprints;
    StempelSpeicher m_stempel;
    moebelprojektion::Projektion m_moebelProjektion;
    bool m_bildPuffer = false;
    std::optional<Puffer> m_puffer;
    int m_pufferZeichnungen = 0;
    int m_pufferSchuebe = 0;
    int m_pufferAusschnitte = 0;
    QList<const char *> m_gelaufen;
    int m_isoluxBerechnungen = 0;
};

} // namespace plan
