#pragma once

#include <QString>

enum class LueftungsBerechnungsMethode {
    // residential rooms
    din1946Wohnbau,
    // non-residential rooms
    en16798Nwg,
};

// The ventilation need of one room; calculated, never stored.
struct LueftungsRaumErgebnis
{
    // required outdoor air flow, m³/h
    double volumenstromMpH = 0;
    LueftungsBerechnungsMethode methode = LueftungsBerechnungsMethode::din1946Wohnbau;

    bool operator==(const LueftungsRaumErgebnis &) const = default;
};

namespace elemente {
[[nodiscard]] QString anzeige(LueftungsBerechnungsMethode methode);
} // namespace elemente
