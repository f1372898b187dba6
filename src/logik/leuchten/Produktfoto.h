#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The product photo a user gives a luminaire type: scaled down once when chosen and kept with
// the type as a JPEG, so every data sheet and report prints the same small picture.
namespace leuchten {

// The longer side of a stored photo, in pixels: 80 mm on a data sheet at 250 dpi.
inline constexpr int produktfotoKantePx = 800;
// Files beyond this are refused before they are read.
inline constexpr qint64 produktfotoHoechstBytes = 40 * 1024 * 1024;

struct Produktfoto
{
    // JPEG; empty when `fehler` says why not
    QByteArray jpeg;
    QString fehler;
};

// The picture in `datei` (PNG, JPEG, WebP …), turned upright as its camera noted, at most
// `produktfotoKantePx` on its longer side (a smaller one keeps its size), on white where it
// was transparent.
[[nodiscard]] Produktfoto produktfotoAus(const QByteArray &datei);

} // namespace leuchten
