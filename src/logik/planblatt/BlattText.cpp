#include "logik/planblatt/BlattText.h"

#include "logik/pdf/Schrift.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace planblatt {

namespace {

// Measured at ten times the sheet's 72 dpi: Qt rounds line metrics to whole device pixels,
// which at 72 dpi would be whole points.
constexpr double messFaktor = 10;

// A device of 720 dpi that every measure of a thread uses; fonts measured on it give the
// same figures on every machine, whatever the screen.
QPaintDevice *messGeraet()
{
    thread_local QImage geraet = [] {
        QImage bild(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int punkteJeMeter = int(std::lround(72 * messFaktor / 0.0254));
        bild.setDotsPerMeterX(punkteJeMeter);
        bild.setDotsPerMeterY(punkteJeMeter);
        return bild;
    }();
    return &geraet;
}

QFontMetricsF mass(const QFont &schrift)
{
    return QFontMetricsF(schrift, messGeraet());
}

} // namespace

QFont blattSchrift(double pt, bool fett)
{
    QFont f;
    f.setFamilies(pdf::schriftFamilien());
    f.setPointSizeF(pt);
    f.setBold(fett);
    return f;
}

double textBreitePt(const QFont &schrift, const QString &text)
{
    return mass(schrift).horizontalAdvance(text) / messFaktor;
}

double versalHoehePt(const QFont &schrift)
{
    return mass(schrift).capHeight() / messFaktor;
}

double zeilenAbstandPt(const QFont &schrift)
{
    return mass(schrift).lineSpacing() / messFaktor;
}

QStringList umbrochen(const QString &text, const QFont &schrift, double breitePt)
{
    QStringList zeilen;
    for (const QString &absatz : text.split(u'\n')) {
        if (absatz.isEmpty() || breitePt <= 0) {
            zeilen.append(absatz);
            continue;
        }
        QTextLayout satz(absatz, schrift, messGeraet());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        satz.setTextOption(option);
        satz.beginLayout();
        for (QTextLine z = satz.createLine(); z.isValid(); z = satz.createLine()) {
            z.setLineWidth(breitePt * messFaktor);
            zeilen.append(absatz.mid(z.textStart(), z.textLength()).trimmed());
        }
        satz.endLayout();
    }
    if (zeilen.isEmpty())
        zeilen.append(QString());
    return zeilen;
}

QString gekuerzt(const QString &text, const QFont &schrift, double breitePt)
{
    return mass(schrift).elidedText(text, Qt::ElideRight, breitePt * messFaktor);
}

void maleZeilen(QPainter &m,
                QPointF obenLinks,
                const QStringList &zeilen,
                const QFont &schrift,
                const QColor &farbe,
                double breitePt,
                bool zentriert)
{
    const QFontMetricsF f = mass(schrift);
    const double oberlaenge = f.ascent() / messFaktor;
    const double abstand = f.lineSpacing() / messFaktor;
    m.setFont(schrift);
    m.setPen(farbe);
    double y = obenLinks.y() + oberlaenge;
    for (const QString &z : zeilen) {
        const double x = zentriert
            ? obenLinks.x() + std::max(0.0, (breitePt - textBreitePt(schrift, z)) / 2)
            : obenLinks.x();
        m.drawText(QPointF(x, y), z);
        y += abstand;
    }
}

} // namespace planblatt
