#pragma once

#include "logik/planblatt/PlanRenderer.h"

#include <QColor>
#include <QDate>
#include <QList>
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
// "Legende" and one row per entry; rows that do not fit end in "… und n weitere".
void legende(QPainter &m, const QRectF &r, const QList<LegendenEintrag> &eintraege);
// The first page of a plot set: one row per sheet (number, title, floor, format, page).
void planverzeichnis(QPainter &m,
                     const QSizeF &seitePt,
                     const QString &projekt,
                     const QDate &datum,
                     const QList<QStringList> &zeilen,
                     int blaetter);

} // namespace planblatt
