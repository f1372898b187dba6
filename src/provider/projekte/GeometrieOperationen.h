#pragma once

#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektOperationen.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

// The outlines drawn on the canvas written back into the tree, and the extra calculation zones
// of a room.
class GeometrieOperationen
{
public:
    explicit GeometrieOperationen(ProjektOperationen &rahmen)
        : m_rahmen(rahmen)
    {}

    // `pfad` names the floor. The site's terrain outlines become `gelaendePolygone`; the floor's
    // hull becomes the building outlines carrying the building's id, and so do the building's
    // own outlines when the floor is its lowest. A list without the building's id leaves hull
    // and outlines as they are. Refused while the cloud holds a newer version.
    QFuture<Aenderung> canvasGeometrieAktualisieren(const projekte::KnotenPfad &pfad,
                                                    const QList<CanvasPolygon> &gebaeudePolygone,
                                                    const QList<CanvasPolygon> &gelaendePolygone,
                                                    std::optional<double> nordwinkelGrad,
                                                    std::optional<double> pixelProMeter);

    // The room by project and room id, wherever it stands.
    QFuture<Aenderung>
    zusatzZoneHinzufuegen(const QString &projektId, const QString &raumId, const ZonenModel &zone);
    QFuture<Aenderung> zusatzZoneAktualisieren(const QString &projektId,
                                               const QString &raumId,
                                               const ZonenModel &zone);
    QFuture<Aenderung>
    zusatzZoneLoeschen(const QString &projektId, const QString &raumId, const QString &zonenId);

private:
    ProjektOperationen &m_rahmen;
};
