#pragma once

#include "logik/beleuchtung/Eingaben.h"

#include <cmath>
#include <functional>
#include <numbers>

// Synthetic luminaire types for the engine tests: a table filled from I(gamma) in cd/klm.
namespace testtypen {

inline LeuchteModel
typ(const QString &id, double lichtstromLm, const std::function<double(double)> &iVonGamma)
{
    LeuchteModel l;
    l.id = id;
    l.lichtstromLm = lichtstromLm;
    l.lorl = 1;
    l.isym = 1;
    l.lichtaustrittLaengeM = 0.6;
    l.lichtaustrittBreiteM = 0.6;
    for (int c = 0; c <= 360; c += 90)
        l.cAngles.append(c);
    for (double g = 0; g <= 180; g += 0.5)
        l.gAngles.append(g);
    for (qsizetype i = 0; i < l.cAngles.size(); ++i) {
        QList<double> zeile;
        for (const double g : std::as_const(l.gAngles))
            zeile.append(iVonGamma(g));
        l.candelaMatrix.append(zeile);
    }
    return l;
}

// 1000 lm in every direction: 1000 / 4π cd/klm.
inline LeuchteModel isotrop(double lichtstromLm = 1000)
{
    return typ(QStringLiteral("iso"), lichtstromLm, [](double) {
        return 1000.0 / (4 * std::numbers::pi);
    });
}

inline LeuchteModel nurNachOben(double lichtstromLm = 1000)
{
    return typ(QStringLiteral("auf"), lichtstromLm, [](double g) {
        return g > 90 ? -1000.0 / std::numbers::pi * std::cos(g * std::numbers::pi / 180) : 0.0;
    });
}

inline beleuchtung::Leuchtenpaar paar(const LeuchteModel &l, double x, double y, double z)
{
    beleuchtung::LeuchtenInstanz i;
    i.id = QStringLiteral("i%1_%2_%3").arg(x).arg(y).arg(z);
    i.leuchtenId = l.id;
    i.posX = x;
    i.posY = y;
    i.montagehoeheM = z;
    return {i, l};
}

inline QList<QPointF> rechteck(double b, double t)
{
    return {{0, 0}, {b, 0}, {b, t}, {0, t}};
}

// An L: 8 × 8 m without the quarter x > 4, y > 4.
inline QList<QPointF> lForm()
{
    return {{0, 0}, {8, 0}, {8, 4}, {4, 4}, {4, 8}, {0, 8}};
}

} // namespace testtypen
