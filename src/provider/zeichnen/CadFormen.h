#pragma once

#include "models/projekt/Gitter.h"
#include "provider/zeichnen/ZeichenEnums.h"

#include <QList>
#include <QPointF>
#include <QSet>
#include <QString>

#include <optional>

// An outline of a site, building, room, zone or workplace in drawing units; it closes from the
// last point back to the first. A room's outline and its own zone carry the room id.
struct CadPolygon
{
    QString id;
    QList<QPointF> punkte;
    CadLayer layer = CadLayer::architektur;
    std::optional<QString> bezeichnung;
    // ARGB
    quint32 farbe = 0;

    bool operator==(const CadPolygon &) const = default;
};

// Escape routes and cable strands: branches of points in drawing units.
struct CadPolyline
{
    static constexpr quint32 standardFarbe = 0xFF2ECC71;

    QString id;
    QList<QList<QPointF>> aeste;
    CadLayer layer = CadLayer::architektur;
    std::optional<QString> bezeichnung;
    quint32 farbe = standardFarbe;
    double breiteM = 1.2;
    // cable strands: the branches entering a room's luminaire trunk and those through a wall
    QSet<int> eintrittsAstIndizes;
    QSet<int> wandDurchbruchAstIndizes;

    bool operator==(const CadPolyline &) const = default;
};

// The illuminance grid of one room shown on the plan.
struct LuxGitterOverlay
{
    QString raumId;
    // drawing units
    QPointF ursprung;
    double schrittX = 0;
    double schrittY = 0;
    // lx, rows of values
    projekt::Gitter werte;
    // 0 when no target is known
    double emSoll = 0;

    bool operator==(const LuxGitterOverlay &) const = default;
};
