#include "logik/plan/DachSchema.h"

#include "logik/plan/MalHilfen.h"
#include "logik/plan/MalZustand.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

namespace plan {

void zeichneDachSchema(QPainter &m, const QSizeF &groesse, DachForm form, bool ausgewaehlt)
{
    const double w = groesse.width(), h = groesse.height();
    const double a = h - 18, l = 8, r = w - 8, mitte = w / 2;
    const QRgb dach = ausgewaehlt ? 0xFFF39C12 : 0xFF00ACC1;
    const QColor wand = farbeMit(ausgewaehlt ? 0xFFECF0F1 : 0xFF95A5B5, 0.6);
    const MalZustand zustand(m);
    m.setRenderHint(QPainter::Antialiasing);
    m.setBrush(Qt::NoBrush);
    m.setPen(QPen(wand, 1.0));
    m.drawPolyline(QPolygonF({{l, a}, {l, h - 4}, {r, h - 4}, {r, a}}));
    QPolygonF flaeche;
    switch (form) {
    case DachForm::flachdach:
        flaeche = QPolygonF({{l, a - 3}, {r, a - 3}, {r, a}, {l, a}});
        break;
    case DachForm::pultdach:
        flaeche = QPolygonF({{l, a}, {l, 10}, {r, a}});
        break;
    case DachForm::satteldach:
    case DachForm::zeltdach:
        flaeche = QPolygonF({{l, a}, {mitte, 6}, {r, a}});
        break;
    case DachForm::walmdach:
        flaeche = QPolygonF({{l, a}, {mitte - 6, 6}, {mitte + 6, 6}, {r, a}});
        break;
    }
    m.setPen(QPen(QColor::fromRgba(dach), 1.5));
    m.setBrush(farbeMit(dach, 0.25));
    m.drawPolygon(flaeche);
    m.setBrush(Qt::NoBrush);
    if (form == DachForm::walmdach)
        m.drawLine(QLineF(mitte - 6, 6, mitte + 6, 6));
    if (form == DachForm::zeltdach) {
        m.setPen(QPen(farbeMit(dach, 0.5), 1.0));
        m.drawLine(QLineF(mitte, a, mitte, 6));
    }
}

} // namespace plan
