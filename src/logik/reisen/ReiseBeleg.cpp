#include "logik/reisen/ReiseBeleg.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace reisebeleg {

std::optional<QString> legeAb(const QString &quelle, const QString &ordner, const QString &name)
{
    QImageReader leser(quelle);
    // a phone photo stands upright as it was taken
    leser.setAutoTransform(true);
    // the picture is scaled while it is read, so a 50-megapixel photo is never held whole
    const QSize voll = leser.size();
    if (voll.isValid() && voll.width() > hoechsteBreite)
        leser.setScaledSize(voll.scaled(hoechsteBreite, voll.height(), Qt::KeepAspectRatio));
    QImage bild = leser.read();
    if (bild.isNull())
        return std::nullopt;
    if (bild.width() > hoechsteBreite)
        bild = bild.scaledToWidth(hoechsteBreite, Qt::SmoothTransformation);
    if (!QDir().mkpath(ordner))
        return std::nullopt;
    const QString ziel = QDir(ordner).filePath(name + u".jpg"_s);
    QSaveFile datei(ziel);
    if (!datei.open(QIODevice::WriteOnly)
        || !bild.convertToFormat(QImage::Format_RGB32).save(&datei, "JPG", jpegQualitaet)
        || !datei.commit())
        return std::nullopt;
    return ziel;
}

} // namespace reisebeleg
