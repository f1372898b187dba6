#include "logik/plan/SymbolStempel.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plan {

namespace {

// Positions within a pixel in steps of 1/8.
constexpr int phasenStufen = 8;
// Room for the antialiased edge and the phase beyond the hull, device pixels.
constexpr int rand = 3;
// Bigger symbols are few on screen and would only fill memory: they are drawn directly.
constexpr int groessteSeite = 384;
// Enough for every look of a large floor at one zoom; beyond it the pictures are made anew.
constexpr qsizetype bilderHoechstens = 4096;

void anhaengen(QVarLengthArray<char, 256> &bytes, const void *daten, qsizetype laenge)
{
    bytes.append(static_cast<const char *>(daten), laenge);
}

// The smallest rectangle that holds every painted pixel; empty when nothing was painted.
QRect bemalt(const QImage &bild)
{
    int links = bild.width(), rechts = -1, oben = bild.height(), unten = -1;
    for (int y = 0; y < bild.height(); ++y) {
        const auto *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        int x0 = 0;
        while (x0 < bild.width() && qAlpha(zeile[x0]) == 0)
            ++x0;
        if (x0 == bild.width())
            continue;
        int x1 = bild.width() - 1;
        while (qAlpha(zeile[x1]) == 0)
            --x1;
        links = std::min(links, x0);
        rechts = std::max(rechts, x1);
        oben = std::min(oben, y);
        unten = y;
    }
    return rechts < 0 ? QRect() : QRect(QPoint(links, oben), QPoint(rechts, unten));
}

} // namespace

StempelSchluessel::StempelSchluessel(const char *art)
{
    // with its terminating zero, so no name is the start of another
    anhaengen(m_bytes, art, static_cast<qsizetype>(std::strlen(art)) + 1);
}

StempelSchluessel &StempelSchluessel::operator<<(double wert)
{
    // -0 and +0 draw the same
    if (wert == 0)
        wert = 0;
    anhaengen(m_bytes, &wert, sizeof wert);
    return *this;
}

StempelSchluessel &StempelSchluessel::operator<<(const QString &text)
{
    const qsizetype laenge = text.size();
    anhaengen(m_bytes, &laenge, sizeof laenge);
    anhaengen(m_bytes, text.constData(), laenge * static_cast<qsizetype>(sizeof(QChar)));
    return *this;
}

void StempelSpeicher::zeichne(QPainter &maler,
                              StempelSchluessel schluessel,
                              const QPointF &ort,
                              const QRectF &huelle,
                              Aufruf<void(QPainter &)> zeichne)
{
    this->zeichne(
        maler, std::move(schluessel), ort, [&huelle] { return huelle; }, zeichne);
}

void StempelSpeicher::zeichne(QPainter &maler,
                              StempelSchluessel schluessel,
                              const QPointF &ort,
                              Aufruf<QRectF()> huelleVon,
                              Aufruf<void(QPainter &)> zeichne)
{
    const QPaintEngine *motor = maler.paintEngine();
    const QTransform welt = maler.worldTransform();
    const bool stempelbar = motor && motor->type() == QPaintEngine::Raster && maler.device()
        && !maler.viewTransformEnabled() && welt.type() <= QTransform::TxScale && welt.m11() > 0
        && welt.m22() > 0 && maler.opacity() == 1
        && maler.compositionMode() == QPainter::CompositionMode_SourceOver && std::isfinite(ort.x())
        && std::isfinite(ort.y());
    const auto ausserSicht = [&](const QRectF &huelle) {
        return m_sichtbar && welt.type() <= QTransform::TxScale && huelle.isValid()
            && !welt.mapRect(huelle.translated(ort)).adjusted(-2, -2, 2, 2).intersects(*m_sichtbar);
    };
    if (!stempelbar) {
        const QRectF huelle = huelleVon();
        if (!ausserSicht(huelle))
            zeichne(maler);
        return;
    }
    const qreal dpr = maler.device()->devicePixelRatio();
    const double sx = welt.m11() * dpr, sy = welt.m22() * dpr;
    if (m_skalierung != welt.m11() || m_dpr != dpr || m_bilder.size() >= bilderHoechstens) {
        m_bilder.clear();
        m_skalierung = welt.m11();
        m_dpr = dpr;
    }
    // the origin in device pixels: its whole pixel and the nearest step within it
    const QPointF geraet = welt.map(ort) * dpr;
    const double gx = std::floor(geraet.x()), gy = std::floor(geraet.y());
    int px = static_cast<int>(std::lround((geraet.x() - gx) * phasenStufen));
    int py = static_cast<int>(std::lround((geraet.y() - gy) * phasenStufen));
    const QPoint ganz(static_cast<int>(gx) + px / phasenStufen,
                      static_cast<int>(gy) + py / phasenStufen);
    px %= phasenStufen;
    py %= phasenStufen;

    QVarLengthArray<char, 256> &k = schluessel.m_bytes;
    const double ansicht[] {welt.m22(), static_cast<double>(maler.renderHints().toInt()), 0};
    anhaengen(k, ansicht, sizeof ansicht);
    k.append(static_cast<char>(px));
    k.append(static_cast<char>(py));

    // A kept look brings its hull: one key paints the same pixels, so the hull it was drawn
    // with holds them, and the symbol's own need not be worked out again. The look-up reads the
    // key where it lies; only a new look's key is copied into the table.
    auto it = m_bilder.constFind(QByteArray::fromRawData(k.constData(), k.size()));
    if (it != m_bilder.cend()) {
        if (ausserSicht(it->huelle))
            return;
    } else {
        const QRectF huelle = huelleVon();
        if (ausserSicht(huelle))
            return;
        const QSizeF seiten(huelle.width() * sx, huelle.height() * sy);
        if (!huelle.isValid() || !(seiten.width() + 2 * rand <= groessteSeite)
            || !(seiten.height() + 2 * rand <= groessteSeite)) {
            zeichne(maler);
            return;
        }
        // the hull's corner, in device pixels from the origin, and the picture around it
        const QPoint ecke(static_cast<int>(std::floor(huelle.left() * sx)) - rand,
                          static_cast<int>(std::floor(huelle.top() * sy)) - rand);
        const QSize groesse(static_cast<int>(std::ceil(seiten.width())) + 2 * rand + 1,
                            static_cast<int>(std::ceil(seiten.height())) + 2 * rand + 1);
        QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
        bild.setDevicePixelRatio(dpr);
        bild.fill(Qt::transparent);
        {
            QPainter p(&bild);
            p.setRenderHints(maler.renderHints());
            // a point's device position in the picture: its position on the surface from the
            // origin, the origin on its step, the picture's corner at `ecke`
            const QPointF q(static_cast<double>(px) / phasenStufen,
                            static_cast<double>(py) / phasenStufen);
            const QPointF verschiebung = geraet - q + QPointF(ecke);
            p.setWorldTransform(
                welt * QTransform::fromTranslate(-verschiebung.x() / dpr, -verschiebung.y() / dpr));
            zeichne(p);
        }
        ++m_bildZeichnungen;
        const QRect teil = bemalt(bild);
        Bild eintrag;
        eintrag.huelle = huelle;
        if (!teil.isEmpty()) {
            eintrag.bild = bild.copy(teil);
            eintrag.bild.setDevicePixelRatio(dpr);
            eintrag.versatz = ecke + teil.topLeft();
        }
        it = m_bilder.insert(QByteArray(k.constData(), k.size()), std::move(eintrag));
    }
    if (it->bild.isNull())
        return;
    const QPoint ziel = ganz + it->versatz;
    maler.setWorldTransform(QTransform());
    maler.drawImage(QPointF(ziel.x() / dpr, ziel.y() / dpr), it->bild);
    maler.setWorldTransform(welt);
}

} // namespace plan
