#pragma once

#include <QList>
#include <QPointF>

#include <optional>

struct Dachschraege;
struct EtageModel;
struct GebaeudeModel;
struct RaumModel;
struct RaumWohnflaecheDaten;

// Floor areas and living areas after the living-area ordinance (WoFlV §§ 2-4) of a room from
// its outline in drawing units (50 per metre), its length and width, or its stored area, and
// the sums of floors and buildings. Pure functions; nothing is rounded, callers round for
// display.
class WohnflaechenEngine
{
public:
    // Shoelace area in m² of a closed outline in drawing units; 0 below three points.
    [[nodiscard]] static double polygonFlaecheM2(const QList<QPointF> &punkte);
    // Gross floor area: the manual value of the data, else the outline, else length × width,
    // else the stored area.
    [[nodiscard]] static double bgfM2(const RaumModel &raum,
                                      const std::optional<RaumWohnflaecheDaten> &daten);
    // Living area: the manual value of the data, else the gross area counted by the room's
    // kind; a room without data counts as a living room with a level ceiling.
    [[nodiscard]] static double wohnflaecheM2(const RaumModel &raum,
                                              const std::optional<RaumWohnflaecheDaten> &daten);
    // Each room with its own data.
    [[nodiscard]] static double etageWohnflaecheM2(const EtageModel &etage);
    [[nodiscard]] static double gebaeudeWohnflaecheM2(const GebaeudeModel &gebaeude);
    // The share of a sloped-ceiling area that does not count: below 1 m clear height all of it,
    // from 1 m to below 2 m half of it, the height changing linearly across the area.
    [[nodiscard]] static double schraegenAbzugM2(const Dachschraege &schraege);
};
