// Placing the floor's own devices by tap: sub-distribution boards after their dialog, heating
// manifolds at once, and the points of an LED strip being drawn. A placement is one undo step
// of the drawing state; a strip's points are only collected until the strip is finished.

#include "kern/Id.h"
#include "logik/plan/Ansicht.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "models/elemente/HeizkreisverteilerInstanz.h"
#include "models/elemente/UnterverteilungInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/PlanSetzen.h"
#include "provider/zeichnen/StripeOperationen.h"
#include "provider/zeichnen/UvKonfiguration.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QLineF>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// a tap this close to an outline's edge (drawing units) still belongs to its room
constexpr double stripeRandAbstand = 5;

bool nahePolygon(QPointF punkt, const QList<QPointF> &umriss)
{
    if (zeichnen::punktInPolygon(punkt, umriss))
        return true;
    const qsizetype n = umriss.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = umriss[i];
        const QPointF b = umriss[(i + 1) % n];
        const QPointF d = b - a;
        if (QPointF::dotProduct(d, d) < 1e-6)
            continue;
        const double t =
            std::clamp(QPointF::dotProduct(punkt - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
        if (QLineF(punkt, a + d * t).length() < stripeRandAbstand)
            return true;
    }
    return false;
}

struct OffeneEtage
{
    projekte::KnotenPfad pfad;
    const EtageModel *etage = nullptr;
    const GebaeudeModel *gebaeude = nullptr;
};

// The open floor and its building as stored now; none without a project or floor.
std::optional<OffeneEtage> offeneEtage(ZeichenZustandNotifier &n, QList<ProjektModel> &halter)
{
    const ProjektModel *p = n.projekt();
    const auto pfad = n.etagenKontext();
    if (!p || !pfad)
        return std::nullopt;
    halter = {*p};
    const EtageModel *etage = projekte::findeEtage(halter, *pfad);
    if (!etage)
        return std::nullopt;
    return OffeneEtage {*pfad, etage, projekte::findeGebaeude(halter, *pfad)};
}

} // namespace

namespace zeichnen {

std::optional<QString> raumNaheBei(const ZeichenZustand &z, QPointF punkt)
{
    for (const CadPolygon &c : z.raumPolygone)
        if (nahePolygon(punkt, c.punkte))
            return c.id;
    return std::nullopt;
}

} // namespace zeichnen

void zeichnen::setzen::uvTap(const SetzKontext &k, QPointF punkt)
{
    QList<ProjektModel> halter;
    const auto offen = ::offeneEtage(k.n, halter);
    if (!offen)
        return;
    // the first board in stored order wins, even when a later one lies nearer
    const double toleranz = zeichnen::pickToleranz(k.ansicht().scale);
    for (const UnterverteilungInstanz &uv : offen->etage->unterverteilungen)
        if (QLineF(uv.position * plan::einheitenProMeter, punkt).length() < toleranz) {
            ObjektAuswahlOperationen {k.n}.elementAuswaehlen({ElementArt::unterverteilung, uv.id});
            return;
        }
    if (!k.d.uvFragen)
        return;
    UvKonfigEingabe eingabe;
    eingabe.etage = *offen->etage;
    if (offen->gebaeude) {
        eingabe.nutzungstyp = offen->gebaeude->nutzungstyp;
        // one board per building may stand in for the house connection
        eingabe.hakErlaubt = std::ranges::none_of(offen->gebaeude->etagen, [](const EtageModel &e) {
            return std::ranges::any_of(e.unterverteilungen, &UnterverteilungInstanz::istHakErsatz);
        });
    }
    const std::weak_ptr<int> lebt = k.leben;
    k.d.uvFragen(eingabe, [&k, lebt, pfad = offen->pfad, punkt](std::optional<UvKonfigErgebnis> e) {
        if (lebt.expired() || !e)
            return;
        UnterverteilungInstanz uv;
        uv.id = ids::uuid();
        uv.position = punkt / plan::einheitenProMeter;
        uv.montageArt = e->montageArt;
        uv.konfiguration = e->konfiguration;
        uv.istHakErsatz = e->istHakErsatz;
        uv.hakKonfiguration = e->hakKonfiguration;
        k.n.geraete().uvSetzen(pfad, uv);
        // a write the cloud refuses is announced by the drawing state right after
        k.d.melden(e->montageArt == UvMontageArt::unterputz ? u"UV platziert (UP)"_s
                                                            : u"UV platziert (AP)"_s,
                   HinweisArt::info,
                   {});
    });
}

void zeichnen::setzen::hkvTap(const SetzKontext &k, QPointF punkt)
{
    QList<ProjektModel> halter;
    const auto offen = ::offeneEtage(k.n, halter);
    if (!offen)
        return;
    const double toleranz = zeichnen::pickToleranz(k.ansicht().scale);
    for (const HeizkreisverteilerInstanz &h : offen->etage->heizkreisverteiler)
        // one without a place is drawn at the origin, so it is picked there
        if (QLineF(h.position.value_or(QPointF()) * plan::einheitenProMeter, punkt).length()
            < toleranz) {
            ObjektAuswahlOperationen {k.n}.elementAuswaehlen(
                {ElementArt::heizkreisverteiler, h.id});
            return;
        }
    HeizkreisverteilerInstanz hkv;
    hkv.id = ids::uuid();
    hkv.position = punkt / plan::einheitenProMeter;
    // fixed when placed: after a deletion a new manifold may repeat a label
    const QString label = u"HKV %1"_s.arg(offen->etage->heizkreisverteiler.size() + 1);
    hkv.bezeichnung = label;
    hkv.montageArt = UvMontageArt::unterputz;
    k.n.geraete().hkvSetzen(offen->pfad, hkv);
    k.d.melden(u"Heizkreisverteiler platziert (%1)"_s.arg(label), HinweisArt::fehler, {});
}

void zeichnen::setzen::stripeTap(const SetzKontext &k, QPointF punkt)
{
    const ZeichenZustand &z = k.n.zustand();
    if (!z.stripeAktiveVarianteId) {
        k.d.melden(u"Bitte zuerst eine LED-Stripe-Variante wählen (Werkzeugleiste)."_s,
                   HinweisArt::info,
                   {});
        return;
    }
    const auto raum = zeichnen::raumNaheBei(z, punkt);
    if (!raum) {
        k.d.melden(u"LED-Stripe muss innerhalb eines Raums liegen — Punkt ignoriert."_s,
                   HinweisArt::fehler,
                   {});
        return;
    }
    if (!z.stripeAktivePunkte.isEmpty()) {
        const auto erster = zeichnen::raumNaheBei(z, z.stripeAktivePunkte.first());
        if (erster && *erster != *raum) {
            k.d.melden(u"Stripe muss komplett im selben Raum bleiben — Punkt ignoriert."_s,
                       HinweisArt::fehler,
                       {});
            return;
        }
    }
    k.n.stripes().stripePunktHinzufuegen(punkt);
}
