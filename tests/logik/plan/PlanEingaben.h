#pragma once

// The plan inputs the painter's tests draw: a room with a door, and a lux grid that rises from
// left to right.

#include "logik/plan/PlanMaler.h"

#include <QList>
#include <QString>

namespace planmalertest {

inline plan::PlanEingabe raumMitTuer(double tuerBreiteM)
{
    using namespace Qt::StringLiterals;
    plan::PlanEingabe e;
    e.ansicht = {{50, 50}, 1};
    e.raeume = {{u"r"_s, {{0, 0}, {400, 0}, {400, 300}, {0, 300}}, u"Büro"_s}};
    WandOeffnung t;
    t.typ = WandOeffnungsTyp::tuer;
    t.breiteM = tuerBreiteM;
    t.positionEntlangM = 4;
    t.kanteIndex = 0;
    e.raumOeffnungen.insert(u"r"_s, {t});
    return e;
}

inline isolux::LuxRaster rampe(const QString &raumId)
{
    isolux::LuxRaster r {raumId, {0, 0}, 50, 50, {}, 300};
    QList<QList<double>> reihen;
    for (int j = 0; j < 7; ++j) {
        QList<double> zeile;
        for (int k = 0; k < 9; ++k)
            zeile.append(100 + 50 * k);
        reihen.append(zeile);
    }
    r.werte = projekt::Gitter(reihen);
    return r;
}

} // namespace planmalertest
