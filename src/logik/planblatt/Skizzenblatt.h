#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

// The empty sheet a planner sketches on when there is no photo underneath, and the sketch burnt
// into its photo for printing.
namespace planblatt {

inline constexpr int skizzenblattBreite = 1600;
inline constexpr int skizzenblattHoehe = 1200;

// A PNG of 1600 × 1200 opaque white pixels; none when it cannot be encoded, and then no sketch
// is made. Runs on any thread.
[[nodiscard]] std::optional<QByteArray> leeresSkizzenblattPng();

// One stroke or text label of a photo sketch, in the space of the canvas it was drawn on.
struct SkizzenObjekt
{
    QList<QPointF> punkte;
    QColor farbe = QColor(0xE7, 0x4C, 0x3C);
    // the stroke's width in canvas pixels; for a label the basis of its size
    double breite = 3;
    bool istRadiergummi = false;
    std::optional<QString> text;
    // the label's top left corner
    std::optional<QPointF> textPos;

    bool operator==(const SkizzenObjekt &) const = default;
};

struct FotoSkizze
{
    // the drawing area the sketch was made in; 0 × 0 when not known
    QSizeF leinwand;
    QList<SkizzenObjekt> objekte;

    bool operator==(const FotoSkizze &) const = default;
};

// The photo with the sketch drawn over it at the photo's own pixel size, as PNG: the canvas
// is stretched to the photo on each axis, widths and label sizes follow the horizontal factor.
// An eraser stroke clears to transparent, the photo beneath included. None when the photo
// does not decode or the result does not encode. Runs on any thread.
[[nodiscard]] std::optional<QByteArray> fotoMitSkizze(const QByteArray &foto,
                                                      const FotoSkizze &skizze);

} // namespace planblatt
