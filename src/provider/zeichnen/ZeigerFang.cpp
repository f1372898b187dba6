// Where the element of the tool in hand would go while the pointer moves over the plan. Each tool
// snaps its own way: openings and outlets sit on a wall, boards and sensors snap to corners and
// the grid, a cable to the devices it joins, an outline to the corners of what is shown (Shift
// held draws freely), measuring to corners and the grid; every other tool shows and taps at the
// bare pointer, so a luminaire or a manifold lands where the user points.

#include "logik/plan/Ansicht.h"
#include "logik/zeichnen/Fang.h"
#include "models/elemente/HeizkreisverteilerInstanz.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/SensorInstanz.h"
#include "models/elemente/UnterverteilungInstanz.h"
#include "models/elemente/VerteilerdoseInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandauslassInstanz.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/FangOperationen.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QLineF>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

using W = ZeichenWerkzeug;

// metres in the tree, drawing units on the plan
constexpr double fangEinheitenProMeter = 50;
// a strip runs on multiples of 45 degrees from its last point once the pointer is this far off
constexpr double stripeMindestAbstand = 1;
constexpr double stripeWinkelSchritt = std::numbers::pi / 4;

// Rooms, buildings and terrain, whatever is shown: the corners a device snaps to.
QList<CadPolygon> umrisse(const ZeichenZustand &z)
{
    return z.raumPolygone + z.gebaeudePolygone + z.gelaendePolygone;
}

// The outlines of the layers shown, in the order the outline tool snaps to them.
QList<CadPolygon> sichtbareUmrisse(const ZeichenZustand &z)
{
    QList<CadPolygon> l;
    const auto dazu = [&](ZeichenEbene e, const QList<CadPolygon> &p) {
        if (z.ebeneSichtbar.value(e, true))
            l += p;
    };
    dazu(ZeichenEbene::gelaende, z.gelaendePolygone);
    dazu(ZeichenEbene::gebaeude, z.gebaeudePolygone);
    dazu(ZeichenEbene::raum, z.raumPolygone);
    dazu(ZeichenEbene::zone, z.zonenPolygone);
    dazu(ZeichenEbene::arbeitsplatz, z.arbeitsplatzPolygone);
    return l;
}

// The walls an opening or outlet may go on: in single-room mode only that room's.
QList<CadPolygon> waende(const ZeichenZustand &z)
{
    if (!z.einzelraumModus)
        return z.raumPolygone;
    QList<CadPolygon> l;
    for (const CadPolygon &r : z.raumPolygone)
        if (z.einzelraumId && r.id == *z.einzelraumId)
            l.append(r);
    return l;
}

// The devices a cable snaps to, in the order that settles a tie: boards before manifolds before
// the rooms' devices, and in a room junction boxes before outlets, sensors and luminaires.
QList<zeichnen::FangKandidat> kabelKandidaten(const ZeichenZustandNotifier &n)
{
    QList<zeichnen::FangKandidat> l;
    const ProjektModel *p = n.projekt();
    const auto pfad = n.etagenKontext();
    if (!p || !pfad)
        return l;
    const EtageModel *etage = projekte::findeEtage(QList<ProjektModel> {*p}, *pfad);
    if (!etage)
        return l;
    const auto dazu = [&](const QString &id, const QString &label, QPointF meter) {
        l.append({id, label, meter * fangEinheitenProMeter});
    };
    for (const auto &uv : etage->unterverteilungen)
        dazu(uv.id, u"UV"_s, uv.position);
    for (const auto &hkv : etage->heizkreisverteiler)
        if (hkv.position)
            dazu(hkv.id, u"HKV"_s, *hkv.position);
    const ZeichenZustand &z = n.zustand();
    for (const RaumModel &r : etage->raeume) {
        for (const auto &vd : r.verteilerdosen)
            dazu(vd.id, u"VD"_s, vd.position);
        for (const auto &wa : r.wandauslaesse)
            dazu(wa.id, u"WA"_s, wa.position);
        for (const auto &s : r.sensoren)
            dazu(s.id, u"Sensor"_s, s.position);
        for (const LeuchtenInstanz &le : z.leuchtenProRaum.value(r.id))
            dazu(le.id, u"Leuchte"_s, le.position);
    }
    return l;
}

} // namespace

void PlanBedienung::schweben(QPointF punkt, bool umschalt)
{
    const ZeichenZustand &z = m_n.zustand();
    const W w = z.aktivesWerkzeug;
    const double skala = ansicht().scale;
    FangOperationen fang(m_n);
    if (w == W::oeffnungSetzen || w == W::wandauslassSetzen) {
        m_n.geraete().wandSnapBerechnen(punkt, waende(z), skala);
        return;
    }
    if (w == W::uvSetzen || w == W::sensorSetzen) {
        fang.cursorBewegenMitSnap(punkt, umrisse(z), skala);
        return;
    }
    // a device marked for a move shows where the next tap puts it: an outlet on its wall
    if (z.tapVerschieben) {
        if (z.tapVerschieben->art == ElementArt::wandauslass)
            m_n.geraete().wandSnapBerechnen(punkt, waende(z), skala);
        else
            fang.cursorBewegenMitSnap(punkt, umrisse(z), skala);
        return;
    }
    if (zeichnen::werkzeugRegel(w).aktion == zeichnen::TapAktion::auswaehlen)
        return;
    if (z.aktiveEbene == ZeichenEbene::kabelstrang) {
        fang.cursorBewegenMitSnap(punkt, umrisse(z), skala, kabelKandidaten(m_n));
        return;
    }
    if (w == W::polygonZeichnen) {
        if (umschalt) {
            fang.snapZuruecksetzen();
            fang.cursorBewegen(punkt);
        } else {
            fang.cursorBewegenMitSnap(punkt, sichtbareUmrisse(z), skala);
        }
        return;
    }
    // the dimension's third point only moves the line across the measured distance
    if (w == W::bemassung && z.massbandPunkt1 && z.bemassungVorschauP1) {
        const QPointF a = *z.massbandPunkt1;
        const QPointF b = *z.bemassungVorschauP1;
        const double laenge = QLineF(a, b).length();
        if (laenge > 1) {
            const QPointF normale = QPointF(b.y() - a.y(), a.x() - b.x()) / laenge;
            fang.cursorBewegen((a + b) / 2 + normale * QPointF::dotProduct(punkt - b, normale));
            return;
        }
    }
    if (w == W::ledStripeZeichnen && !z.stripeAktivePunkte.isEmpty()) {
        const QPointF letzter = z.stripeAktivePunkte.last();
        const QPointF d = punkt - letzter;
        const double abstand = std::hypot(d.x(), d.y());
        if (abstand >= stripeMindestAbstand) {
            const double winkel =
                std::round(std::atan2(d.y(), d.x()) / stripeWinkelSchritt) * stripeWinkelSchritt;
            punkt = letzter + QPointF(std::cos(winkel), std::sin(winkel)) * abstand;
        }
    }
    if (w == W::massband || w == W::bemassung || w == W::ledStripeZeichnen) {
        fang.cursorBewegenMitSnap(punkt, sichtbareUmrisse(z), skala);
        return;
    }
    fang.snapZuruecksetzen();
    fang.cursorBewegen(punkt);
}
