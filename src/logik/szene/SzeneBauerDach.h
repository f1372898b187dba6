#pragma once

#include "kern/geo3d/Vec3.h"
#include "logik/szene/DachMesh.h"
#include "logik/szene/Flaeche3D.h"
#include "models/elemente/DachData.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QtGlobal>

#include <optional>

// A building's roof as scene faces: coloured by kind, normals out of the building, a darker back
// face behind every outer face, and ids "dach:<building>:<kind>" for picking and painting.
class SzeneBauerDach
{
public:
    // `umriss` in drawing units; `basisM` the top of the highest floor the roof covers
    static void baueDachFlaechen(const DachData &dach,
                                 std::optional<quint32> dachFarbe,
                                 QList<Flaeche3D> &flaechen,
                                 const QList<QPointF> &umriss,
                                 const std::optional<QString> &dachId,
                                 std::optional<quint32> giebelFarbe,
                                 double basisM);

    [[nodiscard]] static geo3d::Vec3
    dachAussenNormale(DachFlaechenTyp typ, const QList<geo3d::Vec3> &punkte, double cx, double cy);
    [[nodiscard]] static quint32 dachFarbeUnterseite(quint32 farbe);
};
