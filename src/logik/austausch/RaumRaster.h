#pragma once

#include "models/projekt/RaumModel.h"

#include <QHash>
#include <QList>
#include <QPointF>

#include <optional>

namespace austausch {

// Rooms by the cells their outlines (grown by the edge reach) touch, so a point asks only the
// rooms near it; candidates come back in room order, which keeps "first room wins".
class RaumRaster
{
public:
    // `reichweitePx`: how far outside its outline a point still asks a room (drawing units).
    RaumRaster(const QList<RaumModel> &raeume, double reichweitePx);

    [[nodiscard]] QList<qsizetype> nahe(QPointF p) const;

private:
    QHash<quint64, QList<qsizetype>> m_zellen;
    QList<qsizetype> m_ueberall;
};

// An edge of a room outline: the room's index, the edge's and how far along it a point lies.
struct RaumKante
{
    qsizetype raum = -1;
    int index = 0;
    double entlangM = 0;
};

// The room edge nearest to `p` within `reichweitePx`; the first room wins a tie.
[[nodiscard]] std::optional<RaumKante> naechsteKante(const QList<RaumModel> &raeume,
                                                     const RaumRaster &raster,
                                                     QPointF p,
                                                     double reichweitePx,
                                                     double pxProM);
// The nearest edge of another room running along `gefunden` beside `p`, within `reichweitePx`:
// the far face of the wall the point stands in.
[[nodiscard]] std::optional<RaumKante> gegenueberKante(const QList<RaumModel> &raeume,
                                                       const RaumRaster &raster,
                                                       QPointF p,
                                                       const RaumKante &gefunden,
                                                       double reichweitePx,
                                                       double pxProM);

} // namespace austausch
