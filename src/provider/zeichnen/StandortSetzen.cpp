// The "you are here" mark of a floor's escape plan: one per floor, where the plan will hang.
// A tap of its tool puts it there (moving the one the floor had), one undo step each way.

#include "logik/plan/Ansicht.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/PlanSetzen.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QList>
#include <QPointF>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct StandortWechsel
{
    std::optional<QPointF> vorher;
    std::optional<QPointF> nachher;
};

void setze(ZeichenZustandNotifier &n, const std::optional<QPointF> &standort)
{
    n.schreibeEtage([standort](EtageModel &e) { e.standortM = standort; });
}

std::unique_ptr<CanvasCommand> wechsel(const QString &name, const StandortWechsel &w)
{
    return paarCommand<StandortWechsel>(
        name,
        w,
        [](ZeichenZustandNotifier &n, const StandortWechsel &x) { setze(n, x.nachher); },
        [](ZeichenZustandNotifier &n, const StandortWechsel &x) { setze(n, x.vorher); });
}

// The open floor as the project holds it now; none without one.
std::optional<std::optional<QPointF>> bisher(const ZeichenZustandNotifier &n)
{
    const ProjektModel *p = n.projekt();
    const auto pfad = n.etagenKontext();
    if (!p || !pfad)
        return std::nullopt;
    const QList<ProjektModel> liste {*p};
    const EtageModel *etage = projekte::findeEtage(liste, *pfad);
    if (!etage)
        return std::nullopt;
    return etage->standortM;
}

} // namespace

void zeichnen::setzen::standortTap(const SetzKontext &k, QPointF punkt)
{
    const auto vorher = bisher(k.n);
    if (!vorher) {
        (void)k.offeneEtageOderMelden();
        return;
    }
    k.n.commandAusfuehren(
        wechsel(u"StandortSetzenCommand"_s, {*vorher, punkt / plan::einheitenProMeter}));
}

void zeichnen::setzen::standortEntfernen(ZeichenZustandNotifier &n)
{
    const auto vorher = bisher(n);
    if (!vorher || !*vorher)
        return;
    n.commandAusfuehren(wechsel(u"StandortEntfernenCommand"_s, {*vorher, std::nullopt}));
}
