#include "logik/plan/PoolFaden.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>

namespace plan {

void aufPoolFaden(const std::function<void()> &arbeit)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        arbeit();
        return;
    }
    QSemaphore fertig;
    const bool gestartet = pool->tryStart([&arbeit, &fertig] {
        struct Melder
        {
            QSemaphore &s;
            ~Melder() { s.release(); }
        } melder {fertig};
        arbeit();
    });
    if (gestartet)
        fertig.acquire();
    else
        arbeit();
}

namespace {

thread_local std::optional<QRectF> t_flaeche;

} // namespace

SchmaleFlaeche::SchmaleFlaeche(const QRectF &flaeche)
    : m_vorher(t_flaeche)
{
    t_flaeche = flaeche;
}

SchmaleFlaeche::~SchmaleFlaeche()
{
    t_flaeche = m_vorher;
}

void ohneTeilung(QPainter &maler,
                 const QRectF &umfang,
                 int zeilen,
                 const std::function<void()> &zeichne)
{
    // only the raster engine splits; a PDF or a printer gets every shape once
    if (zeilen <= 0 || !maler.device() || !maler.paintEngine()
        || maler.paintEngine()->type() != QPaintEngine::Raster
        || QThreadPool::globalInstance()->contains(QThread::currentThread())) {
        zeichne();
        return;
    }
    // in the painter's coordinates without its world transform; one unit is `dpr` device lines
    const QTransform welt = maler.worldTransform();
    const qreal dpr = maler.device()->devicePixelRatio();
    if (!t_flaeche) {
        zeichne();
        return;
    }
    const QRectF flaeche = welt.mapRect(umfang) & *t_flaeche;
    // Nothing of the shape lies in the part drawn. Drawn anyway, it would still be handed to the
    // pool in pieces: the engine counts the spans of every line the clip's rows share with it
    // before it drops those beside the clip.
    if (flaeche.isEmpty())
        return;
    // a line more on every side for the edges' smoothing
    const int oben = static_cast<int>(std::floor(flaeche.top() * dpr)) - 1;
    const int unten = static_cast<int>(std::ceil(flaeche.bottom() * dpr)) + 1;
    if (unten - oben <= zeilen) {
        zeichne();
        return;
    }
    const int links = static_cast<int>(std::floor(flaeche.left() * dpr)) - 1;
    const int rechts = static_cast<int>(std::ceil(flaeche.right() * dpr)) + 1;
    for (int y = oben; y < unten; y += zeilen) {
        const int hoehe = std::min(zeilen, unten - y);
        maler.save();
        maler.resetTransform();
        maler.setClipRect(QRectF(links / dpr, y / dpr, (rechts - links) / dpr, hoehe / dpr),
                          Qt::IntersectClip);
        maler.setWorldTransform(welt);
        zeichne();
        maler.restore();
    }
}

} // namespace plan
