#include "logik/plan/NotMaler.h"

#include "logik/plan/MalHilfen.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/plan/PlanText.h"
#include "logik/plan/RettungszeichenSymbolPainter.h"
#include "logik/plan/Strichler.h"
#include "models/zeichnen/ElementArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace plan {

namespace {

constexpr QRgb notGruen = 0xFF2ECC71;
constexpr QRgb notAuswahl = 0xFFF39C12;
// An escape band is 1.2 m wide at every zoom, whatever width the route stores.
constexpr double notBandBreite = 60;
constexpr double notErsterPfeil = 50;
constexpr double notPfeilAbstand = 100;
constexpr double notPfeilPx = 6;
constexpr double notReiheDreieckPx = 7;

// One triangle with its base centred on `p` and its tip `g` ahead along `u`.
void notDreieck(QPainter &m, const QPointF &p, const QPointF &u, double g)
{
    const QPointF n(u.y(), -u.x());
    m.drawPolygon(QPolygonF({p + g * u, p + 0.6 * g * n, p - 0.6 * g * n}));
}

void notPfeil(QPainter &m, const Ansicht &a, const PfeilStelle &s)
{
    const double g = a.px(notPfeilPx);
    const QPointF u = s.richtung, n(-u.y(), u.x());
    const QPointF basis = s.punkt - u * (g / 2);
    m.drawPolygon(QPolygonF({s.punkt + u * g, basis + n * (0.6 * g), basis - n * (0.6 * g)}));
}

void notScheibe(QPainter &m, const QPointF &p, double r)
{
    m.drawEllipse(p, r, r);
}

} // namespace

QList<PfeilStelle> rettungswegPfeile(const QList<QPointF> &ast)
{
    QList<PfeilStelle> stellen;
    double d = notErsterPfeil;
    for (qsizetype i = 0; i + 1 < ast.size(); ++i) {
        const QPointF p = ast[i], q = ast[i + 1];
        const double l = QLineF(p, q).length();
        if (!(l >= 1))
            continue;
        const QPointF u = (q - p) / l;
        for (; d < l; d += notPfeilAbstand)
            stellen.append({p + u * d, u});
        d -= l;
    }
    return stellen;
}

void zeichneRettungswege(QPainter &m, const PlanEingabe &e)
{
    const Ansicht &a = e.ansicht;
    // the rooms' clip costs a scan of the whole floor, so a floor without routes skips it
    if (e.rettungswege.isEmpty() && e.aktiverRettungswegAst.isEmpty())
        return;
    QPainterPath clip;
    for (const Umriss &r : e.raeume)
        if (r.punkte.size() >= 3) {
            clip.addPolygon(QPolygonF(r.punkte));
            clip.closeSubpath();
        }
    const bool geschnitten = !clip.isEmpty();
    if (geschnitten) {
        m.save();
        m.setClipPath(clip, Qt::IntersectClip);
    }
    QPen hinten(farbeMit(notGruen, 0.18), notBandBreite, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    QPen vorne = hinten;
    vorne.setColor(farbeMit(notGruen, 0.85));
    const QPen mitte = pxStift(a, 0xFF1B5E20, 1, 1.5, Qt::FlatCap, Qt::MiterJoin);
    const QPen pfeilRand = pxStift(a, notGruen, 0.9, 1.5);
    const QColor pfeilFuellung = farbeMit(notGruen, 0.6);
    m.setBrush(Qt::NoBrush);
    for (const Fluchtweg &w : e.rettungswege) {
        QPainterPath pfad;
        for (const auto &ast : w.aeste)
            if (ast.size() >= 2)
                pfad.addPolygon(QPolygonF(ast));
        if (pfad.isEmpty())
            continue;
        m.setBrush(Qt::NoBrush);
        for (const QPen &stift : {hinten, vorne, mitte}) {
            m.setPen(stift);
            m.drawPath(pfad);
        }
        m.setPen(pfeilRand);
        m.setBrush(pfeilFuellung);
        for (const auto &ast : w.aeste)
            if (ast.size() >= 2)
                for (const PfeilStelle &s : rettungswegPfeile(ast))
                    notPfeil(m, a, s);
    }
    const QList<QPointF> &aktiv = e.aktiverRettungswegAst;
    if (aktiv.size() >= 2) {
        m.setPen(QPen(farbeMit(notGruen, 0.5), notBandBreite, Qt::SolidLine, Qt::RoundCap));
        m.setBrush(Qt::NoBrush);
        m.drawPolyline(QPolygonF(aktiv));
    }
    m.setPen(Qt::NoPen);
    m.setBrush(QColor::fromRgba(notGruen));
    for (const QPointF &p : aktiv)
        notScheibe(m, p, a.px(4));
    if (!aktiv.isEmpty() && e.cursorPosition)
        zeichneGestrichelt(m, aktiv.last(), *e.zielPunkt(), pxStift(a, notGruen, 0.4, 1));
    if (geschnitten)
        m.restore();
}

void zeichneStandortMarke(QPainter &m, const QPointF &mitte, double durchmesser)
{
    const double r = durchmesser / 2;
    m.save();
    m.setPen(Qt::NoPen);
    m.setBrush(QColor::fromRgba(standortBlau));
    m.drawEllipse(mitte, r, r);
    m.setPen(QPen(Qt::white, r * 0.18));
    m.setBrush(Qt::NoBrush);
    m.drawEllipse(mitte, r * 0.7, r * 0.7);
    m.setPen(Qt::NoPen);
    m.setBrush(Qt::white);
    m.drawEllipse(mitte, r * 0.22, r * 0.22);
    m.restore();
}

void zeichneStandort(QPainter &m, const PlanEingabe &e)
{
    if (!e.etage.standortM)
        return;
    const QPointF mitte = *e.etage.standortM * einheitenProMeter;
    zeichneStandortMarke(m, mitte, e.ansicht.px(22));
    const TextStil stil {11, QFont::DemiBold, standortBlau, 0xE6FFFFFF, 2};
    zeichneTextAm(m,
                  e.ansicht,
                  mitte + QPointF(0, e.ansicht.px(14)),
                  TextAnker::obenMitte,
                  u"Standort"_s,
                  stil);
}

void zeichneAntipanikBereiche(QPainter &m, const PlanEingabe &e)
{
    const Ansicht &a = e.ansicht;
    const QPen strich = pxStift(a, notGruen, 0.7, 1.4);
    const TextStil stil {std::max(9.0, 2.5 * a.scale), QFont::DemiBold, mitAlpha(notGruen, 0.8)};
    for (const QList<QPointF> &bereich : e.antipanikBereiche) {
        if (bereich.size() < 3)
            continue;
        m.setPen(Qt::NoPen);
        m.setBrush(farbeMit(notGruen, 0.08));
        m.drawPolygon(QPolygonF(bereich));
        m.setPen(strich);
        const qsizetype n = bereich.size();
        QPointF summe;
        for (qsizetype i = 0; i < n; ++i) {
            summe += bereich[i];
            const QList<QLineF> teile = striche(bereich[i], bereich[(i + 1) % n], a.px(6), a.px(4));
            if (!teile.isEmpty())
                m.drawLines(teile);
        }
        zeichneText(m, a, summe / static_cast<double>(n), 0, u"Antipanik-Bereich"_s, stil);
    }
}

void zeichneRettungszeichen(QPainter &m, const PlanEingabe &e)
{
    for (const LeuchtenInstanz &l : e.leuchten)
        if (l.kontext == LeuchtenKontext::rettungszeichen)
            RettungszeichenSymbolPainter::zeichneInstanz(
                m, e.ansicht, l, e.auswahl.ist(ElementArt::rettungszeichen, l.id));
}

void zeichneReihen(QPainter &m,
                   const Ansicht &a,
                   const QList<PlatzierungsReihe> &reihen,
                   unsigned int farbe)
{
    const QPen linie = pxStift(a, farbe, 0.55, 1.2);
    const QPen rand = pxStift(a, farbe, 1, 0.8);
    const QColor fuellung = farbeMit(farbe, 0.85);
    const double g = a.px(notReiheDreieckPx);
    for (const PlatzierungsReihe &r : reihen) {
        zeichneGestrichelt(m, r.start, r.ende, linie);
        const double d = QLineF(r.start, r.ende).length();
        if (!(d >= 1))
            continue;
        const QPointF u = (r.ende - r.start) / d;
        m.setPen(rand);
        m.setBrush(fuellung);
        notDreieck(m, r.start, -u, g);
        notDreieck(m, r.ende, u, g);
    }
}

} // namespace plan
