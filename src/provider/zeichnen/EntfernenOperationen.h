#pragma once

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
    void gebaeudePolygonEntfernen(const QString &umrissId);
    void gebaeudeAusCanvasEntfernen(const QString &umrissId, const QStringList &raumIds);
    // The site outlines go at once and do not come back; buildings and rooms are steps.
    void grundstueckAusCanvasEntfernen(const QStringList &gebaeudeUmrissIds,
                                       const QStringList &raumIds,
                                       const QStringList &gelaendeUmrissIds = {});

private:
    ZeichenZustandNotifier &m_n;
};
