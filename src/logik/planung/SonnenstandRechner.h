#pragma once

#include <QDateTime>

// The sun of the 3D view: where its light comes from and how strong it is.
struct SonnenstandResultat
{
    // unit vector from the sun towards the scene; x east on the plan, y down the plan, z up
    double richtungX = 0;
    double richtungY = 0;
    double richtungZ = -1;
    double hoehenwinkelGrad = 0;
    // 0 … 1
    double intensitaet = 0;

    // false for an elevation that is not a number
    [[nodiscard]] bool istNacht() const { return hoehenwinkelGrad <= 0; }
    bool operator==(const SonnenstandResultat &) const = default;
};

class SonnenstandRechner
{
public:
    // `wandUhr`'s date and time are read as UTC+1 all year, whatever its time zone says.
    [[nodiscard]] static SonnenstandResultat berechnen(const QDateTime &wandUhr,
                                                       double breitengrad,
                                                       double laengengrad,
                                                       double nordwinkelGrad);
};
