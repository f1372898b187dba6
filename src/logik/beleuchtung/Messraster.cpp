#include "logik/beleuchtung/Messraster.h"

#include <algorithm>
#include <cmath>

namespace beleuchtung {

Grenzen grenzenVon(const QList<QPointF> &punkte)
{
    Grenzen g {punkte.first().x(), punkte.first().x(), punkte.first().y(), punkte.first().y()};
    for (const QPointF &p : punkte) {
        g.minX = std::min(g.minX, p.x());
        g.maxX = std::max(g.maxX, p.x());
        g.minY = std::min(g.minY, p.y());
        g.maxY = std::max(g.maxY, p.y());
    }
    return g;
}

std::optional<NutzebenenRaster> nutzebenenRaster(const Grenzen &grenzen,
                                                 const RadiosityParameter &parameter,
                                                 const Schrittregel &regel)
{
    const double w = grenzen.breite();
    const double d = grenzen.tiefe();
    if (!(w > 0) || !(d > 0))
        return std::nullopt;
    const double rand = randabstand(parameter, w, d);
    const double wi = w - 2 * rand;
    const double di = d - 2 * rand;
    if (!(wi > 0) || !(di > 0))
        return std::nullopt;
    double schritt = 0;
    if (parameter.rasterM) {
        schritt = *parameter.rasterM;
    } else {
        const double h = parameter.hoeheM - parameter.nutzebeneM;
        const double k = h > 0 ? wi * di / (h * (wi + di)) : 1.0;
        const int punkte = k < 4 ? regel.punkteBisRaumindex4[static_cast<int>(k)]
                                 : static_cast<int>(std::min(100.0, std::ceil(k * k)));
        schritt = std::clamp(
            std::sqrt(wi * di / punkte), regel.kleinsterSchrittM, regel.groessterSchrittM);
    }
    NutzebenenRaster r;
    r.randM = rand;
    r.schrittM = schritt;
    r.raster.nx = std::clamp(static_cast<int>(std::ceil(wi / schritt)), 2, 150);
    r.raster.ny = std::clamp(static_cast<int>(std::ceil(di / schritt)), 2, 150);
    r.raster.dx = wi / r.raster.nx;
    r.raster.dy = di / r.raster.ny;
    r.raster.x0 = grenzen.minX + rand;
    r.raster.y0 = grenzen.minY + rand;
    return r;
}

Messraster anzeigeRaster(const Grenzen &grenzen)
{
    Messraster r;
    r.nx = std::clamp(static_cast<int>(std::ceil(grenzen.breite() / 0.25)), 2, 60);
    r.ny = std::clamp(static_cast<int>(std::ceil(grenzen.tiefe() / 0.25)), 2, 60);
    r.dx = grenzen.breite() / r.nx;
    r.dy = grenzen.tiefe() / r.ny;
    r.x0 = grenzen.minX;
    r.y0 = grenzen.minY;
    return r;
}

Kennwerte kennwerteUeberNull(const std::vector<double> &werte)
{
    Kennwerte k;
    double summe = 0;
    for (const double v : werte)
        if (v > 0) {
            k.minimum = k.anzahl == 0 ? v : std::min(k.minimum, v);
            k.maximum = std::max(k.maximum, v);
            summe += v;
            ++k.anzahl;
        }
    if (k.anzahl > 0)
        k.mittel = summe / k.anzahl;
    return k;
}

} // namespace beleuchtung
