#include "logik/verteiler/SchrankBild.h"

#include "logik/verteiler/SchrankMaler.h"
#include "models/projekt/ProjektModel.h"
#include "plattform/Hintergrund.h"

#include <QBuffer>
#include <QColor>
#include <QPainter>

#include <cmath>
#include <utility>

namespace verteiler {

namespace {

// the editor's canvas margins around the drawing
constexpr double schrankBildRand = 50;
constexpr double schrankBildHoehe = 464;

} // namespace

std::optional<QImage> zaehlerschrankBild(const Besteckung &besteckung)
{
    if (besteckung.isEmpty())
        return std::nullopt;
    MalEingaben e;
    e.besteckung = besteckung;
    e.reihenAnzahl = reihenZaehlerkasten;
    e.istZaehlerkasten = true;
    const double breite = SchrankGeometrie(e).groesse().width() + schrankBildRand;
    const double massstab = schrankBildBreite / breite;
    QImage bild(schrankBildBreite,
                static_cast<int>(std::ceil(schrankBildHoehe * massstab)),
                QImage::Format_ARGB32_Premultiplied);
    bild.fill(QColor::fromRgba(schrankHintergrund));
    QPainter p(&bild);
    p.scale(massstab, massstab);
    malen(p, e);
    p.end();
    return bild;
}

std::optional<QByteArray> zaehlerschrankPng(const Besteckung &besteckung)
{
    std::optional<QImage> bild = zaehlerschrankBild(besteckung);
    if (!bild)
        return std::nullopt;
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    if (!bild->save(&puffer, "PNG") || png.isEmpty())
        return std::nullopt;
    return png;
}

QFuture<std::optional<QByteArray>> zaehlerschrankPngImHintergrund(Besteckung b)
{
    return hintergrund::lauf([b = std::move(b)] { return zaehlerschrankPng(b); });
}

QHash<QString, QImage> zaehlerschrankBilder(const ProjektModel &projekt)
{
    QHash<QString, QImage> bilder;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &geb : g.gebaeude)
            if (std::optional<QImage> bild = zaehlerschrankBild(geb.zaehlerKastBesteckung))
                bilder.insert(geb.id, std::move(*bild));
    return bilder;
}

} // namespace verteiler
