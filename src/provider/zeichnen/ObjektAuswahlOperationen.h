#pragma once

#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "models/elemente/MoebelPreset.h"
#include "models/elemente/SanitaerPreset.h"
#include "models/material/Material.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QPointF>
#include <QSet>
#include <QString>

#include <optional>

class ZeichenZustandNotifier;

// What is selected or grabbed among architecture, furniture, sanitary objects, fire-safety
// symbols and roofs; the transform handles, the selection box, the presets of the next
// placement, and the tap-move of installation devices, which is the one undo step here.
class ObjektAuswahlOperationen
{
public:
    explicit ObjektAuswahlOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    // Selects the element as a tap on it does: what its kind takes along goes, the rest stays.
    void elementAuswaehlen(const ElementRef &element);
    void elementAbwaehlen(ElementArt art);
    // The picker's choice among overlapping elements: every other selection goes.
    void elementAlleinAuswaehlen(const ElementRef &element);

    void moebelDragStarten(const QString &etageId, const QString &id, QPointF startPosM);
    void moebelDragBeenden();
    void sanitaerDragStarten(const QString &etageId, const QString &id, QPointF startPosM);
    void sanitaerDragBeenden();
    void brandschutzSymbolDragStarten(const QString &etageId, const QString &id, QPointF startPosM);
    void brandschutzSymbolDragBeenden();
    void architekturDragStarten(ElementArt art, const QString &id);
    void architekturDragBeenden();

    // Marks the device and remembers where the project holds it; `raumId` none for a board.
    void
    tapVerschiebenStarten(const QString &id, ElementArt art, const std::optional<QString> &raumId);
    // Confirms the marked device's new place: one undo step when it moved.
    void tapVerschiebenAbbrechen();

    void scaleHandleDragStarten(ElementArt art,
                                const QString &elementId,
                                const QString &containerId,
                                QPointF ankerM);
    void scaleHandleDragBeenden();
    void
    rotateHandleDragStarten(ElementArt art, const QString &elementId, const QString &containerId);
    void rotateHandleDragBeenden();
    void pitchHandleDragStarten(const QString &containerId,
                                const QString &elementId,
                                Blickrichtung richtung,
                                ElementArt art,
                                double startWinkelGrad);
    void pitchHandleDragBeenden();
    void scaleHandleSeitenDragStarten(const QString &elementId,
                                      Blickrichtung richtung,
                                      ElementArt art,
                                      double ankerXM,
                                      double ankerYM,
                                      double ankerHoeheM);
    void scaleHandleSeitenDragBeenden();

    // The previous multi-selection goes as the box starts.
    void rahmenAuswaehlenStarten(QPointF punkt);
    void rahmenAktualisieren(QPointF punkt);
    void rahmenAbschliessen(const QSet<QString> &ids);
    void rahmenAuswahlLeeren();

    void aktuellesMoebelPresetSetzen(const std::optional<MoebelPreset> &preset);
    void aktuellesSanitaerPresetSetzen(const std::optional<SanitaerPreset> &preset);
    // None keeps the current paint material.
    void aktuellesMalMaterialSetzen(const std::optional<Material> &material);
    // None keeps the current symbol.
    void aktuellesBrandschutzSymbolSetzen(const std::optional<BrandschutzSymbol> &symbol);

private:
    void etagenElementDragStarten(ElementArt art,
                                  const QString &etageId,
                                  const QString &id,
                                  QPointF startPosM);
    // Ends the drag when it is one of `art`.
    void zugBeenden(ElementArt art);

    ZeichenZustandNotifier &m_n;
};
