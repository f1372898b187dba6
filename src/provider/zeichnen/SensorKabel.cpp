// A sensor placed in the installation's sensor step gets its cable from the room's first
// junction box at once: a branch of the floor's main strand, placed and taken back with the
// sensor, so an undone sensor leaves no cable behind.

#include "logik/plan/Ansicht.h"
#include "models/elemente/KabelstrangAst.h"
#include "models/elemente/KabelstrangModel.h"
#include "models/elemente/SensorInstanz.h"
#include "models/elemente/VerteilerdoseInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/PlanSetzen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zeichnen {

QList<QPointF>
geraeteKabelweg(QPointF startM, QPointF endeM, const QList<QPointF> &umriss, double deckenhoeheM)
{
    const QPointF a = startM * plan::einheitenProMeter;
    const QPointF b = endeM * plan::einheitenProMeter;
    double y = std::min(a.y(), b.y()) - deckenhoeheM * plan::einheitenProMeter * 0.3;
    if (!umriss.isEmpty())
        y = std::ranges::min(umriss, {}, &QPointF::y).y() - 5;
    return {a, {a.x(), y}, {b.x(), y}, b};
}

} // namespace zeichnen

namespace {

// the installation's sensor step
constexpr int sensorSchritt = 3;

struct SensorMitKabel
{
    QString raumId;
    SensorInstanz sensor;
    projekte::KnotenPfad etage;
    QString strangId;
    KabelstrangAst ast;
};

void mitKabelSetzen(ZeichenZustandNotifier &n, const SensorMitKabel &d)
{
    n.geraete().sensorSetzenIntern(d.raumId, d.sensor);
    n.aendere([&](ZeichenZustand &z) {
        for (CadPolyline &p : z.kabelstrangPolylines)
            if (p.id == d.strangId && !p.aeste.contains(d.ast.punkte))
                p.aeste.append(d.ast.punkte);
    });
    n.schreibeEtage(d.etage, [d](EtageModel &e) {
        auto strang = std::ranges::find(e.kabelstraenge, d.strangId, &KabelstrangModel::id);
        if (strang == e.kabelstraenge.end()) {
            KabelstrangModel neu;
            neu.id = d.strangId;
            neu.parentId = e.id;
            e.kabelstraenge.append(neu);
            strang = e.kabelstraenge.end() - 1;
        }
        strang->aeste.removeIf([&](const KabelstrangAst &a) { return a.id == d.ast.id; });
        strang->aeste.append(d.ast);
    });
}

void mitKabelWegnehmen(ZeichenZustandNotifier &n, const SensorMitKabel &d)
{
    n.geraete().sensorEntfernenIntern(d.raumId, d.sensor.id);
    n.aendere([&](ZeichenZustand &z) {
        for (CadPolyline &p : z.kabelstrangPolylines)
            if (p.id == d.strangId)
                p.aeste.removeOne(d.ast.punkte);
    });
    n.schreibeEtage(d.etage, [d](EtageModel &e) {
        for (KabelstrangModel &s : e.kabelstraenge)
            if (s.id == d.strangId)
                s.aeste.removeIf([&](const KabelstrangAst &a) { return a.id == d.ast.id; });
    });
}

} // namespace

void zeichnen::setzen::sensorMitKabelSetzen(const SetzKontext &k,
                                            const QString &raumId,
                                            const SensorInstanz &sensor)
{
    const ZeichenZustand &z = k.n.zustand();
    const auto pfad = k.n.etagenKontext();
    const std::optional<EtageModel> etage = k.n.offeneEtage();
    const RaumModel *raum = nullptr;
    if (etage)
        for (const RaumModel &r : etage->raeume)
            if (r.id == raumId)
                raum = &r;
    const bool mitKabel = z.installationsModus && z.installationsUnterSchritt == sensorSchritt
        && z.kabelstrangHauptId && raum && !raum->verteilerdosen.isEmpty();
    if (!mitKabel) {
        k.n.geraete().sensorSetzen(raumId, sensor);
        return;
    }
    QList<QPointF> umriss;
    for (const CadPolygon &c : z.raumPolygone)
        if (c.id == raumId)
            umriss = c.punkte;
    const VerteilerdoseInstanz &dose = raum->verteilerdosen.first();
    KabelstrangAst ast;
    ast.punkte = zeichnen::geraeteKabelweg(
        dose.position, sensor.position, umriss, raum->deckenhoehe > 0 ? raum->deckenhoehe : 2.8);
    ast.startObjektId = dose.id;
    ast.endObjektId = sensor.id;
    k.n.commandAusfuehren(
        paarCommand<SensorMitKabel>(u"SensorSetzenCommand"_s,
                                    {raumId, sensor, *pfad, *z.kabelstrangHauptId, std::move(ast)},
                                    mitKabelSetzen,
                                    mitKabelWegnehmen));
}
