#pragma once

// The room-acoustics result of one room; calculated, never stored.
struct AkustikRaumErgebnis
{
    // floor area times room height
    double volumenM3 = 0;
    // mean over the octave bands 500, 1000 and 2000 Hz
    double nachhallzeitMittelS = 0;
    double zielNachhallzeitS = 0;
    // the mean lies between 0.8 and 1.2 times the target, both included
    bool imToleranzbereich = false;
    // further equivalent absorption area needed at 1000 Hz, never below 0
    double fehlendeAbsorptionsflaecheM2 = 0;

    bool operator==(const AkustikRaumErgebnis &) const = default;
};
