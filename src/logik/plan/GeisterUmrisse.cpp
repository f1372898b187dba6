#include "logik/plan/GeisterUmrisse.h"

#include "models/elemente/CanvasPolygon.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/RaumModel.h"

namespace plan {

namespace {

const GebaeudeModel *
gebaeudeMit(const ProjektModel &projekt, const QString &etageId, const EtageModel **etage)
{
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                if (e.id == etageId) {
                    *etage = &e;
                    return &b;
                }
    return nullptr;
}

} // namespace

QList<Umriss> geisterUnter(const ProjektModel &projekt, const QString &etageId)
{
    QList<Umriss> geister;
    const EtageModel *offen = nullptr;
    const GebaeudeModel *b = gebaeudeMit(projekt, etageId, &offen);
    if (!b)
        return geister;
    const EtageModel *darunter = nullptr;
    for (const EtageModel &e : b->etagen)
        if (e.etageNummer < offen->etageNummer
            && (!darunter || e.etageNummer > darunter->etageNummer))
            darunter = &e;
    if (!darunter)
        return geister;
    for (const CanvasPolygon &u : b->gebaeudePolygone)
        geister.append({u.id, u.punkte, {}});
    for (const RaumModel &r : darunter->raeume)
        if (!r.polygon.isEmpty())
            geister.append({r.id, r.polygon, {}});
    return geister;
}

} // namespace plan
