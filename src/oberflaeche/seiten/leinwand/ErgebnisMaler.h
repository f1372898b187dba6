#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>

// The colours and small painters the results panel and its painted cards share.
namespace ergebnismaler {

inline constexpr QRgb gruen = 0xFF2ECC71;
inline constexpr QRgb rot = 0xFFE74C3C;
inline constexpr QRgb orange = 0xFFF39C12;
inline constexpr QRgb teal = 0xFF00838F;
inline constexpr QRgb cyan = 0xFF00ACC1;
inline constexpr QRgb grau = 0xFF95A5B5;
inline constexpr QRgb hell = 0xFFECF0F1;
// the panel's and the cards' inner margin, pixels
inline constexpr int innenRand = 10;

[[nodiscard]] inline QColor mit(QRgb farbe, double deckkraft)
{
    QColor c = QColor::fromRgba(farbe);
    c.setAlphaF(static_cast<float>(deckkraft));
    return c;
}

[[nodiscard]] inline QFont schrift(int px, int gewicht = QFont::Normal)
{
    QFont f;
    f.setPixelSize(px);
    f.setWeight(static_cast<QFont::Weight>(gewicht));
    return f;
}

// A tinted box with a text in its colour, as the value boxes and chips draw; its width.
inline int zeichneKasten(QPainter &p, int x, int mitteY, const QString &text, QRgb farbe, int px)
{
    p.setFont(schrift(px, QFont::Bold));
    const int b = QFontMetrics(p.font()).horizontalAdvance(text) + 10;
    const QRectF r(x, mitteY - 8, b, 16);
    p.setPen(QPen(mit(farbe, 0.4), 1));
    p.setBrush(mit(farbe, 0.12));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QColor::fromRgba(farbe));
    p.drawText(r, Qt::AlignCenter, text);
    return b;
}

} // namespace ergebnismaler
