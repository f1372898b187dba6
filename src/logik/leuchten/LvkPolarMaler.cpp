#include "logik/leuchten/LvkPolarMaler.h"

#include "logik/eulumdat/LvkFootprint.h"
#include "models/leuchte/LeuchteModel.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace lvk {

namespace {

const QColor polarHintergrund(0x24, 0x2B, 0x3E);
const QColor polarC90Farbe(0x00, 0xAC, 0xC1);
const QColor polarC0Farbe(0xF3, 0x9C, 0x12);

QColor mitDeckkraft(QColor farbe, double deckkraft)
{
    farbe.setAlphaF(static_cast<float>(deckkraft));
    return farbe;
}

void zeichneRaster(QPainter &maler, QPointF mitte, double radius)
{
    maler.setPen(Qt::NoPen);
    maler.setBrush(polarHintergrund);
    maler.drawEllipse(mitte, radius + 4, radius + 4);

    maler.setBrush(Qt::NoBrush);
    maler.setPen(QPen(mitDeckkraft(Qt::white, 0.15), 0.5));
    maler.drawLine(QLineF(mitte.x(), mitte.y() - radius, mitte.x(), mitte.y() + radius));
    maler.drawLine(QLineF(mitte.x() - radius, mitte.y(), mitte.x() + radius, mitte.y()));

    maler.setPen(QPen(mitDeckkraft(Qt::white, 0.08), 0.5));
    for (const double anteil : {0.25, 0.5, 0.75, 1.0})
        maler.drawEllipse(mitte, radius * anteil, radius * anteil);
}

void zeichneKurve(
    QPainter &maler, const QPolygonF &kurve, const QColor &farbe, bool kompakt, bool gestrichelt)
{
    if (kurve.isEmpty())
        return;
    QPainterPath flaeche;
    flaeche.addPolygon(kurve);
    flaeche.closeSubpath();
    maler.setPen(Qt::NoPen);
    maler.setBrush(mitDeckkraft(farbe, kompakt ? 0.20 : 0.10));
    maler.drawPath(flaeche);

    QPen stift(mitDeckkraft(farbe, kompakt ? 0.95 : 0.85), kompakt ? 1.4 : 2.2);
    stift.setCapStyle(Qt::RoundCap);
    stift.setJoinStyle(Qt::RoundJoin);
    maler.setPen(stift);
    maler.setBrush(Qt::NoBrush);
    if (!gestrichelt) {
        maler.drawPolygon(kurve);
        return;
    }
    for (const QPolygonF &strich : striche(kurve, polarStrich, polarStrichAbstand))
        maler.drawPolyline(strich);
}

} // namespace

QPolygonF
polarKurve(const LeuchteModel &leuchte, double cLinks, double cRechts, QPointF mitte, double radius)
{
    // The side view's section is this curve at unit radius.
    QPolygonF kurve;
    for (const auto &p : eulumdat::berechneLvkPolarSchnitt(leuchte, cLinks, cRechts))
        kurve.append(mitte + QPointF(p.x, p.y) * radius);
    return kurve;
}

QList<QPolygonF> striche(const QPolygonF &kontur, double strich, double abstand)
{
    QList<QPolygonF> ergebnis;
    if (kontur.size() < 2 || strich <= 0 || abstand <= 0)
        return ergebnis;
    QPolygonF geschlossen = kontur;
    if (!geschlossen.isClosed())
        geschlossen.append(geschlossen.first());

    // Position along the outline where the current segment starts, and the dash being drawn.
    double bisher = 0;
    QPolygonF aktuell;
    for (qsizetype i = 0; i + 1 < geschlossen.size(); ++i) {
        const QLineF seite(geschlossen[i], geschlossen[i + 1]);
        const double laenge = seite.length();
        double s = 0;
        while (s < laenge) {
            const double ort = bisher + s;
            const double imMuster = ort - std::floor(ort / abstand) * abstand;
            if (imMuster < strich) {
                const double ende = std::min(laenge, s + (strich - imMuster));
                if (aktuell.isEmpty())
                    aktuell.append(seite.pointAt(s / laenge));
                aktuell.append(seite.pointAt(ende / laenge));
                s = ende;
                if (ende < laenge) {
                    ergebnis.append(aktuell);
                    aktuell.clear();
                }
            } else {
                if (!aktuell.isEmpty()) {
                    ergebnis.append(aktuell);
                    aktuell.clear();
                }
                s = std::min(laenge, s + (abstand - imMuster));
            }
        }
        bisher += laenge;
    }
    if (!aktuell.isEmpty())
        ergebnis.append(aktuell);
    return ergebnis;
}

void LvkPolarMaler::paint(QPainter &maler, const PolarEingabe &eingabe, const QSizeF &groesse) const
{
    const QPointF mitte(groesse.width() / 2, groesse.height() / 2);
    const double radius = std::min(groesse.width(), groesse.height()) / 2 * polarRadiusAnteil;
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    if (!eingabe.kompakt)
        zeichneRaster(maler, mitte, radius);
    if (eingabe.leuchte && !eingabe.leuchte->gAngles.isEmpty()
        && !eingabe.leuchte->candelaMatrix.isEmpty()) {
        const LeuchteModel &l = *eingabe.leuchte;
        zeichneKurve(
            maler, polarKurve(l, 90, 270, mitte, radius), polarC90Farbe, eingabe.kompakt, false);
        if (!l.cAngles.isEmpty())
            zeichneKurve(
                maler, polarKurve(l, 0, 180, mitte, radius), polarC0Farbe, eingabe.kompakt, true);
    }
    maler.restore();
}

} // namespace lvk
