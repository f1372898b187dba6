#pragma once

#include <QString>

#include <functional>

class DateiWahl;
class Kamera;
class QWidget;

// Where a task's captured files lie and how a photo gets there.
namespace todoanhang {

// "torvalumen_pro/anhaenge/<unterordner>" in the documents folder, made with what it lies in
[[nodiscard]] QString ordner(const QString &dokumente, const QString &unterordner);

// The picture as a JPEG of quality 85 at most 1920 pixels wide (the height follows) in a new
// "foto_<uuid>.jpg" of the photo folder; the source stays. Throws the German reason when the
// source is no readable picture or the file cannot be written.
[[nodiscard]] QString fotoUebernehmen(const QString &quelle, const QString &dokumente);
// The picture copied as it is into a new "foto_<uuid>.jpg" of the photo folder; the source
// stays. Throws the German reason, also for a file that is no picture.
[[nodiscard]] QString fotoKopieren(const QString &quelle, const QString &dokumente);

struct FotoDienste
{
    // "Galerie"; none: not offered
    DateiWahl *dateiWahl = nullptr;
    // "Kamera"; none: not offered
    Kamera *kamera = nullptr;
    QString dokumente;
};

// Asks "Kamera" or "Galerie", takes or picks one picture and gives the new photo file to
// `fertig`; a cancelled choice gives nothing at all, a failure its German reason to `fehler`.
void fotoAuswaehlen(QWidget *seite,
                    const FotoDienste &dienste,
                    std::function<void(const QString &pfad)> fertig,
                    std::function<void(const QString &grund)> fehler);

} // namespace todoanhang
