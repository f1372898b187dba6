#include "logik/leuchten/Produktfoto.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSize>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace leuchten {

Produktfoto produktfotoAus(const QByteArray &datei)
{
    if (datei.isEmpty())
        return {{}, u"Die Datei ist leer."_s};
    if (datei.size() > produktfotoHoechstBytes)
        return {{}, u"Das Bild ist größer als 40 MB."_s};
    QBuffer quelle;
    quelle.setData(datei);
    quelle.open(QIODevice::ReadOnly);
    QImageReader leser(&quelle);
    leser.setAutoTransform(true);
    // a camera's photo is decoded straight at its stored size, never whole first; a turned
    // one is read whole and scaled after, rather than risk the wrong proportions
    const QSize groesse = leser.size();
    if (groesse.isValid() && std::max(groesse.width(), groesse.height()) > produktfotoKantePx
        && !leser.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        leser.setScaledSize(
            groesse.scaled(produktfotoKantePx, produktfotoKantePx, Qt::KeepAspectRatio));
    QImage bild = leser.read();
    if (bild.isNull())
        return {{}, u"Die Datei ist kein lesbares Bild."_s};
    if (std::max(bild.width(), bild.height()) > produktfotoKantePx)
        bild = bild.scaled(
            produktfotoKantePx, produktfotoKantePx, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage weiss(bild.size(), QImage::Format_RGB32);
    weiss.fill(Qt::white);
    {
        QPainter m(&weiss);
        m.drawImage(0, 0, bild);
    }
    Produktfoto foto;
    QBuffer ziel(&foto.jpeg);
    ziel.open(QIODevice::WriteOnly);
    if (!weiss.save(&ziel, "JPEG", 85)) {
        foto.jpeg.clear();
        foto.fehler = u"Das Bild lässt sich nicht als JPEG speichern."_s;
    }
    return foto;
}

} // namespace leuchten
