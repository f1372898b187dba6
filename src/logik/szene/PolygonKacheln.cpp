#include "logik/szene/PolygonKacheln.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using geo3d::Vec2;

namespace szene {

namespace {

int kachelZahl(double n, int hoechstens)
{
    if (!(n >= 1))
        return 1;
    return n > hoechstens ? hoechstens : int(n);
}

} // namespace

QList<Kachel> kachelePolygonAdaptiv(const std::function<double(double, double)> &lux,
                                    const QList<Vec2> &polygonM,
                                    const KachelRegeln &regeln)
{
    QList<Kachel> r;
    if (polygonM.isEmpty())
        return r;
    double links = polygonM.first().x, rechts = links;
    double unten = polygonM.first().y, oben = unten;
    for (const Vec2 &p : polygonM) {
        links = std::min(links, p.x);
        rechts = std::max(rechts, p.x);
        unten = std::min(unten, p.y);
        oben = std::max(oben, p.y);
    }
    const double w = rechts - links, h = oben - unten;
    if (!(w >= 0.01) || !(h >= 0.01))
        return r;
    const int nx = kachelZahl(std::ceil(w / regeln.grobM), 200);
    const int ny = kachelZahl(std::ceil(h / regeln.grobM), 200);
    const auto rekursiv =
        [&](auto &selbst, double x0, double y0, double x1, double y1, int d) -> void {
        const double xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
        const double werte[5] = {lux(x0, y0), lux(x1, y0), lux(x1, y1), lux(x0, y1), lux(xm, ym)};
        const auto [lo, hi] = std::minmax_element(std::begin(werte), std::end(werte));
        const bool teilbar = d >= 1 && (x1 - x0) / 2 >= regeln.feinMinM;
        if (*hi - *lo > regeln.schwelleLux && teilbar) {
            selbst(selbst, x0, y0, xm, ym, d - 1);
            selbst(selbst, xm, y0, x1, ym, d - 1);
            selbst(selbst, x0, ym, xm, y1, d - 1);
            selbst(selbst, xm, ym, x1, y1, d - 1);
            return;
        }
        r.append({x0, x1, y0, y1});
    };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const double kx = links + i * w / nx, ky = unten + j * h / ny;
            rekursiv(rekursiv, kx, ky, kx + w / nx, ky + h / ny, regeln.maxTiefe);
        }
    return r;
}

} // namespace szene
