#pragma once

#include "logik/planblatt/PlanRenderer.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// Drawing steps the sheets share; lengths in points, texts in the document fonts.
namespace planblatt {

void kasten(
    QPainter &m, const QRectF &r, const QColor &fuellung, const QColor &rand, double staerke);
// One line of text, vertically centred, elided at the box's right edge.
void schreibe(QPainter &m,
              const QRectF &r,
              const QString &text,
              double pt,
              bool fett = false,
              const QColor &farbe = QColor(0x1A, 0x1F, 0x2E),
              Qt::Alignment ausrichtung = Qt::AlignLeft);
// A safety sign as its ISO 7010 artwork (the program's SVG, drawn as vectors, aspect kept) in a
// box of side `seite` centred on `mitte`; a sign that is an arrow alone, or whose artwork does
// not load, as its coloured square with its arrow.
void zeichneSicherheitszeichen(QPainter &m, BrandschutzSymbol art, QPointF mitte, double seite);
// A sensor's plan symbol, stroked with the painter's pen: a motion detector's ring with four
// ticks, a presence detector's ring with an arc at its right, a multisensor's ring with a cross.
void zeichneSensorSymbol(QPainter &m, SensorTyp typ, QPointF mitte, double r);
// "BM", "PM", "MS"
[[nodiscard]] QString sensorKuerzel(SensorTyp typ);
// A legend row's mark, sign or sensor symbol, about 14 pt across, centred on `mitte`.
void zeichneLegendenSymbol(QPainter &m, const LegendenEintrag &eintrag, QPointF mitte);
// "Legende" and one row per entry; rows that do not fit end in "… und n weitere".
void legende(QPainter &m, const QRectF &r, const QList<LegendenEintrag> &eintraege);

} // namespace planblatt
