#include "logik/kabel/SteinerBaum.h"

#include "logik/beleuchtung/Geometrie.h"

#include <QHash>
#include <queue>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace kabel {

namespace {

struct Gitter
{
    std::vector<double> xs;
    std::vector<double> ys;

    [[nodiscard]] int nx() const { return static_cast<int>(xs.size()); }
    [[nodiscard]] int ny() const { return static_cast<int>(ys.size()); }
    [[nodiscard]] QPointF punkt(int v) const { return {xs[v / ny()], ys[v % ny()]}; }
};

int indexVon(const std::vector<double> &werte, double w)
{
    const auto it = std::lower_bound(werte.begin(), werte.end(), w);
    if (it == werte.end() || *it != w)
        return -1;
    return static_cast<int>(it - werte.begin());
}

bool endlich(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

struct Suche
{
    std::vector<int> pfad;
    int erreicht = -1;
};

// The search's open set is ordered by first entry: among equal distances the vertex that
// entered first is taken. A vertex never re-enters once taken out (costs are never negative),
// so a (distance, entry number) key reproduces that order exactly.
using Suchfunktion = std::function<std::optional<Suche>(
    const Gitter &, const std::vector<char> &, const std::vector<char> &)>;

template <typename Eintragen>
void nachbarnEntspannen(const Gitter &g,
                        const std::vector<char> &imBaum,
                        int p,
                        std::vector<double> &dist,
                        std::vector<int> &vorher,
                        const Eintragen &eintragen)
{
    const int ny = g.ny();
    const int i = p / ny;
    const int j = p % ny;
    const auto versuche = [&](int i2, int j2) {
        const int n = i2 * ny + j2;
        const double kosten =
            imBaum[n] ? 0.0 : std::abs(g.xs[i] - g.xs[i2]) + std::abs(g.ys[j] - g.ys[j2]);
        if (dist[p] + kosten < dist[n]) {
            dist[n] = dist[p] + kosten;
            vorher[n] = p;
            eintragen(n);
        }
    };
    if (i >= 1)
        versuche(i - 1, j);
    if (i + 1 < g.nx())
        versuche(i + 1, j);
    if (j >= 1)
        versuche(i, j - 1);
    if (j + 1 < ny)
        versuche(i, j + 1);
}

Suche pfadZu(int p, const std::vector<int> &vorher, const std::vector<char> &imBaum)
{
    Suche s;
    s.erreicht = p;
    int v = p;
    s.pfad.push_back(v);
    while (vorher[v] >= 0) {
        v = vorher[v];
        s.pfad.push_back(v);
        if (imBaum[v])
            break;
    }
    std::reverse(s.pfad.begin(), s.pfad.end());
    return s;
}

std::optional<Suche>
sucheHeap(const Gitter &g, const std::vector<char> &imBaum, const std::vector<char> &offen)
{
    const int anzahl = g.nx() * g.ny();
    std::vector<double> dist(anzahl, std::numeric_limits<double>::infinity());
    std::vector<int> vorher(anzahl, -1);
    std::vector<long> eintritt(anzahl, -1);
    std::vector<char> entnommen(anzahl, 0);
    using Eintrag = std::pair<double, long>;
    std::priority_queue<Eintrag, std::vector<Eintrag>, std::greater<>> heap;
    std::vector<int> vertexVon;
    long zaehler = 0;
    const auto eintragen = [&](int v) {
        if (eintritt[v] < 0) {
            eintritt[v] = zaehler++;
            vertexVon.push_back(v);
        }
        heap.emplace(dist[v], eintritt[v]);
    };
    for (int v = 0; v < anzahl; ++v) {
        if (imBaum[v]) {
            dist[v] = 0;
            eintragen(v);
        }
    }
    while (!heap.empty()) {
        const auto [d, nummer] = heap.top();
        heap.pop();
        const int p = vertexVon[nummer];
        if (entnommen[p] || d != dist[p])
            continue;
        entnommen[p] = 1;
        if (offen[p] && !imBaum[p])
            return pfadZu(p, vorher, imBaum);
        nachbarnEntspannen(g, imBaum, p, dist, vorher, eintragen);
    }
    return std::nullopt;
}

std::optional<Suche>
sucheLinear(const Gitter &g, const std::vector<char> &imBaum, const std::vector<char> &offen)
{
    const int anzahl = g.nx() * g.ny();
    std::vector<double> dist(anzahl, std::numeric_limits<double>::infinity());
    std::vector<int> vorher(anzahl, -1);
    std::vector<int> menge;
    std::vector<char> drin(anzahl, 0);
    const auto eintragen = [&](int v) {
        if (!drin[v]) {
            drin[v] = 1;
            menge.push_back(v);
        }
    };
    for (int v = 0; v < anzahl; ++v) {
        if (imBaum[v]) {
            dist[v] = 0;
            eintragen(v);
        }
    }
    while (!menge.empty()) {
        std::size_t beste = 0;
        for (std::size_t k = 1; k < menge.size(); ++k) {
            if (dist[menge[k]] < dist[menge[beste]])
                beste = k;
        }
        const int p = menge[beste];
        menge.erase(menge.begin() + static_cast<std::ptrdiff_t>(beste));
        drin[p] = 0;
        if (offen[p] && !imBaum[p])
            return pfadZu(p, vorher, imBaum);
        nachbarnEntspannen(g, imBaum, p, dist, vorher, eintragen);
    }
    return std::nullopt;
}

QList<TrunkKante> baum(QPointF e, const QList<Terminal> &terminals, const Suchfunktion &suche)
{
    if (terminals.isEmpty() || !endlich(e))
        return {};
    Gitter g;
    g.xs.push_back(e.x());
    g.ys.push_back(e.y());
    QList<std::pair<QString, QPointF>> punkte;
    for (const auto &t : terminals) {
        const QPointF p = t.position * 50.0;
        // NaN would break the strict weak order the sort below relies on
        if (!endlich(p))
            continue;
        punkte.append({t.id, p});
        g.xs.push_back(p.x());
        g.ys.push_back(p.y());
    }
    for (auto *werte : {&g.xs, &g.ys}) {
        std::sort(werte->begin(), werte->end());
        werte->erase(std::unique(werte->begin(), werte->end()), werte->end());
    }
    const int ny = g.ny();
    const int anzahl = g.nx() * ny;
    const int wurzel = indexVon(g.xs, e.x()) * ny + indexVon(g.ys, e.y());
    QHash<int, QString> terminalAn;
    std::vector<char> offen(anzahl, 0);
    std::vector<int> offenReihe;
    for (const auto &[id, p] : std::as_const(punkte)) {
        const int v = indexVon(g.xs, p.x()) * ny + indexVon(g.ys, p.y());
        terminalAn[v] = id;
        if (!offen[v]) {
            offen[v] = 1;
            offenReihe.push_back(v);
        }
    }
    std::vector<char> imBaum(anzahl, 0);
    imBaum[wurzel] = 1;
    std::vector<std::pair<int, int>> kanten;
    int nochOffen = static_cast<int>(offenReihe.size());
    while (nochOffen > 0) {
        const auto s = suche(g, imBaum, offen);
        if (!s)
            break;
        for (std::size_t k = 1; k < s->pfad.size(); ++k) {
            const int b = s->pfad[k];
            if (!imBaum[b]) {
                kanten.emplace_back(s->pfad[k - 1], b);
                imBaum[b] = 1;
            }
        }
        offen[s->erreicht] = 0;
        --nochOffen;
    }
    QList<TrunkKante> ergebnis;
    ergebnis.reserve(static_cast<qsizetype>(kanten.size()));
    for (const auto &[u, v] : kanten) {
        TrunkKante k;
        k.von = g.punkt(u);
        k.nach = g.punkt(v);
        if (const auto it = terminalAn.constFind(v); it != terminalAn.constEnd())
            k.endLeuchteId = *it;
        ergebnis.append(k);
    }
    return ergebnis;
}

} // namespace

QList<TrunkKante> steinerBaum(QPointF eintrittPx, const QList<Terminal> &terminals)
{
    return baum(eintrittPx, terminals, sucheHeap);
}

QList<TrunkKante> steinerBaumLinear(QPointF eintrittPx, const QList<Terminal> &terminals)
{
    return baum(eintrittPx, terminals, sucheLinear);
}

QList<TrunkKante> naechsterNachbarKette(QPointF eintrittPx, const QList<Terminal> &terminals)
{
    QList<Terminal> rest = terminals;
    QList<TrunkKante> kanten;
    QPointF c = eintrittPx;
    while (!rest.isEmpty()) {
        qsizetype beste = 0;
        double besterAbstand = std::numeric_limits<double>::infinity();
        for (qsizetype k = 0; k < rest.size(); ++k) {
            const QPointF d = rest[k].position * 50.0 - c;
            const double a = std::hypot(d.x(), d.y());
            if (a < besterAbstand) {
                besterAbstand = a;
                beste = k;
            }
        }
        const Terminal t = rest.takeAt(beste);
        kanten.append({t.id, c, t.position * 50.0});
        c = t.position * 50.0;
    }
    return kanten;
}

QList<TrunkKante> trunkKanten(QPointF eintrittPx, const QList<Terminal> &terminals)
{
    if (terminals.size() <= steinerBaumGrenze)
        return steinerBaum(eintrittPx, terminals);
    return naechsterNachbarKette(eintrittPx, terminals);
}

QList<QPointF> routeKanteOrthogonal(QPointF von, QPointF nach, const QList<QPointF> &polygonPx)
{
    const double x1 = von.x();
    const double y1 = von.y();
    const double x2 = nach.x();
    const double y2 = nach.y();
    if (std::hypot(x1 - x2, y1 - y2) < 1 || std::abs(x1 - x2) < 1 || std::abs(y1 - y2) < 1)
        return {von, nach};
    const auto innen = [&polygonPx](QPointF p) {
        return beleuchtung::punktInPolygon(p, polygonPx);
    };
    if (const QPointF l1(x2, y1); innen(l1))
        return {von, l1, nach};
    if (const QPointF l2(x1, y2); innen(l2))
        return {von, l2, nach};
    const double ym = (y1 + y2) / 2;
    if (innen({x1, ym}) && innen({x2, ym}))
        return {von, {x1, ym}, {x2, ym}, nach};
    const double xm = (x1 + x2) / 2;
    if (innen({xm, y1}) && innen({xm, y2}))
        return {von, {xm, y1}, {xm, y2}, nach};
    for (const double t : {0.25, 0.75, 0.35, 0.65}) {
        const double y = y1 + (y2 - y1) * t;
        if (innen({x1, y}) && innen({x2, y}))
            return {von, {x1, y}, {x2, y}, nach};
        const double x = x1 + (x2 - x1) * t;
        if (innen({x, y1}) && innen({x, y2}))
            return {von, {x, y1}, {x, y2}, nach};
    }
    return {von, {x2, y1}, nach};
}

} // namespace kabel
