#pragma once

#include "logik/planblatt/PlanRenderer.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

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
// "Legende" and one row per entry; rows that do not fit end in "… und n weitere".
void legende(QPainter &m, const QRectF &r, const QList<LegendenEintrag> &eintraege);
// The rows one A4 page of the directory holds under its head.
inline constexpr int verzeichnisZeilenJeSeite = 40;
// One page of a plot set's directory, sheet `blatt` of `blaetter`: one row per sheet (number,
// title, kind, scale, format with orientation, index, date, page), at most
// `verzeichnisZeilenJeSeite` of them.
void planverzeichnis(QPainter &m,
                     const QSizeF &seitePt,
                     const QString &projekt,
                     const QDateTime &stand,
                     const QList<QStringList> &zeilen,
                     int blatt,
                     int blaetter);

} // namespace planblatt
