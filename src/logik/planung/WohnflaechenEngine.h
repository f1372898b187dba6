#pragma once

#include <QList>
#include <QPointF>

#include <optional>

struct RaumModel;
struct RaumWohnflaecheDaten;

// Floor areas of a room from its outline in drawing units (50 per metre), its length and
// width, or its stored area. Pure functions; nothing is rounded, callers round for display.
class WohnflaechenEngine
{
public:
    // Shoelace area in m² of a closed outline in drawing units; 0 below three points.
    [[nodiscard]] static double polygonFlaecheM2(const QList<QPointF> &punkte);
    // Gross floor area: the manual value of the data, else the outline, else length × width,
    // else the stored area.
    [[nodiscard]] static double bgfM2(const RaumModel &raum,
                                      const std::optional<RaumWohnflaecheDaten> &daten);
};
