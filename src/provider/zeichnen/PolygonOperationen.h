#pragma once

#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/zeichnen/ZeichenEnums.h"

#include <QFuture>
#include <QList>
#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

class ZeichenZustandNotifier;
struct BerechnungsCache;
struct RaumModel;
struct ZonenModel;

// Outlines drawn point by point and saved on their layer; a room made from a drawn outline.
class PolygonOperationen
{
public:
    explicit PolygonOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    // Near the first point of an outline of three or more points (20 screen pixels at
    // `skala`) the tap closes it instead of adding a point; a shown snap point replaces the
    // tapped one.
    void punktHinzufuegen(QPointF punkt, const std::function<void()> &schliessen, double skala);
    void letztenPunktLoeschen();
    void aktivesPolygonVerwerfen();
    void aktivesPolygonWiederherstellen();
    // Saves the outline through an undoable command and ends the drawing; fewer than three
    // points change nothing.
    void polygonSpeichern(const QString &id,
                          ZeichenEbene ebene,
                          const std::optional<QString> &bezeichnung,
                          const std::optional<QList<QPointF>> &punkte = std::nullopt);
    // A site outline (`ort` names the site, whose id it takes) or a building outline (`ort`
    // names the building; it is also the hull of the building's lowest floors): drawn and stored
    // as one undo step, whose undo takes it out of the project too. Ends the drawing.
    QFuture<Aenderung> umrissAnlegen(const projekte::KnotenPfad &ort,
                                     ZeichenEbene ebene,
                                     const QString &bezeichnung,
                                     const QList<QPointF> &punkte);
    // The room goes to the project and its outline to the canvas as one undo step; answers how
    // the room was stored.
    QFuture<Aenderung> raumAnlegen(const QString &grundstueckId,
                                   const QString &gebaeudeId,
                                   const QString &etageId,
                                   const RaumModel &raum,
                                   const QList<QPointF> &punkte);

    // Relabels the room outline of the id and the room in the project.
    void polygonBezeichnungSetzen(const QString &raumId, const QString &bezeichnung);
    void arbeitsplatzPolygonHinzufuegen(const QString &zonenId,
                                        const QList<QPointF> &punkte,
                                        const QString &bezeichnung);
    // The zone joins the room's zone list once; its record is stored by its id.
    void
    weitereZoneRegistrieren(const QString &raumId, const QString &zonenId, const ZonenModel &zone);
    void zonenModellLoeschen(const QString &raumId, const QString &zonenId);
    void zonenModellAktualisieren(const ZonenModel &zone);
    // A zone of the room's own, new or edited: registered with the room, its outline labelled
    // with its name, and stored in the room's zone list (replacing the one of its id).
    void zoneSpeichern(const QString &raumId, const ZonenModel &zone);
    void zonenBerechnungSetzen(const QString &zonenId, const BerechnungsCache &cache);

    // An outline is selected as every element (`elementAuswaehlen`); letting the panel's one go
    // empties every outline selection and the objects with it.
    void umrisseAbwaehlen();
    void einzelraumAktivieren(const QString &raumId);
    void einzelraumVerlassen();

    void polygonSpeichernIntern(const QString &id,
                                ZeichenEbene ebene,
                                const std::optional<QString> &bezeichnung,
                                const QList<QPointF> &punkte);
    void polygonEntfernenIntern(const QString &id, ZeichenEbene ebene);

private:
    ZeichenZustandNotifier &m_n;
};
