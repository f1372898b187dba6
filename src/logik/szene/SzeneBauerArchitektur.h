#pragma once

#include "logik/szene/Flaeche3D.h"
#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/GelaenderInstanz.h"
#include "models/elemente/SchachtInstanz.h"
#include "models/elemente/SchornsteinInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/TreppeInstanz.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QtGlobal>

// The architecture elements of a floor as simple solids: stairs as step blocks, lifts and shafts
// as prisms, railings as parapets or posts and handrail, columns, chimneys.
class SzeneBauerArchitektur
{
public:
    // more blocks or posts than any building has; the counts come from user input
    static constexpr int maxTeile = 1000;

    struct Elemente
    {
        QList<TreppeInstanz> treppen;
        QList<AufzugInstanz> aufzuege;
        QList<GelaenderInstanz> gelaender;
        QList<StuetzeInstanz> stuetzen;
        QList<SchornsteinInstanz> schornsteine;
        QList<SchachtInstanz> schaechte;
    };

    static void baueArchitektur(QList<Flaeche3D> &flaechen,
                                const Elemente &elemente,
                                const QHash<QString, quint32> &farben,
                                double hoeheM,
                                double zOffsetM = 0);

    // the point at `abstand` along the polyline and its segment's direction in degrees
    [[nodiscard]] static std::pair<QPointF, double> punktAufPolylinie(const QList<QPointF> &linie,
                                                                      double abstand);
};
