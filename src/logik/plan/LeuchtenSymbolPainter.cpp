#include "logik/plan/LeuchtenSymbolPainter.h"

#include "logik/plan/Ansicht.h"
#include "logik/plan/MalHilfen.h"
#include "logik/plan/MalZustand.h"
#include "logik/plan/PlanText.h"
#include "models/elemente/LeuchtenInstanz.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace plan {

namespace {

constexpr QRgb lsKoerper = 0xFF00ACC1;
constexpr QRgb lsAuswahl = 0xFFF39C12;
constexpr QRgb lsLabel = 0xFFECF0F1;
// A side without a catalogue size counts as this long, and a round body as this wide.
constexpr double lsErsatzSeiteM = 0.3;
// Bodies stay recognisable as luminaires: from 0.16 m to 1.92 m across.
constexpr double lsKleinsteHalbe = 4;
constexpr double lsGroessteHalbe = 48;
// The symmetry circle leaves a gap of this many radians around each axis.
constexpr double lsKreisLueckeRad = 0.4;

void zeichneSymmetrieMarke(QPainter &m, const Ansicht &a, int isym, double t, QRgb c)
{
    if (isym == 0) {
        m.setPen(Qt::NoPen);
        m.setBrush(farbeMit(c, 0.5));
        m.drawEllipse(QPointF(), 0.3 * t, 0.3 * t);
        return;
    }
    m.setBrush(Qt::NoBrush);
    if (isym >= 1 && isym <= 3) {
        m.setPen(pxStift(a, c, 0.6, 1.2));
        if (isym != 2)
            m.drawLine(QLineF(-t, 0, t, 0));
        if (isym != 1)
            m.drawLine(QLineF(0, -t, 0, t));
        return;
    }
    m.setPen(pxStift(a, c, 0.45, 0.8));
    const double r = 0.6 * t;
    const QRectF kreis(-r, -r, 2 * r, 2 * r);
    for (int k = 0; k < 4; ++k) {
        const double start = k * std::numbers::pi / 2 + lsKreisLueckeRad / 2;
        const double bogen = std::numbers::pi / 2 - lsKreisLueckeRad;
        QPainterPath p;
        // QPainterPath counts degrees anticlockwise on a y-down canvas: negate for clockwise
        p.arcMoveTo(kreis, -start * 180 / std::numbers::pi);
        p.arcTo(kreis, -start * 180 / std::numbers::pi, -bogen * 180 / std::numbers::pi);
        m.drawPath(p);
    }
}

} // namespace

bool LeuchtenSymbolPainter::istRund(const LeuchtenSymbolDaten &d)
{
    return d.durchmesserM > 0 || (d.laengeM <= 0 && d.breiteM <= 0);
}

QSizeF LeuchtenSymbolPainter::halbAusdehnung(const LeuchtenInstanz &l, const LeuchtenSymbolDaten &d)
{
    const auto halbe = [](double m) {
        return std::clamp(m / 2 * einheitenProMeter, lsKleinsteHalbe, lsGroessteHalbe);
    };
    if (istRund(d)) {
        const double r = halbe(d.durchmesserM > 0 ? d.durchmesserM : lsErsatzSeiteM);
        return {r, r};
    }
    const double laenge = d.laengeM > 0 ? d.laengeM : lsErsatzSeiteM;
    const double breite = d.breiteM > 0 ? d.breiteM : lsErsatzSeiteM;
    return l.querAusgerichtet ? QSizeF(halbe(breite), halbe(laenge))
                              : QSizeF(halbe(laenge), halbe(breite));
}

namespace {

// The label lines under the body and their style; none when labels are off or the body is too
// small on screen to carry them.
struct Beschriftung
{
    QStringList zeilen;
    double f = 0;
    double g = 0;
    TextStil stil;
};

Beschriftung beschriftung(const Ansicht &a, const LeuchtenSymbolDaten &d, double hy)
{
    Beschriftung b;
    if (!d.labels || hy * a.scale < 6)
        return b;
    for (const auto &text : {d.artikelNummer, d.hersteller})
        if (text && !text->isEmpty())
            b.zeilen.append(*text);
    b.f = std::clamp(a.px(9), 2.5, 24.0);
    b.g = std::clamp(a.px(3), 1.0, 8.0);
    b.stil = TextStil {b.f * a.scale, QFont::Normal, mitAlpha(lsLabel, 0.75)};
    return b;
}

} // namespace

StempelSchluessel LeuchtenSymbolPainter::stempelSchluessel(const LeuchtenInstanz &l,
                                                           const LeuchtenSymbolDaten &d)
{
    StempelSchluessel k("leuchte");
    k << l.rotationZ << (l.querAusgerichtet ? 1.0 : 0.0) << d.breiteM << d.durchmesserM << d.laengeM
      << static_cast<double>(d.isym) << (d.ausgewaehlt ? 1.0 : 0.0)
      << (d.farbe ? static_cast<double>(*d.farbe) : -1.0) << (d.kennzeichnung ? 1.0 : 0.0)
      << (d.labels ? 1.0 : 0.0) << d.artikelNummer.value_or(QString())
      << (d.artikelNummer ? 1.0 : 0.0) << d.hersteller.value_or(QString())
      << (d.hersteller ? 1.0 : 0.0);
    return k;
}

QRectF LeuchtenSymbolPainter::huelle(const Ansicht &a,
                                     const LeuchtenInstanz &l,
                                     const LeuchtenSymbolDaten &d)
{
    const QSizeF h = halbAusdehnung(l, d);
    // turned by any angle, the body with its selection ring and handle stays in this circle
    const double r = std::hypot(h.width(), h.height()) + a.px(16);
    QRectF box(-r, -r, 2 * r, 2 * r);
    const Beschriftung b = beschriftung(a, d, h.height());
    for (qsizetype i = 0; i < b.zeilen.size(); ++i) {
        const QSizeF g = textGroessePx(b.zeilen[i], b.stil);
        const double oben = h.height() + b.g + static_cast<double>(i) * 1.3 * b.f;
        box |= QRectF(-a.px(g.width()) / 2 - a.px(2),
                      oben - a.px(2),
                      a.px(g.width() + 4),
                      a.px(g.height() + 4));
    }
    return box;
}

void LeuchtenSymbolPainter::zeichneInstanz(QPainter &m,
                                           const Ansicht &a,
                                           const LeuchtenInstanz &l,
                                           const LeuchtenSymbolDaten &d)
{
    if (!(a.scale > 0))
        return;
    const QPointF ort = l.position * einheitenProMeter;
    const bool rund = istRund(d);
    const QSizeF h = halbAusdehnung(l, d);
    const double hx = h.width(), hy = h.height();
    const QRgb c = d.farbe ? *d.farbe : d.ausgewaehlt ? lsAuswahl : lsKoerper;
    {
        const MalZustand zustand(m);
        m.translate(ort);
        m.rotate(l.rotationZ);
        m.setPen(pxStift(a, c, 0.9, 1.5));
        m.setBrush(farbeMit(c, 0.15));
        if (rund)
            m.drawEllipse(QPointF(), hx, hx);
        else
            m.drawRect(QRectF(-hx, -hy, 2 * hx, 2 * hy));
        zeichneSymmetrieMarke(m, a, d.isym, std::min(hx, hy) / 2, c);
        if (d.kennzeichnung) {
            const double groesse = std::max(a.px(5.5), 1.8);
            zeichneTextAm(m,
                          a,
                          QPointF(-hx + a.px(1.5), -hy + a.px(1)),
                          TextAnker::obenLinks,
                          u"N"_s,
                          TextStil {groesse * a.scale, QFont::ExtraBold, c});
        }
        if (d.ausgewaehlt) {
            const double rand = a.px(4);
            m.setPen(pxStift(a, lsAuswahl, 0.5, 1));
            m.setBrush(Qt::NoBrush);
            if (rund)
                m.drawEllipse(QPointF(), hx + rand, hx + rand);
            else
                m.drawRect(QRectF(-hx - rand, -hy - rand, 2 * (hx + rand), 2 * (hy + rand)));
            const QPointF griff(0, -hy - a.px(10));
            m.drawLine(QLineF(QPointF(0, -hy), griff));
            m.setPen(Qt::NoPen);
            m.setBrush(QColor::fromRgba(lsAuswahl));
            m.drawEllipse(griff, a.px(4), a.px(4));
        }
    }
    const Beschriftung b = beschriftung(a, d, hy);
    for (qsizetype i = 0; i < b.zeilen.size(); ++i)
        zeichneTextAm(m,
                      a,
                      ort + QPointF(0, hy + b.g + static_cast<double>(i) * 1.3 * b.f),
                      TextAnker::obenMitte,
                      b.zeilen[i],
                      b.stil);
}

} // namespace plan
