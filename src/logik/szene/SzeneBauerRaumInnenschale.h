#pragma once

#include "kern/geo3d/Vec3.h"
#include "logik/szene/Flaeche3D.h"
#include "logik/szene/LichtDienste.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandOeffnung.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

// The walls of a room seen from inside: one face per outline edge with the room's doors,
// windows and breakthroughs cut out, door leaves flush with the wall and windows in an 8 cm
// recess. Faces carry "wandinnen:<room>:<edge>" like the room side of the region walls.
class SzeneBauerRaumInnenschale
{
public:
    // `polygon` in scene metres; the height of its points is the shell's base
    static void baueRaumInnenschaleWaende(QList<Flaeche3D> &flaechen,
                                          const QHash<QString, quint32> &oeffnungFarben,
                                          const QList<WandOeffnung> &oeffnungen,
                                          const RaumModel &raum,
                                          double hoeheM,
                                          const QString &raumId,
                                          const QList<geo3d::Vec3> &polygon,
                                          const QHash<QString, quint32> &kantenFarben,
                                          const LichtDienste &licht,
                                          double weisspunktLux);
};
