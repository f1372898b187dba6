#include "logik/plan/PlanMalerTeile.h"

#include "logik/plan/AnnotationsMaler.h"
#include "logik/plan/AuswahlMaler.h"
#include "logik/plan/BandMaler.h"
#include "logik/plan/BauelementMaler.h"
#include "logik/plan/Beschriftung.h"
#include "logik/plan/HilfsMaler.h"
#include "logik/plan/InstallationsMaler.h"
#include "logik/plan/LabelPlatz.h"
#include "logik/plan/LeuchtenSymbolPainter.h"
#include "logik/plan/MalZustand.h"
#include "logik/plan/NotMaler.h"
#include "logik/plan/OeffnungsSymbol.h"
#include "logik/plan/PlanText.h"
#include "logik/plan/Schnitt.h"
#include "logik/plan/Strichler.h"
#include "models/zeichnen/ElementArt.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

using namespace Qt::StringLiterals;

namespace plan::malteile {

QColor farbe(QRgb argb, double anteil)
{
    return QColor::fromRgba(mitAlpha(argb, anteil));
}

QPen stift(const PlanEingabe &e, QRgb argb, double anteil, double breitePx)
{
    QPen p(farbe(argb, anteil), e.ansicht.px(breitePx));
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

static double abstandZuStrecke(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF d = b - a;
    const double l2 = d.x() * d.x() + d.y() * d.y();
    if (l2 == 0)
        return QLineF(p, a).length();
    const double t = std::clamp(QPointF::dotProduct(p - a, d) / l2, 0.0, 1.0);
    return QLineF(p, a + t * d).length();
}

bool istAchsenRechteck(const QList<QPointF> &punkte, const QRectF &box)
{
    if (punkte.size() != 4)
        return false;
    for (const QPointF &p : punkte)
        if ((p.x() != box.left() && p.x() != box.right())
            || (p.y() != box.top() && p.y() != box.bottom()))
            return false;
    return true;
}

// The point deepest inside the outline: the vertex mean when it lies inside, else the best of an
// 11 × 11 sample of the bounding box.
static std::optional<QPointF> visuellesZentrum(const QList<QPointF> &punkte)
{
    const QRectF box = QPolygonF(punkte).boundingRect();
    if (!(box.width() > 0) || !(box.height() > 0))
        return std::nullopt;
    QPointF g;
    for (const QPointF &p : punkte)
        g += p;
    g /= static_cast<double>(punkte.size());
    if (schnitt::punktInPolygon(g, punkte))
        return g;
    std::optional<QPointF> bester;
    double besterAbstand = -1;
    for (int j = 1; j <= 11; ++j)
        for (int k = 1; k <= 11; ++k) {
            const QPointF s(box.left() + k * box.width() / 12, box.top() + j * box.height() / 12);
            if (!schnitt::punktInPolygon(s, punkte))
                continue;
            double frei = std::numeric_limits<double>::infinity();
            for (qsizetype i = 0; i < punkte.size(); ++i)
                frei =
                    std::min(frei, abstandZuStrecke(s, punkte[i], punkte[(i + 1) % punkte.size()]));
            if (frei > besterAbstand) {
                besterAbstand = frei;
                bester = s;
            }
        }
    return bester;
}

constexpr double labelPx = 12;
constexpr double labelZeile = 1.4;

// Where a name label of the outline goes and how large it is, in drawing units; none when the
// outline has no name or the name does not fit it.
static std::optional<QRectF> labelRechteck(const PlanEingabe &e, const Umriss &u, double yVersatz)
{
    if (u.bezeichnung.isEmpty() || u.punkte.size() < 3)
        return std::nullopt;
    const auto zentrum = visuellesZentrum(u.punkte);
    if (!zentrum)
        return std::nullopt;
    const QSizeF g = textGroessePx(u.bezeichnung, TextStil {labelPx, QFont::DemiBold, 0});
    const QRectF box = QPolygonF(u.punkte).boundingRect();
    const double b = e.ansicht.px(g.width()), h = e.ansicht.px(g.height());
    // a name that does not fit its room is left out rather than spill over the neighbours
    if (b > box.width() || h > box.height())
        return std::nullopt;
    const QPointF mitte = *zentrum + QPointF(0, e.ansicht.px(yVersatz * labelPx * labelZeile));
    return QRectF(mitte.x() - b / 2, mitte.y() - h / 2, b, h);
}

// Where a label goes that must leave `belegt` free, its size kept; none when it finds no
// free place within its outline.
static std::optional<QRectF>
platziert(const PlanEingabe &e, const Umriss &u, double yVersatz, const QList<QRectF> &belegt)
{
    const auto rechteck = labelRechteck(e, u, yVersatz);
    if (!rechteck || belegt.isEmpty())
        return rechteck;
    const auto stelle = freieLabelStelle(rechteck->center(),
                                         rechteck->size(),
                                         belegt,
                                         QPolygonF(u.punkte).boundingRect(),
                                         e.ansicht.px(labelPx * labelZeile));
    if (!stelle)
        return std::nullopt;
    QRectF r = *rechteck;
    r.moveCenter(*stelle);
    return r;
}

// The names the rooms show, and with `mitGebaeuden` the buildings' where they go beside them:
// a site's or a building's own name leaves them free.
QList<QRectF> innereLabels(const PlanEingabe &e, bool mitGebaeuden)
{
    QList<QRectF> belegt;
    if (!e.bezeichnungenSichtbar)
        return belegt;
    if (e.sichtbar(Ebene::raum))
        for (const Umriss &r : e.raeume)
            if (!e.einzelraumId || *e.einzelraumId == r.id)
                if (const auto rechteck = labelRechteck(e, r, -0.5))
                    belegt.append(*rechteck);
    if (mitGebaeuden && e.sichtbar(Ebene::gebaeude)) {
        const QList<QRectF> raumLabels = belegt;
        for (const Umriss &g : e.gebaeude)
            if (const auto rechteck = platziert(e, g, 0, raumLabels))
                belegt.append(*rechteck);
    }
    return belegt;
}

void zeichneLabel(QPainter &m,
                  const PlanEingabe &e,
                  const Umriss &u,
                  QRgb argb,
                  double yVersatz,
                  const QList<QRectF> &belegt)
{
    if (const auto rechteck = platziert(e, u, yVersatz, belegt))
        zeichneText(m,
                    e.ansicht,
                    rechteck->center(),
                    0,
                    u.bezeichnung,
                    TextStil {labelPx, QFont::DemiBold, argb});
}

void zeichneKantenLaengen(QPainter &m,
                          const PlanEingabe &e,
                          const QList<QPointF> &punkte,
                          QRgb argb)
{
    if (punkte.isEmpty())
        return;
    QPointF c;
    for (const QPointF &p : punkte)
        c += p;
    c /= static_cast<double>(punkte.size());
    const TextStil stil {9, QFont::DemiBold, mitAlpha(argb, 0.54)};
    for (qsizetype i = 0; i < punkte.size(); ++i) {
        const QPointF a = punkte[i], b = punkte[(i + 1) % punkte.size()];
        const double r = QLineF(a, b).length();
        const auto text = kantenLaengeText(r);
        if (!text)
            continue;
        const QPointF mitte = (a + b) / 2, u = (b - a) / r;
        QPointF q(-u.y(), u.x());
        if (QPointF::dotProduct(c - mitte, q) >= 0)
            q = -q;
        zeichneText(m,
                    e.ansicht,
                    mitte + q * e.ansicht.px(10),
                    aufrecht(std::atan2(u.y(), u.x())),
                    *text,
                    stil);
    }
}

void zeichnePolygonListe(QPainter &m,
                         const PlanEingabe &e,
                         const QList<Umriss> &liste,
                         QRgb argb,
                         bool mitLabel,
                         double yVersatz)
{
    for (const Umriss &u : liste) {
        if (u.punkte.size() < 3)
            continue;
        m.setPen(stift(e, argb, 0.85, 1.5));
        m.setBrush(farbe(argb, 0.08));
        m.drawPolygon(QPolygonF(u.punkte));
        if (mitLabel && e.bezeichnungenSichtbar)
            zeichneLabel(m, e, u, argb, yVersatz);
    }
}

static void zeichneTuer(QPainter &m,
                        const PlanEingabe &e,
                        const oeffnungssymbol::Kante &k,
                        const WandOeffnung &o,
                        const oeffnungssymbol::Laibung &l)
{
    m.setBrush(Qt::NoBrush);
    for (const auto &f : oeffnungssymbol::tuerFluegel(k, o, l)) {
        m.setPen(stift(e, farbeWeiss, 0.85, 1.5));
        m.drawLine(f.blatt);
        QPen bogen = stift(e, farbeRaum, 0.3, 1);
        m.setPen(bogen);
        QPainterPath pfad;
        const QRectF kreis(f.scharnier - QPointF(f.radius, f.radius),
                           QSizeF(2 * f.radius, 2 * f.radius));
        // Qt's angles run counter-clockwise on a y-up screen; the plan's run clockwise (y down)
        pfad.arcMoveTo(kreis, -f.startRad * 180 / std::numbers::pi);
        pfad.arcTo(
            kreis, -f.startRad * 180 / std::numbers::pi, -f.sweepRad * 180 / std::numbers::pi);
        m.drawPath(pfad);
        m.setPen(Qt::NoPen);
        m.setBrush(farbe(farbeRaum, 0.9));
        m.drawEllipse(f.scharnier, e.ansicht.px(3), e.ansicht.px(3));
        m.setBrush(Qt::NoBrush);
    }
}

void zeichneOeffnung(QPainter &m,
                     const PlanEingabe &e,
                     const oeffnungssymbol::Kante &k,
                     const WandOeffnung &o)
{
    const auto l = oeffnungssymbol::laibung(k, o, std::nullopt);
    QPen laibung = stift(e,
                         o.typ == WandOeffnungsTyp::durchbruch ? farbeZone : farbeRaum,
                         0.9,
                         o.typ == WandOeffnungsTyp::durchbruch ? 2.5 : 3);
    laibung.setCapStyle(Qt::FlatCap);
    m.setPen(laibung);
    m.drawLine(QLineF(l.q1, l.r1));
    m.drawLine(QLineF(l.q2, l.r2));
    switch (o.typ) {
    case WandOeffnungsTyp::durchbruch:
        m.setPen(stift(e, farbeZone, 0.75, 1.5));
        m.drawLine(QLineF(l.q1, l.r2));
        m.drawLine(QLineF(l.q2, l.r1));
        break;
    case WandOeffnungsTyp::fenster: {
        QPen glas = stift(e, farbeAkzent, 0.85, 1.5);
        glas.setCapStyle(Qt::FlatCap);
        m.setPen(glas);
        const QPointF p1 = (l.q1 + l.r1) / 2, p2 = (l.q2 + l.r2) / 2;
        m.drawLine(QLineF(p1 - 2 * k.n, p2 - 2 * k.n));
        m.drawLine(QLineF(p1 + 2 * k.n, p2 + 2 * k.n));
        break;
    }
    case WandOeffnungsTyp::tuer:
        zeichneTuer(m, e, k, o, l);
        break;
    }
}

// --- the steps -------------------------------------------------------------------------------

} // namespace plan::malteile
