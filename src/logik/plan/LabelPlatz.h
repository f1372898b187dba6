#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// Where a name label of the plan stands so that it covers none drawn above it: a site's name
// gives way to the names of its buildings and rooms, which sit at their centres too.
namespace plan {

// The centre for a label of `groesse` wanted at `mitte`: there when it covers none of
// `belegt`, else moved down or up by whole `zeile`s, the nearest first, as far as it stays
// within `rahmen`; none when every such place is covered.
[[nodiscard]] std::optional<QPointF> freieLabelStelle(
    QPointF mitte, QSizeF groesse, const QList<QRectF> &belegt, const QRectF &rahmen, double zeile);

} // namespace plan
