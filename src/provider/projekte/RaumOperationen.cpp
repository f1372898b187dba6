#include "provider/projekte/RaumOperationen.h"

#include "provider/projekte/BaumRegeln.h"

namespace {

projekte::KnotenPfad raumOpEtagenPfad(projekte::KnotenPfad pfad)
{
    pfad.raumId.reset();
    return pfad;
}

AenderungsArt raumOpGeprueft(const projekte::KnotenPfad &pfad)
{
    AenderungsArt art;
    art.konfliktEtageId = pfad.etageId.value_or(QString());
    return art;
}

} // namespace

QFuture<Aenderung> RaumOperationen::raumHinzufuegen(const projekte::KnotenPfad &pfad,
                                                    const RaumModel &raum)
{
    return m_rahmen.aendereEtage(raumOpEtagenPfad(pfad), {}, [raum](EtageModel &e) {
        e.raeume.append(raum);
        if (raum.polygon.size() >= 3)
            projekte::waendeNeuBerechnen(e);
    });
}

QFuture<Aenderung> RaumOperationen::raumAktualisieren(const projekte::KnotenPfad &pfad,
                                                      const RaumModel &raum)
{
    return m_rahmen.aendereEtage(raumOpEtagenPfad(pfad), {}, [raum](EtageModel &e) {
        for (RaumModel &r : e.raeume)
            if (r.id == raum.id)
                r = raum;
    });
}

QFuture<Aenderung> RaumOperationen::wohnflaecheDatenSetzen(const projekte::KnotenPfad &pfad,
                                                           const RaumWohnflaecheDaten &daten)
{
    return m_rahmen.aendereRaum(pfad, {}, [daten](RaumModel &r) { r.wohnflaecheDaten = daten; });
}

QFuture<Aenderung> RaumOperationen::raumLoeschen(const projekte::KnotenPfad &pfad)
{
    const QString raumId = pfad.raumId.value_or(QString());
    return m_rahmen.aendereEtage(raumOpEtagenPfad(pfad), {}, [raumId](EtageModel &e) {
        projekte::raumEntfernen(e, raumId);
    });
}

QFuture<Aenderung> RaumOperationen::raumPolygonAktualisieren(const projekte::KnotenPfad &pfad,
                                                             const QList<QPointF> &polygon)
{
    const QString raumId = pfad.raumId.value_or(QString());
    return m_rahmen.aendereEtage(
        raumOpEtagenPfad(pfad), raumOpGeprueft(pfad), [raumId, polygon](EtageModel &e) {
            for (RaumModel &r : e.raeume)
                if (r.id == raumId)
                    projekte::umrissSetzen(r, polygon, e.pixelProMeter);
            projekte::waendeNeuBerechnen(e);
        });
}

QFuture<Aenderung>
RaumOperationen::wandOeffnungenAktualisieren(const projekte::KnotenPfad &pfad,
                                             const QList<WandOeffnung> &oeffnungen)
{
    const QString raumId = pfad.raumId.value_or(QString());
    return m_rahmen.aendereEtage(
        raumOpEtagenPfad(pfad), raumOpGeprueft(pfad), [raumId, oeffnungen](EtageModel &e) {
            for (RaumModel &r : e.raeume)
                if (r.id == raumId)
                    r.oeffnungen = oeffnungen;
            projekte::oeffnungenNeuVerknuepfen(e);
        });
}
