#pragma once

#include "logik/plan/Ansicht.h"

#include <QColor>
#include <QPen>

// Small pieces every plan painter uses: a colour at an opacity and a pen whose width is given
// in screen pixels, so it keeps its width at every zoom.
namespace plan {

[[nodiscard]] inline QColor farbeMit(QRgb argb, double anteil)
{
    return QColor::fromRgba(mitAlpha(argb, anteil));
}

[[nodiscard]] inline QPen pxStift(const Ansicht &a,
                                  QRgb argb,
                                  double anteil,
                                  double breitePx,
                                  Qt::PenCapStyle ende = Qt::RoundCap,
                                  Qt::PenJoinStyle ecke = Qt::RoundJoin)
{
    QPen p(farbeMit(argb, anteil), a.px(breitePx));
    p.setCapStyle(ende);
    p.setJoinStyle(ecke);
    return p;
}

} // namespace plan
