#include "logik/plan/BemassungRenderer.h"

#include "kern/Runden.h"
#include "kern/Zahl.h"
#include "logik/pdf/Schrift.h"
#include "logik/plan/MalZustand.h"
#include "models/elemente/BemassungInstanz.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include <cmath>
#include <numbers>

namespace plan {

namespace {

constexpr double bmLinienBreite = 0.7;
constexpr double bmTick = 3;
constexpr double bmPfeilHalbBreite = 1.2;
constexpr double bmPunktRadius = 1.5;
// Qt measures fonts in whole or fractional points; tiny sheet sizes are drawn scaled up from
// this size so glyph metrics stay usable.
constexpr double bmMessGroesse = 100;

void bmText(QPainter &m,
            const QString &text,
            const QPointF &c,
            double winkel,
            QRgb grund,
            QRgb linie,
            double groesse)
{
    if (text.isEmpty() || !(groesse > 0))
        return;
    QFont font;
    font.setFamilies(pdf::schriftFamilien());
    font.setPixelSize(static_cast<int>(bmMessGroesse));
    font.setWeight(QFont::Medium);
    const QFontMetricsF metrik(font);
    const double f = groesse / bmMessGroesse;
    const double w = metrik.horizontalAdvance(text) * f, h = metrik.height() * f;
    const MalZustand zustand(m);
    m.translate(c);
    m.rotate(winkel * 180 / std::numbers::pi);
    m.setPen(Qt::NoPen);
    m.setBrush(QColor::fromRgba(grund));
    m.drawRect(QRectF(-w / 2 - 1, -h / 2, w + 2, h));
    m.scale(f, f);
    m.setFont(font);
    m.setPen(QColor::fromRgba(linie));
    m.drawText(QPointF(-w / 2 / f, -h / 2 / f + metrik.ascent()), text);
}

void bmTickZeichnen(QPainter &m,
                    MasspfeilStil stil,
                    const QPointF &t,
                    const QPointF &u,
                    const QPointF &n,
                    const QPen &stift)
{
    switch (stil) {
    case MasspfeilStil::schraegstrich:
        m.setPen(stift);
        m.drawLine(QLineF(t - bmTick * (u + n), t + bmTick * (u + n)));
        return;
    case MasspfeilStil::pfeil:
        m.setPen(Qt::NoPen);
        m.setBrush(stift.color());
        m.drawPolygon(QPolygonF(
            {t, t - bmTick * u + bmPfeilHalbBreite * n, t - bmTick * u - bmPfeilHalbBreite * n}));
        m.setBrush(Qt::NoBrush);
        return;
    case MasspfeilStil::punkt:
        m.setPen(Qt::NoPen);
        m.setBrush(stift.color());
        m.drawEllipse(t, bmPunktRadius, bmPunktRadius);
        m.setBrush(Qt::NoBrush);
        return;
    }
}

} // namespace

QString BemassungRenderer::formatMeter(double laengeM)
{
    if (!(laengeM < 1))
        return zahl::fest(laengeM, 2, u',');
    return QString::number(runden::ganz(laengeM * 100));
}

void BemassungRenderer::zeichne(const BemassungInstanz &b,
                                QPainter &maler,
                                QRgb hintergrund,
                                QRgb linie)
{
    zeichneTransformiert(
        b, maler, hintergrund, linie, [](const QPointF &p) { return p * 50; }, 50);
}

void BemassungRenderer::zeichneTransformiert(const BemassungInstanz &b,
                                             QPainter &m,
                                             QRgb hintergrund,
                                             QRgb linie,
                                             const Abbildung &abbildung,
                                             double skalierung)
{
    if (b.stuetzpunkteM.size() < 2)
        return;
    QList<QPointF> p;
    for (const QPointF &q : b.stuetzpunkteM)
        p.append(abbildung(q));
    const QPointF gesamt = p.last() - p.first();
    const double d = std::hypot(gesamt.x(), gesamt.y());
    if (!(d >= 0.01))
        return;
    const QPointF u = gesamt / d;
    const double e = b.seite == MasskettenSeite::rechts ? 1 : -1;
    const QPointF n = e * QPointF(-u.y(), u.x());
    const double k = skalierung / 50;
    const double g = b.offsetM * skalierung;
    const double f = b.textgroesseMm * k;
    const MalZustand zustand(m);
    QPen stift(QColor::fromRgba(linie), bmLinienBreite);
    m.setBrush(Qt::NoBrush);
    m.setPen(stift);
    m.drawLine(QLineF(p.first() + g * n, p.last() + g * n));
    for (const QPointF &q : std::as_const(p)) {
        m.setPen(stift);
        m.drawLine(QLineF(q, q + (g + 2 * k) * n));
        bmTickZeichnen(m, b.pfeilStil, q + g * n, u, n, stift);
    }
    double winkel = std::atan2(u.y(), u.x());
    if (winkel > std::numbers::pi / 2 || winkel < -std::numbers::pi / 2)
        winkel += std::numbers::pi;
    for (qsizetype i = 0; i + 1 < p.size(); ++i) {
        const int index = static_cast<int>(i);
        QString text;
        if (b.manuelleMasszahlen && b.manuelleMasszahlen->contains(index))
            text = b.manuelleMasszahlen->value(index);
        else
            text = formatMeter(QLineF(b.stuetzpunkteM[i], b.stuetzpunkteM[i + 1]).length());
        bmText(m, text, (p[i] + p[i + 1]) / 2 + (g + 0.4 * f) * n, winkel, hintergrund, linie, f);
    }
    if (b.bezeichnung && !b.bezeichnung->isEmpty())
        bmText(m,
               *b.bezeichnung,
               (p.first() + p.last()) / 2 + (g + 2.5 * f) * n,
               winkel,
               hintergrund,
               linie,
               0.85 * f);
}

std::optional<QLineF> masslinieImPlan(const BemassungInstanz &b)
{
    if (b.stuetzpunkteM.size() < 2)
        return std::nullopt;
    const QPointF p1 = b.stuetzpunkteM.first() * 50;
    const QPointF p2 = b.stuetzpunkteM.last() * 50;
    const double laenge = QLineF(p1, p2).length();
    if (!(laenge >= 1))
        return std::nullopt;
    const bool einfach = b.stuetzpunkteM.size() == 2 && !b.bezeichnung;
    const double seite = einfach || b.seite == MasskettenSeite::rechts ? 1 : -1;
    const QPointF versatz =
        seite * QPointF(-(p2.y() - p1.y()), p2.x() - p1.x()) / laenge * (b.offsetM * 50);
    return QLineF(p1 + versatz, p2 + versatz);
}

} // namespace plan
