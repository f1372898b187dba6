// The luminaire tool on the plan of a whole site: a tap beside every building's rooms puts the
// pending luminaire type on the site as an outdoor luminaire, where the site's outdoor
// calculation finds it.

#include "kern/Id.h"
#include "logik/plan/Ansicht.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/PlanSetzen.h"
#include "provider/zeichnen/SchnittEbene.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QFuture>
#include <QList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Outdoor luminaires hang on poles, not under a ceiling.
constexpr double aussenMontagehoeheM = 4.0;

struct Aussenleuchte
{
    projekte::KnotenPfad grundstueck;
    LeuchtenInstanz leuchte;
};

void aussenleuchteHin(ZeichenZustandNotifier &n, const Aussenleuchte &d)
{
    n.schreibeGrundstueck(d.grundstueck, [l = d.leuchte](GrundstueckModel &g) {
        g.leuchten.removeIf([&](const LeuchtenInstanz &x) { return x.id == l.id; });
        g.leuchten.append(l);
    });
}

void aussenleuchteZurueck(ZeichenZustandNotifier &n, const Aussenleuchte &d)
{
    n.schreibeGrundstueck(d.grundstueck, [id = d.leuchte.id](GrundstueckModel &g) {
        g.leuchten.removeIf([&](const LeuchtenInstanz &x) { return x.id == id; });
    });
}

} // namespace

void zeichnen::setzen::aussenleuchteTap(const SetzKontext &k,
                                        QPointF punkt,
                                        const projekte::KnotenPfad &ebene)
{
    const ZeichenZustand &z = k.n.zustand();
    if (!z.pendingLeuchtenId)
        return;
    const QList<ProjektModel> projekt = k.offenesProjekt();
    const schnittebene::PlanUebersicht u = schnittebene::planUebersicht(projekt, ebene);
    const bool imRaum = std::ranges::any_of(u.raeume, [&](const plan::Umriss &r) {
        return r.punkte.size() >= 3 && zeichnen::punktInPolygon(punkt, r.punkte);
    });
    // rows, bands and layouts fill a room, and a room belongs to its floor
    if (ebene.gebaeudeId || imRaum || z.leuchtenLinearModus || z.leuchtenLichtbandModus
        || z.leuchtenAutomatikModus) {
        k.d.melden(u"Bitte zuerst eine Etage öffnen, um Leuchten in Räumen zu platzieren."_s,
                   HinweisArt::fehler,
                   {});
        return;
    }
    const GrundstueckModel *g = projekte::findeGrundstueck(projekt, ebene);
    if (!g) {
        k.d.melden(u"Bitte zuerst ein Grundstück, Gebäude oder eine Etage öffnen."_s,
                   HinweisArt::fehler,
                   {});
        return;
    }
    Aussenleuchte d {{ebene.projektId, g->id, {}, {}, {}}, {}};
    d.leuchte.id = ids::uuid();
    d.leuchte.leuchtenId = *z.pendingLeuchtenId;
    d.leuchte.position = punkt / plan::einheitenProMeter;
    d.leuchte.montagehoeheM = aussenMontagehoeheM;
    k.meldenWennGespeichert(
        k.n.commandAusfuehren(paarCommand<Aussenleuchte>(
            u"AussenleuchteSetzenCommand"_s, std::move(d), aussenleuchteHin, aussenleuchteZurueck)),
        u"Außenleuchte platziert (4 m Montagehöhe)"_s);
}
