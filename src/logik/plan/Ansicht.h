#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>

#include <optional>

namespace plan {

// Outlines are drawn in units of 1/50 m; element positions are metres.
inline constexpr double einheitenProMeter = 50;
inline constexpr double minSkalierung = 0.05;
inline constexpr double maxSkalierung = 50;

// The canvas's view transform: screen = drawing units × scale + offset.
struct Ansicht
{
    QPointF offset;
    double scale = 1;

    // A scale that is not positive leaves the division out rather than produce infinities.
    [[nodiscard]] QPointF zuWelt(const QPointF &bildschirm) const;
    [[nodiscard]] QPointF zuBildschirm(const QPointF &welt) const;
    // A length of n screen pixels in drawing units, so it keeps its size at every zoom.
    [[nodiscard]] double px(double n) const { return n / scale; }

    bool operator==(const Ansicht &) const = default;
};

// One wheel step at the pointer. `dy` is the scroll delta as a downward-positive value: zero,
// positive or not a number zooms out by 0.9, negative zooms in by 1.1. The drawing point under
// the pointer stays there.
[[nodiscard]] Ansicht radZoom(const Ansicht &a, double dy, const QPointF &zeiger);

// Fits points into 80 % of the whole view; none when the box is narrower or lower than one
// drawing unit.
[[nodiscard]] std::optional<Ansicht> aufPunkteZoomen(const QList<QPointF> &punkte,
                                                     const QSizeF &groesse);

// The area the tool bars leave free: 136 px left, 56 px right, 60 px at the top.
struct FreieFlaeche
{
    double breite = 0;
    double hoehe = 0;
    QPointF mitte;
};
[[nodiscard]] std::optional<FreieFlaeche> freieFlaeche(const QSizeF &groesse);
// The free area in world units, as `ansicht` shows it; empty without a size.
[[nodiscard]] QRectF sichtbareWelt(const Ansicht &ansicht, const QSizeF &groesse);

// Fits the outlines of the plan into the free area; none without points or with no size.
[[nodiscard]] std::optional<Ansicht> planEinpassen(const QList<QList<QPointF>> &umrisse,
                                                   const QSizeF &groesse);
// Fits a section extent: u0..u1 along the axis, `hoehe` units high around `mitteY`.
[[nodiscard]] std::optional<Ansicht>
schnittEinpassen(double u0, double u1, double hoehe, double mitteY, const QSizeF &groesse);

// The colour with its alpha replaced (not multiplied) by `anteil`, rounded: 0.85 gives 0xD9.
[[nodiscard]] QRgb mitAlpha(QRgb argb, double anteil);
// Keeps text upright: an angle beyond ±90° is turned by a further half turn.
[[nodiscard]] double aufrecht(double winkelRad);
// Halves away from zero, as the labels and level choices round.
[[nodiscard]] double rundeKaufmaennisch(double wert);

} // namespace plan
