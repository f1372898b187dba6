#pragma once

#include "logik/szene/SzeneBauerBrandschutz.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Where the artwork comes from: the program's own resources, or a stand-in in tests. Read on a
// worker thread, so an implementation must not touch widgets or the UI thread's objects.
class AssetQuelle
{
public:
    virtual ~AssetQuelle() = default;
    // The file's bytes, or none when it is missing or unreadable.
    [[nodiscard]] virtual std::optional<QByteArray> lies(const QString &pfad) const = 0;
};

// The files under ":/" that the program carries.
class RessourcenQuelle final : public AssetQuelle
{
public:
    [[nodiscard]] std::optional<QByteArray> lies(const QString &pfad) const override;
};

// The safety-sign artwork as raster pictures: every SVG is parsed and rasterised once, on a
// worker, so painters never parse SVG while painting. Idle until the first `preload`, then
// loading, then loaded for the rest of its life; pictures are never replaced. A file that is
// missing or does not decode is left out and its signs keep their coloured fallback.
class PiktogrammCache final : public QObject, public PiktogrammQuelle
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

    // Ends when the loading pass has ended. Callers before the end share the one pass; a call
    // after it gets a finished future. Failures of single files never reach the caller.
    QFuture<void> preload();
    [[nodiscard]] bool geladen() const { return m_geladen; }
    // The picture of an asset path; null when the path is empty or not (yet) loaded.
    [[nodiscard]] const QImage *bild(const QString &assetPfad) const;
    [[nodiscard]] qsizetype anzahl() const { return m_bilder.size(); }
    // The 3D scene's view of the same pictures.
    [[nodiscard]] QImage bild(BrandschutzSymbol symbol) const override;

signals:
    // Once, when the loading pass has ended.
    void wurdeGeladen();

private:
    std::shared_ptr<const AssetQuelle> m_quelle;
    QHash<QString, QImage> m_bilder;
    std::optional<QFuture<void>> m_laden;
    bool m_geladen = false;
};
