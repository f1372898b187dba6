#include "logik/plan/RasterBild.h"

#include "logik/plan/PlanMaler.h"
#include "logik/plan/PlanMalerTeile.h"

#include <QImage>
#include <QPen>
#include <QTransform>

#include <cmath>
#include <cstring>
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

// Rows of the picture drawn in the packed one: [erste, letzte] of the picture lie at
// [erste - verschiebung, letzte - verschiebung] there.
struct RasterBand
{
    int erste;
    int letzte;
    int verschiebung = 0;
};

// A level line lights the row of its centre and the next one towards it; the rows beside those
// are kept too, so a line moved into the packed picture lights only rows of its own band.
constexpr int rasterZeilenRand = 1;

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
    // Only at one device pixel per unit are the lines' coordinates the rows' own: an upright
    // line then lights each row it crosses with the same cover, and a level line moved by whole
    // rows lights the same cover there. Wider pens on finer screens are stroked as outlines,
    // whose rounding is not kept under such a move.
    if (bild.devicePixelRatio() != 1 || welt.type() > QTransform::TxScale || hoehe < 16
        || breite < 1) {
        rasterDirekt(bild, welt, a, g, hinweise);
        return;
    }
    QList<RasterStufe> stufen = rasterStufen(a, g);
    std::vector<int> bandVonZeile(static_cast<std::size_t>(hoehe), -1);
    std::vector<char> noetig(static_cast<std::size_t>(hoehe), 0);
    // the first and last rows are where the upright lines are cut
    noetig.front() = noetig.back() = 1;
    for (RasterStufe &s : stufen)
        for (qsizetype i = 0; i < s.linien.size(); ++i) {
            QLineF &l = s.linien[i];
            l = welt.map(l);
            if (i < s.senkrecht)
                continue;
            const int von = std::max(0, static_cast<int>(std::floor(l.y1())) - rasterZeilenRand);
            const int bis =
                std::min(hoehe - 1, static_cast<int>(std::floor(l.y1())) + rasterZeilenRand);
            for (int y = von; y <= bis; ++y)
                noetig[static_cast<std::size_t>(y)] = 1;
        }
    std::vector<RasterBand> baender;
    for (int y = 0; y < hoehe; ++y) {
        if (!noetig[static_cast<std::size_t>(y)])
            continue;
        if (!baender.empty() && baender.back().letzte == y - 1)
            baender.back().letzte = y;
        else
            baender.push_back({y, y});
    }
    // the bands packed one below the other, with one row of plain grid after the first
    int gepackt = 0;
    for (RasterBand &b : baender) {
        b.verschiebung = b.erste - gepackt;
        gepackt += b.letzte - b.erste + 1;
        if (&b == &baender.front())
            ++gepackt;
    }
    // nearly every row near a level line: the packed picture would save nothing
    if (baender.size() < 2 || gepackt * 10 > hoehe * 9) {
        rasterDirekt(bild, welt, a, g, hinweise);
        return;
    }
    for (std::size_t k = 0; k < baender.size(); ++k)
        for (int y = baender[k].erste; y <= baender[k].letzte; ++y)
            bandVonZeile[static_cast<std::size_t>(y)] = static_cast<int>(k);

    QImage packung(breite, gepackt, bild.format());
    packung.fill(Qt::transparent);
    {
        QPainter p(&packung);
        p.setRenderHints(hinweise);
        for (const RasterStufe &s : stufen) {
            QList<QLineF> linien = s.linien.first(s.senkrecht);
            for (qsizetype i = s.senkrecht; i < s.linien.size(); ++i) {
                const QLineF &l = s.linien[i];
                const int zeile = static_cast<int>(std::floor(l.y1()));
                const int von = std::max(0, zeile - rasterZeilenRand);
                const int bis = std::min(hoehe - 1, zeile + rasterZeilenRand);
                // a line wholly above or below the picture lights none of its rows
                if (von > bis)
                    continue;
                const double v = baender[static_cast<std::size_t>(
                                             bandVonZeile[static_cast<std::size_t>(von)])]
                                     .verschiebung;
                linien.append(QLineF(l.x1(), l.y1() - v, l.x2(), l.y2() - v));
            }
            p.setPen(QPen(s.farbe, s.breitePx));
            p.drawLines(linien);
        }
    }
    // the row after the first band: lit by the upright lines alone
    const int schlicht = baender.front().letzte - baender.front().verschiebung + 1;
    const std::size_t zeilenBytes = std::size_t(breite) * 4;
    for (int y = 0; y < hoehe; ++y) {
        const int band = bandVonZeile[static_cast<std::size_t>(y)];
        const int quelle =
            band < 0 ? schlicht : y - baender[static_cast<std::size_t>(band)].verschiebung;
        std::memcpy(bild.scanLine(y), packung.constScanLine(quelle), zeilenBytes);
    }
}

} // namespace plan
