#include "logik/pdf/QPainterMaler.h"

#include <QImage>
#include <QPainter>

namespace pdf {

QPainterMaler::QPainterMaler(QPainter &maler, std::function<void()> neueSeite)
    : m_maler(maler)
    , m_neueSeite(std::move(neueSeite))
{}

void QPainterMaler::beginneSeite(int index, const QSizeF &)
{
    if (index > 0 && m_neueSeite)
        m_neueSeite();
}

void QPainterMaler::zeichne(const FlaechenElement &flaeche)
{
    const QRectF &r = flaeche.rechteck;
    if (flaeche.fuellung)
        m_maler.fillRect(r, *flaeche.fuellung);
    // Edges are filled strips inside the area, so neighbouring boxes meet without overlap.
    const Rahmen &k = flaeche.rahmen;
    if (k.oben.staerkePt > 0)
        m_maler.fillRect(QRectF(r.left(), r.top(), r.width(), k.oben.staerkePt), k.oben.farbe);
    if (k.unten.staerkePt > 0)
        m_maler.fillRect(
            QRectF(r.left(), r.bottom() - k.unten.staerkePt, r.width(), k.unten.staerkePt),
            k.unten.farbe);
    if (k.links.staerkePt > 0)
        m_maler.fillRect(QRectF(r.left(), r.top(), k.links.staerkePt, r.height()), k.links.farbe);
    if (k.rechts.staerkePt > 0)
        m_maler.fillRect(
            QRectF(r.right() - k.rechts.staerkePt, r.top(), k.rechts.staerkePt, r.height()),
            k.rechts.farbe);
}

void QPainterMaler::zeichne(const TextElement &text)
{
    m_maler.save();
    m_maler.setPen(text.stil.farbe);
    m_maler.translate(text.ursprung);
    const qreal ptProPx = 72.0 / messAufloesungDpi;
    m_maler.scale(ptProPx, ptProPx);
    for (const QGlyphRun &lauf : text.glyphen)
        m_maler.drawGlyphRun(QPointF(0, 0), lauf);
    m_maler.restore();
}

void QPainterMaler::zeichne(const BildElement &bild)
{
    if (!bild.bild.isNull() || bild.kodiert.isEmpty()) {
        m_maler.drawImage(bild.rechteck, bild.bild);
        return;
    }
    const QImage entpackt = QImage::fromData(bild.kodiert);
    if (!entpackt.isNull())
        m_maler.drawImage(bild.rechteck, entpackt);
}

} // namespace pdf
