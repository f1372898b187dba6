/*
 * Draws light bands as bars and LED strips as lines with dots. Both start from `bandGruppen`,
 * which gathers the luminaires that share a group id; `istStripeStuetzstelle` decides which of the
 * two drawings a luminaire goes into. The order of the list is the course of a strip, while the
 * members of a band are sorted by position first. Stored positions are metres and are multiplied
 * by `einheitenProMeter`; the points and pointer of the strip being drawn are used as they are, in
 * drawing units.
 */
#include "logik/plan/BandMaler.h"

#include "logik/plan/MalHilfen.h"
#include "logik/plan/PlanEingabe.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace plan {

namespace {

constexpr QRgb bandAkzent = 0xFF00ACC1;
constexpr QRgb bandWeiss = 0xFFFFFFFF;
// A strip bends visibly where its legs meet at more than 30°.
constexpr double bandKnickKosinus = 0.866;
// A shorter leg has no usable direction; the limit also keeps the cosine in `zeichneStripeAnker`
// from dividing by zero.
constexpr double bandMinSchenkelM = 1e-6;
// Below this zoom every second support point gets a dot, so dense strips stay readable.
constexpr double bandAllePunkteAbSkalierung = 1.5;

// The members point into the list given to `bandGruppen`, so a group may be used only while that
// list lives and is not changed.
struct BandGruppe
{
    QString id;
    QList<const LeuchtenInstanz *> glieder;
};

// Groups in the order of their first member, members in list order.
template <typename Passt>
QList<BandGruppe> bandGruppen(const QList<LeuchtenInstanz> &leuchten, Passt passt)
{
    QList<BandGruppe> gruppen;
    // Maps a group id to its place in `gruppen`. The hash has no order of its own, so the list
    // keeps it: members of A, B, A give the groups A with two members and B with one.
    QHash<QString, qsizetype> index;
    for (const LeuchtenInstanz &l : leuchten) {
        if (!l.lichtbandGruppenId || !passt(l))
            continue;
        auto it = index.constFind(*l.lichtbandGruppenId);
        if (it == index.cend()) {
            // The size is read before the append, so it is the index the new group is about to
            // get.
            it = index.insert(*l.lichtbandGruppenId, gruppen.size());
            gruppen.append({*l.lichtbandGruppenId, {}});
        }
        gruppen[*it].glieder.append(&l);
    }
    return gruppen;
}

void bandScheibe(QPainter &m, const QPointF &p, double r)
{
    m.drawEllipse(p, r, r);
}

} // namespace

void zeichneLichtbandKoerper(QPainter &m, const PlanEingabe &e)
{
    const auto baender = bandGruppen(e.leuchten, [](const LeuchtenInstanz &l) {
        return l.kontext == LeuchtenKontext::allgemein && !l.istStripeStuetzstelle;
    });
    if (baender.isEmpty())
        return;
    const Ansicht &a = e.ansicht;
    const QPen rand = pxStift(a, bandAkzent, 0.55, 0.8);
    const QColor fuellung = farbeMit(0xFF005F6A, 0.45);
    for (const BandGruppe &band : baender) {
        // One luminaire has no gap to bridge.
        if (band.glieder.size() < 2)
            continue;
        // The type of the first member stands for the whole band. The negated comparisons also
        // turn away a size that is not a number.
        const auto typ = e.leuchtenTypen.constFind(band.glieder.first()->leuchtenId);
        if (typ == e.leuchtenTypen.cend() || !(typ->laengeM > 0) || !(typ->breiteM > 0))
            continue;
        const auto [minX, maxX] = std::minmax_element(
            band.glieder.begin(), band.glieder.end(), [](const auto *x, const auto *y) {
                return x->position.x() < y->position.x();
            });
        const auto [minY, maxY] = std::minmax_element(
            band.glieder.begin(), band.glieder.end(), [](const auto *x, const auto *y) {
                return x->position.y() < y->position.y();
            });
        // The band runs along the axis on which its members spread further; a tie counts as
        // horizontal. Spreads of 6 m in x and 0.1 m in y give a horizontal bar.
        const bool waagerecht = (*maxX)->position.x() - (*minX)->position.x()
            >= (*maxY)->position.y() - (*minY)->position.y();
        // Sorts a copy of the pointers, so that the first and last are the band's two ends
        // whatever order the members were placed in.
        QList<const LeuchtenInstanz *> sortiert = band.glieder;
        std::stable_sort(sortiert.begin(), sortiert.end(), [waagerecht](auto *x, auto *y) {
            return waagerecht ? x->position.x() < y->position.x()
                              : x->position.y() < y->position.y();
        });
        const LeuchtenInstanz &anfang = *sortiert.first(), &ende = *sortiert.last();
        // a luminaire turned across its band lies with its width along the band
        const double h = anfang.querAusgerichtet ? typ->breiteM / 2 : typ->laengeM / 2;
        const double w = anfang.querAusgerichtet ? typ->laengeM : typ->breiteM;
        // Positions are centres, so half a luminaire is added at both ends: with 1.2 m luminaires
        // centred at x = 1 and x = 4 the bar runs from 0.4 to 4.6.
        const QPointF d = waagerecht ? QPointF(h, 0) : QPointF(0, h);
        const QPointF p1 = (anfang.position - d) * einheitenProMeter;
        const QPointF p2 = (ende.position + d) * einheitenProMeter;
        const double laenge = QLineF(p1, p2).length();
        const double breite = w * einheitenProMeter;
        // Each bar is drawn around its own centre, lengthwise along x, and turned by 90° when
        // vertical; without the restore the next bar would start from this one's transform.
        m.save();
        m.translate((p1 + p2) / 2);
        if (!waagerecht)
            m.rotate(90);
        m.setPen(rand);
        m.setBrush(fuellung);
        m.drawRoundedRect(QRectF(-laenge / 2, -breite / 2, laenge, breite), a.px(2), a.px(2));
        m.restore();
    }
}

void zeichneStripeAnker(QPainter &m, const Ansicht &a, const QList<QPointF> &punkteM)
{
    if (punkteM.size() < 2)
        return;
    // The radius follows the zoom only between 3 and 8 drawing units.
    const double r = std::clamp(a.px(5), 3.0, 8.0);
    m.setPen(pxStift(a, bandWeiss, 1, 1));
    m.setBrush(QColor::fromRgba(0xFFE74C3C));
    const qsizetype n = punkteM.size();
    for (qsizetype i = 0; i < n; ++i) {
        // The two ends count without a test, which also guarantees that a point tested below has a
        // neighbour on both sides.
        bool anker = i == 0 || i == n - 1;
        if (!anker) {
            const QPointF v = punkteM[i] - punkteM[i - 1], w = punkteM[i + 1] - punkteM[i];
            const double lv = std::hypot(v.x(), v.y()), lw = std::hypot(w.x(), w.y());
            // The dot product over both lengths is the cosine of the turn: a right angle gives 0
            // and gets an anchor, a turn of 20° gives about 0.94 and gets none. The length tests
            // must stay in front of the division.
            anker = lv >= bandMinSchenkelM && lw >= bandMinSchenkelM
                && QPointF::dotProduct(v, w) / (lv * lw) < bandKnickKosinus;
        }
        if (anker)
            bandScheibe(m, punkteM[i] * einheitenProMeter, r);
    }
}

void zeichneStripes(QPainter &m, const PlanEingabe &e)
{
    const auto stripes =
        bandGruppen(e.leuchten, [](const LeuchtenInstanz &l) { return l.istStripeStuetzstelle; });
    const Ansicht &a = e.ansicht;
    const QPen linie = pxStift(a, bandAkzent, 0.85, 2.5, Qt::RoundCap);
    const QPen ring = pxStift(a, bandAkzent, 1, 0.4);
    const QColor punktFuellung = farbeMit(bandWeiss, 0.95);
    const double r = std::clamp(a.px(1.6), 1.0, 3.0);
    // At the lower zoom a strip of five points gets dots at indices 0, 2 and 4; the line still
    // runs through every point.
    const int schritt = a.scale > bandAllePunkteAbSkalierung ? 1 : 2;
    for (const BandGruppe &s : stripes) {
        if (s.glieder.size() < 2)
            continue;
        // Kept in metres beside the scaled line because `zeichneStripeAnker` does its own scaling.
        QList<QPointF> punkteM;
        for (const LeuchtenInstanz *l : s.glieder)
            punkteM.append(l->position);
        QPolygonF zug;
        for (const QPointF &p : std::as_const(punkteM))
            zug.append(p * einheitenProMeter);
        m.setPen(linie);
        m.setBrush(Qt::NoBrush);
        m.drawPolyline(zug);
        for (qsizetype i = 0; i < zug.size(); i += schritt) {
            m.setPen(Qt::NoPen);
            m.setBrush(punktFuellung);
            bandScheibe(m, zug[i], r);
            m.setPen(ring);
            m.setBrush(Qt::NoBrush);
            bandScheibe(m, zug[i], r);
        }
        // Drawn after the dots, so the larger anchors cover them.
        if (e.auswahl.ist(ElementArt::stripe, s.id))
            zeichneStripeAnker(m, a, punkteM);
    }
}

void zeichneStripeVorschau(QPainter &m, const PlanEingabe &e)
{
    const QList<QPointF> &punkte = e.stripeAktivePunkte;
    if (punkte.isEmpty())
        return;
    const Ansicht &a = e.ansicht;
    m.setBrush(Qt::NoBrush);
    if (punkte.size() >= 2) {
        m.setPen(pxStift(a, bandAkzent, 0.85, 2.5));
        m.drawPolyline(QPolygonF(punkte));
    }
    // The part up to the pointer is fainter, since no point has been set there yet.
    if (e.cursorPosition) {
        m.setPen(pxStift(a, bandAkzent, 0.45, 1.5));
        m.drawLine(QLineF(punkte.last(), *e.cursorPosition));
    }
    const double r = std::clamp(a.px(4.5), 2.5, 7.0);
    m.setPen(pxStift(a, bandWeiss, 1, 1.2));
    m.setBrush(QColor::fromRgba(bandAkzent));
    // The points come last and cover the line's joints.
    for (const QPointF &p : punkte)
        bandScheibe(m, p, r);
}

} // namespace plan
