#pragma once

#include "models/leuchte/LeuchteModel.h"

#include <QList>
#include <QString>

#include <numbers>

// A luminaire type that sends 1000 lm evenly in every direction: I = 1000 / 4π cd everywhere.
inline LeuchteModel kugelStrahler()
{
    LeuchteModel t;
    t.id = QStringLiteral("kugel");
    t.lichtstromLm = 1000;
    t.lorl = 1;
    t.isym = 1;
    for (int c = 0; c <= 360; c += 90)
        t.cAngles.append(c);
    for (double g = 0; g <= 180; g += 5)
        t.gAngles.append(g);
    for (qsizetype i = 0; i < t.cAngles.size(); ++i)
        t.candelaMatrix.append(QList<double>(t.gAngles.size(), 1000.0 / (4 * std::numbers::pi)));
    return t;
}
