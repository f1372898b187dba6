#pragma once

#include "logik/beleuchtung/BeleuchtungsEngine.h"

namespace beleuchtung {

// Cylindrical illuminance, modelling ratio and ceiling values of a room.
class Beleuchtung2021
{
public:
    struct Zylindrisch
    {
        double minimum = 0;
        double mittel = 0;
        std::optional<double> modelling;
    };
    struct Decke
    {
        double minimum = 0;
        double mittel = 0;
    };

    // With `indirekt` (one value per point of zylinderPunkte, as the room calculation gives
    // it with RechenOptionen::mitZylindrisch) no light exchange of its own is built.
    [[nodiscard]] static std::optional<Zylindrisch>
    zylindrisch(const Katalog &katalog,
                const RaumEingabe &raum,
                double emArbeitsebene,
                int threads = 0,
                const std::optional<QList<double>> &indirekt = std::nullopt);
    [[nodiscard]] static std::optional<Decke> deckeAusPatches(const std::optional<Gitter> &gitter,
                                                              double wartungsfaktor);
    // Direct cylindrical illuminance at (x, y, 1.2 m).
    [[nodiscard]] static double
    zylBeitrag(const LeuchtenInstanz &instanz, const LeuchteModel &leuchte, double x, double y);
    // The plan points of the cylindrical grid: every 0.5 m from 0.25 m inside the bounding box,
    // inside the outline (metres).
    [[nodiscard]] static QList<QPointF> zylinderPunkte(const QList<QPointF> &umrissM);
};

} // namespace beleuchtung
