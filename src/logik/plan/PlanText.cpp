#include "logik/plan/PlanText.h"

#include "logik/pdf/Schrift.h"
#include "logik/plan/Ansicht.h"

#include <QFontMetricsF>
#include <QPainter>

#include <numbers>

namespace plan {

QFont planSchrift(const TextStil &stil)
{
    QFont font;
    font.setFamilies(pdf::schriftFamilien());
    font.setPixelSize(std::max(1, static_cast<int>(rundeKaufmaennisch(stil.groessePx))));
    font.setWeight(stil.gewicht);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QSizeF textGroessePx(const QString &text, const TextStil &stil)
{
    const QFontMetricsF m(planSchrift(stil));
    return {m.horizontalAdvance(text), m.height()};
}

void zeichneText(QPainter &maler,
                 const Ansicht &ansicht,
                 const QPointF &anker,
                 double winkelRad,
                 const QString &text,
                 const TextStil &stil)
{
    if (text.isEmpty() || !(ansicht.scale > 0))
        return;
    const QFont font = planSchrift(stil);
    const QFontMetricsF m(font);
    const QSizeF g(m.horizontalAdvance(text), m.height());
    maler.save();
    maler.translate(anker);
    maler.rotate(winkelRad * 180 / std::numbers::pi);
    // back to screen pixels so the glyph cache serves every zoom
    maler.scale(1 / ansicht.scale, 1 / ansicht.scale);
    if (stil.hintergrund != 0) {
        const double r = stil.randPx;
        maler.setPen(Qt::NoPen);
        maler.setBrush(QColor::fromRgba(stil.hintergrund));
        maler.drawRect(
            QRectF(-g.width() / 2 - r, -g.height() / 2 - r / 2, g.width() + 2 * r, g.height() + r));
    }
    maler.setFont(font);
    maler.setPen(QColor::fromRgba(stil.farbe));
    maler.drawText(QPointF(-g.width() / 2, -g.height() / 2 + m.ascent()), text);
    maler.restore();
}

} // namespace plan
