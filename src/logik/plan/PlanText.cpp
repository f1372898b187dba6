#include "logik/plan/PlanText.h"

#include "logik/pdf/Schrift.h"
#include "logik/plan/Ansicht.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <memory>
#include <numbers>

namespace plan {

namespace {

// Fonts, metrics and text widths are made once per style and text: a floor draws thousands of
// labels per repaint, and building a font and measuring a text costs more than drawing it.
struct GemesseneSchrift
{
    QFont font;
    QFontMetricsF metrik;
    QHash<QString, double> breiten;
};

GemesseneSchrift &gemessen(const TextStil &stil)
{
    thread_local QHash<quint64, std::shared_ptr<GemesseneSchrift>> cache;
    const quint64 schluessel =
        (static_cast<quint64>(std::max(1, static_cast<int>(rundeKaufmaennisch(stil.groessePx))))
         << 16)
        | static_cast<quint64>(stil.gewicht);
    auto &eintrag = cache[schluessel];
    if (!eintrag) {
        QFont font;
        font.setFamilies(pdf::schriftFamilien());
        font.setPixelSize(static_cast<int>(schluessel >> 16));
        font.setWeight(stil.gewicht);
        font.setHintingPreference(QFont::PreferNoHinting);
        eintrag =
            std::make_shared<GemesseneSchrift>(GemesseneSchrift {font, QFontMetricsF(font), {}});
    }
    return *eintrag;
}

double breite(GemesseneSchrift &g, const QString &text)
{
    auto it = g.breiten.find(text);
    if (it == g.breiten.end())
        it = g.breiten.insert(text, g.metrik.horizontalAdvance(text));
    return *it;
}

} // namespace

QFont planSchrift(const TextStil &stil)
{
    return gemessen(stil).font;
}

QSizeF textGroessePx(const QString &text, const TextStil &stil)
{
    GemesseneSchrift &g = gemessen(stil);
    return {breite(g, text), g.metrik.height()};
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
    GemesseneSchrift &schrift = gemessen(stil);
    const QFontMetricsF &m = schrift.metrik;
    const QSizeF g(breite(schrift, text), m.height());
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
    maler.setFont(schrift.font);
    maler.setPen(QColor::fromRgba(stil.farbe));
    maler.drawText(QPointF(-g.width() / 2, -g.height() / 2 + m.ascent()), text);
    maler.restore();
}

} // namespace plan
