#include "logik/zeichnen/Fang.h"

#include "logik/zeichnen/ZeichenGeometrie.h"

#include <cmath>

namespace zeichnen {

namespace {

// Ten thousandths of a metre.
constexpr double rasterRundung = 10000;

struct RasterStufe
{
    double abSkala;
    std::optional<double> schrittM;
};

constexpr RasterStufe rasterStufen[] = {
    {3, std::nullopt},
    {2, 0.05},
    {1.33, 0.1},
    {0.4, 0.5},
    {0.2, 1},
};
constexpr double groebsterRasterM = 5;

double fangAbstand(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

std::optional<double> rasterSchrittM(double skala)
{
    for (const RasterStufe &stufe : rasterStufen)
        if (skala >= stufe.abSkala)
            return stufe.schrittM;
    return groebsterRasterM;
}

QPointF aufRaster(QPointF position, std::optional<double> schrittM)
{
    if (!schrittM)
        return position;
    const double g = *schrittM;
    const auto runde = [g](double c) {
        const double m = std::round(c / einheitenProMeter / g) * g;
        return std::round(m * rasterRundung) / rasterRundung * einheitenProMeter;
    };
    return {runde(position.x()), runde(position.y())};
}

FangErgebnis fangen(QPointF position,
                    const QList<QList<QPointF>> &eckpunkte,
                    double skala,
                    const QList<FangKandidat> &kandidaten)
{
    for (const FangKandidat &k : kandidaten)
        if (fangAbstand(k.posPx, position) < objektFangRadiusPx / skala)
            return {k.posPx, k};
    for (const QList<QPointF> &umriss : eckpunkte)
        for (const QPointF &p : umriss)
            if (fangAbstand(p, position) < punktFangRadiusPx / skala)
                return {p, std::nullopt};
    return {aufRaster(position, rasterSchrittM(skala)), std::nullopt};
}

} // namespace zeichnen
