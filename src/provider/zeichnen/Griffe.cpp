#include "provider/zeichnen/Griffe.h"

#include "logik/zeichnen/ZeichenGeometrie.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/elemente/SchornsteinInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace griffe {

namespace {

using zeichnen::einheitenProMeter;

constexpr double mindestKanteM = 0.05;
constexpr double knopfZugabeM = 0.3;
constexpr double knopfMinMoebelM = 0.4;
constexpr double knopfMinBauteilM = 0.3;

template <typename Element> ElementLage koerperLage(const Element &k)
{
    return {k.positionM, k.breiteM, k.tiefeM, k.winkelGrad};
}

ElementLage stuetzenLage(const StuetzeInstanz &s)
{
    return {s.positionM, s.abmessungXM, s.abmessungYM, s.winkelGrad};
}

ElementLage schornsteinLage(const SchornsteinInstanz &s)
{
    return {s.positionM, s.aussenBreiteM, s.aussenTiefeM, s.rotationZGrad};
}

template <typename Element>
std::optional<GriffZiel> aufEtage(const ProjektModel &p,
                                  ElementArt art,
                                  const ElementRef &ref,
                                  QList<Element> EtageModel::*liste)
{
    for (const GrundstueckModel &g : p.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen) {
                if (e.id != ref.ortId)
                    continue;
                for (const Element &k : e.*liste)
                    if (k.id == ref.id)
                        return GriffZiel {
                            art, k.id, {p.id, g.id, b.id, e.id}, Halter::etage, koerperLage(k)};
            }
    return std::nullopt;
}

std::optional<GriffZiel> stuetze(const ProjektModel &p, const QString &id)
{
    const auto in = [&](const QList<StuetzeInstanz> &liste) -> const StuetzeInstanz * {
        const auto it = std::ranges::find(liste, id, &StuetzeInstanz::id);
        return it != liste.cend() ? &*it : nullptr;
    };
    for (const GrundstueckModel &g : p.grundstuecke) {
        if (const StuetzeInstanz *s = in(g.stuetzen))
            return GriffZiel {
                ElementArt::stuetze, id, {p.id, g.id}, Halter::grundstueck, stuetzenLage(*s)};
        for (const GebaeudeModel &b : g.gebaeude) {
            if (const StuetzeInstanz *s = in(b.stuetzen))
                return GriffZiel {ElementArt::stuetze,
                                  id,
                                  {p.id, g.id, b.id},
                                  Halter::gebaeude,
                                  stuetzenLage(*s)};
            for (const EtageModel &e : b.etagen)
                if (const StuetzeInstanz *s = in(e.stuetzen))
                    return GriffZiel {ElementArt::stuetze,
                                      id,
                                      {p.id, g.id, b.id, e.id},
                                      Halter::etage,
                                      stuetzenLage(*s)};
        }
    }
    return std::nullopt;
}

std::optional<GriffZiel> schornstein(const ProjektModel &p,
                                     const QString &id,
                                     const std::optional<projekte::KnotenPfad> &etage)
{
    if (!etage || !etage->etageId)
        return std::nullopt;
    for (const GrundstueckModel &g : p.grundstuecke) {
        if (g.id != etage->grundstueckId)
            continue;
        for (const GebaeudeModel &b : g.gebaeude) {
            if (b.id != etage->gebaeudeId)
                continue;
            for (const EtageModel &e : b.etagen) {
                if (e.id != *etage->etageId)
                    continue;
                for (const SchornsteinInstanz &s : e.schornsteine)
                    if (s.id == id)
                        return GriffZiel {ElementArt::schornstein,
                                          id,
                                          {p.id, g.id, b.id, e.id},
                                          Halter::etage,
                                          schornsteinLage(s)};
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<GriffZiel> auswahlZiel(const ZeichenZustand &z,
                                     const ProjektModel &p,
                                     const std::optional<projekte::KnotenPfad> &etage)
{
    if (const auto ref = z.auswahl.von(ElementArt::moebel))
        if (auto ziel = aufEtage(p, ElementArt::moebel, *ref, &EtageModel::moebel))
            return ziel;
    if (const auto ref = z.auswahl.von(ElementArt::sanitaer))
        if (auto ziel = aufEtage(p, ElementArt::sanitaer, *ref, &EtageModel::sanitaer))
            return ziel;
    if (const auto id = z.auswahl.id(ElementArt::stuetze))
        if (auto ziel = stuetze(p, *id))
            return ziel;
    if (const auto id = z.auswahl.id(ElementArt::schornstein))
        return schornstein(p, *id, etage);
    return std::nullopt;
}

double drehgriffAbstandM(ElementArt art, const ElementLage &lage)
{
    const double minimum = art == ElementArt::moebel || art == ElementArt::sanitaer
        ? knopfMinMoebelM
        : knopfMinBauteilM;
    return std::max(std::hypot(lage.breiteM, lage.tiefeM) / 2, minimum) + knopfZugabeM;
}

QPointF drehgriff(ElementArt art, const ElementLage &lage)
{
    const double t = lage.winkelGrad * std::numbers::pi / 180;
    return (lage.mitteM + QPointF(std::cos(t), std::sin(t)) * drehgriffAbstandM(art, lage))
        * einheitenProMeter;
}

std::array<QPointF, 4> skalierEcken(const ElementLage &lage)
{
    const double x = lage.breiteM / 2;
    const double y = lage.tiefeM / 2;
    const QPointF c = lage.mitteM;
    return {c + QPointF(-x, -y), c + QPointF(x, -y), c + QPointF(-x, y), c + QPointF(x, y)};
}

double winkelZumZeiger(QPointF mitteM, QPointF zeiger)
{
    const QPointF d = zeiger - mitteM * einheitenProMeter;
    return std::atan2(d.y(), d.x()) * 180 / std::numbers::pi;
}

ElementLage skaliert(const ElementLage &alt, QPointF ankerM, QPointF zeigerM)
{
    ElementLage neu = alt;
    neu.breiteM = std::max(std::abs(zeigerM.x() - ankerM.x()), mindestKanteM);
    neu.tiefeM = std::max(std::abs(zeigerM.y() - ankerM.y()), mindestKanteM);
    neu.mitteM = (zeigerM + ankerM) / 2;
    return neu;
}

void lageAnwenden(EtageModel &etage, ElementArt art, const QString &id, const ElementLage &lage)
{
    const auto koerper = [&](auto &liste) {
        for (auto &k : liste)
            if (k.id == id) {
                k.positionM = lage.mitteM;
                k.breiteM = lage.breiteM;
                k.tiefeM = lage.tiefeM;
                k.winkelGrad = lage.winkelGrad;
            }
    };
    switch (art) {
    case ElementArt::moebel:
        koerper(etage.moebel);
        break;
    case ElementArt::sanitaer:
        koerper(etage.sanitaer);
        break;
    case ElementArt::stuetze:
        lageAnwenden(etage.stuetzen, id, lage);
        break;
    case ElementArt::schornstein:
        for (SchornsteinInstanz &s : etage.schornsteine)
            if (s.id == id) {
                s.positionM = lage.mitteM;
                s.aussenBreiteM = lage.breiteM;
                s.aussenTiefeM = lage.tiefeM;
                s.rotationZGrad = lage.winkelGrad;
            }
        break;
    default:
        break;
    }
}

void lageAnwenden(QList<StuetzeInstanz> &stuetzen, const QString &id, const ElementLage &lage)
{
    for (StuetzeInstanz &s : stuetzen)
        if (s.id == id) {
            s.positionM = lage.mitteM;
            s.abmessungXM = lage.breiteM;
            s.abmessungYM = lage.tiefeM;
            s.winkelGrad = lage.winkelGrad;
        }
}

void lageSchreiben(ZeichenZustandNotifier &n, const GriffZiel &ziel, const ElementLage &lage)
{
    switch (ziel.halter) {
    case Halter::etage:
        n.schreibeEtage(ziel.ort, [art = ziel.art, id = ziel.id, lage](EtageModel &e) {
            lageAnwenden(e, art, id, lage);
        });
        break;
    case Halter::gebaeude:
        n.schreibeGebaeude(ziel.ort, [id = ziel.id, lage](GebaeudeModel &b) {
            lageAnwenden(b.stuetzen, id, lage);
        });
        break;
    case Halter::grundstueck:
        n.schreibeGrundstueck(ziel.ort, [id = ziel.id, lage](GrundstueckModel &g) {
            lageAnwenden(g.stuetzen, id, lage);
        });
        break;
    }
}

} // namespace griffe
