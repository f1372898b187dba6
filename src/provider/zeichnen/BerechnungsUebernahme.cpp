#include "provider/zeichnen/BerechnungsUebernahme.h"

#include "logik/zeichnen/ZeichenGeometrie.h"
#include "provider/zeichnen/EtageLaden.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QMap>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A room's own zone outline, which a room loaded with its floor has, else the room's outline,
// which is all a room drawn since has.
bool umrissAufDerEtage(const ZeichenZustand &z, const QString &raumId)
{
    for (const QList<CadPolygon> *liste : {&z.zonenPolygone, &z.raumPolygone})
        for (const CadPolygon &p : *liste)
            if (p.id == raumId)
                return p.punkte.size() >= 3;
    return false;
}

} // namespace

namespace zeichnen {

void berechnungUebernehmen(ZeichenZustandNotifier &n, const QList<RaumBerechnungsErgebnis> &raeume)
{
    const double f = einheitenProMeter;
    QMap<QString, LuxGitterOverlay> gitter;
    for (const RaumBerechnungsErgebnis &r : raeume) {
        if (r.luxGitter.isEmpty())
            continue;
        // a room of another floor has no outline here
        if (!umrissAufDerEtage(n.zustand(), r.raumId))
            continue;
        const auto norm = n.etageLaden().normWerte(r.normBereich);
        gitter.insert(r.raumId,
                      {r.raumId,
                       r.luxGitterOrigin * f,
                       r.luxGitterSchritt.x() * f,
                       r.luxGitterSchritt.y() * f,
                       r.luxGitter,
                       norm ? double(norm->emSoll) : 0.0});
    }
    n.aendere([&](ZeichenZustand &z) {
        if (!gitter.isEmpty())
            z.luxGitter = gitter;
        for (const RaumBerechnungsErgebnis &r : raeume)
            z.veralteteRaumIds.remove(r.raumId);
    });
}

void raumBerechnungUebernehmen(ZeichenZustandNotifier &n, const RaumBerechnungsErgebnis &r)
{
    std::optional<LuxGitterOverlay> overlay;
    if (!r.luxGitter.isEmpty() && umrissAufDerEtage(n.zustand(), r.raumId)) {
        const double f = einheitenProMeter;
        const auto norm = n.etageLaden().normWerte(r.normBereich);
        overlay = LuxGitterOverlay {r.raumId,
                                    r.luxGitterOrigin * f,
                                    r.luxGitterSchritt.x() * f,
                                    r.luxGitterSchritt.y() * f,
                                    r.luxGitter,
                                    norm ? double(norm->emSoll) : 0.0};
    }
    n.aendere([&](ZeichenZustand &z) {
        if (overlay)
            z.luxGitter.insert(r.raumId, *overlay);
        z.veralteteRaumIds.remove(r.raumId);
        z.ebeneSichtbar[ZeichenEbene::lvkDraufsicht] = true;
    });
}

QString berechnungsHinweis(qsizetype berechnet, const QStringList &hinweise)
{
    QStringList zeilen {berechnet < 1 ? u"Keine Räume mit Leuchten gefunden."_s
                                      : QString::number(berechnet)
                                + (berechnet == 1 ? u" Raum"_s : u" Räume"_s)
                                + u" berechnet – Lux-Grid im Canvas sichtbar."_s};
    zeilen.append(hinweise);
    return zeilen.join(u'\n');
}

} // namespace zeichnen
