#include "logik/plan/RasterBild.h"

#include "logik/plan/PlanMaler.h"
#include "logik/plan/PlanMalerTeile.h"

#include <QImage>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace plan {

QList<RasterStufe> rasterStufen(const Ansicht &a, const QSizeF &g)
{
    QList<RasterStufe> stufen;
    if (!(a.scale > 0))
        return stufen;
    const double links = -a.offset.x() / a.scale, oben = -a.offset.y() / a.scale;
    const double rechts = (g.width() - a.offset.x()) / a.scale;
    const double unten = (g.height() - a.offset.y()) / a.scale;
    struct Gitter
    {
        double abstand;
        double alpha;
        double breitePx;
    };
    for (const Gitter &gi : {Gitter {5, 0.04, 0.5}, Gitter {25, 0.07, 0.5}, Gitter {50, 0.1, 1}}) {
        if (gi.abstand < 50 && gi.abstand * a.scale < malteile::rasterMindestAbstandPx)
            continue;
        const double x0 = (std::floor(links / gi.abstand) - 1) * gi.abstand;
        const double x1 = (std::ceil(rechts / gi.abstand) + 1) * gi.abstand;
        const double y0 = (std::floor(oben / gi.abstand) - 1) * gi.abstand;
        const double y1 = (std::ceil(unten / gi.abstand) + 1) * gi.abstand;
        RasterStufe s {malteile::farbe(malteile::farbeWeiss, gi.alpha), gi.breitePx, {}, 0};
        for (double x = x0; x <= x1; x += gi.abstand)
            s.linien.append(QLineF(x, y0, x, y1));
        s.senkrecht = s.linien.size();
        for (double y = y0; y <= y1; y += gi.abstand)
            s.linien.append(QLineF(x0, y, x1, y));
        stufen.append(std::move(s));
    }
    return stufen;
}

namespace {

// A level line lights the row of its centre and the next one towards it (an upright line so
// the columns); the rows beside those are kept too, so a line moved into the packed picture
// lights only rows of its own band.
constexpr int rasterZeilenRand = 1;

// The first row (column) inside a picture of `n` that a line at `lage` pixels lights, or none.
std::optional<int> rasterErste(int n, double lage)
{
    const int mitte = static_cast<int>(std::floor(lage));
    const int von = std::max(0, mitte - rasterZeilenRand);
    const int bis = std::min(n - 1, mitte + rasterZeilenRand);
    return von <= bis ? std::optional(von) : std::nullopt;
}

// One axis of the packed picture: the runs of kept rows (or columns) one after the other, with
// one plain row after the first run. A run with the same lines at the same places as one before
// it is not packed again: its rows read that one's.
struct RasterAchse
{
    // the packed row each row of the picture is read from
    std::vector<int> quelle;
    // whether the row's lines are drawn into the packed picture, or a like run's stand for them
    std::vector<char> eigen;
    int gepackt = 0;
    int schlicht = -1;
    bool lohnt = false;
};

// A line's place across the axis, in device pixels, and its spacing's place in drawing order.
struct RasterLage
{
    double lage;
    int stufe;
};

RasterAchse rasterAchse(const std::vector<char> &noetig, const std::vector<RasterLage> &lagen)
{
    RasterAchse achse;
    const int n = static_cast<int>(noetig.size());
    achse.quelle.assign(noetig.size(), -1);
    achse.eigen.assign(noetig.size(), 1);
    std::vector<std::pair<int, int>> laeufe;
    for (int i = 0; i < n; ++i)
        if (noetig[static_cast<std::size_t>(i)]) {
            if (i == 0 || !noetig[static_cast<std::size_t>(i - 1)])
                laeufe.push_back({i, i});
            laeufe.back().second = i;
        }
    // the lines of each run in drawing order (`lagen` comes so), at their places from the run's
    // first row: a place less a whole row is exact, and a line moved by whole pixels lights the
    // same cover, so runs that compare equal hold the same pixels
    using Schluessel = std::vector<std::pair<int, double>>;
    std::vector<Schluessel> schluessel(laeufe.size());
    {
        std::vector<int> laufVon(noetig.size(), -1);
        for (std::size_t l = 0; l < laeufe.size(); ++l)
            for (int i = laeufe[l].first; i <= laeufe[l].second; ++i)
                laufVon[static_cast<std::size_t>(i)] = static_cast<int>(l);
        for (const RasterLage &lage : lagen) {
            const auto erste = rasterErste(n, lage.lage);
            const int l = erste ? laufVon[static_cast<std::size_t>(*erste)] : -1;
            if (l >= 0)
                schluessel[static_cast<std::size_t>(l)].push_back(
                    {lage.stufe, lage.lage - laeufe[static_cast<std::size_t>(l)].first});
        }
    }
    std::map<std::pair<int, Schluessel>, int> gepackteLaeufe;
    for (std::size_t l = 0; l < laeufe.size(); ++l) {
        const auto [von, bis] = laeufe[l];
        if (l == 1)
            achse.schlicht = achse.gepackt++;
        // a run at the picture's edge may be cut short there: it is packed for itself rather
        // than read from a whole one
        const bool rand = von == 0 || bis == n - 1;
        auto schon = rand ? gepackteLaeufe.end() : gepackteLaeufe.find({bis - von, schluessel[l]});
        if (schon != gepackteLaeufe.end()) {
            for (int i = von; i <= bis; ++i) {
                achse.quelle[static_cast<std::size_t>(i)] = schon->second + (i - von);
                achse.eigen[static_cast<std::size_t>(i)] = 0;
            }
            continue;
        }
        if (!rand)
            gepackteLaeufe.insert({{bis - von, std::move(schluessel[l])}, achse.gepackt});
        for (int i = von; i <= bis; ++i)
            achse.quelle[static_cast<std::size_t>(i)] = achse.gepackt++;
    }
    // nearly every row near a level line: packing would save nothing
    achse.lohnt = laeufe.size() >= 2 && achse.gepackt * 10 <= n * 9;
    if (!achse.lohnt) {
        for (int i = 0; i < n; ++i)
            achse.quelle[static_cast<std::size_t>(i)] = i;
        achse.eigen.assign(noetig.size(), 1);
        achse.gepackt = n;
        achse.schlicht = -1;
        return achse;
    }
    for (int &q : achse.quelle)
        if (q < 0)
            q = achse.schlicht;
    return achse;
}

void rasterMarke(std::vector<char> &noetig, double lage)
{
    const int n = static_cast<int>(noetig.size());
    const auto von = rasterErste(n, lage);
    if (!von)
        return;
    const int bis = std::min(n - 1, static_cast<int>(std::floor(lage)) + rasterZeilenRand);
    for (int i = *von; i <= bis; ++i)
        noetig[static_cast<std::size_t>(i)] = 1;
}

void rasterDirekt(QImage &bild,
                  const QTransform &welt,
                  const Ansicht &a,
                  const QSizeF &g,
                  QPainter::RenderHints hinweise)
{
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHints(hinweise);
    p.setWorldTransform(welt);
    zeichneRaster(p, a, g);
}

} // namespace

void zeichneRasterBild(QImage &bild,
                       const QTransform &welt,
                       const Ansicht &a,
                       const QSizeF &g,
                       QPainter::RenderHints hinweise)
{
    const int breite = bild.width(), hoehe = bild.height();
    // Only at one device pixel per unit are the lines' coordinates the pixels' own: an upright
    // line then lights each row it crosses with the same cover, a level line each column, and
    // a line moved by whole pixels lights the same cover there. Wider pens on finer screens are
    // stroked as outlines, whose rounding is not kept under such a move.
    if (bild.devicePixelRatio() != 1 || welt.type() > QTransform::TxScale || hoehe < 16
        || breite < 16 || bild.format() != QImage::Format_ARGB32_Premultiplied) {
        rasterDirekt(bild, welt, a, g, hinweise);
        return;
    }
    QList<RasterStufe> stufen = rasterStufen(a, g);
    std::vector<char> zeilen(static_cast<std::size_t>(hoehe), 0);
    std::vector<char> spalten(static_cast<std::size_t>(breite), 0);
    // the picture's edges are where the lines are cut
    zeilen.front() = zeilen.back() = spalten.front() = spalten.back() = 1;
    std::vector<RasterLage> zeilenLagen, spaltenLagen;
    for (qsizetype stufe = 0; stufe < stufen.size(); ++stufe) {
        RasterStufe &s = stufen[stufe];
        for (qsizetype i = 0; i < s.linien.size(); ++i) {
            QLineF &l = s.linien[i];
            l = welt.map(l);
            const bool senkrecht = i < s.senkrecht;
            const double lage = senkrecht ? l.x1() : l.y1();
            rasterMarke(senkrecht ? spalten : zeilen, lage);
            (senkrecht ? spaltenLagen : zeilenLagen).push_back({lage, static_cast<int>(stufe)});
        }
    }
    const RasterAchse y = rasterAchse(zeilen, zeilenLagen), x = rasterAchse(spalten, spaltenLagen);
    if (!y.lohnt && !x.lohnt) {
        rasterDirekt(bild, welt, a, g, hinweise);
        return;
    }
    QImage packung(x.gepackt, y.gepackt, bild.format());
    packung.fill(Qt::transparent);
    {
        QPainter p(&packung);
        p.setRenderHints(hinweise);
        for (const RasterStufe &s : stufen) {
            QList<QLineF> linien;
            linien.reserve(s.linien.size());
            for (qsizetype i = 0; i < s.linien.size(); ++i) {
                const QLineF &l = s.linien[i];
                const bool senkrecht = i < s.senkrecht;
                const RasterAchse &achse = senkrecht ? x : y;
                // a line wholly beside the picture lights none of its pixels
                const auto erste =
                    rasterErste(static_cast<int>(achse.quelle.size()), senkrecht ? l.x1() : l.y1());
                if (!erste || !achse.eigen[static_cast<std::size_t>(*erste)])
                    continue;
                const double v = *erste - achse.quelle[static_cast<std::size_t>(*erste)];
                linien.append(senkrecht ? QLineF(l.x1() - v, l.y1(), l.x2() - v, l.y2())
                                        : QLineF(l.x1(), l.y1() - v, l.x2(), l.y2() - v));
            }
            p.setPen(QPen(s.farbe, s.breitePx));
            p.drawLines(linien);
        }
    }
    // plain rows all read the same packed row: the first one spread is copied to the others
    const QRgb *schlichteZeile = nullptr;
    for (int zeile = 0; zeile < hoehe; ++zeile) {
        const int q = y.quelle[static_cast<std::size_t>(zeile)];
        auto *ziel = reinterpret_cast<QRgb *>(bild.scanLine(zeile));
        if (q == y.schlicht && schlichteZeile) {
            std::memcpy(ziel, schlichteZeile, std::size_t(breite) * 4);
            continue;
        }
        const auto *von = reinterpret_cast<const QRgb *>(packung.constScanLine(q));
        if (!x.lohnt)
            std::memcpy(ziel, von, std::size_t(breite) * 4);
        else
            for (int spalte = 0; spalte < breite; ++spalte)
                ziel[spalte] = von[x.quelle[static_cast<std::size_t>(spalte)]];
        if (q == y.schlicht)
            schlichteZeile = ziel;
    }
}

} // namespace plan
