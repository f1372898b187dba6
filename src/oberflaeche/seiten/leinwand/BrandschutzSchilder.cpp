#include "oberflaeche/seiten/leinwand/BrandschutzSchilder.h"

#include "logik/plan/Ansicht.h"
#include "logik/plan/ElementArten.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QLineF>

#include <cmath>
#include <limits>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

const EtageModel *offeneEtage(const ZeichenZustandNotifier &n)
{
    const ProjektModel *p = n.projekt();
    const auto pfad = n.etagenKontext();
    if (!p || !pfad || !pfad->gebaeudeId)
        return nullptr;
    for (const auto &g : p->grundstuecke)
        for (const auto &b : g.gebaeude)
            if (b.id == *pfad->gebaeudeId)
                for (const auto &e : b.etagen)
                    if (e.id == pfad->etageId)
                        return &e;
    return nullptr;
}

// The direction in degrees of the outline edge nearest to `p`.
double wandWinkelGrad(const QPointF &p, const QList<QPointF> &umriss)
{
    if (umriss.size() < 3)
        return 0;
    double bester = std::numeric_limits<double>::infinity();
    double winkel = 0;
    for (qsizetype i = 0; i < umriss.size(); ++i) {
        const QPointF a = umriss[i], b = umriss[(i + 1) % umriss.size()];
        const QPointF d = b - a;
        const double l2 = QPointF::dotProduct(d, d);
        const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / l2, 0.0, 1.0) : 0;
        const double abstand = QLineF(p, a + t * d).length();
        if (abstand < bester) {
            bester = abstand;
            winkel = std::atan2(d.y(), d.x()) * 180 / std::numbers::pi;
        }
    }
    return winkel;
}

} // namespace

std::optional<BrandschutzSymbolInstanz>
BrandschutzSchilder::treffer(const QList<BrandschutzSymbolInstanz> &schilder, const QPointF &punkt)
{
    EtageModel etage;
    etage.brandschutzSymbole = schilder;
    // a sign is hit within its own edge, whatever the finger's radius
    const auto ref = plan::naechsterTreffer(ElementArt::brandschutzSymbol, {&etage}, punkt, 0);
    if (ref)
        for (const BrandschutzSymbolInstanz &s : schilder)
            if (s.id == ref->id)
                return s;
    return std::nullopt;
}

std::optional<BrandschutzSymbolInstanz> BrandschutzSchilder::unterPunkt(const QPointF &punkt) const
{
    const EtageModel *e = offeneEtage(m_n);
    return e ? treffer(e->brandschutzSymbole, punkt) : std::nullopt;
}

std::optional<BrandschutzSymbolInstanz> BrandschutzSchilder::unterId(const QString &id) const
{
    if (const EtageModel *e = offeneEtage(m_n))
        for (const BrandschutzSymbolInstanz &s : e->brandschutzSymbole)
            if (s.id == id)
                return s;
    return std::nullopt;
}

QString BrandschutzSchilder::etageId() const
{
    const EtageModel *e = offeneEtage(m_n);
    return e ? e->id : QString();
}

void BrandschutzSchilder::verschieben(const QString &id, const QPointF &positionM)
{
    if (!offeneEtage(m_n))
        return;
    m_n.schreibeEtage([id, positionM](EtageModel &e) {
        for (BrandschutzSymbolInstanz &s : e.brandschutzSymbole)
            if (s.id == id)
                s.positionM = positionM;
    });
}

void BrandschutzSchilder::ersetzen(const BrandschutzSymbolInstanz &schild)
{
    if (!offeneEtage(m_n))
        return;
    m_n.schreibeEtage([schild](EtageModel &e) {
        for (BrandschutzSymbolInstanz &s : e.brandschutzSymbole)
            if (s.id == schild.id)
                s = schild;
    });
}

void BrandschutzSchilder::ausgewaehltesLoeschen()
{
    const auto auswahl = m_n.zustand().auswahl.von(ElementArt::brandschutzSymbol);
    const EtageModel *e = offeneEtage(m_n);
    // a selection made on another floor deletes nothing here
    if (!auswahl || !e || auswahl->ortId != e->id)
        return;
    m_n.schreibeEtage([id = auswahl->id](EtageModel &etage) {
        etage.brandschutzSymbole.removeIf(
            [&id](const BrandschutzSymbolInstanz &s) { return s.id == id; });
    });
    m_n.aendere([](ZeichenZustand &z) { z.auswahl.leere(ElementArt::brandschutzSymbol); });
}

bool BrandschutzSchilder::setzen(const QPointF &punkt, double scale)
{
    const auto typ = m_n.zustand().aktuellesBrandschutzSymbol;
    if (!typ || !offeneEtage(m_n))
        return false;
    QList<CadPolygon> kandidaten;
    for (const CadPolygon &p : m_n.zustand().raumPolygone)
        if (!m_n.zustand().einzelraumModus || p.id == m_n.zustand().einzelraumId)
            kandidaten.append(p);
    m_n.geraete().wandSnapBerechnen(punkt, kandidaten, scale);
    const auto snap = m_n.zustand().wandSnap;
    BrandschutzSymbolInstanz schild;
    schild.symbol = *typ;
    schild.positionM = (snap ? snap->punkt : punkt) / plan::einheitenProMeter;
    if (snap) {
        schild.montage = BrandschutzSymbolMontage::wandFlach;
        for (const CadPolygon &p : m_n.zustand().raumPolygone)
            if (p.id == snap->raumPolygonId) {
                schild.drehungGrad = wandWinkelGrad(snap->punkt, p.punkte);
                break;
            }
    }
    m_n.commandAusfuehren(paarCommand<BrandschutzSymbolInstanz>(
        u"BrandschutzSymbolSetzenCommand"_s,
        schild,
        [](ZeichenZustandNotifier &n, const BrandschutzSymbolInstanz &s) {
            n.schreibeEtage([s](EtageModel &e) {
                // a step carried out again must not leave the sign twice
                e.brandschutzSymbole.removeIf(
                    [&s](const BrandschutzSymbolInstanz &x) { return x.id == s.id; });
                e.brandschutzSymbole.append(s);
            });
        },
        [](ZeichenZustandNotifier &n, const BrandschutzSymbolInstanz &s) {
            n.schreibeEtage([id = s.id](EtageModel &e) {
                e.brandschutzSymbole.removeIf(
                    [&id](const BrandschutzSymbolInstanz &x) { return x.id == id; });
            });
        }));
    return true;
}
