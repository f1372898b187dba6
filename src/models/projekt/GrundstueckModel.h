#pragma once

#include "kern/json/JsonFwd.h"
#include "kern/json/Rest.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/elemente/HakKonfiguration.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/leuchte/Wartungsfaktor.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/Gitter.h"
#include "models/projekt/JsonArten.h"

#include <QList>
#include <QString>

#include <optional>

// A site of a project: its buildings, outlines, outdoor luminaires and columns, the fallback
// house connection of its buildings and the stored outdoor lighting result.
struct GrundstueckModel
{
    QString id;
    QString parentId;
    QString bezeichnung;
    QString beschreibung;
    double wartungsfaktor = standardWartungsfaktor;
    std::optional<double> breitengrad;
    std::optional<double> laengengrad;
    QList<GebaeudeModel> gebaeude;
    // drawing units
    QList<CanvasPolygon> gelaendePolygone;
    std::optional<HakKonfiguration> hakKonfiguration;
    QList<StuetzeInstanz> stuetzen;
    QList<LeuchtenInstanz> leuchten;
    // row i, column j: lux at (originX + j × stepX, originY + i × stepY), metres
    std::optional<projekt::Gitter> gelaendeLuxGitter;
    std::optional<double> gelaendeLuxOriginXM;
    std::optional<double> gelaendeLuxOriginYM;
    std::optional<double> gelaendeLuxSchrittXM;
    std::optional<double> gelaendeLuxSchrittYM;
    // per patch: position x, y, z, normal x, y, z, area m², lux
    std::optional<projekt::Gitter> fassadenPatchLux;
    json::Rest extras;

    bool operator==(const GrundstueckModel &) const = default;
};

const json::Schema<GrundstueckModel> &jsonSchema(const GrundstueckModel *);
