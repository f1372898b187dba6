#pragma once

#include "models/elemente/LeuchtenInstanz.h"
#include "models/leuchte/LeuchteModel.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

class QPainter;

// The plan sketch of a quickly planned room: the rectangle, the luminaires in their catalogue
// size and the two extents written beside it.
class SchnellRaumSkizze
{
public:
    struct Eingabe
    {
        // along y
        double laengeM = 0;
        // along x
        double breiteM = 0;
        // positions in metres from the room's corner
        QList<LeuchtenInstanz> leuchten;
        LeuchteModel leuchte;
    };

    // The room's rectangle in a box of `groesse`: centred, at least 28 px free all round.
    [[nodiscard]] static QRectF raumRechteck(const Eingabe &e, QSizeF groesse);
    static void paint(QPainter &maler, const Eingabe &e, QSizeF groesse);
};
