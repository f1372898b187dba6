#pragma once

#include "logik/planblatt/Skizzenblatt.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <optional>

// The text form of a photo sketch as the attachment keeps it: the drawing travels beside the
// image, never burnt into it, so that it can be edited again and reaches other computers with
// the attachment's metadata alone.
namespace planblatt {

// {"canvas":[w,h],"objekte":[…]}, compact; reals keep their decimal point, colours are
// 32-bit ARGB integers. A text label also carries its position as its one point.
[[nodiscard]] QString skizzeZuJson(const FotoSkizze &skizze);

// Nothing when the text is no sketch; every caller then shows the image without a drawing.
[[nodiscard]] std::optional<FotoSkizze> skizzeAusJson(const QString &text);
[[nodiscard]] std::optional<FotoSkizze> skizzeAusJson(const std::optional<QString> &text);

// The sketch as shown over an area of `ziel`: points and label positions follow each axis'
// factor, widths stay; an axis of no known canvas size is taken unscaled. The result refers
// to `ziel`.
[[nodiscard]] FotoSkizze skizzeSkaliert(const FotoSkizze &skizze, const QSizeF &ziel);

} // namespace planblatt
