#pragma once

// Illuminance on the walls of a room, in lux. A default value (all 0) is what the lighting
// engines return when there is nothing to evaluate.
struct WandbeleuchtungErgebnis
{
    double emMittel = 0;
    double emMin = 0;
    double emMax = 0;

    bool operator==(const WandbeleuchtungErgebnis &) const = default;
};
