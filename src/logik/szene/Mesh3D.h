#pragma once

#include "logik/szene/Dreieck3D.h"
#include "logik/szene/MeshSerie.h"
#include "logik/szene/Vertex3D.h"

#include <QImage>
#include <QList>
#include <QtGlobal>

// An indexed triangle mesh in model coordinates. A triangle takes its group's colour when the
// group index is within `gruppenFarben`, else `farbe`; the texture applies where the placing
// instance does not override the group. Meshes in a scene are shared as const and never
// change; code that changes a mesh in place calls `serie.erneuern()`, so a cache keyed by the
// serial (the BVH of a placed piece) never answers for an older content.
struct Mesh3D
{
    QList<Vertex3D> vertices;
    QList<Dreieck3D> dreiecke;
    // null: no texture
    QImage textur;
    quint32 farbe = 0xFFBDBDBD;
    QList<quint32> gruppenFarben;
    MeshSerie serie;
};
