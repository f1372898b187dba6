#pragma once

#include "models/projekt/RaumModel.h"

#include <QString>

// Small rooms for the planning tests: a rectangle in drawing units (50 per metre), windows on
// its edges. Edge 0 runs along the top of the plan, edge 2 along the bottom.
namespace planungstest {

inline RaumModel rechteck(double breiteM, double laengeM, bool mitMassen = true)
{
    RaumModel r;
    r.id = QStringLiteral("r1");
    r.bezeichnung = QStringLiteral("Büro");
    if (mitMassen) {
        r.breiteM = breiteM;
        r.laengeM = laengeM;
    }
    const double x = breiteM * 50;
    const double y = laengeM * 50;
    r.polygon = {{0, 0}, {x, 0}, {x, y}, {0, y}};
    return r;
}

inline WandOeffnung fenster(int kante,
                            double breiteM = 1.0,
                            double hoeheM = 1.2,
                            double tau = 0.6,
                            VerschattungsTyp schatten = VerschattungsTyp::keine)
{
    WandOeffnung o;
    o.typ = WandOeffnungsTyp::fenster;
    o.kanteIndex = kante;
    o.positionEntlangM = 1;
    o.breiteM = breiteM;
    o.fensterhoeheM = hoeheM;
    o.durchlassFaktor = tau;
    o.verschattungsTyp = schatten;
    return o;
}

} // namespace planungstest
