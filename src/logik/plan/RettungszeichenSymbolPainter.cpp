/*
 * Draws the sign's bar in a frame moved to its centre and turned with the luminaire, then, for a
 * selected one, a circle and a label in unturned drawing units. The instance holds metres and
 * degrees; mitte and balkenLaenge turn them into drawing units, and zeichneInstanz builds on both,
 * so the drawn symbol follows whatever they return.
 */
#include "logik/plan/RettungszeichenSymbolPainter.h"

#include "kern/Zahl.h"
#include "logik/plan/Ansicht.h"
#include "logik/plan/MalHilfen.h"
#include "logik/plan/MalZustand.h"
#include "logik/plan/PlanText.h"
#include "models/elemente/LeuchtenInstanz.h"

#include <QLineF>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace plan {

namespace {

constexpr QRgb rzFarbe = 0xFF2ECC71;
constexpr QRgb rzAuswahl = 0xFFF39C12;
constexpr double rzWandAbstandM = 0.02;
constexpr double rzEinbauTiefeM = 0.018;
constexpr double rzBalkenTiefe = 4;
constexpr double rzKleinsterBalken = 6;
constexpr double rzGroessterBalken = 80;
// 28 dashes around the circle, each 0.15 rad long
constexpr double rzStrichSchrittRad = 0.23;
constexpr double rzStrichBogenRad = 0.15;

void zeichneGestrichelterKreis(QPainter &m, const Ansicht &a, const QPointF &c, double r)
{
    m.setPen(pxStift(a, rzAuswahl, 0.4, 1, Qt::FlatCap));
    m.setBrush(Qt::NoBrush);
    QList<QLineF> striche;
    // summed step by step, as the count of 28 dashes depends on it
    for (double t = 0; t < 2 * std::numbers::pi; t += rzStrichSchrittRad)
        striche.append(QLineF(
            c + r * QPointF(std::cos(t), std::sin(t)),
            c + r * QPointF(std::cos(t + rzStrichBogenRad), std::sin(t + rzStrichBogenRad))));
    m.drawLines(striche);
}

} // namespace

QPointF RettungszeichenSymbolPainter::mitte(const LeuchtenInstanz &l)
{
    const double a = l.rotationZ * std::numbers::pi / 180;
    // At 0 degrees a surface sign moves by (0, 0.02 m) and a recessed one by (0, -0.018 m); at 90
    // degrees the surface offset becomes (-0.02 m, 0), in step with the bar's own rotation.
    const double d = (l.montageArtInstanz == MontageArt::einbau ? -rzEinbauTiefeM : rzWandAbstandM)
        * einheitenProMeter;
    return l.position * einheitenProMeter + QPointF(-d * std::sin(a), d * std::cos(a));
}

double RettungszeichenSymbolPainter::balkenLaenge(const LeuchtenInstanz &l)
{
    return std::clamp(l.hoeheM() * 2 * einheitenProMeter, rzKleinsterBalken, rzGroessterBalken);
}

void RettungszeichenSymbolPainter::zeichneInstanz(QPainter &m,
                                                  const Ansicht &a,
                                                  const LeuchtenInstanz &l,
                                                  bool ausgewaehlt)
{
    if (!(a.scale > 0))
        return;
    const QPointF c = mitte(l);
    const double w = balkenLaenge(l);
    const QRgb f = ausgewaehlt ? rzAuswahl : rzFarbe;
    {
        // The move and the turn must end with this block, as the circle and the label below are
        // placed at c in unturned drawing units.
        const MalZustand zustand(m);
        m.translate(c);
        m.rotate(l.rotationZ);
        m.setPen(pxStift(a, f, 1, 1));
        m.setBrush(farbeMit(f, 0.85));
        m.drawRect(QRectF(-w / 2, -rzBalkenTiefe / 2, w, rzBalkenTiefe));
    }
    if (!ausgewaehlt)
        return;
    const double r = l.erkennungsweiteM * einheitenProMeter;
    zeichneGestrichelterKreis(m, a, c, r);
    // The label grows with the zoom only above scale 3: at scale 2 it stays at 9 pixels, at 5 it
    // has 15.
    const TextStil stil {std::max(9.0, 3 * a.scale), QFont::Medium, mitAlpha(rzAuswahl, 0.85)};
    zeichneTextAm(m,
                  a,
                  c - QPointF(0, r + a.px(2)),
                  TextAnker::untenMitte,
                  u"Erkennungsweite "_s + zahl::fest(l.erkennungsweiteM, 0) + u" m"_s,
                  stil);
}

} // namespace plan
