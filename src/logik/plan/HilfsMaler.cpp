#include "logik/plan/HilfsMaler.h"

#include "logik/plan/Beschriftung.h"
#include "logik/plan/MalHilfen.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/plan/PlanText.h"
#include "logik/plan/PoolFaden.h"
#include "logik/plan/Strichler.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <cmath>
#include <numbers>

namespace plan {

namespace {

constexpr QRgb hilfeAkzent = 0xFF00ACC1;
constexpr QRgb hilfeGruen = 0xFF2ECC71;
constexpr QRgb hilfeSchwarz = 0xFF000000;
constexpr QRgb hilfeWeiss = 0xFFFFFFFF;
// A rubber band shorter than this sits on its last point and is left out, drawing units.
constexpr double hilfeGummiMinEinheiten = 3;
// The tape shows its line from this length on, drawing units.
constexpr double hilfeMassbandMinEinheiten = 2;

void hilfeScheibe(QPainter &m, const QPointF &p, double r, const QColor &f)
{
    m.setPen(Qt::NoPen);
    m.setBrush(f);
    m.drawEllipse(p, r, r);
}

// The tape's cyan crosshair: 16 px arms and a 3 px ring.
void hilfeFadenkreuz(QPainter &m, const Ansicht &a, const QPointF &p)
{
    m.setPen(pxStift(a, hilfeAkzent, 0.7, 1));
    m.setBrush(Qt::NoBrush);
    const double arm = a.px(16);
    m.drawLine(QLineF(p - QPointF(arm, 0), p + QPointF(arm, 0)));
    m.drawLine(QLineF(p - QPointF(0, arm), p + QPointF(0, arm)));
    m.drawEllipse(p, a.px(3), a.px(3));
}

bool hilfeFangWerkzeug(Werkzeug w)
{
    switch (w) {
    case Werkzeug::leuchteSetzen:
    case Werkzeug::notleuchteSetzen:
    case Werkzeug::rettungszeichenleuchteSetzen:
    case Werkzeug::brandschutzSymbolSetzen:
    case Werkzeug::textAnnotation:
    case Werkzeug::pfeilLinie:
        return true;
    default:
        return false;
    }
}

} // namespace

QRgb aktiveEbenenFarbe(int ebene)
{
    switch (static_cast<Ebene>(ebene)) {
    case Ebene::gelaende:
    case Ebene::rettungsweg:
    case Ebene::notleuchten:
        return 0xFF2ECC71;
    case Ebene::gebaeude:
    case Ebene::wandauslass:
    case Ebene::unterverteilung:
        return 0xFF00838F;
    case Ebene::raum:
    case Ebene::leuchten:
        return 0xFFF39C12;
    case Ebene::zone:
    case Ebene::arbeitsplatz:
    case Ebene::heizkreisverteiler:
    case Ebene::sensor:
        return 0xFFE74C3C;
    case Ebene::heatmap:
        return 0xFF1565C0;
    case Ebene::lvkDraufsicht:
    case Ebene::kabelstrang:
        return 0xFF00ACC1;
    case Ebene::hintergrundBild:
        return 0xFF27AE60;
    }
    return 0xFFF39C12;
}

void zeichneVorschauLaenge(
    QPainter &m, const Ansicht &a, const QPointF &von, const QPointF &bis, QRgb farbe)
{
    const double d = QLineF(von, bis).length();
    const auto text = kantenLaengeText(d);
    if (!text)
        return;
    const QPointF u = (bis - von) / d;
    const QPointF c = (von + bis) / 2 + QPointF(-u.y(), u.x()) * a.px(16);
    const double winkel = aufrecht(std::atan2(u.y(), u.x()));
    const TextStil stil {11, QFont::Bold, hilfeWeiss};
    const QSizeF g = textGroessePx(*text, stil);
    const double b = a.px(g.width() + 10), h = a.px(g.height() + 6);
    m.save();
    m.translate(c);
    m.rotate(winkel * 180 / std::numbers::pi);
    m.setPen(pxStift(a, farbe, 0.5, 1));
    m.setBrush(farbeMit(hilfeSchwarz, 0.65));
    m.drawRoundedRect(QRectF(-b / 2, -h / 2, b, h), a.px(4), a.px(4));
    m.restore();
    zeichneText(m, a, c, winkel, *text, stil);
}

void zeichneFangMarke(QPainter &m, const Ansicht &a, const QPointF &p)
{
    const QPen rand = pxStift(a, hilfeGruen, 0.9, 1.5);
    m.setPen(rand);
    m.setBrush(farbeMit(hilfeGruen, 0.25));
    // a small ring, but its smoothed edges give the raster engine a span for nearly every pixel
    const double r = a.px(6);
    const double aussen = r + a.px(3);
    ohneTeilung(m, QRectF(p, p).adjusted(-aussen, -aussen, aussen, aussen), 4, [&] {
        m.drawEllipse(p, r, r);
    });
    const double arm = a.px(12);
    m.drawLine(QLineF(p - QPointF(arm, 0), p + QPointF(arm, 0)));
    m.drawLine(QLineF(p - QPointF(0, arm), p + QPointF(0, arm)));
}

void zeichneAktivesPolygon(QPainter &m, const PlanEingabe &e)
{
    if (e.aktivePunkte.isEmpty())
        return;
    const Ansicht &a = e.ansicht;
    const QRgb k = aktiveEbenenFarbe(static_cast<int>(e.aktiveEbene));
    m.setPen(pxStift(a, k, 1, 1.5));
    for (qsizetype i = 0; i + 1 < e.aktivePunkte.size(); ++i)
        m.drawLine(QLineF(e.aktivePunkte[i], e.aktivePunkte[i + 1]));
    // from the third point on, the first one shows where a tap closes the outline
    if (e.aktivePunkte.size() >= 3)
        hilfeScheibe(m, e.aktivePunkte.first(), a.px(10), farbeMit(hilfeGruen, 0.5));
    for (const QPointF &p : e.aktivePunkte)
        hilfeScheibe(m, p, a.px(4), QColor::fromRgba(k));
    if (!e.cursorPosition)
        return;
    const QPointF ende = *e.zielPunkt();
    const QPointF letzter = e.aktivePunkte.last();
    if (!(QLineF(letzter, ende).length() > hilfeGummiMinEinheiten))
        return;
    zeichneGestrichelt(m, letzter, ende, pxStift(a, k, 0.5, 1));
    zeichneVorschauLaenge(m, a, letzter, ende, k);
}

void zeichneLinearVorschau(QPainter &m, const PlanEingabe &e)
{
    if (!e.linearModus || !e.linearStartpunkt || !e.cursorPosition)
        return;
    const Ansicht &a = e.ansicht;
    const QPointF s = *e.linearStartpunkt, c = *e.cursorPosition;
    hilfeScheibe(m, s, a.px(5), QColor::fromRgba(hilfeGruen));
    if (!(QLineF(s, c).length() >= hilfeGummiMinEinheiten))
        return;
    zeichneGestrichelt(m, s, c, pxStift(a, hilfeGruen, 0.8, 1.5));
    hilfeScheibe(m, c, a.px(4), farbeMit(hilfeGruen, 0.6));
    zeichneVorschauLaenge(m, a, s, c, hilfeGruen);
}

void zeichneSnapIndikator(QPainter &m, const PlanEingabe &e)
{
    if (e.snapAktiv && e.snapPosition)
        zeichneFangMarke(m, e.ansicht, *e.snapPosition);
    else if (hilfeFangWerkzeug(e.werkzeug) && e.cursorPosition)
        zeichneFangMarke(m, e.ansicht, *e.cursorPosition);
}

void zeichneMassband(QPainter &m, const PlanEingabe &e)
{
    if (!e.massbandPunkt1)
        return;
    const Ansicht &a = e.ansicht;
    const QPointF p1 = *e.massbandPunkt1;
    const std::optional<QPointF> ende = e.massbandPunkt2 ? e.massbandPunkt2 : e.zielPunkt();
    hilfeFadenkreuz(m, a, p1);
    if (!ende || !(QLineF(p1, *ende).length() >= hilfeMassbandMinEinheiten))
        return;
    m.setPen(pxStift(a, hilfeAkzent, 0.8, 2));
    m.drawLine(QLineF(p1, *ende));
    hilfeScheibe(m, p1, a.px(6), QColor::fromRgba(hilfeAkzent));
    hilfeScheibe(m, *ende, a.px(6), QColor::fromRgba(hilfeAkzent));
    hilfeFadenkreuz(m, a, *ende);
    zeichneVorschauLaenge(m, a, p1, *ende, hilfeAkzent);
}

void zeichneWandSnapIndikator(QPainter &m, const PlanEingabe &e)
{
    if (!e.wandSnapPunkt)
        return;
    const QPointF p = *e.wandSnapPunkt;
    const double r = e.ansicht.px(7);
    m.setPen(pxStift(e.ansicht, hilfeAkzent, 0.9, 1.5));
    m.setBrush(farbeMit(hilfeAkzent, 0.25));
    m.drawPolygon(
        QPolygonF({p + QPointF(0, -r), p + QPointF(r, 0), p + QPointF(0, r), p + QPointF(-r, 0)}));
}

} // namespace plan
