#include "provider/zeichnen/ElementSchritte.h"

#include "logik/plan/ElementArten.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QList>
#include <QString>

#include <utility>

using namespace Qt::StringLiterals;

namespace zeichnen {

namespace {

// The open floor as stored, with its path; none when `ref` is held by another floor.
std::optional<std::pair<projekte::KnotenPfad, EtageModel>> offeneEtage(ZeichenZustandNotifier &n,
                                                                       const ElementRef &ref)
{
    const auto pfad = n.etagenKontext();
    const ProjektModel *p = n.projekt();
    if (!pfad || !p)
        return std::nullopt;
    // a floor-held element selected on another floor than the open one is left alone
    if (plan::elementArt(ref.art).ablage != plan::ElementAblage::raum && !ref.ortId.isEmpty()
        && ref.ortId != pfad->etageId)
        return std::nullopt;
    const QList<ProjektModel> liste {*p};
    const EtageModel *etage = projekte::findeEtage(liste, *pfad);
    if (!etage)
        return std::nullopt;
    return std::pair {*pfad, *etage};
}

// A removal Undo takes back: the floor as it was, to put the element back at its place.
struct Entfernung
{
    projekte::KnotenPfad pfad;
    ElementRef ref;
    EtageModel vorher;
};

struct Setzung
{
    projekte::KnotenPfad etage;
    ElementRef ref;
    EtageModel mit;
};

void setze(ZeichenZustandNotifier &n, const Setzung &d)
{
    n.schreibeEtage(d.etage, [d](EtageModel &e) {
        if (const auto zurueck = plan::elementArt(d.ref.art).zurueckSetzen)
            zurueck(e, d.mit, d.ref);
    });
}

void nimmWeg(ZeichenZustandNotifier &n, const Setzung &d)
{
    n.aendere([&](ZeichenZustand &z) { z.auswahl.leere(d.ref.art); });
    n.schreibeEtage(d.etage, [d](EtageModel &e) {
        if (const auto entferne = plan::elementArt(d.ref.art).entferne)
            entferne(e, d.ref);
    });
}

struct Verschiebung
{
    projekte::KnotenPfad pfad;
    ElementRef ref;
    QPointF deltaM;
};

void schiebe(ZeichenZustandNotifier &n, const Verschiebung &d, QPointF deltaM)
{
    n.schreibeEtage(d.pfad, [ref = d.ref, deltaM](EtageModel &e) {
        if (const auto verschiebe = plan::elementArt(ref.art).verschiebe)
            verschiebe(e, ref, deltaM);
    });
}

} // namespace

QFuture<Aenderung> elementSetzen(ZeichenZustandNotifier &n,
                                 const QString &name,
                                 projekte::KnotenPfad etage,
                                 ElementRef ref,
                                 EtageModel mit)
{
    return n.commandAusfuehren(
        paarCommand<Setzung>(name, {std::move(etage), ref, std::move(mit)}, setze, nimmWeg));
}

std::optional<QFuture<Aenderung>> elementEntfernen(ZeichenZustandNotifier &n, const ElementRef &ref)
{
    const plan::ElementArtZeile &zeile = plan::elementArt(ref.art);
    if (!zeile.entferne || !zeile.zurueckSetzen)
        return std::nullopt;
    const auto etage = offeneEtage(n, ref);
    if (!etage)
        return std::nullopt;
    // a selection whose element is gone deletes nothing
    if (EtageModel probe = etage->second; !zeile.entferne(probe, ref))
        return std::nullopt;
    n.aendere([art = ref.art](ZeichenZustand &z) { z.auswahl.leere(art); });
    return n.commandAusfuehren(paarCommand(
        zeile.loeschHinweis ? QString::fromUtf8(zeile.loeschHinweis) : u"Element gelöscht"_s,
        Entfernung {etage->first, ref, etage->second},
        [](ZeichenZustandNotifier &z, const Entfernung &d) {
            z.schreibeEtage(d.pfad, [ref = d.ref](EtageModel &e) {
                plan::elementArt(ref.art).entferne(e, ref);
            });
        },
        [](ZeichenZustandNotifier &z, const Entfernung &d) {
            z.schreibeEtage(d.pfad, [ref = d.ref, vorher = d.vorher](EtageModel &e) {
                plan::elementArt(ref.art).zurueckSetzen(e, vorher, ref);
            });
        }));
}

bool elementVerschieben(ZeichenZustandNotifier &n, const ElementRef &ref, QPointF deltaM)
{
    const plan::ElementArtZeile &zeile = plan::elementArt(ref.art);
    if (!zeile.verschiebe)
        return false;
    const auto etage = offeneEtage(n, ref);
    if (!etage)
        return false;
    // nothing is written for an element that is gone or has no point to move by
    if (EtageModel probe = etage->second; !zeile.verschiebe(probe, ref, deltaM))
        return false;
    (void)n.commandAusfuehren(paarCommand(
        u"ElementVerschiebenCommand"_s,
        Verschiebung {etage->first, ref, deltaM},
        [](ZeichenZustandNotifier &z, const Verschiebung &d) { schiebe(z, d, d.deltaM); },
        [](ZeichenZustandNotifier &z, const Verschiebung &d) { schiebe(z, d, -d.deltaM); }));
    return true;
}

} // namespace zeichnen
