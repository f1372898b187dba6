#include "logik/planblatt/Skizzenblatt.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace planblatt {

std::optional<QByteArray> leeresSkizzenblattPng()
{
    QImage bild(skizzenblattBreite, skizzenblattHoehe, QImage::Format_RGB32);
    if (bild.isNull())
        return std::nullopt;
    {
        QPainter m(&bild);
        m.fillRect(bild.rect(), Qt::white);
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    if (!puffer.open(QIODevice::WriteOnly) || !bild.save(&puffer, "PNG") || daten.isEmpty())
        return std::nullopt;
    return daten;
}

std::optional<QByteArray> fotoMitSkizze(const QByteArray &foto, const FotoSkizze &skizze)
{
    const QImage geladen = QImage::fromData(foto);
    if (geladen.isNull())
        return std::nullopt;
    // an eraser needs an alpha channel to clear into, whatever the photo's own format
    QImage bild = geladen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double sx = skizze.leinwand.width() > 0 ? bild.width() / skizze.leinwand.width() : 1.0;
    const double sy = skizze.leinwand.height() > 0 ? bild.height() / skizze.leinwand.height() : 1.0;
    const auto abgebildet = [sx, sy](QPointF p) { return QPointF(p.x() * sx, p.y() * sy); };
    {
        QPainter m(&bild);
        m.setRenderHint(QPainter::Antialiasing);
        m.setRenderHint(QPainter::TextAntialiasing);
        for (const SkizzenObjekt &o : skizze.objekte) {
            if (o.text && o.textPos) {
                QFont schrift = m.font();
                schrift.setPixelSize(std::max(1, int(std::lround(o.breite * 6 * sx))));
                schrift.setWeight(QFont::Bold);
                m.setFont(schrift);
                m.setPen(o.farbe);
                m.setCompositionMode(QPainter::CompositionMode_SourceOver);
                const QPointF ecke = abgebildet(*o.textPos);
                // no width limit: a label runs on past the photo's edge and is cut there
                m.drawText(QRectF(ecke, QSizeF(1e6, 1e6)),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                           *o.text);
                continue;
            }
            if (o.punkte.size() < 2)
                continue;
            QPen stift(o.istRadiergummi ? QColor(Qt::black) : o.farbe);
            stift.setWidthF(o.breite * sx);
            stift.setCapStyle(Qt::RoundCap);
            stift.setJoinStyle(Qt::RoundJoin);
            m.setPen(stift);
            m.setBrush(Qt::NoBrush);
            m.setCompositionMode(o.istRadiergummi ? QPainter::CompositionMode_Clear
                                                  : QPainter::CompositionMode_SourceOver);
            QPainterPath pfad(abgebildet(o.punkte.first()));
            for (qsizetype i = 1; i < o.punkte.size(); ++i)
                pfad.lineTo(abgebildet(o.punkte[i]));
            m.drawPath(pfad);
        }
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    if (!puffer.open(QIODevice::WriteOnly) || !bild.save(&puffer, "PNG") || daten.isEmpty())
        return std::nullopt;
    return daten;
}

} // namespace planblatt
