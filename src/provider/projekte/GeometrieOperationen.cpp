/*
 * Writes outlines drawn on the canvas, and a room's extra calculation zones, into the project
 * tree. Each public method packs its input into a lambda, hands it with a path to `m_rahmen` and
 * returns the future that comes back. The lambdas hold copies of the input, so they don't depend
 * on the caller's arguments staying alive. The canvas write-back addresses the whole plot, the
 * zone edits a single room.
 */
#include "provider/projekte/GeometrieOperationen.h"

#include "provider/projekte/BaumRegeln.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

QFuture<Aenderung>
GeometrieOperationen::canvasGeometrieAktualisieren(const projekte::KnotenPfad &pfad,
                                                   const QList<CanvasPolygon> &gebaeudePolygone,
                                                   const QList<CanvasPolygon> &gelaendePolygone,
                                                   std::optional<double> nordwinkelGrad,
                                                   std::optional<double> pixelProMeter)
{
    AenderungsArt art;
    art.konfliktEtageId = pfad.etageId.value_or(QString());
    const QString gebaeudeId = pfad.gebaeudeId.value_or(QString());
    const QString etageId = pfad.etageId.value_or(QString());
    // The canvas can carry outlines of several buildings; those under another id are left out
    // here. An empty result means "leave hull and outlines alone" further down.
    QList<CanvasPolygon> eigene;
    for (const CanvasPolygon &p : gebaeudePolygone)
        if (p.id == gebaeudeId)
            eigene.append(p);
    // A scale of 0 or below would put every outline at infinity.
    if (pixelProMeter && !(std::isfinite(*pixelProMeter) && *pixelProMeter > 0))
        pixelProMeter.reset();
    // NaN or infinity counts as not given, so the floor keeps its angle. Zero and negative angles
    // pass.
    if (nordwinkelGrad && !std::isfinite(*nordwinkelGrad))
        nordwinkelGrad.reset();
    // The terrain belongs to the plot, above building and floor, so the path is cut back to it.
    // The lambda finds building and floor again by the ids copied above.
    projekte::KnotenPfad grundstueckPfad = pfad;
    grundstueckPfad.gebaeudeId.reset();
    grundstueckPfad.etageId.reset();
    grundstueckPfad.raumId.reset();
    return m_rahmen.aendereGrundstueck(grundstueckPfad, art, [=](GrundstueckModel &g) {
        // Unlike the hull, the terrain is replaced even by an empty list, which clears it.
        g.gelaendePolygone = gelaendePolygone;
        for (GebaeudeModel &b : g.gebaeude) {
            if (b.id != gebaeudeId)
                continue;
            // Hull polygons whose ids are not the building's (copied from another floor, or
            // drawn before the outline had its id) must not be emptied by a write-back that
            // only knows the building's id.
            const bool ersetzen = !eigene.isEmpty();
            // The lowest floor goes by number, not by place in the list: with floors 0, -1 and 1
            // it is -1.
            int niedrigste = std::numeric_limits<int>::max();
            for (const EtageModel &e : std::as_const(b.etagen))
                niedrigste = qMin(niedrigste, e.etageNummer);
            // Stays false when no floor has the id, and the building's own outlines are then left
            // as they are.
            bool unterste = false;
            for (const EtageModel &e : std::as_const(b.etagen))
                if (e.id == etageId) {
                    unterste = e.etageNummer == niedrigste;
                    break;
                }
            if (unterste && ersetzen)
                b.gebaeudePolygone = eigene;
            for (EtageModel &e : b.etagen) {
                if (e.id != etageId)
                    continue;
                if (ersetzen)
                    e.aussenHuelle = eigene;
                // Walls are in metres and follow the outlines at the floor's scale.
                if (pixelProMeter && *pixelProMeter != e.pixelProMeter) {
                    // The new scale must be in the floor before the call, which is given nothing
                    // but the floor.
                    e.pixelProMeter = *pixelProMeter;
                    projekte::waendeNeuBerechnen(e);
                }
                if (nordwinkelGrad)
                    e.nordwinkelGrad = *nordwinkelGrad;
            }
        }
    });
}

namespace {

// Site, building and floor stay unset, so the room is named by project and room id alone.
projekte::KnotenPfad geometrieRaumPfad(const QString &projektId, const QString &raumId)
{
    projekte::KnotenPfad pfad;
    pfad.projektId = projektId;
    pfad.raumId = raumId;
    return pfad;
}

} // namespace

QFuture<Aenderung> GeometrieOperationen::zusatzZoneHinzufuegen(const QString &projektId,
                                                               const QString &raumId,
                                                               const ZonenModel &zone)
{
    return m_rahmen.aendereRaum(geometrieRaumPfad(projektId, raumId), {}, [zone](RaumModel &r) {
        r.zusatzZonen.append(zone);
    });
}

QFuture<Aenderung> GeometrieOperationen::zusatzZoneAktualisieren(const QString &projektId,
                                                                 const QString &raumId,
                                                                 const ZonenModel &zone)
{
    // A matching zone is replaced whole. An unknown id changes nothing; the zone is not appended.
    return m_rahmen.aendereRaum(geometrieRaumPfad(projektId, raumId), {}, [zone](RaumModel &r) {
        for (ZonenModel &z : r.zusatzZonen)
            if (z.id == zone.id)
                z = zone;
    });
}

QFuture<Aenderung> GeometrieOperationen::zusatzZoneLoeschen(const QString &projektId,
                                                            const QString &raumId,
                                                            const QString &zonenId)
{
    return m_rahmen.aendereRaum(geometrieRaumPfad(projektId, raumId), {}, [zonenId](RaumModel &r) {
        r.zusatzZonen.removeIf([&](const ZonenModel &z) { return z.id == zonenId; });
    });
}
