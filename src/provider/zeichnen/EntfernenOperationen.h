#pragma once

#include "provider/projekte/ProjektOperationen.h"

#include <QFuture>
#include <QString>
#include <QStringList>

class ZeichenZustandNotifier;

// Removing a room from the canvas and the project as one undo step; undo brings back both the
// drawing and the stored room with the cable branches its removal took.
class EntfernenOperationen
{
public:
    explicit EntfernenOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    // Nothing happens for a room without outline on the canvas.
    void raumEntfernen(const QString &raumId);
    // The canvas side of removing a floor, building or site whose records the navigation
    // deletes: rooms with their zones and luminaires and all escape routes as one step.
    void etageAusCanvasEntfernen(const QStringList &raumIds);
    // One room of the open floor; the floor's escape routes stay.
    void raumAusCanvasEntfernen(const QString &raumId);
    void gebaeudePolygonEntfernen(const QString &umrissId);
    void gebaeudeAusCanvasEntfernen(const QString &umrissId, const QStringList &raumIds);
    // The site outlines go at once and do not come back; buildings and rooms are steps.
    void grundstueckAusCanvasEntfernen(const QStringList &gebaeudeUmrissIds,
                                       const QStringList &raumIds,
                                       const QStringList &gelaendeUmrissIds = {});

    // A building or a site deleted from the project as one undo step: its outlines, and the
    // open floor's rooms when they belong to it, leave the canvas; undo puts back the record as
    // it was stored when the deletion ran. Nothing happens for an id the project does not hold.
    // The answer: how the deletion's writes ended.
    QFuture<Aenderung> gebaeudeLoeschen(const QString &gebaeudeId);
    QFuture<Aenderung> grundstueckLoeschen(const QString &grundstueckId);

    // The canvas's share of a node the building tree deletes from the store: the open floor's
    // drawing when the floor goes with the node, a deleted building's outline, a site's
    // buildings and terrain, a room only when it lies on the open floor. The undo history is
    // emptied afterwards, since its steps may name what is gone.
    void baumKnotenEntfernen(const projekte::KnotenPfad &pfad);

private:
    void ausCanvasEntfernen(const QStringList &raumIds,
                            bool mitRettungswegen,
                            bool auchOhneRaeume = false);

    ZeichenZustandNotifier &m_n;
};
