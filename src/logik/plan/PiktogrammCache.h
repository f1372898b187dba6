#pragma once

#include "logik/plan/AssetBildCache.h"
#include "logik/szene/SzeneBauerBrandschutz.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QStringList>

#include <memory>
#include <optional>

// The safety-sign artwork as raster pictures: every SVG is parsed and rasterised once, on a
// worker, so painters never parse SVG while painting. A file that is missing or does not decode
// is left out and its signs keep their coloured fallback.
class PiktogrammCache final : public AssetBildCache, public PiktogrammQuelle
{
    Q_OBJECT

public:
    explicit PiktogrammCache(std::unique_ptr<AssetQuelle> quelle, QObject *parent = nullptr);
    ~PiktogrammCache() override;

    // The 33 files it loads, in loading order.
    [[nodiscard]] static const QStringList &assetPfade();
    // The longer side of every picture, pixels.
    static constexpr int bildKante = 256;
    // An SVG as picture with its aspect kept and its longer side `bildKante` pixels; none when
    // it does not parse or has no size.
    [[nodiscard]] static std::optional<QImage> rasterisiere(const QByteArray &svg);
    // The picture size for an intrinsic size, sides rounded half away from zero into 1..256.
    [[nodiscard]] static QSize bildGroesse(double breite, double hoehe);

    using AssetBildCache::bild;
    // The 3D scene's view of the same pictures.
    [[nodiscard]] QImage bild(BrandschutzSymbol symbol) const override;
};
