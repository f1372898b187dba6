#include "logik/planung/SchnellRaumSkizze.h"

#include "kern/Zahl.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace {

constexpr double skizzeRand = 28;
constexpr QRgb skizzeTuerkis = 0xFF00838F;
constexpr QRgb skizzeOrange = 0xFFF39C12;
constexpr QRgb skizzeOrangeKante = 0xFFD68910;
constexpr QRgb skizzeGrau = 0xFF95A5B5;

QColor skizzeFarbe(QRgb argb, double deckkraft)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(static_cast<float>(deckkraft));
    return c;
}

// Catalogue sizes that are missing count as a small standard luminaire.
double skizzeMass(double wert, double ersatz)
{
    return wert > 0 ? wert : ersatz;
}

} // namespace

QRectF SchnellRaumSkizze::raumRechteck(const Eingabe &e, QSizeF groesse)
{
    if (!(e.breiteM > 0) || !(e.laengeM > 0))
        return {};
    const double s = std::max(0.0,
                              std::min((groesse.width() - 2 * skizzeRand) / e.breiteM,
                                       (groesse.height() - 2 * skizzeRand) / e.laengeM));
    const double w = e.breiteM * s;
    const double h = e.laengeM * s;
    return {(groesse.width() - w) / 2, (groesse.height() - h) / 2, w, h};
}

void SchnellRaumSkizze::paint(QPainter &maler, const Eingabe &e, QSizeF groesse)
{
    const QRectF raum = raumRechteck(e, groesse);
    if (raum.isEmpty())
        return;
    const double s = raum.width() / e.breiteM;
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setBrush(skizzeFarbe(skizzeTuerkis, 0.06));
    maler.setPen(QPen(QColor::fromRgba(skizzeTuerkis), 2));
    maler.drawRect(raum);

    if (e.leuchten.size() >= 2) {
        std::set<double> xs;
        std::set<double> ys;
        for (const LeuchtenInstanz &l : e.leuchten) {
            xs.insert(l.position.x());
            ys.insert(l.position.y());
        }
        maler.setPen(QPen(skizzeFarbe(skizzeTuerkis, 0.18), 0.5));
        for (const double x : xs)
            maler.drawLine(QPointF(raum.left() + x * s, raum.top()),
                           QPointF(raum.left() + x * s, raum.bottom()));
        for (const double y : ys)
            maler.drawLine(QPointF(raum.left(), raum.top() + y * s),
                           QPointF(raum.right(), raum.top() + y * s));
    }

    maler.setBrush(skizzeFarbe(skizzeOrange, 0.85));
    maler.setPen(QPen(QColor::fromRgba(skizzeOrangeKante), 1));
    for (const LeuchtenInstanz &l : e.leuchten) {
        const QPointF p(raum.left() + l.position.x() * s, raum.top() + l.position.y() * s);
        if (e.leuchte.form == LeuchteForm::rund) {
            const double r = std::max(3.0, skizzeMass(e.leuchte.durchmesserM, 0.3) * s / 2);
            maler.drawEllipse(p, r, r);
        } else {
            const double w = std::max(6.0, skizzeMass(e.leuchte.breiteM, 0.3) * s);
            const double h = std::max(8.0, skizzeMass(e.leuchte.laengeM, 0.6) * s);
            maler.drawRect(QRectF(p.x() - w / 2, p.y() - h / 2, w, h));
        }
    }

    QFont schrift = maler.font();
    schrift.setPointSizeF(10);
    maler.setFont(schrift);
    maler.setPen(QColor::fromRgba(skizzeGrau));
    const QRectF textBox(-100, -10, 200, 20);
    maler.save();
    maler.translate(raum.center().x(), raum.bottom() + 14);
    maler.drawText(textBox, Qt::AlignCenter, zahl::mitEinheit(e.breiteM, 1, u"m"_s));
    maler.restore();
    maler.save();
    maler.translate(raum.left() - 14, raum.center().y());
    maler.rotate(-90);
    maler.drawText(textBox, Qt::AlignCenter, zahl::mitEinheit(e.laengeM, 1, u"m"_s));
    maler.restore();
    maler.restore();
}
