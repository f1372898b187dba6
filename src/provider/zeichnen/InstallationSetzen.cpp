// Placing a room's installation by tap: wall outlets, sensors, and the cable between two
// devices.

#include "kern/Id.h"
#include "logik/plan/Ansicht.h"
#include "logik/plan/AuswahlMaler.h"
#include "logik/plan/BemassungRenderer.h"
#include "logik/plan/ElementArten.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "models/elemente/DachData.h"
#include "models/elemente/HeizkreisverteilerInstanz.h"
#include "models/elemente/KabelstrangModel.h"
#include "models/elemente/PfeilLinieInstanz.h"
#include "models/elemente/SensorInstanz.h"
#include "models/elemente/UnterverteilungInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/WandauslassInstanz.h"
#include "plattform/Fortsetzung.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/AnnotationsOperationen.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/ElementSchritte.h"
#include "provider/zeichnen/EntfernenOperationen.h"
#include "provider/zeichnen/FangOperationen.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/InstallationsOperationen.h"
#include "provider/zeichnen/KabelOperationen.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/LeuchtenZugOperationen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/OeffnungsOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/PlanSetzen.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/PunktOperationen.h"
#include "provider/zeichnen/RettungswegOperationen.h"
#include "provider/zeichnen/SicherheitsOperationen.h"
#include "provider/zeichnen/StripeOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace Qt::StringLiterals;

std::optional<zeichnen::KabelGeraet> zeichnen::kabelGeraetBei(const EtageModel &etage,
                                                              QPointF punkt)
{
    // metres in the tree, drawing units on the plan
    constexpr double proMeter = 50;
    constexpr double fangweite = 56;
    std::optional<KabelGeraet> gefunden;
    const auto pruefe = [&](QPointF meter, const QString &id) {
        if (gefunden)
            return;
        const QPointF p = meter * proMeter;
        if (QLineF(p, punkt).length() < fangweite)
            gefunden = KabelGeraet {p, id};
    };
    for (const auto &uv : etage.unterverteilungen)
        pruefe(uv.position, uv.id);
    for (const auto &hkv : etage.heizkreisverteiler)
        if (hkv.position)
            pruefe(*hkv.position, hkv.id);
    for (const RaumModel &r : etage.raeume) {
        for (const auto &d : r.verteilerdosen)
            pruefe(d.position, d.id);
        for (const auto &w : r.wandauslaesse)
            pruefe(w.position, w.id);
        for (const auto &s : r.sensoren)
            pruefe(s.position, s.id);
        for (const auto &l : r.leuchten)
            pruefe(l.position, l.id);
    }
    return gefunden;
}

void zeichnen::setzen::kabelTap(const SetzKontext &k, QPointF punkt)
{
    const ZeichenZustand &z = k.n.zustand();
    std::optional<QString> ziel;
    if (z.snapAktiv && z.objektSnapId) {
        punkt = z.snapPosition.value_or(punkt);
        ziel = z.objektSnapId;
    } else {
        const QList<ProjektModel> projekt = k.offenesProjekt();
        if (const EtageModel *etage = k.etageImProjekt(projekt))
            if (const auto geraet = zeichnen::kabelGeraetBei(*etage, punkt)) {
                punkt = geraet->punkt;
                ziel = geraet->id;
            }
    }
    k.n.kabel().kabelstrangPunktHinzufuegen(punkt, ziel);
}

void zeichnen::setzen::wandauslassTap(const SetzKontext &k, QPointF punkt)
{
    const auto pfad = k.n.etagenKontext();
    const std::optional<EtageModel> etage = k.n.offeneEtage();
    // a tap on an outlet selects it instead of placing another on top of it
    if (etage) {
        if (const auto ref = plan::naechsterTreffer(ElementArt::wandauslass,
                                                    {&*etage},
                                                    punkt,
                                                    zeichnen::pickToleranz(k.ansicht().scale))) {
            ObjektAuswahlOperationen {k.n}.elementAuswaehlen(*ref);
            return;
        }
    }
    QList<CadPolygon> kandidaten;
    for (const CadPolygon &c : k.n.zustand().raumPolygone)
        if (!k.n.zustand().einzelraumModus || c.id == k.n.zustand().einzelraumId)
            kandidaten.append(c);
    k.n.geraete().wandSnapBerechnen(punkt, kandidaten, k.ansicht().scale);
    const ZeichenZustand &z = k.n.zustand();
    if (!z.wandSnap) {
        k.d.melden(u"Bitte auf eine Raumwand klicken."_s, HinweisArt::fehler, {});
        return;
    }
    if (!etage)
        return;
    const WandSnap snap = *z.wandSnap;
    const auto raum = std::ranges::find(etage->raeume, snap.raumPolygonId, &RaumModel::id);
    if (raum == etage->raeume.cend())
        return;
    double winkel = 0;
    for (const CadPolygon &c : z.raumPolygone)
        if (c.id == raum->id)
            winkel = zeichnen::kantenWinkel(c.punkte, snap.kantenIndex);
    WandauslassInstanz w;
    w.id = ids::uuid();
    w.raumId = raum->id;
    w.position = snap.punkt / plan::einheitenProMeter;
    w.wandWinkelRad = winkel;
    // fixed when placed: after a deletion a new outlet may repeat a label
    const QString label = u"WA-%1"_s.arg(raum->wandauslaesse.size() + 1);
    w.nummerLabel = label;
    if (!k.d.wandauslassFelderFragen || z.installationsUnterSchritt != 0) {
        k.n.geraete().wandauslassSetzen(raum->id, w);
        k.d.melden(label + u" gesetzt"_s, HinweisArt::info, {});
        return;
    }
    const std::weak_ptr<int> lebt = k.leben;
    k.d.wandauslassFelderFragen(
        u"WA %1"_s.arg(raum->wandauslaesse.size() + 1),
        [&k, lebt, w, label](
            const std::pair<QList<WandauslassFeldTyp>, QList<WandauslassFeldTyp>> &felder) {
            if (lebt.expired())
                return;
            // the room may have gone while the dialog was open
            const ProjektModel *p = k.n.projekt();
            const auto pfad = k.n.etagenKontext();
            if (!p || !pfad)
                return;
            const QList<ProjektModel> liste {*p};
            const EtageModel *e = projekte::findeEtage(liste, *pfad);
            if (!e || std::ranges::find(e->raeume, w.raumId, &RaumModel::id) == e->raeume.cend())
                return;
            WandauslassInstanz neu = w;
            neu.felderOben = felder.first;
            neu.felderUnten = felder.second;
            k.n.geraete().wandauslassSetzen(neu.raumId, neu);
            k.d.melden(label + u" gesetzt"_s, HinweisArt::info, {});
        });
}

void zeichnen::setzen::sensorTap(const SetzKontext &k, QPointF punkt)
{
    const auto raumId = zeichnen::raumUnterPunkt(k.n.zustand(), punkt);
    if (!raumId) {
        k.d.melden(u"Bitte in einen Raum klicken."_s, HinweisArt::fehler, {});
        return;
    }
    const ProjektModel *p = k.n.projekt();
    const auto pfad = k.n.etagenKontext();
    if (!p || !pfad || !k.d.sensorFragen)
        return;
    const QList<ProjektModel> liste {*p};
    double hoehe = zeichnen::standardDeckenhoeheM;
    if (const EtageModel *etage = projekte::findeEtage(liste, *pfad))
        for (const RaumModel &r : etage->raeume)
            if (r.id == *raumId && r.deckenhoehe > 0)
                hoehe = r.deckenhoehe;
    const std::weak_ptr<int> lebt = k.leben;
    k.d.sensorFragen(hoehe, [&k, lebt, punkt, raum = *raumId](std::optional<SensorInstanz> s) {
        if (lebt.expired() || !s)
            return;
        // the room may have gone while the dialog was open
        if (!zeichnen::raumUnterPunkt(k.n.zustand(), punkt))
            return;
        s->id = ids::uuid();
        s->raumId = raum;
        s->position = punkt / plan::einheitenProMeter;
        sensorMitKabelSetzen(k, raum, *s);
        k.d.melden(elemente::sensorTypBezeichnung(s->typ) + u" platziert"_s, HinweisArt::info, {});
    });
}
