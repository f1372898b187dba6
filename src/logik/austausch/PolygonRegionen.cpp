#include "logik/austausch/PolygonRegionen.h"

#include <clipper.hpp>
#include <cmath>
#include <optional>

namespace polygone {

namespace {

constexpr double aufloesung = 100.0;
// far inside Clipper's integer range, and far beyond any building in any unit
constexpr double groessterBetrag = 1e12;

std::optional<ClipperLib::Paths> pfade(const QList<QList<QPointF>> &polygone)
{
    ClipperLib::Paths p;
    for (const auto &poly : polygone) {
        if (poly.size() < 3)
            continue;
        ClipperLib::Path pfad;
        for (auto it = poly.crbegin(); it != poly.crend(); ++it) {
            if (!std::isfinite(it->x()) || !std::isfinite(it->y())
                || std::abs(it->x()) > groessterBetrag || std::abs(it->y()) > groessterBetrag)
                return std::nullopt;
            pfad.push_back({ClipperLib::cInt(std::llround(it->x() * aufloesung)),
                            ClipperLib::cInt(std::llround(it->y() * aufloesung))});
        }
        p.push_back(std::move(pfad));
    }
    return p;
}

bool innen(QPointF p, const QList<QPointF> &poly)
{
    bool drin = false;
    for (qsizetype i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y() > p.y()) != (poly[j].y() > p.y())
            && p.x()
                < (poly[j].x() - poly[i].x()) * (p.y() - poly[i].y()) / (poly[j].y() - poly[i].y())
                    + poly[i].x())
            drin = !drin;
    return drin;
}

QList<PolygonRegion> regionen(const QList<QList<QPointF>> &ringe)
{
    QList<int> tiefe(ringe.size(), 0);
    for (qsizetype i = 0; i < ringe.size(); ++i) {
        const QPointF test = (ringe[i][0] + ringe[i][1]) / 2;
        for (qsizetype k = 0; k < ringe.size(); ++k)
            if (k != i && innen(test, ringe[k]))
                ++tiefe[i];
    }
    QList<PolygonRegion> r;
    QList<qsizetype> regionVon(ringe.size(), -1);
    for (qsizetype i = 0; i < ringe.size(); ++i)
        if (tiefe[i] % 2 == 0) {
            regionVon[i] = r.size();
            r.append({ringe[i], {}});
        }
    for (qsizetype i = 0; i < ringe.size(); ++i) {
        if (tiefe[i] % 2 == 0)
            continue;
        for (qsizetype k = 0; k < ringe.size(); ++k)
            if (tiefe[k] % 2 == 0 && tiefe[k] == tiefe[i] - 1 && innen(ringe[i][0], ringe[k])) {
                r[regionVon[k]].loecher.append(ringe[i]);
                break;
            }
    }
    return r;
}

QList<PolygonRegion> ausPfaden(const ClipperLib::Paths &pfade)
{
    QList<QList<QPointF>> ringe;
    for (const auto &pfad : pfade) {
        if (pfad.size() < 3)
            continue;
        QList<QPointF> ring;
        for (auto it = pfad.crbegin(); it != pfad.crend(); ++it)
            ring << QPointF(double(it->X) / aufloesung, double(it->Y) / aufloesung);
        ringe << ring;
    }
    return regionen(ringe);
}

std::optional<ClipperLib::Paths>
rechne(ClipperLib::ClipType art, const ClipperLib::Paths &subjekt, const ClipperLib::Paths &abzug)
{
    try {
        ClipperLib::Clipper c;
        c.AddPaths(subjekt, ClipperLib::ptSubject, true);
        if (!abzug.empty())
            c.AddPaths(abzug, ClipperLib::ptClip, true);
        ClipperLib::Paths aus;
        if (!c.Execute(art, aus, ClipperLib::pftNonZero, ClipperLib::pftNonZero))
            return std::nullopt;
        return aus;
    } catch (const ClipperLib::clipperException &) {
        return std::nullopt;
    }
}

} // namespace

QList<PolygonRegion> vereinige(const QList<QList<QPointF>> &polygone)
{
    const auto p = pfade(polygone);
    if (!p || p->empty())
        return {};
    const auto aus = rechne(ClipperLib::ctUnion, *p, {});
    return aus ? ausPfaden(*aus) : QList<PolygonRegion> {};
}

QList<PolygonRegion> differenz(const QList<QList<QPointF>> &subjekt,
                               const QList<QList<QPointF>> &abzug)
{
    const auto s = pfade(subjekt);
    const auto a = pfade(abzug);
    if (!s || !a || s->empty())
        return {};
    if (a->empty()) {
        QList<QList<QPointF>> ringe;
        for (const auto &poly : subjekt)
            if (poly.size() >= 3)
                ringe << poly;
        return regionen(ringe);
    }
    const auto aus = rechne(ClipperLib::ctDifference, *s, *a);
    return aus ? ausPfaden(*aus) : QList<PolygonRegion> {};
}

QList<PolygonRegion> wandRegionen(const QList<QPointF> &aussenhuelle,
                                  const QList<QList<QPointF>> &raeume)
{
    if (aussenhuelle.size() < 3)
        return {};
    QList<QList<QPointF>> r;
    for (const auto &raum : raeume)
        if (raum.size() >= 3)
            r << raum;
    return differenz({aussenhuelle}, r);
}

} // namespace polygone
