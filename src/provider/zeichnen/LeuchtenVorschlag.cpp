#include "provider/zeichnen/LeuchtenVorschlag.h"

#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

struct VorschlagDaten
{
    QString raumId;
    QList<LeuchtenInstanz> vorher;
    QList<LeuchtenInstanz> nachher;
};

QSet<QString> vorschlagIds(const QList<LeuchtenInstanz> &leuchten)
{
    QSet<QString> ids;
    for (const LeuchtenInstanz &l : leuchten)
        ids.insert(l.id);
    return ids;
}

// One change of the state and one write of the room, so canvas and project never hold half a
// take-over.
void tausche(ZeichenZustandNotifier &n,
             const QString &raumId,
             const QList<LeuchtenInstanz> &weg,
             const QList<LeuchtenInstanz> &dazu)
{
    const QSet<QString> ids = vorschlagIds(weg) + vorschlagIds(dazu);
    const auto ersetzen = [ids, dazu](QList<LeuchtenInstanz> &liste) {
        liste.removeIf([&](const LeuchtenInstanz &l) { return ids.contains(l.id); });
        liste.append(dazu);
    };
    n.aendere([&](ZeichenZustand &z) {
        ersetzen(z.leuchtenProRaum[raumId]);
        z.luxGitter.remove(raumId);
        z.veralteteRaumIds.insert(raumId);
    });
    n.schreibeRaum(raumId, [ersetzen](RaumModel &r) { ersetzen(r.leuchten); });
}

void vorschlagHin(ZeichenZustandNotifier &n, const VorschlagDaten &d)
{
    tausche(n, d.raumId, d.vorher, d.nachher);
}

void vorschlagZurueck(ZeichenZustandNotifier &n, const VorschlagDaten &d)
{
    tausche(n, d.raumId, d.nachher, d.vorher);
}

} // namespace

namespace leuchtenvorschlag {

bool wirdErsetzt(const LeuchtenInstanz &leuchte)
{
    return leuchte.kontext == LeuchtenKontext::allgemein && !leuchte.istStripeStuetzstelle;
}

std::unique_ptr<CanvasCommand> command(ZeichenZustandNotifier &notifier,
                                       const QString &raumId,
                                       const QList<LeuchtenInstanz> &vorschlag,
                                       Art art)
{
    const auto raum = notifier.zustand().leuchtenProRaum.constFind(raumId);
    if (raum == notifier.zustand().leuchtenProRaum.constEnd() && !notifier.raumPfad(raumId))
        return nullptr;
    VorschlagDaten d;
    d.raumId = raumId;
    d.nachher = vorschlag;
    if (art == Art::ersetzen && raum != notifier.zustand().leuchtenProRaum.constEnd())
        for (const LeuchtenInstanz &l : *raum)
            if (wirdErsetzt(l))
                d.vorher.append(l);
    return paarCommand<VorschlagDaten>(
        u"LeuchtenVorschlagCommand"_s, std::move(d), vorschlagHin, vorschlagZurueck);
}

QFuture<Aenderung> uebernehmen(ZeichenZustandNotifier &notifier,
                               const QString &raumId,
                               const QList<LeuchtenInstanz> &vorschlag,
                               Art art)
{
    std::unique_ptr<CanvasCommand> schritt = command(notifier, raumId, vorschlag, art);
    if (!schritt)
        return QtFuture::makeReadyFuture(
            Aenderung {Ausgang::keinZiel, u"Den Raum gibt es im Projekt nicht mehr."_s});
    return notifier.commandAusfuehren(std::move(schritt));
}

} // namespace leuchtenvorschlag
