#pragma once

#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektOperationen.h"

#include <QFuture>
#include <QList>
#include <QPointF>
#include <QString>

// Rooms of a floor: adding, replacing and removing them, their outline and their openings. The
// floor's walls follow every change of the outlines, and the openings are linked to them anew.
// `pfad` names the floor, or the room where one is changed.
class RaumOperationen
{
public:
    explicit RaumOperationen(ProjektOperationen &rahmen)
        : m_rahmen(rahmen)
    {}

    QFuture<Aenderung> raumHinzufuegen(const projekte::KnotenPfad &pfad, const RaumModel &raum);
    // Walls and links stay as they are.
    QFuture<Aenderung> raumAktualisieren(const projekte::KnotenPfad &pfad, const RaumModel &raum);
    // Only the room's living-area data, on the room as it stands when the change runs: an edit
    // of the room made while the data was being edited is kept.
    QFuture<Aenderung> wohnflaecheDatenSetzen(const projekte::KnotenPfad &pfad,
                                              const RaumWohnflaecheDaten &daten);
    QFuture<Aenderung> raumLoeschen(const projekte::KnotenPfad &pfad);
    // Refused while the cloud holds a newer version.
    QFuture<Aenderung> raumPolygonAktualisieren(const projekte::KnotenPfad &pfad,
                                                const QList<QPointF> &polygon);
    // Refused while the cloud holds a newer version.
    QFuture<Aenderung> wandOeffnungenAktualisieren(const projekte::KnotenPfad &pfad,
                                                   const QList<WandOeffnung> &oeffnungen);

private:
    ProjektOperationen &m_rahmen;
};
