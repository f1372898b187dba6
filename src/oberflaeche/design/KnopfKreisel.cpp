#include "oberflaeche/design/KnopfKreisel.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QRectF>

using namespace Qt::StringLiterals;

namespace knopfkreisel {
constexpr int taktMs = 60;
constexpr int schrittGrad = 30;
// a ring with a gap, so its turning can be seen
constexpr int bogenGrad = 270;
} // namespace knopfkreisel

KnopfKreisel::KnopfKreisel(QPushButton *knopf, const QColor &farbe)
    : QObject(knopf)
    , m_knopf(knopf)
    , m_farbe(farbe)
{
    setObjectName(u"kreisel"_s);
    m_takt.setInterval(knopfkreisel::taktMs);
    connect(&m_takt, &QTimer::timeout, this, [this] {
        m_winkel = (m_winkel + knopfkreisel::schrittGrad) % 360;
        zeichne();
    });
}

void KnopfKreisel::starte()
{
    if (laeuft())
        return;
    m_eigenes = m_knopf->icon();
    m_winkel = 0;
    zeichne();
    m_takt.start();
}

void KnopfKreisel::halte()
{
    if (!laeuft())
        return;
    m_takt.stop();
    m_knopf->setIcon(m_eigenes);
}

void KnopfKreisel::zeichne()
{
    const QSize groesse = m_knopf->iconSize();
    const qreal dpr = m_knopf->devicePixelRatioF();
    QPixmap bild(groesse * dpr);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::transparent);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal strich = qMax(2.0, groesse.width() / 8.0);
        p.setPen(QPen(m_farbe, strich, Qt::SolidLine, Qt::RoundCap));
        const QRectF ring =
            QRectF(QPointF(0, 0), groesse).adjusted(strich, strich, -strich, -strich);
        // Qt counts sixteenths of a degree, anticlockwise from three o'clock
        p.drawArc(ring, -m_winkel * 16, knopfkreisel::bogenGrad * 16);
    }
    // the button is disabled while it runs: the ring keeps its colour instead of the greyed one
    QIcon icon;
    icon.addPixmap(bild, QIcon::Normal);
    icon.addPixmap(bild, QIcon::Disabled);
    m_knopf->setIcon(icon);
}
