#pragma once

#include "kern/geo3d/Mat4.h"
#include "logik/szene/Mesh3D.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

// A mesh placed in the scene. The mesh is shared between its instances; `id` is what picking
// reports and what the instance's own occluder boxes carry, so it does not shadow itself.
struct MeshInstanz3D
{
    std::shared_ptr<const Mesh3D> mesh;
    // model to scene; normals go through its rotation part
    geo3d::Mat4 transform;
    QString id;
    // group index to the colour that replaces the mesh's group colour
    QMap<int, quint32> gruppenOverrides;
    // honoured only when its length equals the vertex count
    std::optional<QList<double>> vertexHelligkeit;
};
