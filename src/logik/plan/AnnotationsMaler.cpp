#include "logik/plan/AnnotationsMaler.h"

#include "kern/Zahl.h"
#include "logik/plan/BemassungRenderer.h"
#include "logik/plan/MalHilfen.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/plan/PlanText.h"
#include "logik/plan/Strichler.h"
#include "models/projekt/EtageModel.h"
#include "models/zeichnen/ElementArt.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace plan {

namespace {

constexpr QRgb annoWeiss = 0xFFFFFFFF;
constexpr QRgb annoAkzent = 0xFF00ACC1;
constexpr QRgb annoAuswahl = 0xFFF39C12;
// Arrow heads open by 25° to either side.
constexpr double annoPfeilHalbwinkel = 0.436;
// A dimension being placed keeps at least this distance from what it measures, screen pixels.
constexpr double annoMinVersatzPx = 20;

double annoGrad(double rad)
{
    return rad * 180 / std::numbers::pi;
}

QColor annoFarbe(qint64 argb)
{
    return QColor::fromRgba(static_cast<QRgb>(argb & 0xFFFFFFFF));
}

} // namespace

QString masslinienText(double laengeEinheiten)
{
    return zahl::mitEinheit(laengeEinheiten / einheitenProMeter, 2, u"m"_s);
}

void zeichneTextAnnotationen(QPainter &m, const PlanEingabe &e)
{
    const Ansicht &a = e.ansicht;
    for (const TextAnnotationInstanz &t : e.etage.textAnnotationen) {
        if (t.text.isEmpty())
            continue;
        const TextStil stil {t.schriftgroessePx, QFont::Medium, annoFarbe(t.farbeArgb).rgba()};
        const QSizeF g = textGroessePx(t.text, stil);
        const double b = a.px(g.width()), h = a.px(g.height());
        const QPointF ecke = t.positionM * einheitenProMeter;
        QTransform drehung;
        drehung.rotate(t.winkelGrad);
        // the text hangs from its top-left corner and turns about it
        zeichneText(m,
                    a,
                    ecke + drehung.map(QPointF(b / 2, h / 2)),
                    t.winkelGrad * std::numbers::pi / 180,
                    t.text,
                    stil);
        if (!e.auswahl.ist(ElementArt::textAnnotation, t.id))
            continue;
        m.save();
        m.translate(ecke);
        m.rotate(t.winkelGrad);
        m.setPen(pxStift(a, annoAuswahl, 1, 1.5));
        m.setBrush(Qt::NoBrush);
        m.drawRect(QRectF(QPointF(-a.px(4), -a.px(4)), QPointF(b + a.px(4), h + a.px(4))));
        m.restore();
    }
}

void zeichnePfeilLinien(QPainter &m, const PlanEingabe &e)
{
    const Ansicht &a = e.ansicht;
    m.setBrush(Qt::NoBrush);
    for (const PfeilLinieInstanz &l : e.pfeilLinien) {
        const QPointF p = l.startM * einheitenProMeter, q = l.endM * einheitenProMeter;
        const double laenge = QLineF(p, q).length();
        if (!(laenge >= 1))
            continue;
        const double w = std::max(l.dickeMm * 2.5, 1.5);
        if (e.auswahl.ist(ElementArt::pfeilLinie, l.id)) {
            m.setPen(pxStift(a, annoAkzent, 0.4, w + 6));
            m.drawLine(QLineF(p, q));
        }
        QPen stift(annoFarbe(l.farbeArgb), a.px(w), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        m.setPen(stift);
        m.drawLine(QLineF(p, q));
        if (!l.istPfeil || !(laenge > 2))
            continue;
        const double kopf = a.px(std::max(3 * w, 8.0));
        const QPointF u = (q - p) / laenge;
        const double c = std::cos(annoPfeilHalbwinkel), s = std::sin(annoPfeilHalbwinkel);
        m.drawLine(QLineF(q, q - kopf * QPointF(u.x() * c - u.y() * s, u.y() * c + u.x() * s)));
        m.drawLine(QLineF(q, q - kopf * QPointF(u.x() * c + u.y() * s, u.y() * c - u.x() * s)));
    }
    if (!e.pfeilLinieVorschauStartM || !e.cursorPosition || e.werkzeug != Werkzeug::pfeilLinie)
        return;
    const QPointF s = *e.pfeilLinieVorschauStartM * einheitenProMeter;
    if (!(QLineF(s, *e.cursorPosition).length() > 1))
        return;
    const QList<QLineF> teile = striche(s, *e.cursorPosition, a.px(8), a.px(4));
    m.setPen(pxStift(a, annoAkzent, 0.7, 1.5));
    m.drawLines(teile);
}

void zeichneMasslinie(QPainter &m,
                      const Ansicht &a,
                      const QPointF &p1,
                      const QPointF &p2,
                      const TextStil &stil,
                      double versatz)
{
    const double l = QLineF(p1, p2).length();
    const QString text = masslinienText(l);
    const double r = std::max(l, 1.0);
    const QPointF n(-(p2.y() - p1.y()) / r, (p2.x() - p1.x()) / r);
    const QPointF q1 = p1 + n * versatz, q2 = p2 + n * versatz;
    m.setBrush(Qt::NoBrush);
    m.setPen(pxStift(a, annoWeiss, 0.5, 0.8));
    m.drawLine(QLineF(p1, q1));
    m.drawLine(QLineF(p2, q2));
    m.setPen(pxStift(a, annoWeiss, 0.8, 1));
    m.drawLine(QLineF(q1, q2));
    const QPointF marke = n * a.px(4);
    m.drawLine(QLineF(q1 - marke, q1 + marke));
    m.drawLine(QLineF(q2 - marke, q2 + marke));
    const double winkel = aufrecht(std::atan2(p2.y() - p1.y(), p2.x() - p1.x()));
    const double h = a.px(textGroessePx(text, stil).height());
    // on the line for a positive distance, hanging under it for a negative one
    const double mitteY = versatz >= 0 ? -h / 2 : a.px(2) + h / 2;
    QTransform drehung;
    drehung.rotate(annoGrad(winkel));
    zeichneText(m, a, (q1 + q2) / 2 + drehung.map(QPointF(0, mitteY)), winkel, text, stil);
}

void zeichneBemassungen(QPainter &m, const PlanEingabe &e)
{
    const Ansicht &a = e.ansicht;
    for (const BemassungInstanz &b : e.bemassungen) {
        if (b.schnitt != BemassungEbene::draufsicht)
            continue;
        // the selected one glows under its line like a selected arrow line
        if (e.auswahl.ist(ElementArt::bemassung, b.id))
            if (const auto linie = masslinieImPlan(b)) {
                m.setPen(pxStift(a, annoAkzent, 0.4, 7));
                m.drawLine(*linie);
            }
        if (b.stuetzpunkteM.size() <= 2 && !b.bezeichnung && b.stuetzpunkteM.size() == 2)
            zeichneMasslinie(m,
                             a,
                             b.stuetzpunkteM.first() * einheitenProMeter,
                             b.stuetzpunkteM.last() * einheitenProMeter,
                             TextStil {4 * b.textgroesseMm, QFont::DemiBold, annoWeiss},
                             b.offsetM * einheitenProMeter);
        else
            BemassungRenderer::zeichne(b, m, mitAlpha(0xFF000000, 0.6), annoWeiss);
    }
    if (!e.bemassungVorschauP1 || !e.cursorPosition)
        return;
    const TextStil stil {10, QFont::DemiBold, annoAkzent};
    const QPointF p1 = *e.bemassungVorschauP1;
    if (!e.massbandPunkt1) {
        const QPointF ende = *e.zielPunkt();
        if (QLineF(p1, ende).length() > 5)
            zeichneMasslinie(m, a, p1, ende, stil, einheitenProMeter);
        return;
    }
    const QPointF p2 = *e.massbandPunkt1, c = *e.cursorPosition;
    const double d = QLineF(p1, p2).length();
    QPointF n(0, -1);
    double versatz = einheitenProMeter;
    if (d > 1) {
        n = QPointF(-(p2.y() - p1.y()), p2.x() - p1.x()) / d;
        const double l = QPointF::dotProduct(c - p1, n);
        const double min = a.px(annoMinVersatzPx);
        versatz = std::abs(l) >= min ? l : (l >= 0 ? min : -min);
    }
    const QPointF mitte = (p1 + p2) / 2;
    m.setPen(pxStift(a, annoAkzent, 0.25, 0.8));
    m.drawLine(QLineF(mitte + 200 * n, mitte - 200 * n));
    m.setPen(Qt::NoPen);
    m.setBrush(farbeMit(annoAkzent, 0.7));
    m.drawEllipse(c, a.px(4), a.px(4));
    zeichneMasslinie(m, a, p1, p2, stil, versatz);
}

} // namespace plan
